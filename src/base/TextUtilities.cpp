/*
 * Holds functions that keep no state between calls: string replacement, text measuring with an
 * Ogre font, clock text and a limit check on XML. The XML check is one forward scan that counts
 * depth instead of building a tree. It relies on tagEnd to find where a start tag closes.
 */
#include "base/TextUtilities.h"

#include <OgreFontManager.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string replaceAll(std::string text, const std::string& search, const std::string& replacement)
{
    // An empty search is found at position 0 every time, so the loop below would never end.
    if (search.empty())
        return text;
    for (size_t at = text.find(search); at != std::string::npos; at = text.find(search))
        text.replace(at, search.size(), replacement);
    return text;
}

float textWidth(const std::string& text, const std::string& fontName, float charHeight)
{
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(fontName);
    if (!font)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Could not find font " + fontName, "textWidth");
    font->load();
    float width = 0;
    // Bytes are read unsigned, so one above 127 gives no negative code point. A space counts as
    // wide as the digit 0.
    for (unsigned char c : text)
        width += 0.75f * font->getGlyphAspectRatio(c == ' ' ? '0' : c);
    return width * charHeight;
}

std::string formatTime(int seconds)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

namespace
{
/// The ">" that ends the tag opened at `at`; one inside a quoted value does not.
size_t tagEnd(const std::string& text, size_t at)
{
    // Holds the quote that opened the current value, so an apostrophe inside double quotes does
    // not end it.
    char quote = 0;
    for (size_t i = at + 1; i < text.size(); ++i)
    {
        char c = text[i];
        if (quote)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return i;
    }
    return std::string::npos;
}
}

bool xmlWithinLimits(const std::string& text, std::size_t maxBytes, int maxDepth, std::string& reason)
{
    if (text.size() > maxBytes)
    {
        reason = "it is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    int depth = 0;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1))
    {
        // Comments, declarations and character data hold no elements.
        const std::pair<const char*, const char*> skipped[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"},
                                                               {"<!", ">"}};
        // The first match wins: "<!" stands last because comments and CDATA begin with it too and
        // would end at their first ">".
        bool skip = false;
        for (const auto& s : skipped)
            if (text.compare(at, std::strlen(s.first), s.first) == 0)
            {
                at = text.find(s.second, at);
                skip = true;
                break;
            }
        if (skip)
        {
            if (at == std::string::npos)
                break;
            continue;
        }
        if (at + 1 < text.size() && text[at + 1] == '/')
        {
            // A stray end tag cannot push the count below 0 and so make room for deeper nesting
            // later.
            depth = std::max(0, depth - 1);
            continue;
        }
        size_t close = tagEnd(text, at);
        if (close == std::string::npos)
            break;
        // A self-closing tag leaves the depth alone. With maxDepth 2, a third start tag still open
        // makes it 3 and fails.
        if (text[close - 1] != '/' && ++depth > maxDepth)
        {
            reason = "its elements nest deeper than " + std::to_string(maxDepth) + " levels";
            return false;
        }
    }
    return true;
}
