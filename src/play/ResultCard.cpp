/*
 * Lays a finished game's figures out as a small table of labels and values on an overlay. The
 * constructor asks rows() for the lines, sizes a dark panel to their number, fills it with two
 * text elements a line and shows it at once. The destructor takes the same elements down again,
 * finding the texts by the names kept in mTexts. The element names are fixed and must be unique in
 * the overlay manager, so one card has to be gone before the next is built.
 */
#include "play/ResultCard.h"

#include "base/TextUtilities.h"
#include "widgets/MenuCard.h"

#include <OgreFontManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

namespace
{
const char* const kCardOverlayName = "ResultCardOverlay";
const char* const kCardName = "ResultCardPanel";
const Ogre::ushort kCardZOrder = 110; // over the play screen's own overlay
// Below the middle, where neither the skull nor the raised "New record!" is.
const float kLeft = 0.3f, kTop = 0.64f, kWidth = 0.4f, kRowHeight = 0.075f, kPadding = 0.03f;
const float kCardCharHeight = 0.06f; // screen heights
const Ogre::ColourValue kLabelColour(0.7f, 0.85f, 1.0f, 1.0f);
const Ogre::ColourValue kValueColour(1.0f, 1.0f, 1.0f, 1.0f);
const Ogre::ColourValue kPlaceColour(1.0f, 0.85f, 0.2f, 1.0f);
}

// Numbers whose last two digits are 11 to 13 keep "th" whatever their last digit: place 10 gives
// "11th", while place 20 gives "21st".
std::string ResultCard::ordinal(int place)
{
    int n = place + 1;
    const char* suffix = "th";
    if (n % 100 < 11 || n % 100 > 13)
        suffix = n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

// Gives two rows, or three when the result has a place; the card's height follows from that count.
std::vector<std::pair<std::string, std::string>> ResultCard::rows(const Result& result)
{
    std::vector<std::pair<std::string, std::string>> rows;
    if (result.byTime)
        rows.emplace_back("Time", formatTime(result.seconds));
    else
        rows.emplace_back("Depth", std::to_string(result.depth));
    rows.emplace_back("Lives", std::to_string(result.lives));
    if (result.place >= 0)
        rows.emplace_back("Place", ordinal(result.place));
    return rows;
}

ResultCard::ResultCard(const Result& result) : mOverlayMgr(Ogre::OverlayManager::getSingletonPtr())
{
    Ogre::FontManager::getSingleton().getByName("CoolFont")->load(); // laid out before the first frame
    auto lines = rows(result);
    // Three rows give 0.06 + 0.225 = 0.285 of the screen height, so the card ends at 0.925; two
    // rows end at 0.85.
    float height = 2 * kPadding + kRowHeight * lines.size();
    mCard = static_cast<Ogre::OverlayContainer*>(mOverlayMgr->createOverlayElement("Panel", kCardName));
    mCard->setMetricsMode(Ogre::GMM_RELATIVE);
    mCard->setPosition(kLeft, kTop);
    mCard->setDimensions(kWidth, height);
    mCard->setMaterialName(MenuCard::darkMaterial("ResultCard", 256, 160));

    for (size_t row = 0; row < lines.size(); ++row)
        for (int column = 0; column < 2; ++column)
        {
            std::string name = "ResultCard_" + std::to_string(row) + (column ? "_value" : "_label");
            auto* text = static_cast<Ogre::TextAreaOverlayElement*>(mOverlayMgr->createOverlayElement("TextArea", name));
            text->setMetricsMode(Ogre::GMM_RELATIVE);
            text->setFontName("CoolFont");
            text->setCharHeight(kCardCharHeight);
            // Positions count from the card's corner. The value column is right-aligned, so its x
            // of 0.355 is where the text ends, as far from the right edge as the label's 0.045 is
            // from the left.
            text->setPosition(column ? kWidth - kPadding * 1.5f : kPadding * 1.5f, kPadding + row * kRowHeight);
            text->setDimensions(kWidth, kRowHeight);
            text->setAlignment(column ? Ogre::TextAreaOverlayElement::Right : Ogre::TextAreaOverlayElement::Left);
            // Found by its label, so this text has to match the one rows() writes.
            bool place = lines[row].first == "Place";
            text->setColour(column == 0 ? kLabelColour : place ? kPlaceColour : kValueColour);
            text->setCaption(column ? lines[row].second : lines[row].first);
            mCard->addChild(text);
            mTexts.push_back(name);
        }

    mOverlay = mOverlayMgr->getByName(kCardOverlayName);
    if (!mOverlay)
        mOverlay = mOverlayMgr->create(kCardOverlayName);
    mOverlay->add2D(mCard);
    mOverlay->setZOrder(kCardZOrder);
    mOverlay->show();
}

// Each text leaves the panel before it is destroyed, and the panel leaves the overlay first, so
// neither holds an element that is gone.
ResultCard::~ResultCard()
{
    mOverlay->remove2D(mCard);
    for (const std::string& name : mTexts)
    {
        mCard->removeChild(name);
        mOverlayMgr->destroyOverlayElement(name);
    }
    mOverlayMgr->destroyOverlayElement(mCard);
    mOverlayMgr->destroy(mOverlay);
}
