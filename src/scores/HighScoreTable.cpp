/*
 * Shows one high-score table as an Ogre overlay: three fixed headers over a single text area whose
 * caption holds all the rows. The constructor builds the elements under fixed names and the
 * destructor takes them down, so one table can exist at a time. fill() sets the text from
 * caption(), which joins one row() per place held by HighScoreManager. Columns are made with
 * spaces, which relies on the monospaced font. A colour code holds until the next one, so the rows
 * must stay in order.
 */
#include "scores/HighScoreTable.h"

#include "base/TextUtilities.h"
#include "scores/HighScoreManager.h"
#include "scores/Utf8Text.h"
#include "widgets/ColoredTextAreaOverlayElement.h"

#include <OgreFontManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgrePanelOverlayElement.h>
#include <OgreTextAreaOverlayElement.h>

#include <algorithm>

namespace
{
const char* const kTableOverlayName = "HighScoreTableOverlay";
const char* const kPanelName = "HighScoreTable_panel";
const char* const kHeaderNames[] = {"HighScoreTable_name", "HighScoreTable_time", "HighScoreTable_depth"};
const char* const kHeaderCaptions[] = {"Name", "Time", "Depth"};
const float kHeaderLefts[] = {-0.3f, 0.0f, 0.3f}; // screen widths from the centre

// Rows 0 to 3 start with red, yellow, green and black; the later rows go on in black.
const char kRowCodes[] = {'1', '3', '2', '0'};
const std::size_t kNameColumns = 15;
const char* const kEmptyRow = "    -                -               -    \n";

/// Right-aligns in a column of width characters; a longer text is kept whole.
std::string padLeft(const std::string& text, std::size_t width)
{
    std::size_t length = Utf8Text::length(text);
    // The test comes first because width - length is unsigned and would wrap to a huge count for a
    // longer text. A depth of 12 in 15 columns gets 13 spaces.
    return length < width ? std::string(width - length, ' ') + text : text;
}

/// The name as typed, even where it holds a caret and a digit: such a caret
/// is followed by the row's own code, so the digit after it is shown, not obeyed.
std::string shownName(const std::string& name, char rowCode)
{
    std::string result;
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        result += name[i];
        // A caret at the end could meet the digits of a long time column.
        bool last = i + 1 == name.size();
        // In the second row, whose code is 3, the name A^2 becomes A^^32: the first caret has no
        // digit behind it and is shown, ^3 sets the colour the row already has, and 2 is plain
        // text.
        if (name[i] == '^' && (last || (name[i + 1] >= '0' && name[i + 1] <= '9')))
            result += std::string("^") + rowCode;
    }
    return result;
}
}

HighScoreTable::HighScoreTable() : mOverlayMgr(Ogre::OverlayManager::getSingletonPtr())
{
    // The destructor leaves the overlay in the manager, so a later table finds it here; creating
    // it again under the same name would throw.
    mOverlay = mOverlayMgr->getByName(kTableOverlayName);
    if (!mOverlay)
        mOverlay = mOverlayMgr->create(kTableOverlayName);

    auto* panel = static_cast<Ogre::PanelOverlayElement*>(mOverlayMgr->createOverlayElement("Panel", kPanelName));
    panel->setTransparent(true);
    mPanel = panel;
    mPanel->setMetricsMode(Ogre::GMM_RELATIVE);
    mPanel->setPosition(0, 0);
    mPanel->setDimensions(1, 1);

    for (int i = 0; i < 3; ++i)
    {
        Ogre::OverlayElement* header =
            createText(kHeaderNames[i], "TextArea", kHeaderLefts[i], 0.06f, "CoolFont", kHeaderCaptions[i]);
        header->setColour(Ogre::ColourValue(0, 1, 0, 1));
        mPanel->addChild(header);
    }
    mTable = static_cast<ColoredTextAreaOverlayElement*>(
        createText(kTableName, ColoredTextAreaOverlayElement::kTypeName, 0.0f, 0.05f, "Monospace", " "));
    // createText() places everything 0.15 above the screen's centre; the rows move to 0.05 above
    // it, a tenth of the screen below the headers.
    mTable->setTop(-0.05f);
    mPanel->addChild(mTable);

    mOverlay->add2D(mPanel);
    mOverlay->show();
}

Ogre::OverlayElement* HighScoreTable::createText(const std::string& name, const std::string& type, float left,
                                                 float charHeight, const std::string& font,
                                                 const std::string& caption)
{
    // A text area laid out before its font is loaded keeps empty glyphs.
    Ogre::FontPtr fontPtr = Ogre::FontManager::getSingleton().getByName(font);
    if (!fontPtr)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Could not find font " + font, "HighScoreTable");
    fontPtr->load();

    auto* text = static_cast<Ogre::TextAreaOverlayElement*>(mOverlayMgr->createOverlayElement(type, name));
    text->setMetricsMode(Ogre::GMM_RELATIVE);
    text->setHorizontalAlignment(Ogre::GHA_CENTER);
    text->setVerticalAlignment(Ogre::GVA_CENTER);
    text->setPosition(left, -0.15f);
    text->setDimensions(1, 0.2f);
    text->setCharHeight(charHeight);
    text->setFontName(font);
    text->setAlignment(Ogre::TextAreaOverlayElement::Center);
    text->setCaption(caption);
    return text;
}

HighScoreTable::~HighScoreTable()
{
    // Parts are detached before they are destroyed, so no container keeps a pointer to a dead
    // element. Destroying them frees their names for the next table.
    for (const char* name : kHeaderNames)
        mPanel->removeChild(name);
    mPanel->removeChild(kTableName);
    mOverlay->remove2D(mPanel);
    for (const char* name : kHeaderNames)
        mOverlayMgr->destroyOverlayElement(name);
    mOverlayMgr->destroyOverlayElement(kTableName);
    mOverlayMgr->destroyOverlayElement(kPanelName);
}

std::string HighScoreTable::row(int position, const HighScoreEntry& entry)
{
    std::string text;
    if (position >= 0 && position < 4)
        text += std::string("^") + kRowCodes[position];
    // An empty place still carries its colour code: without the ^0 of the fourth row, the rows
    // below it, which have no code, would go on in green.
    if (entry.isFree())
        return text + kEmptyRow;
    char rowCode = kRowCodes[std::min(std::max(position, 0), 3)];
    // Measured on the stored name, since the codes shownName() adds take up no column. A name
    // longer than 15 is not cut and pushes time and depth to the right.
    std::size_t nameLength = Utf8Text::length(entry.name);
    text += shownName(entry.name, rowCode);
    if (nameLength < kNameColumns)
        text.append(kNameColumns - nameLength, ' ');
    text += padLeft(formatTime(entry.time), 6);
    text += padLeft(std::to_string(entry.depth), 15);
    return text + "\n";
}

std::string HighScoreTable::caption(const std::string& mode, const std::string& level)
{
    HighScoreManager* scores = HighScoreManager::getSingletonPtr();
    std::string text;
    for (int position = 0; position < HighScoreManager::kPlaces; ++position)
        text += row(position, scores->getEntry(mode, level, position));
    return text;
}

void HighScoreTable::fill(const std::string& mode, const std::string& level)
{
    mTable->setCaption(caption(mode, level));
}
