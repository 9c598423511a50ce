/*
 * Checks, mends, measures and edits UTF-8 held in plain strings. The validity check, the repair,
 * the count and the removal all rely on sequenceLength(), where 0 means that no character starts
 * at that byte. This keeps them in step: a stray byte at the end counts as one character and is
 * removed as one.
 */
#include "scores/Utf8Text.h"

namespace
{
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

/// Length of the valid sequence starting at text[at], or 0 when none starts there.
std::size_t sequenceLength(const std::string& text, std::size_t at)
{
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x80)
        return 1;
    std::size_t length;
    unsigned int codePoint, lowest;
    if ((c & 0xE0) == 0xC0)
        length = 2, codePoint = c & 0x1F, lowest = 0x80;
    else if ((c & 0xF0) == 0xE0)
        length = 3, codePoint = c & 0x0F, lowest = 0x800;
    else if ((c & 0xF8) == 0xF0)
        length = 4, codePoint = c & 0x07, lowest = 0x10000;
    else
        return 0;
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
    {
        const unsigned char next = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(next))
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 0x29 =
        // 0xE9.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // C0 AF decodes to 0x2F, below the 0x80 that two bytes are for, so this overlong form is
    // refused.
    if (codePoint < lowest || surrogate || codePoint > 0x10FFFF)
        return 0;
    return length;
}
}

namespace Utf8Text
{
bool isValid(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();)
    {
        std::size_t n = sequenceLength(text, at);
        if (n == 0)
            return false;
        at += n;
    }
    return true;
}

std::string repaired(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
    {
        std::size_t n = sequenceLength(text, at);
        if (n == 0)
        {
            // Only bytes from 0x80 up get here, and Latin-1 values equal their code points: E9 is
            // written as C3 A9.
            append(result, static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        result.append(text, at, n);
        at += n;
    }
    return result;
}

std::size_t length(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();)
    {
        std::size_t n = sequenceLength(text, at);
        at += n ? n : 1;
        ++count;
    }
    return count;
}

void popBack(std::string& text)
{
    if (text.empty())
        return;
    // Step back over continuation bytes to the lead byte, but only drop them
    // together when they really form one character with it.
    std::size_t at = text.size() - 1;
    // Takes at most three steps, as no sequence is longer than four bytes. For "a" and a stray 80
    // it stops at "a", whose length 1 is not the 2 bytes left, so only the stray byte goes.
    while (at > 0 && text.size() - at < 4 && isContinuation(static_cast<unsigned char>(text[at])))
        --at;
    if (sequenceLength(text, at) == text.size() - at)
        text.erase(at);
    else
        text.pop_back();
}

// The range picks the shortest form, so 0x20AC becomes E2 82 AC. Surrogates and values past
// U+10FFFF are not checked for; the caller must not pass them.
void append(std::string& text, unsigned int codePoint)
{
    if (codePoint < 0x80)
        text += static_cast<char>(codePoint);
    else if (codePoint < 0x800)
    {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else if (codePoint < 0x10000)
    {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else
    {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}
}
