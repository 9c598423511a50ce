/*
 * Checks, without starting the engine, how a UTF-16 caption is split into the text to show and one
 * colour code per drawn character. A single table drives it, and each row compares both results of
 * ColourCaption::parse.
 */
#include "widgets/ColourCaption.h"

#include <gtest/gtest.h>

namespace
{
// Turns "995" into the numbers 9, 9, 5, the form parse returns; the input must hold digits only.
std::vector<unsigned char> codes(const std::string& digits)
{
    std::vector<unsigned char> result;
    for (char d : digits)
        result.push_back(static_cast<unsigned char>(d - '0'));
    return result;
}
}

TEST(ColourCaption, CodesAreRemovedAndColourTheDrawnCharacters)
{
    struct Case
    {
        const char* what;
        std::u16string caption;
        std::u16string shown;
        // A 9 marks characters before the first code, so "abc" gives "999". Spaces and line breaks
        // have no digit, yet the colour carries over them: "ab\n^5cd\r\nef" gives "995555".
        std::string glyphCodes; // one digit per drawn character
    };
    const Case cases[] = {
        {"two codes", u"^1A^2B", u"AB", "12"},
        {"no codes", u"abc", u"abc", "999"},
        {"a space draws nothing", u"^1A B", u"A B", "11"},
        {"a digit after a code", u"^12", u"2", "1"},
        {"a caret at the end", u"^3a^", u"a^", "33"},
        {"a caret before a letter", u"^x", u"^x", "99"},
        {"a caret before a caret", u"^^4z", u"^z", "94"},
        {"codes across lines", u"ab\n^5cd\r\nef", u"ab\ncd\r\nef", "995555"},
        {"code straight after a space", u"a ^6b", u"a b", "96"},
        {"only codes", u"^1^2^3", u"", ""},
        {"empty", u"", u"", ""},
        {"the last code wins", u"^1^7x", u"x", "7"},
        {"non-latin letters", u"^2\u5c71\u7530 \u00eb", u"\u5c71\u7530 \u00eb", "222"},
        // Outside the basic plane a character is two units, and the text area
        // draws a quad for each of them.
        {"a dragon", u"^4\U0001F409!", u"\U0001F409!", "444"},
        {"next line, same colour", u"^8a\n\nb", u"a\n\nb", "88"},
    };
    for (const Case& c : cases)
    {
        ColourCaption parsed = ColourCaption::parse(c.caption);
        EXPECT_EQ(c.shown, parsed.text) << c.what;
        EXPECT_EQ(codes(c.glyphCodes), parsed.glyphCodes) << c.what;
    }
}
