/*
 * Builds, shows and fades a line of text, with a shadow behind it, that names a saved picture. The
 * first call of show creates the overlay; each call sets both captions and restarts the age at
 * zero, and update adds the elapsed time and turns the age into an opacity. Once faded, the
 * overlay is hidden but kept for the next picture, until the destructor takes it apart. Before the
 * first show, update does nothing.
 */
#include "app/ScreenshotNotice.h"

#include <OgreFontManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

#include <algorithm>

namespace
{
const char* const kNoticeFont = "SmallFont";
const float kNoticeLeft = 0.015f, kNoticeTop = 0.935f; // the bottom left corner, clear of the air bottle
const float kNoticeCharHeight = 0.035f;
const unsigned short kNoticeZOrder = 290; // over every screen, under the fader
const float kNoticeShadowShift = 0.004f;
}

ScreenshotNotice::~ScreenshotNotice()
{
    // The overlay system may be gone already at shutdown; it took the overlay with it.
    Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
    if (!mOverlay || !overlays || !overlays->getByName("ScreenshotNoticeOverlay"))
        return;
    // Elements are unlinked from their parents before they are destroyed, so that no container
    // keeps a pointer to a dead child.
    Ogre::OverlayContainer* panel = mOverlay->getChild("ScreenshotNoticePanel");
    panel->removeChild("ScreenshotNoticeText");
    panel->removeChild("ScreenshotNoticeShadow");
    mOverlay->remove2D(panel);
    overlays->destroyOverlayElement("ScreenshotNoticeText");
    overlays->destroyOverlayElement("ScreenshotNoticeShadow");
    overlays->destroyOverlayElement("ScreenshotNoticePanel");
    overlays->destroy(mOverlay);
}

float ScreenshotNotice::opacityAt(unsigned long ms)
{
    // The two early returns keep the unsigned subtraction below from wrapping: 2000 ms gives 1 -
    // 500 / 1000 = 0.5.
    if (ms <= kShownMs)
        return 1;
    if (ms >= kShownMs + kFadeMs)
        return 0;
    return 1 - static_cast<float>(ms - kShownMs) / kFadeMs;
}

void ScreenshotNotice::create()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::FontManager::getSingleton().getByName(kNoticeFont)->load();
    auto* panel = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", "ScreenshotNoticePanel"));
    panel->setMetricsMode(Ogre::GMM_RELATIVE);
    panel->setPosition(0, 0);
    panel->setDimensions(1, 1);
    // A dark copy a little down and right keeps the white line readable on a bright sky.
    auto text = [&](const char* name, float shift) {
        auto* t = static_cast<Ogre::TextAreaOverlayElement*>(overlays.createOverlayElement("TextArea", name));
        t->setMetricsMode(Ogre::GMM_RELATIVE);
        // Positions count in window widths across and heights down, so 0.75 makes both shifts
        // equal in pixels at 4:3: 2.4 each at 800 x 600.
        t->setPosition(kNoticeLeft + shift * 0.75f, kNoticeTop + shift);
        t->setDimensions(0.8f, kNoticeCharHeight);
        t->setFontName(kNoticeFont);
        t->setCharHeight(kNoticeCharHeight);
        panel->addChild(t);
        return t;
    };
    mShadow = text("ScreenshotNoticeShadow", kNoticeShadowShift);
    mText = text("ScreenshotNoticeText", 0);
    mOverlay = overlays.create("ScreenshotNoticeOverlay");
    mOverlay->add2D(panel);
    mOverlay->setZOrder(kNoticeZOrder);
}

void ScreenshotNotice::show(const std::string& path)
{
    if (!mOverlay)
        create();
    size_t slash = path.find_last_of('/');
    std::string caption = "Saved " + (slash == std::string::npos ? path : path.substr(slash + 1));
    mText->setCaption(caption);
    mShadow->setCaption(caption);
    // Another picture restarts the full time, and update(0) shows the line without waiting for the
    // next update.
    mAgeMs = 0;
    update(0);
}

void ScreenshotNotice::update(unsigned long elapsedMs)
{
    if (!mOverlay)
        return;
    // The age stops at 2500 ms, where the opacity is 0 and the overlay is hidden.
    mAgeMs = std::min(mAgeMs + elapsedMs, kShownMs + kFadeMs);
    float alpha = opacity();
    mText->setColour(Ogre::ColourValue(1, 1, 1, alpha));
    mShadow->setColour(Ogre::ColourValue(0.05f, 0.05f, 0.15f, 0.8f * alpha));
    if (alpha > 0)
        mOverlay->show();
    else
        mOverlay->hide();
}

float ScreenshotNotice::opacity() const { return mOverlay ? opacityAt(mAgeMs) : 0; }

std::string ScreenshotNotice::caption() const { return mText ? std::string(mText->getCaption()) : ""; }
