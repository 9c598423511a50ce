/*
 * Puts nine dark copies of an overlay text into its container, eight as a rim and one as a shadow.
 * The copies are not stored anywhere: later calls find them again by names built from the text's
 * name. Look and place are copied once in add, so only the caption follows the text afterwards,
 * and only when it is changed through setCaption here.
 */
#include "widgets/TextOutline.h"

#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTextAreaOverlayElement.h>

#include <cmath>

namespace
{
const float kRimOfCharHeight = 0.06f;    // the rim is this share of the letters' height
const float kShadowOfCharHeight = 0.12f; // and the shadow falls twice as far

/// Screen heights in screen widths, for a rim as thick sideways as downward.
float heightInWidths()
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    // Without a window, or with one of zero width that would make the division below fail, a 4:3
    // screen is assumed.
    Ogre::RenderWindow* window = root ? root->getAutoCreatedWindow() : nullptr;
    if (!window || window->getWidth() == 0)
        return 0.75f;
    return static_cast<float>(window->getHeight()) / window->getWidth();
}
}

namespace TextOutline
{
const Ogre::ColourValue kColour(0.08f, 0.04f, 0.16f, 0.9f);

std::string copyName(const std::string& textName, int index)
{
    // A container draws its children in the order of their names: '#' sorts before every letter and digit.
    return "#Outline_" + textName + "_" + std::to_string(index);
}

void add(Ogre::OverlayManager* overlays, Ogre::TextAreaOverlayElement* text, Ogre::OverlayContainer* parent,
         const Ogre::ColourValue& colour)
{
    const float down = kRimOfCharHeight * text->getCharHeight();
    // In relative units a letter height of 0.04 gives down = 0.0024 and, at 800 x 600, side =
    // 0.0018: both are 1.44 pixels.
    const float side = down * heightInWidths();
    const float shadow = kShadowOfCharHeight * text->getCharHeight();
    // Unit steps to the eight neighbours; the last row is not used, as the ninth copy is the
    // shadow with its own offset.
    const float offsets[kCopies][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {0, 0}};
    for (int i = 0; i < kCopies; ++i)
    {
        auto* copy = static_cast<Ogre::TextAreaOverlayElement*>(
            overlays->createOverlayElement("TextArea", copyName(text->getName(), i)));
        // The mode comes before the sizes and the position, because the element reads those
        // numbers in the units of its current mode.
        copy->setMetricsMode(text->getMetricsMode());
        copy->setHorizontalAlignment(text->getHorizontalAlignment());
        copy->setVerticalAlignment(text->getVerticalAlignment());
        copy->setDimensions(text->getWidth(), text->getHeight());
        copy->setFontName(text->getFont()->getName());
        copy->setCharHeight(text->getCharHeight());
        copy->setAlignment(text->getAlignment());
        copy->setColour(colour);
        bool isShadow = i == kCopies - 1;
        float dx = isShadow ? shadow * heightInWidths() : offsets[i][0] * side;
        float dy = isShadow ? shadow : offsets[i][1] * down;
        copy->setPosition(text->getLeft() + dx, text->getTop() + dy);
        copy->setCaption(text->getCaption());
        parent->addChild(copy);
    }
}

void setCaption(Ogre::OverlayManager* overlays, const std::string& textName, const Ogre::DisplayString& caption)
{
    if (overlays->hasOverlayElement(textName))
        overlays->getOverlayElement(textName)->setCaption(caption);
    // Copies that do not exist are skipped, so this also works for a text without a rim.
    for (int i = 0; i < kCopies; ++i)
        if (overlays->hasOverlayElement(copyName(textName, i)))
            overlays->getOverlayElement(copyName(textName, i))->setCaption(caption);
}

void destroy(Ogre::OverlayManager* overlays, const std::string& textName)
{
    for (int i = 0; i < kCopies; ++i)
    {
        std::string name = copyName(textName, i);
        if (!overlays->hasOverlayElement(name))
            continue;
        Ogre::OverlayElement* copy = overlays->getOverlayElement(name);
        // Taken out of its container first, so that the container is not left pointing at a
        // destroyed element.
        if (copy->getParent())
            copy->getParent()->removeChild(name);
        overlays->destroyOverlayElement(name);
    }
}
}
