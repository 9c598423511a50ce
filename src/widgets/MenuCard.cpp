/*
 * Paints rounded cards with a golden rim pixel by pixel and wraps them in Ogre materials. The
 * public functions differ in their colours and split and meet in cardMaterial, which returns an
 * existing material of that name or else draws the image, uploads it to a texture and sets up the
 * pass. The shapes come from coverage, which gives soft edges to the card's outline and to the
 * inner edge of its rim.
 */
#include "widgets/MenuCard.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <algorithm>
#include <cmath>

namespace
{
const float kRadius = 22; // pixels of the rounded corners
const float kRim = 5;     // pixels of the golden rim
const Ogre::ColourValue kCream(1.0f, 0.97f, 0.88f, 0.82f);
const Ogre::ColourValue kNight(0.06f, 0.05f, 0.2f, 0.8f);
const Ogre::ColourValue kDeepNight(0.06f, 0.05f, 0.2f, 0.94f); // red letters need the backdrop hidden
const Ogre::ColourValue kGold(0.97f, 0.74f, 0.18f, 1.0f);

/// `fill` above `split` (a share of the height), `lower` below it, a thin golden line between.
Ogre::Image drawCard(Ogre::uint32 width, Ogre::uint32 height, const Ogre::ColourValue& fill,
                     const Ogre::ColourValue& lower, float split)
{
    Ogre::Image image(Ogre::PF_BYTE_RGBA, width, height);
    for (Ogre::uint32 y = 0; y < height; ++y)
        for (Ogre::uint32 x = 0; x < width; ++x)
        {
            // Samples at the pixel's centre, which keeps the left and right edges symmetrical.
            float px = x + 0.5f, py = y + 0.5f;
            float outer = MenuCard::coverage(px, py, width, height, kRadius);
            // The same shape, inset by the rim on every side. Its radius shrinks by the rim as
            // well, 22 - 5 = 17, so both curves share a centre and the rim keeps its width round
            // the corners.
            float inner =
                MenuCard::coverage(px - kRim, py - kRim, width - 2 * kRim, height - 2 * kRim, kRadius - kRim);
            // Full gold at the split, fading to nothing 2.5 pixels above and below; 1.25 pixels
            // away it is 0.5. With split 1 the line falls on the bottom edge, where the rim covers
            // it, so plain cards show none.
            float line = std::max(0.0f, 1 - std::abs(py - split * height) / (kRim / 2));
            const Ogre::ColourValue& zone = py < split * height ? fill : lower;
            Ogre::ColourValue inside = kGold * line + zone * (1 - line);
            Ogre::ColourValue c = kGold * (1 - inner) + inside * inner;
            // Alpha is mixed apart from the colour, and only alpha takes the outer coverage. The
            // soft outer edge therefore stays gold while it fades, instead of darkening.
            c.a = outer * (kGold.a * (1 - inner) + inside.a * inner);
            image.setColourAt(c, x, y, 0);
        }
    return image;
}

// The name alone decides whether a card is drawn: a later call with the same name gets the first
// card, whatever size, colours or split it passes. Different looks need different names, across
// the four public functions too.
std::string cardMaterial(const std::string& name, Ogre::uint32 width, Ogre::uint32 height,
                         const Ogre::ColourValue& fill, const Ogre::ColourValue& lower, float split)
{
    const std::string& group = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
    if (Ogre::MaterialManager::getSingleton().resourceExists(name, group))
        return name;
    const std::string textureName = name + ".png";
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        textureName, group, Ogre::TEX_TYPE_2D, width, height, 0, Ogre::PF_BYTE_RGBA);
    Ogre::Image card = drawCard(width, height, fill, lower, split);
    texture->getBuffer()->blitFromMemory(card.getPixelBox());

    Ogre::Pass* pass = Ogre::MaterialManager::getSingleton().create(name, group)->getTechnique(0)->getPass(0);
    // Unlit, so the card shows the colours as painted.
    pass->setLightingEnabled(false);
    pass->setDepthCheckEnabled(false);
    pass->setDepthWriteEnabled(false);
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    Ogre::TextureUnitState* unit = pass->createTextureUnitState(textureName);
    // Clamping stops filtering at the border from mixing in pixels of the opposite edge.
    unit->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
    return name;
}
}

namespace MenuCard
{
float coverage(float x, float y, float width, float height, float radius)
{
    // Distance outside the rounded rectangle; negative inside.
    float dx = std::max(std::abs(x - width / 2) - (width / 2 - radius), 0.0f);
    float dy = std::max(std::abs(y - height / 2) - (height / 2 - radius), 0.0f);
    float outside = std::sqrt(dx * dx + dy * dy) - radius;
    return std::min(1.0f, std::max(0.0f, 0.5f - outside));
}

std::string material(const std::string& name, Ogre::uint32 width, Ogre::uint32 height)
{
    // One colour for both zones and split 1 make a card without a division.
    return cardMaterial(name, width, height, kCream, kCream, 1);
}

std::string darkMaterial(const std::string& name, Ogre::uint32 width, Ogre::uint32 height)
{
    return cardMaterial(name, width, height, kNight, kNight, 1);
}

std::string deepMaterial(const std::string& name, Ogre::uint32 width, Ogre::uint32 height)
{
    return cardMaterial(name, width, height, kDeepNight, kDeepNight, 1);
}

std::string podiumMaterial(const std::string& name, Ogre::uint32 width, Ogre::uint32 height, float split)
{
    // A split of 0.4 on a card 200 pixels high puts the golden line at pixel 80, night above and
    // cream below.
    return cardMaterial(name, width, height, kDeepNight, kCream, split);
}
}
