/*
 * Draws a one-line key hint in an overlay of its own, as a bright text over a slightly shifted
 * dark copy. The constructor builds everything hidden, setVisible switches the whole overlay, and
 * the destructor takes it apart. The Ogre names are fixed and must be unique, so only one instance
 * can exist at a time.
 */
#include "menu/WatchHint.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

namespace
{
const float kBottom = 0.968f;      // screen heights: below the table's card
const float kRight = 0.88f;        // screen widths: the card's right edge
const float kCharHeight = 0.03f;   // screen heights
// Used for both axes: on a 1024 x 768 screen it is about 2 pixels right and 1.5 down.
const float kShadowOffset = 0.002f;

Ogre::TextAreaOverlayElement* makeText(const std::string& name, float offset, const Ogre::ColourValue& colour)
{
    auto* text = static_cast<Ogre::TextAreaOverlayElement*>(
        Ogre::OverlayManager::getSingleton().createOverlayElement("TextArea", name));
    text->setMetricsMode(Ogre::GMM_RELATIVE);
    text->setPosition(kRight + offset, kBottom + offset);
    text->setCharHeight(kCharHeight);
    text->setFontName("SmallFont");
    // The position is then the text's right end, so the caption grows leftwards from kRight.
    text->setAlignment(Ogre::TextAreaOverlayElement::Right);
    text->setColour(colour);
    text->setCaption(WatchHint::kCaption);
    return text;
}
}

WatchHint::WatchHint()
{
    auto& overlays = Ogre::OverlayManager::getSingleton();
    mPanel = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", "WatchHintPanel"));
    mPanel->setMetricsMode(Ogre::GMM_RELATIVE);
    // The panel spans the screen, so the texts' positions inside it are screen positions.
    mPanel->setDimensions(1, 1);
    mShadow = makeText("WatchHintShadow", kShadowOffset, Ogre::ColourValue(0.05f, 0.02f, 0.12f, 0.9f));
    mText = makeText("WatchHintText", 0, Ogre::ColourValue(1.0f, 0.93f, 0.45f));
    mPanel->addChild(mShadow);
    mPanel->addChild(mText);
    mOverlay = overlays.create("WatchHintOverlay");
    mOverlay->add2D(mPanel);
    mOverlay->setZOrder(110); // over the table's card
    mOverlay->hide();
}

WatchHint::~WatchHint()
{
    auto& overlays = Ogre::OverlayManager::getSingleton();
    // Links are undone before anything is destroyed, so no container keeps a pointer to a dead
    // element.
    mOverlay->remove2D(mPanel);
    mPanel->removeChild(mShadow->getName());
    mPanel->removeChild(mText->getName());
    overlays.destroyOverlayElement(mShadow);
    overlays.destroyOverlayElement(mText);
    overlays.destroyOverlayElement(mPanel);
    overlays.destroy(mOverlay);
}

void WatchHint::setVisible(bool visible)
{
    if (visible)
        mOverlay->show();
    else
        mOverlay->hide();
}
