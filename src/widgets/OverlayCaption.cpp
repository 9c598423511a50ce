/*
 * Draws a line of text twice, once dark and slightly offset and once in the style's colour, as two
 * text areas in one full-screen panel on its own overlay. The constructor creates and links these
 * Ogre objects and leaves the overlay hidden, so nothing shows until setVisible(true). Both text
 * areas must carry the same string, so setCaption writes to the two of them.
 */
#include "widgets/OverlayCaption.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

namespace
{
const float kShadowOffset = 0.002f; // screen fractions, down and right
const Ogre::ColourValue kCaptionShadowColour(0.05f, 0.02f, 0.12f, 0.9f);

Ogre::TextAreaOverlayElement* makeText(const std::string& name, const std::string& caption,
                                       const OverlayCaption::Style& style, float offset, const Ogre::ColourValue& colour)
{
    auto* text = static_cast<Ogre::TextAreaOverlayElement*>(
        Ogre::OverlayManager::getSingleton().createOverlayElement("TextArea", name));
    text->setMetricsMode(Ogre::GMM_RELATIVE);
    // For the shadow, x 0.5 becomes 0.502 with an offset of 0.002; the text itself is made with 0
    // and stays at 0.5.
    text->setPosition(style.x + offset, style.y + offset);
    text->setCharHeight(style.charHeight);
    text->setFontName("SmallFont");
    text->setAlignment(style.alignment == OverlayCaption::AlignRight    ? Ogre::TextAreaOverlayElement::Right
                       : style.alignment == OverlayCaption::AlignCentre ? Ogre::TextAreaOverlayElement::Center
                                                                        : Ogre::TextAreaOverlayElement::Left);
    text->setColour(colour);
    text->setCaption(caption);
    return text;
}
}

OverlayCaption::OverlayCaption(const std::string& name, const std::string& caption, const Style& style)
{
    auto& overlays = Ogre::OverlayManager::getSingleton();
    mPanel = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", name + "Panel"));
    mPanel->setMetricsMode(Ogre::GMM_RELATIVE);
    // In relative metrics 1 by 1 is the whole screen, so the children's positions inside the panel
    // are screen fractions too.
    mPanel->setDimensions(1, 1);
    // The panel stacks its children in the order of their names, and "Shadow" sorts before "Text",
    // so the dark copy lies underneath.
    mShadow = makeText(name + "Shadow", caption, style, kShadowOffset, kCaptionShadowColour);
    mText = makeText(name + "Text", caption, style, 0, style.colour);
    mPanel->addChild(mShadow);
    mPanel->addChild(mText);
    mOverlay = overlays.create(name + "Overlay");
    mOverlay->add2D(mPanel);
    mOverlay->setZOrder(110); // over the menu's cards and the HUD
    mOverlay->hide();
}

OverlayCaption::~OverlayCaption()
{
    auto& overlays = Ogre::OverlayManager::getSingleton();
    // The links are undone first, so no overlay or panel still refers to an element when it is
    // destroyed.
    mOverlay->remove2D(mPanel);
    mPanel->removeChild(mShadow->getName());
    mPanel->removeChild(mText->getName());
    overlays.destroyOverlayElement(mShadow);
    overlays.destroyOverlayElement(mText);
    overlays.destroyOverlayElement(mPanel);
    overlays.destroy(mOverlay);
}

void OverlayCaption::setVisible(bool visible)
{
    if (visible)
        mOverlay->show();
    else
        mOverlay->hide();
}

void OverlayCaption::setCaption(const std::string& caption)
{
    mShadow->setCaption(caption);
    mText->setCaption(caption);
}
