/*
 * Turns a caption with embedded colour codes into plain text for the engine's text area plus one
 * code per glyph, and paints the glyphs from those codes. A byte string is first decoded to UTF-16
 * and handed to the display-string overload, which does the splitting. The codes stay in
 * mColourCodes until updateColours() writes them to the vertex colour buffer, so they must stay in
 * step with the text the base class holds.
 */
#include "widgets/ColoredTextAreaOverlayElement.h"

#include "widgets/ColourCaption.h"

#include <OgreHardwareBufferManager.h>

const char* const ColoredTextAreaOverlayElement::kTypeName = "ColoredTextArea";
const char* const ColoredTextAreaOverlayElement::kUtf8ErrorText =
    "UTF8 error (String cannot be displayed with current font set)";

namespace
{
const unsigned short kColourBinding = 1; // the text area keeps its colours in their own buffer
const int kVerticesPerChar = 6;          // two triangles, no index buffer
}

ColoredTextAreaOverlayElement::ColoredTextAreaOverlayElement(const Ogre::String& name)
    : Ogre::TextAreaOverlayElement(name)
{
}

ColoredTextAreaOverlayElement::~ColoredTextAreaOverlayElement() = default;

const Ogre::String& ColoredTextAreaOverlayElement::getTypeName() const
{
    // Static because the caller gets a reference that must outlive the call.
    static const Ogre::String type = kTypeName;
    return type;
}

void ColoredTextAreaOverlayElement::setCaption(const std::string& caption)
{
    Ogre::DisplayString text;
    try
    {
        text = Ogre::DisplayString(caption);
    }
    catch (const Ogre::UTFString::invalid_data&)
    {
        // This text is plain ASCII, so decoding it cannot throw again.
        text = Ogre::DisplayString(kUtf8ErrorText);
    }
    setCaption(text);
}

void ColoredTextAreaOverlayElement::setCaption(const Ogre::DisplayString& caption)
{
    static_assert(sizeof(Ogre::UTFString::code_point) == sizeof(char16_t), "the display string holds UTF-16");
    std::u16string units(reinterpret_cast<const char16_t*>(caption.data()), caption.size());
    // With "^1AB" the base class receives "AB" and mColourCodes holds {1, 1}.
    ColourCaption parsed = ColourCaption::parse(units);
    mColourCodes = std::move(parsed.glyphCodes);
    Ogre::TextAreaOverlayElement::setCaption(Ogre::DisplayString(
        reinterpret_cast<const Ogre::UTFString::code_point*>(parsed.text.data()), parsed.text.size()));
    // A new caption can differ in its codes alone, so the colours are marked stale whatever the
    // text.
    mColoursChanged = true;
}

Ogre::ColourValue ColoredTextAreaOverlayElement::codeColour(unsigned char code, float v)
{
    switch (code)
    {
    case 0: return Ogre::ColourValue(0, 0, 0);
    // A light red, not shaded: pure red reads poorly on the night blue of
    // the high-score table, where it marks the first place.
    case 1: return Ogre::ColourValue(1, 0.33f, 0.33f);
    case 2: return Ogre::ColourValue(0, v, 0);
    case 3: return Ogre::ColourValue(v, v, 0);
    case 4: return Ogre::ColourValue(0, 0, v);
    case 5: return Ogre::ColourValue(0, v, v);
    case 6: return Ogre::ColourValue(v, 0, v);
    case 7: return Ogre::ColourValue(v, v, v);
    case 8: return Ogre::ColourValue(0.9f * v, 0.9f * v, 0.9f * v);
    // Code 9 and anything above it; only blue is shaded, from 0.9 at the top to 0.72 at the
    // bottom.
    default: return Ogre::ColourValue(0.5f, 0.5f, 0.9f * v);
    }
}

void ColoredTextAreaOverlayElement::updateColours()
{
    if (!mInitialised || !mRenderOp.vertexData ||
        !mRenderOp.vertexData->vertexBufferBinding->isBufferBound(kColourBinding))
        return;
    Ogre::HardwareVertexBufferSharedPtr buffer = mRenderOp.vertexData->vertexBufferBinding->getBuffer(kColourBinding);
    // Discarding gives up the buffer's old contents, so the loop below has to write all mAllocSize
    // characters, not just those of the caption.
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_DISCARD);
    auto* dest = static_cast<Ogre::RGBA*>(lock.pData);

    // Same byte order as the text area's own colours (UBYTE4_NORM).
    Ogre::RGBA top = Ogre::ColourValue::White.getAsBYTE();
    Ogre::RGBA bottom = top;
    for (std::size_t i = 0; i < mAllocSize; ++i)
    {
        // Past the last code, top and bottom keep their previous values: the last glyph's colours,
        // or white when there are no codes.
        if (i < mColourCodes.size())
        {
            top = codeColour(mColourCodes[i], mValueTop).getAsBYTE();
            bottom = codeColour(mColourCodes[i], mValueBottom).getAsBYTE();
        }
        // Vertex order of a character: top left, bottom left, top right,
        // top right, bottom left, bottom right.
        const Ogre::RGBA quad[kVerticesPerChar] = {top, bottom, top, top, bottom, bottom};
        for (Ogre::RGBA colour : quad)
            *dest++ = colour;
    }
}
