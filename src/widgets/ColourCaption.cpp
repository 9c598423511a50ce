/*
 * Carries the current colour code along the caption and records it for each character that will be
 * drawn.
 */
#include "widgets/ColourCaption.h"

bool ColourCaption::drawsNothing(char16_t c)
{
    // This must match what the text area skips, or every later code shifts by a quad.
    return c == u' ' || c == u'\n' || c == u'\r' || c == u'\x85';
}

ColourCaption ColourCaption::parse(const std::u16string& caption)
{
    ColourCaption result;
    result.text.reserve(caption.size());
    result.glyphCodes.reserve(caption.size());
    unsigned char code = kDefaultCode;
    for (std::size_t i = 0; i < caption.size(); ++i)
    {
        char16_t c = caption[i];
        // Any other caret is ordinary text: "^^1a" gives "^a" with codes 9 and 1.
        if (c == u'^' && i + 1 < caption.size() && caption[i + 1] >= u'0' && caption[i + 1] <= u'9')
        {
            code = static_cast<unsigned char>(caption[i + 1] - u'0');
            ++i;
            continue;
        }
        result.text += c;
        if (!drawsNothing(c))
            result.glyphCodes.push_back(code);
    }
    return result;
}
