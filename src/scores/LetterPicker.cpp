/*
 * Draws the letter grid on a card and marks the cell its cursor stands on. LetterGrid holds the
 * cursor and its rules; this class makes one text element per cell and a single tile, and
 * showCursor() brings colours and tile in line with the grid after each open() or move(). The
 * elements are built once and stay hidden until open(). mCells follows the grid's layout: one list
 * per row of letters, then one for the keys.
 */
#include "scores/LetterPicker.h"

#include "widgets/MenuCard.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

namespace
{
// Screen fractions: the card over the lower half, below the name and the model's head.
const float kCardLeft = 0.06f, kCardTop = 0.5f, kCardWidth = 0.88f, kCardHeight = 0.47f;
// The grid runs from 0.1 to 0.9 of the screen's width in 13 cells, the length of a LetterGrid row.
// Rows of another length need the 13 changed here, in keyCentre() and in showCursor().
const float kGridLeft = 0.1f, kGridTop = 0.535f, kCellWidth = 0.8f / 13, kRowHeight = 0.062f;
const float kLetterHeight = 0.05f, kKeyHeight = 0.042f, kHintHeight = 0.032f;
const Ogre::ColourValue kLetter(1.0f, 1.0f, 1.0f, 1.0f);
const Ogre::ColourValue kKey(1.0f, 0.55f, 0.1f, 1.0f); // the orange of the menu's values
const Ogre::ColourValue kPicked(0.06f, 0.05f, 0.2f, 1.0f); // night on the cream tile
const Ogre::ColourValue kHint(0.85f, 0.85f, 1.0f, 1.0f);
// Must equal the number of LetterGrid::keys(): the constructor makes this many labels and
// showCursor() picks among them by keyIndex(). keyCentre() divides the grid by it, so key 1 sits
// at 0.1 + 1.5 * 0.8 / 3 = 0.5, mid-screen.
const int kKeys = 3;

Ogre::TextAreaOverlayElement* makeText(const std::string& name, const std::string& caption, float x, float y,
                                       float height, const char* font, const Ogre::ColourValue& colour)
{
    auto* text = static_cast<Ogre::TextAreaOverlayElement*>(
        Ogre::OverlayManager::getSingleton().createOverlayElement("TextArea", name));
    text->setMetricsMode(Ogre::GMM_RELATIVE);
    text->setPosition(x, y);
    text->setCharHeight(height);
    text->setFontName(font);
    // Center lays the text half to each side of x, so callers pass the middle of a cell, not its
    // left edge.
    text->setAlignment(Ogre::TextAreaOverlayElement::Center);
    text->setColour(colour);
    text->setCaption(caption);
    return text;
}

Ogre::OverlayContainer* makePanel(const std::string& name, const std::string& material, float x, float y, float w,
                                  float h)
{
    auto* panel = static_cast<Ogre::OverlayContainer*>(
        Ogre::OverlayManager::getSingleton().createOverlayElement("Panel", name));
    panel->setMetricsMode(Ogre::GMM_RELATIVE);
    panel->setPosition(x, y);
    panel->setDimensions(w, h);
    panel->setMaterialName(material);
    return panel;
}

/// A key of the bottom row spans a third of the grid; its label sits in its middle.
float keyCentre(int key) { return kGridLeft + (key + 0.5f) * 13 * kCellWidth / kKeys; }
// The keys, row 5, start at 0.535 + 5 * 0.062 = 0.845. The hint sits just below 0.907, where a row
// 6 would start, still inside the card, which ends at 0.97.
float rowTop(int row) { return kGridTop + row * kRowHeight; }
}

