#include "menu/BindingsPicture.h"

#include "input/InputBindings.h"

#include <OgreFontManager.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

#include <algorithm>

namespace
{
const char* const kPictureFont = "SmallFont";
// The picture as the controls page places it, in screen shares, and as it is drawn, in pixels.
const float kPictureWidth = 0.9f, kPictureHeight = 0.42f;
const float kPixelsWide = 1024, kPixelsHigh = 360;
const float kKeyCharHeight = 0.034f; // screen heights: about 16 pixels at 640 x 480
const float kPadCharHeight = 0.024f; // 11.5 pixels at 640 x 480, never under 9
const float kFill = 0.9f;            // of a cap's width the letters may take
const float kSmallestPixels = 9;     // letters are never smaller
const Ogre::ColourValue kInk(0.08f, 0.08f, 0.16f, 1.0f);

/// A text's width in letter heights, as the text area lays it out.
float widthInHeights(const std::string& text)
{
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(kPictureFont);
    font->load();
    float width = 0;
    for (unsigned char c : text)
        width += font->getGlyphAspectRatio(c == ' ' ? '0' : c);
    return width;
}

/// The largest letters up to `wanted` that keep the text within `width` screen widths.
float fitted(const std::string& text, float wanted, float width, float aspect)
{
    const float inHeights = widthInHeights(text);
    return inHeights <= 0 ? wanted : std::min(wanted, width * aspect / inHeights);
}
}

const std::vector<BindingsPicture::Cap>& BindingsPicture::caps()
{
    // Where tools/texgen's KeyboardArt draws them.
    static const std::vector<Cap> list = {
        {static_cast<int>(GameAction::WalkLeft), 34, 30, 110, 80},
        {static_cast<int>(GameAction::WalkRight), 154, 30, 110, 80},
        {static_cast<int>(GameAction::Dig), 584, 30, 220, 80},
        {static_cast<int>(GameAction::FaceUp), 34, 196, 110, 80},
        {static_cast<int>(GameAction::FaceDown), 154, 196, 110, 80},
        {static_cast<int>(GameAction::Pause), 584, 196, 84, 80},
        {static_cast<int>(GameAction::Back), 712, 196, 96, 80},
    };
    return list;
}

BindingsPicture::BindingsPicture(Ogre::OverlayContainer* picture, const InputBindings& bindings, unsigned width,
                                 unsigned height)
    : mPicture(picture)
{
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(1u, height));
    // A long name may run a little past its cap rather than shrink out of reading.
    const float smallest = kSmallestPixels / static_cast<float>(std::max(1u, height));
    Ogre::FontManager::getSingleton().getByName(kPictureFont)->load();
    for (const Cap& cap : caps())
    {
        const GameAction action = static_cast<GameAction>(cap.action);
        const float left = cap.x / kPixelsWide * kPictureWidth, width = cap.width / kPixelsWide * kPictureWidth;
        const float top = cap.y / kPixelsHigh * kPictureHeight, height = cap.height / kPixelsHigh * kPictureHeight;
        const std::string key = InputBindings::keyName(bindings.key(action));
        const std::string pad = InputBindings::padLabel(bindings.pad(action));
        const float keyHeight = std::max(smallest, fitted(key, kKeyCharHeight, width * kFill, aspect));
        const float padHeight = std::max(smallest, fitted(pad, kPadCharHeight, width * kFill, aspect));
        // The key on the cap's face, the button under it, both on the lighter top.
        const float gap = (height - keyHeight - padHeight) / 3;
        const std::string name = "BindingsPicture/" + std::to_string(cap.action);
        addText(name + "/Key", key, left + width / 2, top + gap * 0.8f, keyHeight);
        addText(name + "/Pad", pad, left + width / 2, top + gap * 1.6f + keyHeight, padHeight);
    }
}

Ogre::TextAreaOverlayElement* BindingsPicture::addText(const std::string& name, const std::string& text,
                                                        float centreX, float top, float charHeight)
{
    auto* area = static_cast<Ogre::TextAreaOverlayElement*>(
        Ogre::OverlayManager::getSingleton().createOverlayElement("TextArea", name));
    area->setMetricsMode(Ogre::GMM_RELATIVE);
    area->setFontName(kPictureFont);
    area->setAlignment(Ogre::TextAreaOverlayElement::Center);
    area->setCharHeight(charHeight);
    area->setColour(kInk);
    area->setPosition(centreX, top);
    area->setDimensions(0.3f, charHeight * 1.5f);
    area->setCaption(text);
    mPicture->addChild(area);
    mTexts.push_back(area);
    return area;
}

BindingsPicture::~BindingsPicture()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    for (Ogre::TextAreaOverlayElement* text : mTexts)
    {
        mPicture->removeChild(text->getName());
        overlays.destroyOverlayElement(text);
    }
}

std::vector<std::string> BindingsPicture::captions() const
{
    std::vector<std::string> out;
    for (size_t i = 0; i + 1 < mTexts.size(); i += 2)
        out.push_back(std::string(mTexts[i]->getCaption()) + "|" + std::string(mTexts[i + 1]->getCaption()));
    return out;
}
