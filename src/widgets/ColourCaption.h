#ifndef DELVORA_COLOUR_CAPTION_H
#define DELVORA_COLOUR_CAPTION_H

#include <string>
#include <vector>

/// A caption with inline colour codes: a caret and a digit ("^0" to "^9")
/// colour every character after them. Text before the first code has code 9.
struct ColourCaption
{
    static constexpr unsigned char kDefaultCode = 9;

    /// The caption without its codes, as the text area draws it.
    std::u16string text;
    /// One code per quad the text area draws: every character except spaces
    /// and line breaks, which it skips.
    std::vector<unsigned char> glyphCodes;

    /// Works on UTF-16 units, the text area's own characters, so every drawn
    /// quad gets its code whatever the script of the text.
    static ColourCaption parse(const std::u16string& caption);

    /// True for the characters the text area moves over without drawing.
    static bool drawsNothing(char16_t c);
};

#endif