LetterPicker::LetterPicker()
{
    auto& overlays = Ogre::OverlayManager::getSingleton();
    // A whole-screen frame holds everything, so every position is the screen's.
    // A frame draws its children in the order of their names: the numbers in
    // them put the card under the tile and the tile under the letters.
    mFrame = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", "LetterPickerFrame"));
    mFrame->setMetricsMode(Ogre::GMM_RELATIVE);
    mFrame->setDimensions(1, 1);
    mCard = makePanel("LetterPicker0Card", MenuCard::deepMaterial("LetterPickerCardMaterial", 560, 230), kCardLeft,
                      kCardTop, kCardWidth, kCardHeight);
    mCursor = makePanel("LetterPicker1Cursor", MenuCard::material("LetterPickerCursorMaterial", 48, 48), 0, 0, 0, 0);
    mFrame->addChild(mCard);
    mFrame->addChild(mCursor);
    const auto& rows = LetterGrid::rows();
    for (size_t r = 0; r < rows.size(); ++r)
    {
        mCells.emplace_back();
        for (size_t c = 0; c < rows[r].size(); ++c)
        {
            std::string name = "LetterPicker2Cell" + std::to_string(r) + "_" + std::to_string(c);
            mCells.back().push_back(makeText(name, std::string(1, rows[r][c]), kGridLeft + (c + 0.5f) * kCellWidth,
                                             rowTop(static_cast<int>(r)), kLetterHeight, "CoolFont", kLetter));
        }
    }
    mCells.emplace_back();
    for (int k = 0; k < kKeys; ++k)
        mCells.back().push_back(makeText("LetterPicker2Key" + std::to_string(k), LetterGrid::keys()[static_cast<size_t>(k)],
                                         keyCentre(k), rowTop(static_cast<int>(rows.size())) + 0.006f, kKeyHeight,
                                         "CoolFont", kKey));
    for (const auto& row : mCells)
        for (Ogre::TextAreaOverlayElement* cell : row)
            mFrame->addChild(cell);
    mHint = makeText("LetterPicker3Hint", "", 0.5f,
                     rowTop(LetterGrid::rowCount()) + 0.012f, kHintHeight, "SmallFont", kHint);
    mFrame->addChild(mHint);
    mOverlay = overlays.create("LetterPickerOverlay");
    mOverlay->add2D(mFrame);
    mOverlay->setZOrder(120); // over the menu's buttons and cards
    mOverlay->hide();
}

LetterPicker::~LetterPicker()
{
    auto& overlays = Ogre::OverlayManager::getSingleton();
    mOverlay->remove2D(mFrame);
    std::vector<Ogre::OverlayElement*> parts = {mCard, mCursor, mHint};
    for (const auto& row : mCells)
        parts.insert(parts.end(), row.begin(), row.end());
    // The name is read while the element still exists, and each part leaves the frame before it is
    // destroyed. The frame follows its children, and the overlay goes last.
    for (Ogre::OverlayElement* part : parts)
    {
        mFrame->removeChild(part->getName());
        overlays.destroyOverlayElement(part);
    }
    overlays.destroyOverlayElement(mFrame);
    overlays.destroy(mOverlay);
}

void LetterPicker::open()
{
    mGrid.reset();
    mOpen = true;
    // Done before the overlay shows, so the tile is already on the first letter and not on the
    // cell of the last visit.
    showCursor();
    mOverlay->show();
}

void LetterPicker::close()
{
    mOpen = false;
    mOverlay->hide();
}

void LetterPicker::setHint(const std::string& hint) { mHint->setCaption(hint); }

void LetterPicker::move(int across, int down)
{
    mGrid.move(across, down);
    showCursor();
}

/// The cursor's cell goes dark on a cream tile; every other cell keeps its colour.
void LetterPicker::showCursor()
{
    // The cell the cursor left is not remembered, so every colour is set back first; doing this
    // after darkening the picked cell would undo it.
    for (size_t r = 0; r < mCells.size(); ++r)
        for (Ogre::TextAreaOverlayElement* cell : mCells[r])
            cell->setColour(r + 1 == mCells.size() ? kKey : kLetter);
    const int row = mGrid.row();
    // The last list has 3 elements for 13 columns, so it is indexed by key: column 7 would be past
    // its end, but keyIndex() makes it 7 * 3 / 13 = 1.
    Ogre::TextAreaOverlayElement* picked = mGrid.onKeys() ? mCells.back()[static_cast<size_t>(mGrid.keyIndex())]
                                                          : mCells[static_cast<size_t>(row)][static_cast<size_t>(mGrid.column())];
    picked->setColour(kPicked);
    const float width = mGrid.onKeys() ? 13 * kCellWidth / kKeys - 0.01f : kCellWidth;
    const float centre = mGrid.onKeys() ? keyCentre(mGrid.keyIndex()) : kGridLeft + (mGrid.column() + 0.5f) * kCellWidth;
    // The tile starts 0.006 above the row's top and is 0.062 high, which leaves a letter of height
    // 0.05 the same 0.006 above and below.
    mCursor->setPosition(centre - width / 2, rowTop(row) - 0.006f);
    mCursor->setDimensions(width, kRowHeight);
}
