#include "scores/TextInput.h"

#include "scores/Utf8Text.h"

#include <cctype>

TextInput::TextInput() : mMaxLength(10) {}

namespace
{
/// Letters, digits, punctuation and white space of plain ASCII. Other
/// characters are not the field's: the menu fonts draw ASCII only.
bool isTypeable(unsigned int character)
{
    if (character >= 128)
        return false;
    int c = static_cast<int>(character);
    return std::isgraph(c) || std::isspace(c);
}

/// A line break would split the name in the table and in the settings file.
bool breaksLine(unsigned int character) { return character == '\n' || character == '\r'; }
}

bool TextInput::processKey(const OIS::KeyEvent& event)
{
    if (isTypeable(event.text))
    {
        if (!breaksLine(event.text) && Utf8Text::length(mText) < mMaxLength)
            mText += static_cast<char>(event.text);
        return true;
    }
    if (event.key == OIS::KC_BACK || event.key == OIS::KC_LEFT)
    {
        Utf8Text::popBack(mText);
        return true;
    }
    return false;
}
