#ifndef DELVORA_BOARD_H
#define DELVORA_BOARD_H

#include "board/Brick.h"
#include "rules/BoardRules.h"

#include <OgreAxisAlignedBox.h>

#include <memory>
#include <vector>

namespace Ogre
{
class SceneManager;
}
class SuperBrick;

/// The wall of bricks of one board: its bricks' entities and nodes and the end
/// brick under its last row, following the board's rules (rules/BoardRules.h),
/// which decide which bricks hang together, which groups lose their support,
/// shake, fall and land, when a landed group of four or more joins, and what
/// the player's blows do. What the rules report becomes sounds and animations.
class Board
{
public:
    /// Builds the current board of the level catalogue, with rules of its own.
    Board();
    /// The views of a board whose rules the game session keeps and steps.
    Board(BoardRules& rules, const BoardLayout& layout);
    /// The current board of the level catalogue, as its rules take it.
    static BoardLayout levelLayout();
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    /// One frame of the rules, then the bricks follow them.
    void update(unsigned long elapsedMs);
    /// After the rules' step: the bricks they moved follow, the capsules spin.
    void follow(unsigned long elapsedMs);
    /// Plays and shows events taken from the rules.
    void show(const BoardEvent* events, size_t count);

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

    int getRows() const { return mRules->getRows(); }
    int getColumns() const { return mRules->getColumns(); }
    SuperBrick* getSuperBrick() const { return mSuperBrick; }
    int getDeepestRow() const { return mRules->getDeepestRow(); }
    /// The present brick occupying a cell as of the last update, or null.
    Brick* getBrickAt(int column, int row) const;
    /// Brick i of the board, created for cell (i mod columns, i div columns).
    Brick& getBrick(int index) const { return mBricks[index]; }
    BoardRules& rules() const { return *mRules; }

    // The rule steps (BoardRules), with their sounds.
    void breakAt(int column, int row);
    void joinAt(int column, int row);
    void shakeGroup(int column, int row, bool on);
    bool canFall(int column, int row);
    int groupSize(int column, int row);

    /// Plays and shows what the rules have reported since the last time.
    void showEvents();
    /// Everything the rules reported since the board was built, oldest first;
    /// the views that want more than sounds read it (and may clear it).
    BoardEvents& history() { return mHistory; }

private:
    void build(const BoardLayout& layout);

    std::unique_ptr<BoardRules> mOwnRules;
    BoardRules* mRules = nullptr;
    Brick* mBricks = nullptr;
    std::vector<int> mCapsules; // bricks that spin
    SuperBrick* mSuperBrick = nullptr;
    Ogre::SceneManager* mSceneMgr = nullptr;
    BoardEvents mEvents;
    BoardEvents mHistory;
};

#endif
