#ifndef DELVORA_LETTER_GRID_H
#define DELVORA_LETTER_GRID_H

#include <OISKeyboard.h>

#include <string>
#include <vector>

/// The letters a name is picked from with a pad: rows of characters and, at
/// the bottom, the keys Space, Delete and Done. A cursor moves over them (it
/// wraps at every edge); choosing a cell gives the key a keyboard would have
/// sent the name field, so the field takes picked and typed letters alike.
class LetterGrid
{
public:
    enum Choice
    {
        Typed,   // the key adds a character
        Deleted, // the key takes the last one away
        Done,    // the name is finished
    };

    static const std::vector<std::string>& rows();
    /// The bottom row's keys, as the picker labels them.
    static const std::vector<std::string>& keys();
    /// Rows of characters, then the row of keys.
    static int rowCount() { return static_cast<int>(rows().size()) + 1; }
    static int columnCount() { return static_cast<int>(rows().front().size()); }

    /// One step; the cursor comes back to its column from the row of keys.
    void move(int across, int down);
    int row() const { return mRow; }
    int column() const { return mColumn; }
    bool onKeys() const { return mRow == rowCount() - 1; }
    /// On the row of keys: which key (0 Space, 1 Delete, 2 Done).
    int keyIndex() const;
    /// What the cell under the cursor is called: "A", "Space", "Done".
    std::string cellName() const;

    /// The cell under the cursor, as the key (and its text) the name field takes.
    Choice choose(OIS::KeyCode& key, unsigned int& text) const;
    /// Back to the first letter (a picker opened afresh).
    void reset() { mRow = mColumn = 0; }

private:
    int mRow = 0;
    int mColumn = 0;
};

#endif
