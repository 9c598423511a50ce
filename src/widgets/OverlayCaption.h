#ifndef DELVORA_OVERLAY_CAPTION_H
#define DELVORA_OVERLAY_CAPTION_H

#include <OgreColourValue.h>

#include <string>

namespace Ogre
{
class Overlay;
class OverlayContainer;
class TextAreaOverlayElement;
}

/// One line of text on its own overlay, with a dark shadow so it reads on
/// every backdrop: the browser's "R: watch" hint, the demo's caption. It owns
/// its overlay; the name prefixes its elements' names, so it must be unique.
class OverlayCaption
{
public:
    enum Alignment
    {
        AlignLeft,
        AlignCentre,
        AlignRight
    };
    struct Style
    {
        float x, y;       // screen fractions of the line's top and its aligned side
        float charHeight; // screen heights
        Alignment alignment;
        Ogre::ColourValue colour;
    };

    OverlayCaption(const std::string& name, const std::string& caption, const Style& style);
    ~OverlayCaption();
    OverlayCaption(const OverlayCaption&) = delete;
    OverlayCaption& operator=(const OverlayCaption&) = delete;

    void setVisible(bool visible);
    void setCaption(const std::string& caption);

private:
    Ogre::Overlay* mOverlay = nullptr;
    Ogre::OverlayContainer* mPanel = nullptr;
    Ogre::TextAreaOverlayElement* mShadow = nullptr;
    Ogre::TextAreaOverlayElement* mText = nullptr;
};

#endif
