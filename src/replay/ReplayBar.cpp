/*
 * Draws what lies over a watched replay: two text captions and a bar made of two Ogre panels, the
 * played part being a child of the track it fills. The constructor builds and shows it all at
 * once, and the destructor takes the panels apart again. In between, show() compares the wanted
 * state with the one it kept from the call before and touches only the elements that differ.
 */
#include "replay/ReplayBar.h"

#include "widgets/OverlayCaption.h"

#include <OgreLogManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayManager.h>
#include <OgrePanelOverlayElement.h>

#include <algorithm>

namespace
{
// Screen fractions. The bar runs left of the air bottle, under its foot.
const float kBarLeft = 0.03f, kBarRight = 0.87f, kBarTop = 0.975f, kBarHeight = 0.008f;
const float kProgressTop = 0.935f, kProgressHeight = 0.032f;
const float kCaptionTop = 0.1f, kCaptionHeight = 0.06f; // under the clock, where the demo's caption is
const Ogre::ColourValue kCaptionColour(1.0f, 0.85f, 0.2f);

// Relative metrics make positions and sizes fractions of the screen. Ogre refuses a second element
// of the same name, so the names must be free when this is called.
Ogre::PanelOverlayElement* makePanel(const std::string& name, const std::string& material)
{
    auto* panel = static_cast<Ogre::PanelOverlayElement*>(
        Ogre::OverlayManager::getSingleton().createOverlayElement("Panel", name));
    panel->setMetricsMode(Ogre::GMM_RELATIVE);
    panel->setMaterialName(material);
    return panel;
}
}

ReplayBar::ReplayBar()
    : mCaption(new OverlayCaption("ReplayCaption", "",
                                  {0.5f, kCaptionTop, kCaptionHeight, OverlayCaption::AlignCentre, kCaptionColour})),
      mProgress(new OverlayCaption("ReplayProgress", "",
                                   {kBarLeft, kProgressTop, kProgressHeight, OverlayCaption::AlignLeft,
                                    Ogre::ColourValue::White}))
{
    mTrack = makePanel("ReplayTrack", "replay_track");
    mTrack->setPosition(kBarLeft, kBarTop);
    mTrack->setDimensions(kBarRight - kBarLeft, kBarHeight);
    mPlayed = makePanel("ReplayPlayed", "replay_played");
    // A child's position counts from its parent's corner, so 0, 0 is the left end of the track.
    // The width starts at 0, as mShown.played does.
    mPlayed->setPosition(0, 0);
    mPlayed->setDimensions(0, kBarHeight);
    mTrack->addChild(mPlayed);
    mOverlay = Ogre::OverlayManager::getSingleton().create("ReplayBarOverlay");
    mOverlay->add2D(mTrack);
    mOverlay->setZOrder(110); // with the captions, over the HUD
    mOverlay->show();
    mCaption->setVisible(true);
    mProgress->setVisible(true);
}

ReplayBar::~ReplayBar()
{
    auto& overlays = Ogre::OverlayManager::getSingleton();
    // The overlay and the track hold plain pointers to their panels, so each panel is detached
    // before it is destroyed, the child before its parent.
    mOverlay->remove2D(mTrack);
    mTrack->removeChild(mPlayed->getName());
    overlays.destroyOverlayElement(mPlayed);
    overlays.destroyOverlayElement(mTrack);
    overlays.destroy(mOverlay);
}

void ReplayBar::show(const Shown& shown)
{
    if (shown.caption != mShown.caption)
    {
        mCaption->setCaption(shown.caption);
        Ogre::LogManager::getSingleton().logMessage("Replay: caption \"" + shown.caption + "\"");
    }
    if (shown.captionShown != mShown.captionShown)
        mCaption->setVisible(shown.captionShown);
    if (shown.progress != mShown.progress)
        mProgress->setCaption(shown.progress);
    // Held to 0..1 before the comparison, and kept that way in mShown: 1.2 and then 1.3 both count
    // as 1, and the second changes nothing. At 0.5 the played part is 0.84 * 0.5 = 0.42 of the
    // screen wide.
    float played = std::max(0.0f, std::min(1.0f, shown.played));
    if (played != mShown.played)
        mPlayed->setDimensions((kBarRight - kBarLeft) * played, kBarHeight);
    mShown = shown;
    mShown.played = played;
}
