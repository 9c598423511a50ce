#ifndef DELVORA_BOARD_H
#define DELVORA_BOARD_H

#include "board/Brick.h"

#include <OgreAxisAlignedBox.h>

#include <vector>

namespace Ogre
{
class SceneManager;
}
class SuperBrick;

/// A join set off by bricks that fell after an earlier break: the second link
/// of a chain that a blow started has level 2, the next 3, and so on.
struct ChainEvent
{
    int column;
    int row;
    int level;
};

/// The wall of bricks of one board and the keeper of its rules: which bricks
/// hang together, which groups lose their support, shake, fall and land, when
/// a landed group of four or more joins, and what the player's blows do.
/// The rules work on the grid and the bricks' states only; the bricks then
/// move their own nodes.
class Board
{
public:
    /// Builds the current board of the level catalogue.
    Board();
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    /// One frame of the rules; the order of its steps is part of the rules.
    void update(unsigned long elapsedMs);

    /// The player's blows from its position: the type hit, -2 for an empty
    /// cell or one outside the board, -1 (down only) for the end brick.
    int digDown(float x, float y);
    int digLeft(float x, float y);
    int digRight(float x, float y);
    int digUp(float x, float y);

    /// The first brick near the box whose own box meets it, or null.
    Brick* findCollision(const Ogre::AxisAlignedBox& box);
    /// Clears the column over a player who comes back to life.
    void clearColumnAbove(float x, float y);

    int getRows() const { return mRows; }
    int getColumns() const { return mColumns; }
    SuperBrick* getSuperBrick() const { return mSuperBrick; }
    int getDeepestRow() const { return mDeepestRow; }
    /// The present brick occupying a cell as of the last update, or null.
    Brick* getBrickAt(int column, int row) const;
    /// Brick i of the board, created for cell (i mod columns, i div columns).
    Brick& getBrick(int index) const { return mBricks[index]; }

    /// The chain joins since the last call, in the order they happened.
    std::vector<ChainEvent> takeChainEvents();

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
    void clearMarks(int column, int row);

private:
    struct WalkStep
    {
        int column;
        int row;
        int next; // the next neighbour to try: 0 left, 1 right, 2 up, 3 down
    };

    Brick*& cell(int column, int row) { return mGrid[row * mColumns + column]; }
    bool inside(int column, int row) const;
    bool neighbour(const WalkStep& step, int direction, int& column, int& row) const;
    void raiseDeepestRow(int row);
    int dispatchBlow(int column, int row);

    /// A depth-first walk from a cell: `enter` runs on every cell walked into
    /// and says whether to go on into its neighbours; `admit` says whether a
    /// neighbour is walked into, asked only when its turn comes.
    template <class Enter, class Admit>
    void walk(int column, int row, Enter enter, Admit admit);

    void rebuildGrid();
    void scanHoles();
    void supportPass();

    Brick* mBricks = nullptr;
    std::vector<Brick*> mGrid;
    SuperBrick* mSuperBrick = nullptr;
    Ogre::SceneManager* mSceneMgr = nullptr;
    int mRows = 0;
    int mColumns = 0;
    int mDeepestRow = 0;
    std::vector<WalkStep> mWalkStack;

    // Chains: a brick that starts to fall takes the level of the break that
    // freed it (0: none), and a join it lands in is one link further.
    int chainOf(const Brick* b) const { return mChains[b - mBricks]; }
    std::vector<int> mChains; // per brick of the array
    int mCascade = 0; // the level falling bricks take: 1 after a blow
    std::vector<ChainEvent> mChainEvents;
};

#endif
