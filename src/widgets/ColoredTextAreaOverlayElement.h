#ifndef DELVORA_COLORED_TEXT_AREA_OVERLAY_ELEMENT_H
#define DELVORA_COLORED_TEXT_AREA_OVERLAY_ELEMENT_H

#include <OgreColourValue.h>
#include <OgreTextAreaOverlayElement.h>

#include <string>
#include <vector>

/// A text area whose caption colours itself: "^0" to "^9" switch the colour
/// of every following character and are not shown. Each character fades from
/// full brightness at its top to 0.8 of it at its bottom. The engine's colour
/// setters have no effect; the colours come from the codes alone.
class ColoredTextAreaOverlayElement : public Ogre::TextAreaOverlayElement
{
public:
    static const char* const kTypeName; // "ColoredTextArea"
    static const char* const kUtf8ErrorText;

    explicit ColoredTextAreaOverlayElement(const Ogre::String& name);
    ~ColoredTextAreaOverlayElement() override;

    void setCaption(const Ogre::DisplayString& caption) override;
    /// Text that is not UTF-8 shows kUtf8ErrorText instead.
    void setCaption(const std::string& caption);
    void setCaption(const char* caption) { setCaption(std::string(caption)); }

    const Ogre::String& getTypeName() const override;

    /// The colour of a code (0 to 9) at brightness value: 1.0 at the top of a
    /// character, 0.8 at its bottom.
    static Ogre::ColourValue codeColour(unsigned char code, float value);

    /// One code per drawn character of the current caption.
    const std::vector<unsigned char>& getColourCodes() const { return mColourCodes; }

protected:
    void updateColours() override;

private:
    std::vector<unsigned char> mColourCodes;
    float mValueTop = 1.0f;
    float mValueBottom = 0.8f;
};

#endif
