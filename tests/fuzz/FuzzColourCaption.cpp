// Any caption: the codes come out, every quad the text area will draw gets
// exactly one code, and nothing reads outside the text.

#include "widgets/ColourCaption.h"

#include <OgreOverlayElement.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_colour_caption: %s\n", what);
    std::abort();
}

/// The quads the engine's text area lays out for a caption, counted its way:
/// one per unit, none for spaces and line breaks, a CR LF pair as one break.
std::size_t quadsDrawn(const Ogre::DisplayString& caption)
{
    const Ogre::UTFString::unicode_char kSpace = 0x20, kLf = 0x0A, kCr = 0x0D, kNel = 0x85;
    std::size_t quads = caption.size();
    for (auto i = caption.begin(); i != caption.end(); ++i)
    {
        Ogre::UTFString::unicode_char c = i.getCharacter();
        if (c == kCr || c == kNel || c == kLf)
        {
            --quads;
            if (c == kCr)
            {
                auto peek = i;
                ++peek;
                if (peek != caption.end() && peek.getCharacter() == kLf)
                {
                    i = peek;
                    --quads;
                }
            }
            continue;
        }
        if (c == kSpace)
            --quads;
    }
    return quads;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    Ogre::DisplayString caption;
    try
    {
        caption = Ogre::DisplayString(bytes);
    }
    catch (const Ogre::UTFString::invalid_data&)
    {
        return 0; // the element shows its error text instead
    }
    std::u16string units(reinterpret_cast<const char16_t*>(caption.data()), caption.size());
    ColourCaption parsed = ColourCaption::parse(units);

    std::size_t codes = (units.size() - parsed.text.size()) / 2;
    if (parsed.text.size() + 2 * codes != units.size())
        fail("the codes removed are not two units each");
    for (unsigned char code : parsed.glyphCodes)
        if (code > 9)
            fail("a code outside 0 to 9");
    Ogre::DisplayString shown(reinterpret_cast<const Ogre::UTFString::code_point*>(parsed.text.data()),
                              parsed.text.size());
    if (quadsDrawn(shown) != parsed.glyphCodes.size())
        fail("the quads drawn and the codes given differ in number");
    return 0;
}
