#ifndef DELVORA_TEXT_UTILITIES_H
#define DELVORA_TEXT_UTILITIES_H

#include <cstddef>
#include <string>

// Text: replaced, timed, measured in a font, and XML checked before parsing.

/// Replaces every occurrence, searching again from the start after each one;
/// the replacement must not contain the searched text.
std::string replaceAll(std::string text, const std::string& search, const std::string& replacement);

/// Width of the text in an overlay font, in the units of charHeight.
float textWidth(const std::string& text, const std::string& fontName, float charHeight);

/// "MM:SS" with at least two digits of minutes: 65 -> "01:05", 3725 -> "62:05".
std::string formatTime(int seconds);

/// True when the XML text is no larger than maxBytes and nests its elements
/// no deeper than maxDepth, checked before the parser (which recurses once a
/// level) sees it; false with the reason otherwise.
bool xmlWithinLimits(const std::string& text, std::size_t maxBytes, int maxDepth, std::string& reason);

#endif
