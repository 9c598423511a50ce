/*
 * Places two panels on either side of a point and eases them there frame by frame. Callers set
 * targets for position, gap and opacity, and update() moves the current values towards them;
 * jumpTo(), setWidthNow() and hideNow() set current value and target together. Opacity lives in
 * the materials arrow_left and arrow_right, not in the panels, so a change has to go through
 * applyAlpha() to be seen.
 */
#include "widgets/ArrowsOverlay.h"

#include <OgreMaterialManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <algorithm>

namespace
{
const float kShownAlpha = 0.3f;
const float kFlashAlpha = 1.0f;

Ogre::OverlayContainer* createArrow(Ogre::OverlayManager* overlays, const std::string& name,
                                    const std::string& material, float width, float height)
{
    auto* panel = static_cast<Ogre::OverlayContainer*>(overlays->createOverlayElement("Panel", name));
    panel->setMetricsMode(Ogre::GMM_RELATIVE);
    // With centre alignment every later setPosition() is an offset of the panel's top left corner
    // from the middle of the screen.
    panel->setHorizontalAlignment(Ogre::GHA_CENTER);
    panel->setVerticalAlignment(Ogre::GVA_CENTER);
    panel->setDimensions(width, height);
    panel->setMaterialName(material);
    return panel;
}
}

ArrowsOverlay::ArrowsOverlay()
{
    mOverlayMgr = Ogre::OverlayManager::getSingletonPtr();
    mOverlay = mOverlayMgr->create("ArrowsOverlay");
    auto* left = createArrow(mOverlayMgr, "arrowLeftPanel", "arrow_left", mArrowWidth, mArrowHeight);
    auto* right = createArrow(mOverlayMgr, "arrowRightPanel", "arrow_right", mArrowWidth, mArrowHeight);
    mLeftPanel = left;
    mRightPanel = right;
    mOverlay->add2D(left);
    mOverlay->add2D(right);
    mOverlay->show();
    // A step of 100 ms places the panels and takes both opacities from their initial 0.01 to 0. If
    // they started at 0, update() would see no change and leave the materials as loaded.
    update(100);
}

ArrowsOverlay::~ArrowsOverlay()
{
    // The panels leave the overlay before they are destroyed, so it never holds a dead one.
    mOverlay->remove2D(static_cast<Ogre::OverlayContainer*>(mLeftPanel));
    mOverlay->remove2D(static_cast<Ogre::OverlayContainer*>(mRightPanel));
    mOverlayMgr->destroyOverlayElement(mLeftPanel);
    mOverlayMgr->destroyOverlayElement(mRightPanel);
    mOverlayMgr->destroy(mOverlay);
}

void ArrowsOverlay::jumpTo(float x, float y)
{
    mX = mTargetX = x;
    mY = mTargetY = y;
}

void ArrowsOverlay::moveTo(float x, float y)
{
    mTargetX = x;
    mTargetY = y;
}

void ArrowsOverlay::setWidthNow(float width) { mGap = mTargetGap = width; }

void ArrowsOverlay::setWidth(float width) { mTargetGap = width; }

void ArrowsOverlay::show()
{
    mTargetAlpha = kShownAlpha;
    mShown = true;
}

void ArrowsOverlay::hide()
{
    mTargetAlpha = 0.0f;
    mShown = false;
}

void ArrowsOverlay::hideNow()
{
    hide();
    // With both at the target, update() finds nothing left to fade, so the materials must be
    // written here.
    mLeftAlpha = mRightAlpha = mTargetAlpha;
    applyAlpha("arrow_left", mLeftAlpha);
    applyAlpha("arrow_right", mRightAlpha);
}

void ArrowsOverlay::flashLeft()
{
    // The fade back from 1.0 to 0.3 takes 0.7 s. While hidden, a flash would light an arrow that
    // should not show.
    if (mShown)
        mLeftAlpha = kFlashAlpha;
}

void ArrowsOverlay::flashRight()
{
    if (mShown)
        mRightAlpha = kFlashAlpha;
}

void ArrowsOverlay::update(unsigned long elapsedMs)
{
    // Half an arrow's width stays clear on each side: at x = 0 with a gap of 0.5, the left panel
    // ends at -0.26875 and the right one begins at 0.26875.
    mLeftPanel->setPosition(mX - mGap / 2 - 1.5f * mArrowWidth, mY - mArrowHeight / 2);
    mRightPanel->setPosition(mX + mGap / 2 + mArrowWidth / 2, mY - mArrowHeight / 2);

    // A tenth of a second closes the whole distance; slower frames close part of it.
    float t = elapsedMs / 100.0f;
    // Each step is a share of what is left, so a 20 ms frame closes a fifth of it and the glide
    // slows towards its end.
    mGap += (mTargetGap - mGap) * t;
    mX += t * (mTargetX - mX);
    mY += t * (mTargetY - mY);

    if (mLeftAlpha != mTargetAlpha)
    {
        mLeftAlpha = fade(mLeftAlpha, mTargetAlpha, elapsedMs);
        applyAlpha("arrow_left", mLeftAlpha);
    }
    if (mRightAlpha != mTargetAlpha)
    {
        mRightAlpha = fade(mRightAlpha, mTargetAlpha, elapsedMs);
        applyAlpha("arrow_right", mRightAlpha);
    }
}

float ArrowsOverlay::fade(float alpha, float target, unsigned long elapsedMs)
{
    // Down by one full opacity a second, never past the resting value; up at once.
    return std::max(alpha - elapsedMs / 1000.0f, target);
}

void ArrowsOverlay::applyAlpha(const std::string& material, float alpha)
{
    Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(material);
    if (!m)
        return;
    m->getTechnique(0)->getPass(0)->getTextureUnitState(0)->setAlphaOperation(
        Ogre::LBX_MODULATE, Ogre::LBS_MANUAL, Ogre::LBS_TEXTURE, alpha);
}

