/*
 * Measures, in pixels, the text that visible overlays draw, and formats it as log lines.
 * OverlayTexts::shown goes through the overlays, and collect walks down each element tree, adding
 * an entry for each text area that is not blank. Sizes are worked out from glyph proportions and
 * letter height instead of being read from the element's own dimensions. The caller must pass the
 * window size, since relative positions are scaled by it.
 */
#include "app/OverlayTexts.h"

#include <OgreFont.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

namespace
{
/// The caption's lines as the text area draws them, colour codes ("^3") left out.
std::vector<std::string> plainLines(const std::string& caption)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < caption.size(); ++i)
    {
        // A '^' is dropped only with a digit after it, so "^3Go^" gives "Go^".
        if (caption[i] == '^' && i + 1 < caption.size() && std::isdigit(static_cast<unsigned char>(caption[i + 1])))
            ++i;
        else if (caption[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += caption[i];
    }
    return lines;
}

void collect(Ogre::OverlayElement* element, unsigned w, unsigned h, std::vector<OverlayTexts::Text>& out)
{
    // A hidden element ends the walk here, so its children are left out whatever their own state.
    if (!element->isVisible())
        return;
    if (element->getTypeName() == "TextArea" || element->getTypeName() == "ColoredTextArea")
    {
        auto* area = static_cast<Ogre::TextAreaOverlayElement*>(element);
        const Ogre::FontPtr& font = area->getFont();
        const std::vector<std::string> lines = plainLines(area->getCaption());
        float widest = 0;
        for (const std::string& line : lines)
        {
            float width = 0;
            // A space is measured by the glyph of '0'; without a font each character counts as
            // half the letter height.
            for (unsigned char c : line)
                width += font ? font->getGlyphAspectRatio(c == ' ' ? '0' : c) : 0.5f;
            widest = std::max(widest, width);
        }
        // Relative metrics give the letter height as a share of the window's height: 0.035 of 600
        // is 21 pixels.
        const float letter = area->getCharHeight() * (area->getMetricsMode() == Ogre::GMM_RELATIVE ? h : 1.0f);
        OverlayTexts::Text t;
        t.name = area->getName();
        t.caption = area->getCaption();
        t.width = widest * letter;
        t.height = letter * static_cast<float>(lines.size());
        t.letterHeight = letter;
        t.left = area->_getDerivedLeft() * static_cast<float>(w);
        t.top = area->_getDerivedTop() * static_cast<float>(h);
        // The derived left is the text's anchor: centred at 400 and 100 wide, it starts at 350.
        if (area->getAlignment() == Ogre::TextAreaOverlayElement::Center)
            t.left -= t.width / 2;
        else if (area->getAlignment() == Ogre::TextAreaOverlayElement::Right)
            t.left -= t.width;
        std::string joined;
        for (const std::string& line : lines)
            joined += (joined.empty() ? "" : "|") + line;
        t.caption = joined;
        bool blank = joined.find_first_not_of(" |") == std::string::npos;
        if (!blank)
            out.push_back(t);
    }
    if (element->isContainer())
        for (const auto& child : static_cast<Ogre::OverlayContainer*>(element)->getChildren())
            collect(child.second, w, h, out);
}
}

std::vector<OverlayTexts::Text> OverlayTexts::shown(unsigned windowWidth, unsigned windowHeight)
{
    std::vector<Text> out;
    auto overlays = Ogre::OverlayManager::getSingleton().getOverlayIterator();
    while (overlays.hasMoreElements())
    {
        Ogre::Overlay* overlay = overlays.getNext();
        if (!overlay->isVisible())
            continue;
        for (Ogre::OverlayContainer* top : overlay->get2DElements())
            collect(top, windowWidth, windowHeight, out);
    }
    return out;
}

std::string OverlayTexts::line(const Text& t)
{
    char numbers[96];
    // The caption goes last because it may hold spaces, while the numbers do not.
    std::snprintf(numbers, sizeof(numbers), "%.0f %.0f %.0f %.0f %.1f", t.left, t.top, t.width, t.height, t.letterHeight);
    return "TEXT " + t.name + " " + numbers + " " + t.caption;
}
