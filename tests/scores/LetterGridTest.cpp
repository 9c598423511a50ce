// The letter picker's rules: where the cursor goes, and what each cell
// types into the name field.
#include "scores/LetterGrid.h"
#include "scores/TextInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One move may take several steps at once: {0, 4} goes from the first row straight to the digits.
struct Move
{
    int across, down;
};

/// Moves from the first letter, then the cell it ends on.
std::string after(const std::vector<Move>& moves)
{
    LetterGrid grid;
    for (const Move& m : moves)
        grid.move(m.across, m.down);
    return grid.cellName();
}

/// Picks the cell reached by each run of moves into a field, as the picker does.
std::string picked(const std::vector<std::vector<Move>>& runs, TextInput& input)
{
    // One grid serves all the runs, so a run starts from the cell picked before it: {} and then
    // {right, down} pick A and O.
    LetterGrid grid;
    for (const auto& run : runs)
    {
        for (const Move& m : run)
            grid.move(m.across, m.down);
        OIS::KeyCode key;
        unsigned int text;
        // Done ends the picking at once: later runs are left out and the field's text comes back
        // with a mark, as "Kim|done".
        if (grid.choose(key, text) == LetterGrid::Done)
            return input.getText() + "|done";
        input.processKey(OIS::KeyEvent(nullptr, key, text));
    }
    return input.getText();
}
}

TEST(LetterGrid, EveryRowIsAsWideAsTheFirstAndHoldsOnlyWhatTheNameFieldTakes)
{
    for (const std::string& row : LetterGrid::rows())
    {
        EXPECT_EQ(static_cast<size_t>(LetterGrid::columnCount()), row.size()) << row;
        for (char c : row)
        {
            // A fresh field for each character, since one field stops at ten and a row holds 13.
            TextInput input;
            // The key code is unassigned, so the character can come from the text alone. The cast
            // keeps a negative char from becoming a huge text value.
            EXPECT_TRUE(input.processKey(OIS::KeyEvent(nullptr, OIS::KC_UNASSIGNED, static_cast<unsigned char>(c))));
            EXPECT_EQ(std::string(1, c), input.getText());
        }
    }
}

TEST(LetterGrid, TheCursorWrapsAtEveryEdgeAndFindsItsColumnAgainAboveTheKeys)
{
    struct Case
    {
        const char* what;
        std::vector<Move> moves;
        const char* cell;
    };
    // Three wide keys share the 13 columns of the row below the digits: column 4 leads to Space, 6
    // to Delete and 12 to Done. Sideways moves there go key by key. Without one the column is
    // kept, so E goes up to Space and back down to E.
    const Case cases[] = {
        {"the start", {}, "A"},
        {"right", {{1, 0}, {1, 0}}, "C"},
        {"left wraps to the row's end", {{-1, 0}}, "M"},
        {"down a row", {{0, 1}}, "N"},
        {"down to the small letters", {{0, 1}, {0, 1}, {1, 0}}, "b"},
        {"up wraps to the keys", {{0, -1}}, "Space"},
        {"the digits", {{0, 4}, {3, 0}}, "3"},
        {"a key under the middle", {{6, 0}, {0, 5}}, "Delete"},
        {"the last key under the right edge", {{-1, 0}, {0, 5}}, "Done"},
        {"across the keys one at a time", {{0, -1}, {1, 0}}, "Delete"},
        {"and round", {{0, -1}, {1, 0}, {1, 0}, {1, 0}}, "Space"},
        {"left off the first key", {{0, -1}, {-1, 0}}, "Done"},
        {"back up from a key lands on its first column", {{0, -1}, {1, 0}, {0, -1}}, "5"},
        {"down from the keys wraps to the top", {{4, 0}, {0, -1}, {0, 1}}, "E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cell, after(c.moves)) << c.what;
}

TEST(LetterGrid, PickingTypesSpacesAndDeletesAsTheKeyboardWouldAndDoneEndsTheName)
{
    const Move right{1, 0}, left{-1, 0}, up{0, -1}, down{0, 1};
    struct Case
    {
        const char* what;
        std::string before;
        std::vector<std::vector<Move>> runs;
        const char* after;
    };
    // An empty run picks the same cell again, which is how Delete is pressed twice. For "c1" the
    // second run goes from c down two rows to 2, then left to 1.
    const Case cases[] = {
        {"two letters", "", {{}, {right, down}}, "AO"},
        {"a small letter and a digit", "", {{down, down, right, right}, {down, down, left}}, "c1"},
        {"a space", "Jo", {{up}}, "Jo "},
        {"deleting", "Jo", {{up, right}}, "J"},
        {"deleting twice", "Jo", {{up, right}, {}}, ""},
        {"deleting nothing", "", {{up, right}}, ""},
        {"done", "Kim", {{up, left}}, "Kim|done"},
        {"ten letters at the most", "ABCDEFGHIJ", {{}}, "ABCDEFGHIJ"},
    };
    for (const Case& c : cases)
    {
        TextInput input;
        input.setText(c.before);
        EXPECT_EQ(c.after, picked(c.runs, input)) << c.what;
    }
}
