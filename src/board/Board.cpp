#include "board/Board.h"

#include "audio/SoundManager.h"
#include "board/LevelLoader.h"
#include "board/SuperBrick.h"

#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreStringConverter.h>

#include <algorithm>
#include <cmath>

namespace
{
enum Direction
{
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
    Done = 4
};

void playSound(SoundId id)
{
    if (SoundManager* sounds = SoundManager::getSingletonPtr())
        sounds->playSound(id);
}

int truncated(float v) { return static_cast<int>(std::trunc(v)); }
}

Board::Board()
{
    mSceneMgr = Ogre::Root::getSingleton().getSceneManager("ST_GENERIC");
    LevelLoader* levels = LevelLoader::getSingletonPtr();
    levels->loadBoard();
    mRows = levels->getRows();
    mColumns = levels->getColumns();

    mBricks = new Brick[static_cast<size_t>(mRows) * mColumns];
    mGrid.assign(static_cast<size_t>(mRows) * mColumns, nullptr);
    mChains.assign(static_cast<size_t>(mRows) * mColumns, 0);
    for (int r = 0; r < mRows; ++r)
        for (int c = 0; c < mColumns; ++c)
        {
            int index = r * mColumns + c;
            std::string name = "Brick_" + Ogre::StringConverter::toString(c) + ":" + Ogre::StringConverter::toString(r);
            mBricks[index].create(name, mSceneMgr, levels->getCell(index),
                                  Ogre::Vector3(static_cast<float>(c - 4), static_cast<float>(-r), 0.0f));
        }
    mSuperBrick = new SuperBrick(Ogre::Vector3(0.0f, static_cast<float>(-mRows), 0.0f));
    mDeepestRow = 0;
}

Board::~Board()
{
    delete[] mBricks;
    delete mSuperBrick;
}

bool Board::inside(int column, int row) const
{
    return column >= 0 && column < mColumns && row >= 0 && row < mRows;
}

Brick* Board::getBrickAt(int column, int row) const
{
    return inside(column, row) ? mGrid[row * mColumns + column] : nullptr;
}

void Board::raiseDeepestRow(int row)
{
    if (row > mDeepestRow)
        mDeepestRow = row;
}

bool Board::neighbour(const WalkStep& step, int direction, int& column, int& row) const
{
    column = step.column;
    row = step.row;
    switch (direction)
    {
    case Left: --column; break;
    case Right: ++column; break;
    case Up: --row; break;
    default: ++row; break;
    }
    return inside(column, row);
}

// ---------------------------------------------------------------- a frame

void Board::update(unsigned long elapsedMs)
{
    const int count = mRows * mColumns;
    for (int i = 0; i < count; ++i)
        mBricks[i].update(elapsedMs);
    rebuildGrid();
    scanHoles();
    supportPass();
    mSuperBrick->update(elapsedMs);
}

void Board::rebuildGrid()
{
    std::fill(mGrid.begin(), mGrid.end(), nullptr);
    const int count = mRows * mColumns;
    for (int i = 0; i < count; ++i)
    {
        Brick& brick = mBricks[i];
        if (!brick.isPresent())
            continue;
        // A brick between two rows occupies the upper one; of two bricks in
        // one cell the later in the array wins.
        int column = truncated(brick.getColumn());
        int row = truncated(brick.getRow());
        if (!inside(column, row))
            continue;
        cell(column, row) = &brick;
        // A brick can fall into a hole of the level image below every row the
        // rules touched; the support pass must reach it or it never lands.
        if (brick.isMoving())
            raiseDeepestRow(row);
    }
}

void Board::scanHoles()
{
    // Every still brick above a hole in its column starts shaking; the support
    // pass of the same frame stops it again when its group is held.
    for (int c = 0; c < mColumns; ++c)
    {
        bool hole = false;
        for (int r = mRows - 2; r >= 0; --r)
        {
            Brick* b = cell(c, r);
            if (!b)
                hole = true;
            else if (hole && !b->isMoving())
            {
                b->setShaking(true);
                raiseDeepestRow(r);
            }
        }
    }
}

void Board::supportPass()
{
    bool busy = false;
    for (int r = mDeepestRow; r >= 0; --r)
        for (int c = 0; c < mColumns; ++c)
        {
            Brick* b = cell(c, r);
            if (!b)
                continue;
            bool free = canFall(c, r);
            if (b->isMoving() && !free)
            {
                if (groupSize(c, r) >= 4 && b->isFalling())
                    joinAt(c, r);
                b->setShaking(false);
                mChains[b - mBricks] = 0; // at rest again
            }
            else if (!b->isFalling() && free)
            {
                b->setShaking(true);
                if (mChains[b - mBricks] == 0)
                    mChains[b - mBricks] = mCascade;
            }
            busy = busy || b->isMoving() || b->isBreakScheduled();
            if (r < mRows - 1 && b->isFalling())
            {
                // A group falling onto one that only starts to shake waits for it.
                Brick* below = cell(c, r + 1);
                if (below && below->isShaking())
                    shakeGroup(c, r, true);
            }
        }
    if (!busy)
        mCascade = 0; // all still: the next fall starts no chain until a blow
}

