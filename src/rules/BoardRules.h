#ifndef DELVORA_RULES_BOARD_RULES_H
#define DELVORA_RULES_BOARD_RULES_H

#include "rules/BoardEvent.h"
#include "rules/BrickState.h"
#include "rules/Box.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

/// A board's cells as a level gives them: row-major BrickType values.
struct BoardLayout
{
    int rows = 0;
    int columns = 0;
    std::vector<int> cells; // cell (c, r) is entry r * columns + c
};

/// The rules of one board over plain state: which bricks hang together,
/// which groups lose their support, shake, fall and land, when a landed group
/// of four or more joins, what the player's blows do and when the end brick
/// lets the player through. Stepped with elapsed milliseconds; every call
/// appends what happened to `events()`, which the caller drains.
///
/// Brick i was made for cell (i mod columns, i div columns) and stays in
/// that column; the grid names the present brick occupying each cell as of
/// the last step (of two in one cell the later one wins).
class BoardRules
{
public:
    explicit BoardRules(const BoardLayout& layout);

    /// One frame; the order of its steps is part of the rules.
    void step(unsigned long elapsedMs);

    /// The player's blows from its position: the type hit, -2 for an empty
    /// cell or one outside the board, -1 (down only) for the end brick.
    int digDown(float x, float y);
    int digLeft(float x, float y);
    int digRight(float x, float y);
    int digUp(float x, float y);

    /// The first brick near the box whose cell box meets it, or -1.
    int findCollision(const Box& box) const;
    /// The same among the bricks `accept(index)` takes.
    template <class Accept>
    int findCollision(const Box& box, Accept accept) const;
    /// Clears the column over a player who comes back to life.
    void clearColumnAbove(float x, float y);
    /// The column of the cell a player at x stands in, as the blows and the clearing take it.
    static int columnOf(float x) { return static_cast<int>(std::trunc(x + 4.5f)); }

    int getRows() const { return mRows; }
    int getColumns() const { return mColumns; }
    int getDeepestRow() const { return mDeepestRow; }
    /// Whether the end brick under the last row still carries the player.
    bool isEndLocked() const { return mEndLocked; }

    int brickCount() const { return static_cast<int>(mBricks.size()); }
    const BrickState& brick(int index) const { return mBricks[index]; }
    /// The present brick occupying a cell as of the last step, or -1.
    int brickAt(int column, int row) const;
    Box boxOf(int index) const { return Box::around(mBricks[index].x, mBricks[index].y, 0.0f); }

    // One brick's operations, keeping the board's books.
    void setShaking(int index, bool on);
    void scheduleBreak(int index);
    void hit(int index);
    void breakNow(int index, int cause);

    /// What happened since the events were last taken.
    const BoardEvents& events() const { return mEvents; }
    void takeEvents(BoardEvents& into);
    /// The bricks the last step updated (their position, fade or timers may have changed).
    const std::vector<int>& stepped() const { return mStepped; }
    /// Whether the last step ran the hole scan and the support pass; a board
    /// at rest skips them, as they would change nothing.
    bool scannedLastStep() const { return mScanned; }

    /// With full scans every step runs the hole scan and the support pass in
    /// full and walks every group from every cell, as the rules are written;
    /// without them (the default) a step that cannot change anything is
    /// skipped and groups are walked once a pass where that gives the same.
    void setFullScans(bool on) { mFullScans = on; }

    // The rule steps. Every group walk keeps an explicit stack instead of
    // recursing, so a tall board of one colour cannot overflow the call stack;
    // cells are entered in the order left, right, up, down.
    void breakAt(int column, int row);
    void breakGroup(int column, int row, int type);
    void joinAt(int column, int row);
    void markJoin(int column, int row, int type);
    void shakeGroup(int column, int row, bool on);
    bool canFall(int column, int row);
    bool groupCanFall(int column, int row, int type);
    int groupSize(int column, int row);

private:
    struct WalkStep
    {
        int column;
        int row;
        int next; // the next neighbour to try: 0 left, 1 right, 2 up, 3 down
    };

    int& cell(int column, int row) { return mGrid[row * mColumns + column]; }
    int cellAt(int column, int row) const { return mGrid[row * mColumns + column]; }
    bool inside(int column, int row) const;
    bool neighbour(const WalkStep& step, int direction, int& column, int& row) const;
    void raiseDeepestRow(int row);
    int dispatchBlow(int column, int row);

    bool isVisited(int index) const { return mMarks[index] == mGeneration; }
    void visit(int index) { mMarks[index] = mGeneration; }
    void forgetMarks();

    template <class Enter, class Admit>
    void walk(int column, int row, Enter enter, Admit admit);

