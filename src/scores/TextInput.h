#ifndef DELVORA_TEXT_INPUT_H
#define DELVORA_TEXT_INPUT_H

#include <OIS.h>

#include <string>

/// The one-line field in which the player types a name. It holds the text and
/// applies key presses to it; the menu draws it. There is no cursor: letters
/// are added and removed at the end.
class TextInput
{
public:
    TextInput();

    /// True when the key was the field's (even when it changed nothing);
    /// false when the caller should handle the key itself.
    bool processKey(const OIS::KeyEvent& event);

    const std::string& getText() const { return mText; }
    std::string& getText() { return mText; }
    /// Replaces the text as it is, however long.
    void setText(const std::string& text) { mText = text; }

private:
    std::string mText;
    unsigned int mMaxLength; // characters that typing may fill
};

#endif