std::vector<ChainEvent> Board::takeChainEvents()
{
    std::vector<ChainEvent> events;
    events.swap(mChainEvents);
    return events;
}

// ---------------------------------------------------------------- walks

template <class Enter, class Admit>
void Board::walk(int column, int row, Enter enter, Admit admit)
{
    if (!enter(column, row))
        return;
    mWalkStack.clear();
    mWalkStack.push_back({column, row, Left});
    while (!mWalkStack.empty())
    {
        WalkStep step = mWalkStack.back();
        if (step.next == Done)
        {
            mWalkStack.pop_back();
            continue;
        }
        mWalkStack.back().next = step.next + 1;
        int c, r;
        if (!neighbour(step, step.next, c, r) || !admit(c, r))
            continue;
        if (enter(c, r))
            mWalkStack.push_back({c, r, Left});
    }
}

void Board::clearMarks(int column, int row)
{
    Brick* start = getBrickAt(column, row);
    if (!start || !start->isVisited())
        return;
    walk(column, row,
         [this](int c, int r) {
             cell(c, r)->setVisited(false);
             return true;
         },
         [this](int c, int r) {
             Brick* b = cell(c, r);
             return b && b->isVisited();
         });
}

void Board::breakAt(int column, int row)
{
    Brick* b = getBrickAt(column, row);
    if (!b || b->isFalling())
        return;
    mCascade = 1;
    playSound(SoundBreak);
    breakGroup(column, row, b->getType());
}

void Board::breakGroup(int column, int row, int type)
{
    walk(column, row,
         [this, type](int c, int r) {
             raiseDeepestRow(r);
             Brick* b = cell(c, r);
             if (!b || b->getType() != type)
                 return false;
             b->breakNow();
             cell(c, r) = nullptr;
             return true;
         },
         [this](int c, int r) {
             Brick* b = cell(c, r);
             return b && b->isPresent();
         });
}

void Board::joinAt(int column, int row)
{
    Brick* b = getBrickAt(column, row);
    if (!b || b->isBreakScheduled())
        return;
    if (chainOf(b) > 0)
    {
        mCascade = chainOf(b) + 1;
        mChainEvents.push_back({column, row, mCascade});
    }
    playSound(SoundJoin);
    markJoin(column, row, b->getType());
    clearMarks(column, row);
}

void Board::markJoin(int column, int row, int type)
{
    walk(column, row,
         [this, type](int c, int r) {
             raiseDeepestRow(r);
             Brick* b = cell(c, r);
             if (!b || b->getType() != type)
                 return false;
             b->scheduleBreak();
             b->setVisited(true);
             return true;
         },
         [this](int c, int r) {
             Brick* b = cell(c, r);
             return b && !b->isVisited();
         });
}

void Board::shakeGroup(int column, int row, bool on)
{
    Brick* start = getBrickAt(column, row);
    if (!start)
        return;
    const int type = start->getType();
    walk(column, row,
         [this, type, on](int c, int r) {
             raiseDeepestRow(r);
             Brick* b = cell(c, r);
             if (!b || b->getType() != type)
                 return false;
             b->setShaking(on);
             b->setVisited(true);
             return true;
         },
         [this](int c, int r) {
             Brick* b = cell(c, r);
             return b && !b->isVisited();
         });
    clearMarks(column, row);
}

int Board::groupSize(int column, int row)
{
    Brick* start = getBrickAt(column, row);
    if (!start)
        return 0;
    const int type = start->getType();
    if (type == BrickAir || type == BrickHeart)
        return 1;
    int count = 0;
    // Bricks on the bottom row are neither counted nor walked through.
    walk(column, row,
         [this, type, &count](int c, int r) {
             raiseDeepestRow(r);
             if (r == mRows - 1)
                 return false;
             Brick* b = cell(c, r);
             b->setVisited(true);
             if (b->getType() != type)
                 return false;
             ++count;
             return true;
         },
         [this](int c, int r) {
             Brick* b = cell(c, r);
             return b && !b->isVisited();
         });
    clearMarks(column, row);
    return count;
}