    void touch(int index);
    void setMotion(int index, bool on);
    void updateBricks(unsigned long elapsedMs);
    void stepActive(unsigned long elapsedMs);
    static bool fallsPlainly(const BrickState& b, unsigned long elapsedMs);
    void keepFallingApart(int index);
    bool keepsItsCell(int index, int rowBefore);
    void keepApart(int index);
    int brickBelow(int index);
    bool staysInItsCell(int index);
    void inArrayOrder(size_t firstEvent);
    int gridRowOf(int index) const;
    void updateGrid();
    void placeInGrid(int index);
    void recomputeCell(int column, int row);
    void scanHoles();
    void supportPass();
    void supportRow(int row);
    bool quickPassUsable() const;
    void quickPass();
    bool restsAsLeft(int row) const;
    bool movingInPass(int index, int row) const;
    // canFall for brick b in its cell, answered from the memo or the brick
    // under it where it can be (inline: the pass asks it of every cell).
    bool canFallFrom(int column, int row, int b);
    bool canFallByWalk(int column, int row, int b, bool memo);
    bool groupIsHeld(int column, int row, int type);
    bool joinFill(int column, int row, int type);
    bool standsAlone(int column, int row) const;
    bool aloneCanFall(int column, int row) const;
    void cellChanged(int column, int row);
    void findLowestHoles();
    void stampRow(int row);
    /// When a row changed, as the quick pass asks it: pass P's own changes are
    /// 2P + 1, those between passes P - 1 and P are 2P. A row the last pass
    /// walked over after it changed, and left as it was, rests as that pass left it.
    unsigned stamp() const { return mInPass ? passStamp() : 2 * mPass + 2; }
    unsigned passStamp() const { return 2 * mPass + 1; }
    void beginPass();
    bool finishPass();

    // Once a pass memo of group walks, valid only while nothing a walk reads changes.
    bool memoUsable() const { return mInPass && !mFullScans && mDeepestRow == mRows - 1; }
    int memoOf(const std::vector<int>& label, int index) const;
    void labelVisited(std::vector<int>& label, int id);
    void forgetFallAnswerAbove(int index);

    int mRows = 0;
    int mColumns = 0;
    std::vector<BrickState> mBricks;
    std::vector<int> mGrid;
    int mDeepestRow = 0;
    bool mEndLocked = true;
    BoardEvents mEvents;
    int mChain = 0;

    // Walk marks: a brick is visited when its mark is the current generation.
    std::vector<unsigned> mMarks;
    unsigned mGeneration = 1;
    std::vector<WalkStep> mWalkStack;
    std::vector<WalkStep> mFill; // groupIsHeld's bricks still to look round
    std::vector<int> mWalked; // bricks marked by the walk in progress, while a memo is kept
    bool mCollect = false;
    int mJoinCount = 0;

    // Bricks whose update does something, in array order; and those to add.
    std::vector<int> mActive;
    size_t mActiveSorted = 0; // how many of them, from the first, are in order
    std::vector<char> mIsActive;
    std::vector<int> mStepped;
    // The grid's books: the row each brick is entered in (-1 none), how many
    // present bricks each cell holds, and the bricks to enter again.
    std::vector<int> mGridRow;
    std::vector<int> mCellCount;
    int mSharedCells = 0; // cells that hold more than one brick
    std::vector<int> mGridPending;
    std::vector<char> mIsGridPending;
    // Where each brick's search for the brick under it got to: every brick
    // before that one in its column has left the board.
    std::vector<int> mBelow;
    std::vector<int> mGridLeft, mGridEntered, mGridStale; // one step's cells left, bricks entered and cells to settle, kept for their room
    // Whether anything changed since the last hole scan and support pass.
    bool mDirty = true;
    bool mScanned = false;
    bool mFullScans = false;
    // A pass's net motion changes: the motion each touched brick began it with.
    unsigned mPass = 0;
    int mPassDeepest = 0;
    bool mInPass = false;
    std::vector<unsigned> mPassStamp;
    std::vector<int> mPassMotion;
    std::vector<int> mPassTouched;
    std::vector<int> mPassHoleTouched; // of them, those the quick pass's hole scan reached
    std::vector<std::pair<long long, int>> mHoleOrder; // their order, kept for its room
    // The pass's memo: the walk (label) each brick was answered by, and the answers.
    std::vector<int> mFallLabel, mSizeLabel;
    std::vector<unsigned> mFallLabelPass, mSizeLabelPass;
    std::vector<signed char> mFallAnswers;
    std::vector<int> mSizeAnswers;
    // The quick pass's books: the last pass whose news each row is, the
    // lowest hole of each column over the bottom row (-1 none) now and at the
    // last pass, whether that pass covered every row, and the rows the quick
    // pass's hole scan has still to reach.
    std::vector<unsigned> mRowStamp;
    std::vector<int> mLowestHole, mPreviousLowestHole;
    bool mPreviousPassWhole = false;
    int mHoleScanAbove = -1;
};

// Rows from the top, columns from the left, two cells round the box's centre.
template <class Accept>
int BoardRules::findCollision(const Box& box, Accept accept) const
{
    int row = static_cast<int>(std::trunc(-box.centreY()));
    int column = static_cast<int>(std::trunc(box.centreX()));
    int top = std::max(0, row - 2), bottom = std::min(mRows - 1, row + 2);
    int left = std::max(0, column + 2), right = std::min(mColumns - 1, column + 6);
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
        {
            int b = cellAt(c, r);
            if (b >= 0 && boxOf(b).intersects(box) && accept(b))
                return b;
        }
    return -1;
}

#endif
