/*
 * Moves a cursor over rows of characters with a row of wider keys below, and turns the cell under
 * it into a key press. The position stays a row and a character column even on the keys, where
 * keyIndex() derives the key from the column. cellName() and choose() read that position without
 * changing it.
 */
#include "scores/LetterGrid.h"

const std::vector<std::string>& LetterGrid::rows()
{
    // Every row as wide as the first: the cursor's column means one thing in each.
    static const std::vector<std::string> rows = {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "abcdefghijklm", "nopqrstuvwxyz",
                                                  "0123456789-.!"};
    return rows;
}

const std::vector<std::string>& LetterGrid::keys()
{
    static const std::vector<std::string> keys = {"Space", "Delete", "Done"};
    return keys;
}

namespace
{
// In C++ -1 % 13 is -1, so count is added: a step left from column 0 gives 12.
int wrapped(int value, int count) { return ((value % count) + count) % count; }
}

void LetterGrid::move(int across, int down)
{
    mRow = wrapped(mRow + down, rowCount());
    if (!onKeys())
    {
        mColumn = wrapped(mColumn + across, columnCount());
        return;
    }
    // Across the keys one key at a time, landing on the key's first column.
    const int keyCount = static_cast<int>(keys().size());
    int key = wrapped(keyIndex() + across, keyCount);
    // Rounded up so that keyIndex() gives the same key back: keys 0, 1 and 2 land on columns 0, 5
    // and 9. Rounded down, key 1 would land on column 4, which belongs to key 0.
    if (across != 0)
        mColumn = (key * columnCount() + keyCount - 1) / keyCount;
}

int LetterGrid::keyIndex() const
{
    const int keyCount = static_cast<int>(keys().size());
    return mColumn * keyCount / columnCount();
}

std::string LetterGrid::cellName() const
{
    if (onKeys())
        return keys()[static_cast<size_t>(keyIndex())];
    return std::string(1, rows()[static_cast<size_t>(mRow)][static_cast<size_t>(mColumn)]);
}

LetterGrid::Choice LetterGrid::choose(OIS::KeyCode& key, unsigned int& text) const
{
    if (!onKeys())
    {
        key = OIS::KC_UNASSIGNED;
        text = static_cast<unsigned char>(rows()[static_cast<size_t>(mRow)][static_cast<size_t>(mColumn)]);
        return Typed;
    }
    switch (keyIndex())
    {
    case 0:
        key = OIS::KC_SPACE;
        text = ' ';
        return Typed;
    case 1:
        key = OIS::KC_BACK;
        text = 0;
        return Deleted;
    // key and text stay as the caller left them.
    default: return Done;
    }
}
