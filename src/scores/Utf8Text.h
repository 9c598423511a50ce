#ifndef DELVORA_UTF8_TEXT_H
#define DELVORA_UTF8_TEXT_H

#include <cstddef>
#include <string>

/// Player names are UTF-8 everywhere: in the settings, the high-score file and
/// on screen. These helpers keep them that way.
namespace Utf8Text
{
/// True for well-formed UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
bool isValid(const std::string& text);

/// The text as valid UTF-8. A byte that starts no valid sequence is taken as
/// Latin-1, the encoding an old editor most likely saved it in, so "\xE9"
/// becomes "é" rather than being lost.
std::string repaired(const std::string& text);

/// Number of characters (code points) of valid UTF-8; a stray byte counts as one.
std::size_t length(const std::string& text);

/// Removes the last character with all of its bytes; nothing when empty.
void popBack(std::string& text);

/// Appends one code point encoded as UTF-8.
void append(std::string& text, unsigned int codePoint);
}

#endif
