/*
 * Draws a full-screen overlay whose opacity rises or falls with elapsed time, and switches game
 * states while it is opaque. The setters record only a direction, a colour or a pending state;
 * alpha moves in update, which therefore has to be called repeatedly. Colour and alpha both reach
 * the screen through applyBlending, which rewrites the material looked up by name.
 */
#include "base/Fader.h"

#include "base/ScreenHost.h"

#include <OgreMaterialManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

Fader::Fader()
{
    mOverlayMgr = Ogre::OverlayManager::getSingletonPtr();
    auto* panel = static_cast<Ogre::OverlayContainer*>(
        mOverlayMgr->createOverlayElement("Panel", "MenuFadeOverlayPanel"));
    panel->setMetricsMode(Ogre::GMM_RELATIVE);
    panel->setPosition(0, 0);
    panel->setDimensions(1, 1);
    panel->setMaterialName("fade_material");
    mOverlay = mOverlayMgr->create("MenuFadeOverlay");
    mOverlay->add2D(panel);
    mOverlay->setZOrder(300);
    setColour(1, 1, 1);
}

void Fader::setNextState(GameState* state) { mNextState = state; }

void Fader::fadeIn()
{
    if (mAlpha > 0)
        mMode = FaderFadingIn;
}

void Fader::fadeOut()
{
    if (mAlpha < 1)
        mMode = FaderFadingOut;
}

void Fader::setColour(float red, float green, float blue)
{
    mRed = red;
    mGreen = green;
    mBlue = blue;
    applyBlending();
}

/// One step, in this order: move alpha, start covering for a pending state,
/// change state once covered, then show the veil at its new alpha.
void Fader::update(unsigned long elapsedMs)
{
    float dt = elapsedMs / 1000.0f; // a whole fade is one second
    if (mMode == FaderFadingIn)
    {
        mAlpha -= dt;
        if (mAlpha < 0)
        {
            mAlpha = 0;
            mMode = FaderIdle;
        }
    }
    else if (mMode == FaderFadingOut)
    {
        mAlpha += dt;
        if (mAlpha > 1)
        {
            mAlpha = 1;
            mMode = FaderOpaque;
        }
    }

    // A state requested while the veil is clearing at alpha 0.4 turns it round from 0.4. At alpha
    // 1 fadeOut does nothing, which leaves FaderOpaque standing for the test below.
    if (mNextState && mMode != FaderFadingOut)
        fadeOut();
    if (mNextState && mMode == FaderOpaque)
    {
        // Clearing the request and starting the fade back come before the call, so a setNextState
        // or fadeOut made from inside changeState is not overwritten afterwards.
        GameState* next = mNextState;
        mNextState = nullptr;
        fadeIn();
        ScreenHost::get()->changeState(next);
    }

    applyBlending();
    if (mAlpha <= 0 && mOverlay->isVisible())
        mOverlay->hide();
    else if (mAlpha > 0 && !mOverlay->isVisible())
        mOverlay->show();
}

void Fader::applyBlending()
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName("fade_material");
    if (!material)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "The media lack \"fade_material\"", "Fader");
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    if (pass->getNumTextureUnitStates() == 0)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "\"fade_material\" has no texture unit", "Fader");
    Ogre::TextureUnitState* unit = pass->getTextureUnitState(0);
    // LBX_SOURCE1 takes the manual colour alone, so the texture's colours are ignored; its alpha
    // still counts, multiplied by mAlpha.
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_TEXTURE,
                               Ogre::ColourValue(mRed, mGreen, mBlue), Ogre::ColourValue::White);
    unit->setAlphaOperation(Ogre::LBX_MODULATE, Ogre::LBS_MANUAL, Ogre::LBS_TEXTURE, mAlpha, 1, 0);
}