bool Board::canFall(int column, int row)
{
    Brick* b = getBrickAt(column, row);
    if (!b)
        return true;
    if (row == mRows - 1)
        return false;
    bool free = groupCanFall(column, row, b->getType());
    clearMarks(column, row);
    return free;
}

bool Board::groupCanFall(int column, int row, int type)
{
    // The walk answers "did nothing in the group find support?". It is the
    // depth-first search of a recursive fill, unrolled: a cell's answer is
    // final as soon as one of its left, right or upper neighbours is held,
    // otherwise it is the answer of its lower neighbour.
    bool answer = false;
    // Enters a cell: false when its answer is known at once (in `answer`),
    // true when it was pushed to be walked.
    auto enter = [this, type, &answer](int c, int r) {
        raiseDeepestRow(r);
        if (r == mRows - 1)
        {
            answer = false;
            return false;
        }
        Brick* b = cell(c, r);
        if (b->getType() != type)
        {
            answer = true; // another type neither holds nor belongs to the group
            return false;
        }
        b->setVisited(true);
        Brick* below = r + 1 < mRows ? cell(c, r + 1) : nullptr;
        if (below && below->getType() != type && !below->isMoving())
        {
            answer = false; // resting on a still brick of another type
            return false;
        }
        mWalkStack.push_back({c, r, Left});
        return true;
    };

    mWalkStack.clear();
    if (!enter(column, row))
        return answer;
    bool returned = false; // `answer` holds the result of the frame just popped
    while (!mWalkStack.empty())
    {
        WalkStep& step = mWalkStack.back();
        if (returned)
        {
            returned = false;
            int from = step.next - 1; // the direction of the child that answered
            if (from == Down || !answer)
            {
                mWalkStack.pop_back();
                returned = true;
                continue;
            }
        }
        int direction = step.next++;
        int c, r;
        const WalkStep here = step; // push_back below may move the stack
        if (direction < Down)
        {
            if (!neighbour(here, direction, c, r))
                continue;
            Brick* b = cell(c, r);
            if (!b || b->isVisited() || b->getType() == BrickAir)
                continue;
            if (enter(c, r))
                continue;
            if (!answer) // that neighbour is held, and so is this cell
            {
                mWalkStack.pop_back();
                returned = true;
            }
            continue;
        }
        // The lower neighbour decides.
        Brick* b = neighbour(here, Down, c, r) ? cell(c, r) : nullptr;
        if (!b || b->isVisited())
            answer = true;
        else if (enter(c, r))
            continue;
        mWalkStack.pop_back();
        returned = true;
    }
    return answer;
}

// ---------------------------------------------------------------- blows

int Board::dispatchBlow(int column, int row)
{
    Brick* b = getBrickAt(column, row);
    if (!b)
        return -2;
    mCascade = 1; // what falls after this blow is the first link of a chain
    int type = b->getType();
    switch (type)
    {
    case BrickRock:
    case BrickFixed: b->hit(); break;
    case BrickAir:
    case BrickHeart: b->breakNow(); break; // collected: the player takes the effect
    default: breakAt(column, row); break;
    }
    return type;
}

int Board::digDown(float x, float y)
{
    int column = truncated(x + 4.5f);
    int row = truncated(1.5f - y);
    if (row == mRows)
    {
        mSuperBrick->unlock();
        return -1;
    }
    return dispatchBlow(column, row);
}

int Board::digLeft(float x, float y) { return dispatchBlow(truncated(x + 4.5f) - 1, truncated(0.5f - y)); }

int Board::digRight(float x, float y) { return dispatchBlow(truncated(x + 4.5f) + 1, truncated(0.5f - y)); }

int Board::digUp(float x, float y) { return dispatchBlow(truncated(x + 4.5f), truncated(-y - 0.5f)); }

Brick* Board::findCollision(const Ogre::AxisAlignedBox& box)
{
    Ogre::Vector3 centre = box.getCenter();
    int row = truncated(-centre.y);
    int column = truncated(centre.x);
    int top = std::max(0, row - 2), bottom = std::min(mRows - 1, row + 2);
    int left = std::max(0, column + 2), right = std::min(mColumns - 1, column + 6);
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
        {
            Brick* b = cell(c, r);
            if (b && b->getBoundingBox().intersects(box))
                return b;
        }
    return nullptr;
}

void Board::clearColumnAbove(float x, float y)
{
    int row = truncated(0.5f - y);
    int column = truncated(x + 4.5f);
    if (row < 0 || !inside(column, row))
        return;
    for (int r = row; r >= 0; --r)
    {
        Brick* b = cell(column, r);
        if (b && b->getType() != BrickFixed)
            b->breakNow();
    }
}
