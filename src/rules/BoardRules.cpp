#include "rules/BoardRules.h"

#include "rules/BrickKinds.h"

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

// The same as truncating first: the conversion rounds toward zero.
int truncated(float v) { return static_cast<int>(v); }

// Positions become cells by truncation toward zero, except where a row above
// the board must stay above it: there -0.5 is row -1, not row 0.
int rowOrAbove(float v) { return v < 0 ? static_cast<int>(std::floor(v)) : truncated(v); }
}

BoardRules::BoardRules(const BoardLayout& layout) : mRows(layout.rows), mColumns(layout.columns)
{
    const int count = mRows * mColumns;
    mBricks.reserve(static_cast<size_t>(count));
    for (int r = 0; r < mRows; ++r)
        for (int c = 0; c < mColumns; ++c)
        {
            int index = r * mColumns + c;
            int type = index < static_cast<int>(layout.cells.size()) ? layout.cells[index] : BrickEmpty;
            mBricks.push_back(BrickRules::make(type, static_cast<float>(c - 4), static_cast<float>(-r), index, mEvents));
        }
    mGrid.assign(static_cast<size_t>(count), -1);
    mMarks.assign(static_cast<size_t>(count), 0);
    mIsActive.assign(static_cast<size_t>(count), 0);
    mGridRow.assign(static_cast<size_t>(count), -1);
    mCellCount.assign(static_cast<size_t>(count), 0);
    mIsGridPending.assign(static_cast<size_t>(count), 0);
    mBelow.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        mBelow[i] = i + mColumns;
    mPassStamp.assign(static_cast<size_t>(count), 0);
    mPassMotion.assign(static_cast<size_t>(count), MotionStill);
    mFallLabel.assign(static_cast<size_t>(count), -1);
    mSizeLabel.assign(static_cast<size_t>(count), -1);
    mFallLabelPass.assign(static_cast<size_t>(count), 0);
    mSizeLabelPass.assign(static_cast<size_t>(count), 0);
    mRowStamp.assign(static_cast<size_t>(std::max(mRows, 0)), 0);
    mLowestHole.assign(static_cast<size_t>(std::max(mColumns, 0)), mRows - 2);
    mPreviousLowestHole = mLowestHole;
    // The grid starts empty: the first step enters every brick.
    for (int i = 0; i < count; ++i)
        if (mBricks[i].type != BrickEmpty)
            touch(i);
}

bool BoardRules::inside(int column, int row) const
{
    return column >= 0 && column < mColumns && row >= 0 && row < mRows;
}

int BoardRules::brickAt(int column, int row) const { return inside(column, row) ? cellAt(column, row) : -1; }

void BoardRules::raiseDeepestRow(int row)
{
    if (row > mDeepestRow)
        mDeepestRow = row;
}

bool BoardRules::neighbour(const WalkStep& step, int direction, int& column, int& row) const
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

void BoardRules::forgetMarks()
{
    if (++mGeneration == 0)
    {
        std::fill(mMarks.begin(), mMarks.end(), 0u);
        mGeneration = 1;
    }
}

void BoardRules::takeEvents(BoardEvents& into)
{
    into.insert(into.end(), mEvents.begin(), mEvents.end());
    mEvents.clear();
}

// ---------------------------------------------------------------- one brick

void BoardRules::touch(int index)
{
    stampRow(mGridRow[index]);
    if (!mIsActive[index])
    {
        mIsActive[index] = 1;
        mActive.push_back(index);
    }
    if (!mIsGridPending[index])
    {
        mIsGridPending[index] = 1;
        mGridPending.push_back(index);
    }
    mDirty = true;
}

void BoardRules::setMotion(int index, bool on)
{
    BrickState& b = mBricks[index];
    const int before = b.motion;
    if (!BrickRules::setShaking(b, on))
        return;
    if (mPassStamp[index] != mPass)
    {
        mPassStamp[index] = mPass;
        mPassMotion[index] = before;
        // The quick pass reaches the hole scan's bricks row by row; the rules
        // touch them all first, column by column from the bottom up.
        const int row = mGridRow[index];
        if (mHoleScanAbove >= 0 && before == MotionStill && row <= mHoleScanAbove && row < mLowestHole[index % mColumns])
            mPassHoleTouched.push_back(index);
        else
            mPassTouched.push_back(index);
    }
    // Bricks over a held hole start and stop shaking in every pass: only the
    // pass's net change wakes a brick up (finishPass).
    forgetFallAnswerAbove(index);
}

void BoardRules::setShaking(int index, bool on)
{
    const int before = mBricks[index].motion;
    if (!BrickRules::setShaking(mBricks[index], on))
        return;
    touch(index);
    const int now = mBricks[index].motion;
    int kind = now == MotionShaking ? EventShakeStarted : before == MotionFalling ? EventLanded : EventShakeStopped;
    mEvents.push_back(BoardEvent{kind, index});
}

void BoardRules::scheduleBreak(int index)
{
    BrickRules::scheduleBreak(mBricks[index]);
    touch(index);
}

void BoardRules::hit(int index)
{
    BrickRules::hit(mBricks[index], index, mEvents);
    touch(index);
}

void BoardRules::breakNow(int index, int cause)
{
    BrickRules::breakNow(mBricks[index], index, cause, mEvents);
    touch(index);
}

// ---------------------------------------------------------------- a frame

void BoardRules::step(unsigned long elapsedMs)
{
    bool changed = mDirty || mFullScans;
    updateBricks(elapsedMs);
    changed = changed || !mStepped.empty();
    updateGrid();
    mScanned = changed;
    if (changed)
    {
        beginPass();
        if (quickPassUsable())
            quickPass();
        else
        {
            scanHoles();
            supportPass();
        }
        mDirty = finishPass() || !mActive.empty();
    }
    if (mActive.empty())
        mChain = 0; // all is still: the next join starts a new chain
}

void BoardRules::updateBricks(unsigned long elapsedMs)
{
    mStepped.clear();
    if (!mFullScans)
    {
        stepActive(elapsedMs);
        return;
    }
    // As the rules are written: every brick, broken ones included.
    for (int i = 0; i < brickCount(); ++i)
    {
        BrickRules::update(mBricks[i], i, elapsedMs, mEvents);
        mStepped.push_back(i);
    }
    for (auto it = mStepped.rbegin(); it != mStepped.rend(); ++it)
        keepApart(*it);
    size_t kept = 0;
    for (int i : mActive)
    {
        if (BrickRules::needsUpdate(mBricks[i]))
            mActive[kept++] = i;
        else
            mIsActive[i] = 0;
    }
    mActive.resize(kept);
    mActiveSorted = 0;
}

void BoardRules::stepActive(unsigned long elapsedMs)
{
    // The others would not change: still on a whole row, faded out, nothing scheduled.
    // What stayed active is still in order; only what joined it since is sorted in.
    const auto sorted = mActive.begin() + static_cast<std::ptrdiff_t>(std::min(mActiveSorted, mActive.size()));
    std::sort(sorted, mActive.end());
    std::inplace_merge(mActive.begin(), sorted, mActive.end());
    mStepped = mActive;
    // One walk from the bottom up over a falling mass of tens of thousands of
    // bricks, not one per task: a brick's update reads only itself, keeping
    // it apart reads the bricks under it (already final), and then it is
    // final itself. Its news is put back in array order at the end.
    const size_t firstEvent = mEvents.size();
    size_t kept = mActive.size();
    for (size_t k = mActive.size(); k-- > 0;)
    {
        const int i = mActive[k];
        BrickState& b = mBricks[i];
        if (fallsPlainly(b, elapsedMs))
        {
            // BrickRules::update's falling brick, whose motion, presence and
            // join stay as they were: no news for the passes, and it stays active.
            b.fadeFrom = 0;
            const int rowBefore = truncated(-b.y);
            b.y = BrickRules::fall(b.y, b.velocityY, elapsedMs);
            keepFallingApart(i);
            if (!mIsGridPending[i] && !keepsItsCell(i, rowBefore))
            {
                mIsGridPending[i] = 1;
                mGridPending.push_back(i);
            }
            mActive[--kept] = i;
            continue;
        }
        const int motion = b.motion;
        const bool present = b.present, scheduled = b.breakDelay > 0;
        BrickRules::update(b, i, elapsedMs, mEvents);
        // The passes read a brick's cell, motion, presence and whether a
        // join has it; its way down within a cell or its timers are no news.
        if (b.motion != motion || b.present != present || (b.breakDelay > 0) != scheduled)
            stampRow(mGridRow[i]);
        keepApart(i);
        if (!mIsGridPending[i] && !staysInItsCell(i))
        {
            mIsGridPending[i] = 1;
            mGridPending.push_back(i);
        }
        if (BrickRules::needsUpdate(b))
            mActive[--kept] = i;
        else
            mIsActive[i] = 0;
    }
    mActive.erase(mActive.begin(), mActive.begin() + static_cast<std::ptrdiff_t>(kept));
    mActiveSorted = mActive.size();
    inArrayOrder(firstEvent);
}

// Most of a falling mass's bricks are falling with nothing else to do.
inline bool BoardRules::fallsPlainly(const BrickState& b, unsigned long elapsedMs)
{
    return b.motion == MotionFalling && b.present && b.breakDelay <= 0 && elapsedMs != 0 && b.type != BrickEmpty;
}

// keepApart for a present falling brick.
inline void BoardRules::keepFallingApart(int index)
{
    const int below = brickBelow(index);
    if (below >= brickCount())
        return;
    BrickState& upper = mBricks[index];
    const BrickState& lower = mBricks[below];
    if (upper.y < lower.y + 1.0f)
    {
        upper.y = lower.y + 1.0f;
        upper.velocityY = std::max(upper.velocityY, lower.velocityY);
    }
}

// staysInItsCell for a present moving brick.
inline bool BoardRules::keepsItsCell(int index, int rowBefore)
{
    const BrickState& b = mBricks[index];
    const int row = truncated(-b.y), column = truncated(b.x + 4.0f);
    // Every brick is in the grid where it stood after the last step, and
    // with no two bricks in one cell each cell names the brick in it.
    if (row == rowBefore && mSharedCells == 0)
    {
        if (inside(column, row))
            raiseDeepestRow(row);
        return true;
    }
    if (!inside(column, row))
        return mGridRow[index] < 0;
    if (row != mGridRow[index] || cellAt(column, row) != index)
        return false;
    raiseDeepestRow(row);
    return true;
}

bool BoardRules::staysInItsCell(int index)
{
    // The grid's work for a brick that keeps its cell, and the cell still names it.
    const int row = gridRowOf(index);
    if (row != mGridRow[index])
        return false;
    if (row < 0)
        return true;
    // Its column from where it stands, which is where it was made: no division.
    const BrickState& b = mBricks[index];
    if (cellAt(truncated(b.x + 4.0f), row) != index)
        return false;
    if (b.isMoving())
        raiseDeepestRow(row);
    return true;
}

void BoardRules::inArrayOrder(size_t firstEvent)
{
    // Each brick's own news is in order and together; the bricks are not.
    const auto first = mEvents.begin() + static_cast<std::ptrdiff_t>(firstEvent);
    std::reverse(first, mEvents.end());
    for (auto run = first; run != mEvents.end();)
    {
        auto end = std::find_if(run, mEvents.end(), [run](const BoardEvent& e) { return e.brick != run->brick; });
        std::reverse(run, end);
        run = end;
    }
}

void BoardRules::keepApart(int index)
{
    // A falling brick gathers speed: one that started earlier would catch up
    // with the brick under it (or pass one whose shaking ended this frame)
    // and land in its cell. It rides on it instead. Bottom bricks first, so a
    // stack closes up from below; bricks never pass one another in a column.
    BrickState& upper = mBricks[index];
    if (!upper.present || upper.motion != MotionFalling)
        return;
    const int below = brickBelow(index);
    if (below >= brickCount())
        return;
    const BrickState& lower = mBricks[below];
    if (upper.y < lower.y + 1.0f)
    {
        upper.y = lower.y + 1.0f;
        upper.velocityY = std::max(upper.velocityY, lower.velocityY);
    }
}

inline int BoardRules::brickBelow(int index)
{
    // The first present brick made lower in the column. Bricks only ever
    // leave the board, so every brick skipped once stays skipped: the walk
    // keeps where it got to, and a tall column's broken bricks are passed
    // over once, not every frame.
    int below = mBelow[index];
    while (below < brickCount() && (!mBricks[below].present || mBricks[below].type == BrickEmpty))
        below = mBelow[below];
    mBelow[index] = below;
    return below;
}

int BoardRules::gridRowOf(int index) const
{
    const BrickState& b = mBricks[index];
    if (!b.present)
        return -1;
    // A brick between two rows occupies the upper one.
    int r = truncated(-b.y);
    int c = truncated(b.x + 4.0f);
    return inside(c, r) ? r : -1;
}

void BoardRules::placeInGrid(int index)
{
    const int column = index % mColumns;
    const int row = gridRowOf(index);
    // A brick can fall into a hole of the level image below every row the
    // rules touched; the support pass must reach it or it never lands.
    if (row >= 0 && mBricks[index].isMoving())
        raiseDeepestRow(row);
    const int old = mGridRow[index];
    if (row == old)
        return;
    if (old >= 0 && mCellCount[old * mColumns + column]-- == 2)
        --mSharedCells;
    if (row >= 0 && ++mCellCount[row * mColumns + column] == 2)
        ++mSharedCells;
    mGridRow[index] = row;
}

void BoardRules::recomputeCell(int column, int row)
{
    // Of two bricks in one cell the later in the array wins.
    int& g = cell(column, row);
    g = -1;
    // A brick only ever falls from the row it was made for, so none made
    // below this row can be in it.
    if (mCellCount[row * mColumns + column] > 0)
        for (int i = row * mColumns + column; i >= 0; i -= mColumns)
            if (mGridRow[i] == row)
            {
                g = i;
                break;
            }
    cellChanged(column, row);
}

void BoardRules::cellChanged(int column, int row)
{
    // The bottom row's holes do not count: nothing lies under it.
    if (row >= mRows - 1)
        return;
    int& lowest = mLowestHole[column];
    if (cellAt(column, row) < 0)
        lowest = std::max(lowest, row);
    else if (row == lowest)
    {
        lowest = -1;
        for (int r = row - 1; r >= 0 && lowest < 0; --r)
            if (cellAt(column, r) < 0)
                lowest = r;
    }
}

void BoardRules::findLowestHoles()
{
    for (int c = 0; c < mColumns; ++c)
    {
        mLowestHole[c] = -1;
        for (int r = mRows - 2; r >= 0 && mLowestHole[c] < 0; --r)
            if (cellAt(c, r) < 0)
                mLowestHole[c] = r;
    }
}

void BoardRules::updateGrid()
{
    if (mFullScans)
    {
        for (int i = 0; i < brickCount(); ++i)
            placeInGrid(i);
        std::fill(mIsGridPending.begin(), mIsGridPending.end(), 0);
        mGridPending.clear();
        std::fill(mGrid.begin(), mGrid.end(), -1);
        for (int i = 0; i < brickCount(); ++i)
            if (mGridRow[i] >= 0)
                cell(i % mColumns, mGridRow[i]) = i;
        findLowestHoles();
        std::fill(mRowStamp.begin(), mRowStamp.end(), stamp());
        return;
    }
    // Only the bricks that moved or broke change cells: take them out of
    // their old cells, then enter them in their new ones.
    std::vector<int>& left = mGridLeft;
    std::vector<int>& entered = mGridEntered;
    left.clear();
    entered.clear();
    for (int i : mGridPending)
    {
        mIsGridPending[i] = 0;
        const int old = mGridRow[i];
        placeInGrid(i);
        if (mGridRow[i] != old)
        {
            stampRow(old);
            stampRow(mGridRow[i]);
        }
        if (mGridRow[i] == old)
        {
            // Unmoved, but a blow may have emptied its cell meanwhile.
            if (old >= 0 && cell(i % mColumns, old) != i)
                entered.push_back(i);
            continue;
        }
        if (old >= 0)
            left.push_back(old * mColumns + i % mColumns);
        if (mGridRow[i] >= 0)
            entered.push_back(i);
    }
    mGridPending.clear();
    // A cell left by the brick it named but still occupied is settled once
    // every brick is entered: when a falling mass crosses a row, the brick
    // from above is then its only one, and the column need not be searched.
    std::vector<int>& stale = mGridStale;
    stale.clear();
    for (int at : left)
    {
        const int column = at % mColumns, row = at / mColumns;
        int g = cell(column, row);
        if (mCellCount[at] == 0)
        {
            cell(column, row) = -1;
            cellChanged(column, row);
        }
        else if (g < 0 || mGridRow[g] != row)
            stale.push_back(at);
    }
    for (int i : entered)
    {
        const int column = i % mColumns, row = mGridRow[i];
        int& g = cell(column, row);
        if (g >= 0 && g != i && mGridRow[g] == row)
            g = std::max(g, i);
        else if (mCellCount[row * mColumns + column] == 1)
        {
            g = i;
            cellChanged(column, row);
        }
        else
            recomputeCell(column, row);
    }
    for (int at : stale)
    {
        const int column = at % mColumns, row = at / mColumns;
        const int g = cell(column, row);
        if (g < 0 || mGridRow[g] != row)
            recomputeCell(column, row);
    }
}

void BoardRules::scanHoles()
{
    // Every still brick above a hole in its column starts shaking; the support
    // pass of the same frame stops it again when its group is held.
    for (int c = 0; c < mColumns; ++c)
    {
        bool hole = false;
        for (int r = mRows - 2; r >= 0; --r)
        {
            int b = cell(c, r);
            if (b < 0)
                hole = true;
            else if (hole && !mBricks[b].isMoving())
            {
                setMotion(b, true);
                raiseDeepestRow(r);
            }
        }
    }
}

void BoardRules::supportPass()
{
    mInPass = true;
    for (int r = mDeepestRow; r >= 0; --r)
        supportRow(r);
    mInPass = false;
    mPreviousPassWhole = mDeepestRow == mRows - 1 && mPassDeepest == mRows - 1;
    mPreviousLowestHole = mLowestHole;
}

void BoardRules::supportRow(int r)
{
    for (int c = 0; c < mColumns; ++c)
    {
        int b = cell(c, r);
        if (b < 0)
            continue;
        bool free = canFallFrom(c, r, b);
        if (mBricks[b].isMoving() && !free)
        {
            if (groupSize(c, r) >= 4 && mBricks[b].motion == MotionFalling)
                joinAt(c, r);
            setMotion(b, false);
        }
        else if (mBricks[b].motion != MotionFalling && free)
            setMotion(b, true);
        if (r < mRows - 1 && mBricks[b].motion == MotionFalling)
        {
            // A group falling onto one that only starts to shake waits for it.
            int below = cell(c, r + 1);
            if (below >= 0 && mBricks[below].motion == MotionShaking)
                shakeGroup(c, r, true);
        }
    }
}

// ---------------------------------------------------------------- the quick pass
//
// Once every walk reaches the bottom row, the hole scan and the support pass
// give a row the same as the last pass gave it when nothing it reads has
// changed since: the quick pass runs them from the bottom up and stops at
// the first row over which everything rests as the last pass left it.

bool BoardRules::quickPassUsable() const
{
    return !mFullScans && mDeepestRow == mRows - 1 && mRows > 1;
}

void BoardRules::quickPass()
{
    mInPass = true;
    // Rows above this one are unchanged since the last pass began, and it
    // changed nothing in them.
    int quietAbove = 0;
    while (quietAbove < mRows && mRowStamp[quietAbove] < passStamp() - 2)
        ++quietAbove;
    for (int r = mRows - 1; r >= 0; --r)
    {
        if (r < quietAbove && r + 1 < mRows && mPreviousPassWhole && restsAsLeft(r))
            break;
        // The hole scan, one row at a time: rows over this one are still to come.
        mHoleScanAbove = r;
        for (int c = 0; c < mColumns; ++c)
        {
            int b = cell(c, r);
            if (b >= 0 && r < mLowestHole[c] && !mBricks[b].isMoving())
                setMotion(b, true);
        }
        supportRow(r);
    }
    mHoleScanAbove = -1;
    mInPass = false;
    mPreviousPassWhole = true;
    mPreviousLowestHole = mLowestHole;
}

// Rows 0..row may be left alone when nothing they read differs from the last
// pass, which changed nothing in them: no group reaches down from them into
// the row below, that row is as the last pass left it, and every column has
// a hole below them as it had then (the hole scan's bricks are the same).
bool BoardRules::restsAsLeft(int row) const
{
    const int below = row + 1;
    if (mRowStamp[below] > passStamp() - 2)
        return false;
    for (int c = 0; c < mColumns; ++c)
    {
        int b = cellAt(c, below);
        if (b >= 0 && mPassStamp[b] == mPass && mPassMotion[b] != mBricks[b].motion)
            return false;
        int over = cellAt(c, row);
        if (b >= 0 && over >= 0 && mBricks[b].type == mBricks[over].type)
            return false;
        if ((mLowestHole[c] > row) != (mPreviousLowestHole[c] > row))
            return false;
    }
    return true;
}

// A still brick over a hole in its column counts as shaking from the pass's
// start, as the hole scan sets it, even before the quick pass reaches its row
// (fixed blocks never shake).
inline bool BoardRules::movingInPass(int index, int row) const
{
    const BrickState& b = mBricks[index];
    if (b.isMoving())
        return true;
    return b.type != BrickFixed && row < mHoleScanAbove && row < mLowestHole[index % mColumns];
}

void BoardRules::stampRow(int row)
{
    if (row >= 0 && row < mRows)
        mRowStamp[row] = stamp();
}

void BoardRules::beginPass()
{
    ++mPass;
    mPassTouched.clear();
    mPassHoleTouched.clear();
    mFallAnswers.clear();
    mSizeAnswers.clear();
    mPassDeepest = mDeepestRow;
}

bool BoardRules::finishPass()
{
    // Bricks over a held hole start and stop shaking in every pass; only a
    // motion that differs from the pass's start is news.
    bool changed = mDeepestRow != mPassDeepest;
    if (!mPassHoleTouched.empty())
    {
        // Column by column, from the bottom up: each brick's place in that
        // order is worked out once, and the sort compares those places as it
        // would compare the bricks (a whole board's bricks can start shaking at once).
        mHoleOrder.clear();
        for (int i : mPassHoleTouched)
            mHoleOrder.push_back({static_cast<long long>(i % mColumns) * (mRows + 2) + (mRows - mGridRow[i]), i});
        std::sort(mHoleOrder.begin(), mHoleOrder.end(),
                  [](const std::pair<long long, int>& a, const std::pair<long long, int>& b) { return a.first < b.first; });
        for (size_t k = 0; k < mHoleOrder.size(); ++k)
            mPassHoleTouched[k] = mHoleOrder[k].second;
        mPassTouched.insert(mPassTouched.begin(), mPassHoleTouched.begin(), mPassHoleTouched.end());
        mPassHoleTouched.clear();
    }
    for (int i : mPassTouched)
    {
        const int before = mPassMotion[i], now = mBricks[i].motion;
        if (before == now)
            continue;
        changed = true;
        if (mGridRow[i] >= 0)
            mRowStamp[mGridRow[i]] = passStamp();
        if (BrickRules::needsUpdate(mBricks[i]) && !mIsActive[i])
        {
            mIsActive[i] = 1;
            mActive.push_back(i);
        }
        int kind = now == MotionShaking ? EventShakeStarted : before == MotionFalling ? EventLanded : EventShakeStopped;
        if (now == MotionFalling)
            kind = EventFallStarted;
        mEvents.push_back(BoardEvent{kind, i});
    }
    return changed;
}

// ---------------------------------------------------------------- memo

inline int BoardRules::memoOf(const std::vector<int>& label, int index) const
{
    const std::vector<unsigned>& pass = &label == &mFallLabel ? mFallLabelPass : mSizeLabelPass;
    return pass[index] == mPass ? label[index] : -1;
}

void BoardRules::labelVisited(std::vector<int>& label, int id)
{
    std::vector<unsigned>& pass = &label == &mFallLabel ? mFallLabelPass : mSizeLabelPass;
    for (int i : mWalked)
    {
        label[i] = id;
        pass[i] = mPass;
    }
}

void BoardRules::forgetFallAnswerAbove(int index)
{
    // A group's answer reads the motion of the bricks right under it.
    const int row = mGridRow[index];
    if (row <= 0)
        return;
    int above = cell(index % mColumns, row - 1);
    if (above < 0)
        return;
    int id = memoOf(mFallLabel, above);
    if (id >= 0)
        mFallAnswers[id] = -1;
}

// ---------------------------------------------------------------- walks

template <class Enter, class Admit>
void BoardRules::walk(int column, int row, Enter enter, Admit admit)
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

void BoardRules::breakAt(int column, int row)
{
    int b = brickAt(column, row);
    if (b < 0 || mBricks[b].motion == MotionFalling)
        return;
    const int type = mBricks[b].type;
    BoardEvent broken{EventGroupBroken};
    broken.column = column;
    broken.row = row;
    broken.type = type;
    const size_t at = mEvents.size();
    mEvents.push_back(broken);
    mChain = 0;
    breakGroup(column, row, type);
    mEvents[at].count = static_cast<int>(mEvents.size() - at - 1);
}

void BoardRules::breakGroup(int column, int row, int type)
{
    walk(column, row,
         [this, type](int c, int r) {
             raiseDeepestRow(r);
             int b = cell(c, r);
             if (b < 0 || mBricks[b].type != type)
                 return false;
             breakNow(b, CauseBlow);
             cell(c, r) = -1;
             cellChanged(c, r);
             return true;
         },
         [this](int c, int r) {
             int b = cell(c, r);
             return b >= 0 && mBricks[b].present;
         });
}

void BoardRules::joinAt(int column, int row)
{
    int b = brickAt(column, row);
    if (b < 0 || mBricks[b].breakDelay > 0)
        return;
    BoardEvent joined{EventJoined};
    joined.column = column;
    joined.row = row;
    joined.type = mBricks[b].type;
    joined.chain = ++mChain;
    const size_t at = mEvents.size();
    mEvents.push_back(joined);
    markJoin(column, row, joined.type);
    forgetMarks();
    mEvents[at].count = mJoinCount;
}

void BoardRules::markJoin(int column, int row, int type)
{
    mJoinCount = 0;
    walk(column, row,
         [this, type](int c, int r) {
             raiseDeepestRow(r);
             int b = cell(c, r);
             if (b < 0 || mBricks[b].type != type)
                 return false;
             scheduleBreak(b);
             visit(b);
             ++mJoinCount;
             return true;
         },
         [this](int c, int r) {
             int b = cell(c, r);
             return b >= 0 && !isVisited(b);
         });
}

void BoardRules::shakeGroup(int column, int row, bool on)
{
    int start = brickAt(column, row);
    if (start < 0)
        return;
    const int type = mBricks[start].type;
    walk(column, row,
         [this, type, on](int c, int r) {
             raiseDeepestRow(r);
             int b = cell(c, r);
             if (b < 0 || mBricks[b].type != type)
                 return false;
             setMotion(b, on);
             visit(b);
             return true;
         },
         [this](int c, int r) {
             int b = cell(c, r);
             return b >= 0 && !isVisited(b);
         });
    forgetMarks();
}

int BoardRules::groupSize(int column, int row)
{
    int start = brickAt(column, row);
    if (start < 0)
        return 0;
    const int type = mBricks[start].type;
    if (BrickKinds::isPickUp(type))
        return 1;
    // Within one pass a group's size is the same from any of its bricks;
    // once the walks reach the bottom row they raise nothing more.
    const bool memo = memoUsable();
    if (memo)
    {
        int id = memoOf(mSizeLabel, start);
        if (id >= 0)
            return mSizeAnswers[id];
    }
    mWalked.clear();
    int count = 0;
    // Bricks on the bottom row are neither counted nor walked through.
    walk(column, row,
         [this, type, memo, &count](int c, int r) {
             raiseDeepestRow(r);
             if (r == mRows - 1)
                 return false;
             int b = cell(c, r);
             visit(b);
             if (mBricks[b].type != type)
                 return false;
             ++count;
             if (memo)
                 mWalked.push_back(b);
             return true;
         },
         [this](int c, int r) {
             int b = cell(c, r);
             return b >= 0 && !isVisited(b);
         });
    forgetMarks();
    if (memo && count > 0)
    {
        labelVisited(mSizeLabel, static_cast<int>(mSizeAnswers.size()));
        mSizeAnswers.push_back(count);
    }
    return count;
}

bool BoardRules::canFall(int column, int row)
{
    int b = brickAt(column, row);
    if (b < 0)
        return true;
    return canFallFrom(column, row, b);
}

inline bool BoardRules::canFallFrom(int column, int row, int b)
{
    if (row == mRows - 1)
        return false;
    // A group's answer is the same from any of its bricks until the motion
    // under it changes.
    const bool memo = memoUsable();
    if (memo)
    {
        int id = memoOf(mFallLabel, b);
        if (id >= 0 && mFallAnswers[id] >= 0)
            return mFallAnswers[id] != 0;
        if (standsAlone(column, row))
            return aloneCanFall(column, row);
    }
    return canFallByWalk(column, row, b, memo);
}

bool BoardRules::canFallByWalk(int column, int row, int b, bool memo)
{
    mWalked.clear();
    mCollect = memo;
    const int type = mBricks[b].type;
    bool free = memo && type != BrickAir ? !groupIsHeld(column, row, type) : groupCanFall(column, row, type);
    mCollect = false;
    forgetMarks();
    if (memo)
    {
        labelVisited(mFallLabel, static_cast<int>(mFallAnswers.size()));
        mFallAnswers.push_back(free ? 1 : 0);
    }
    return free;
}

// The walk below finds a group held as soon as it enters one brick that is
// held by what lies under it: one on the bottom row or over a brick there,
// or one on a still brick of another type. It stops there, and nothing
// else makes a group held, so its answer is whether such a brick exists in
// the group, reached in any order. Once the walks reach the bottom row that
// is all this asks, with a plain fill (air capsules, which the walk never
// enters sideways or upwards, are left to it).
bool BoardRules::groupIsHeld(int column, int row, int type)
{
    mFill.clear();
    if (joinFill(column, row, type))
        return true;
    while (!mFill.empty())
    {
        const WalkStep at = mFill.back();
        mFill.pop_back();
        const int c = at.column, r = at.row;
        if ((c > 0 && joinFill(c - 1, r, type)) || (c + 1 < mColumns && joinFill(c + 1, r, type)) ||
            (r > 0 && joinFill(c, r - 1, type)))
            return true;
        // Under it: held there is found when it is entered.
        const int below = cellAt(c, r + 1);
        if (below >= 0 && !isVisited(below) && mBricks[below].type == type && joinFill(c, r + 1, type))
            return true;
    }
    return false;
}

// Takes a brick of the group into the fill; true when it is held from below.
inline bool BoardRules::joinFill(int column, int row, int type)
{
    const int b = cellAt(column, row);
    if (b < 0 || isVisited(b) || mBricks[b].type != type)
        return false;
    visit(b);
    if (mCollect)
        mWalked.push_back(b);
    mFill.push_back({column, row, 0});
    const int below = cellAt(column, row + 1);
    if (below < 0)
        return false;
    return row + 1 == mRows - 1 || (mBricks[below].type != type && !movingInPass(below, row + 1));
}

// Most bricks of a mixed board are a group of one; their walk's answer
// needs only the brick under them. (Air capsules are left to the walk,
// which never enters them sideways or upwards but does downwards.)
inline bool BoardRules::standsAlone(int column, int row) const
{
    const int type = mBricks[cellAt(column, row)].type;
    if (type == BrickAir)
        return false;
    auto sameType = [this, type](int c, int r) {
        if (!inside(c, r))
            return false;
        const int b = cellAt(c, r);
        return b >= 0 && mBricks[b].type == type;
    };
    return !sameType(column - 1, row) && !sameType(column + 1, row) && !sameType(column, row - 1) &&
           !sameType(column, row + 1);
}

// What groupCanFall answers for a brick that stands alone over the bottom
// row: held by a still brick under it (whatever its type, the bottom row's
// too), free over a hole or a moving brick off the bottom row.
inline bool BoardRules::aloneCanFall(int column, int row) const
{
    const int below = cellAt(column, row + 1);
    if (below < 0)
        return true;
    return movingInPass(below, row + 1) && row + 1 < mRows - 1;
}

bool BoardRules::groupCanFall(int column, int row, int type)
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
        int b = cell(c, r);
        if (mBricks[b].type != type)
        {
            answer = true; // another type neither holds nor belongs to the group
            return false;
        }
        visit(b);
        if (mCollect)
            mWalked.push_back(b);
        int below = r + 1 < mRows ? cell(c, r + 1) : -1;
        if (below >= 0 && mBricks[below].type != type && !movingInPass(below, r + 1))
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
            int b = cell(c, r);
            if (b < 0 || isVisited(b) || mBricks[b].type == BrickAir)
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
        int b = neighbour(here, Down, c, r) ? cell(c, r) : -1;
        if (b < 0 || isVisited(b))
            answer = true;
        else if (enter(c, r))
            continue;
        mWalkStack.pop_back();
        returned = true;
    }
    return answer;
}

// ---------------------------------------------------------------- blows

int BoardRules::dispatchBlow(int column, int row)
{
    int b = brickAt(column, row);
    // A brick broken since the last step (a pick-up just collected) is gone,
    // though its cell still names it.
    if (b < 0 || !mBricks[b].present)
        return -2;
    const int type = mBricks[b].type;
    if (type == BrickRock || type == BrickFixed)
        hit(b);
    else if (BrickKinds::isPickUp(type))
        breakNow(b, CausePickUp); // collected: the player takes the effect
    else
        breakAt(column, row);
    return type;
}

int BoardRules::digDown(float x, float y)
{
    int column = truncated(x + 4.5f);
    int row = truncated(1.5f - y);
    if (row == mRows)
    {
        mEndLocked = false;
        mEvents.push_back(BoardEvent{EventEndUnlocked});
        return -1;
    }
    return dispatchBlow(column, row);
}

int BoardRules::digLeft(float x, float y) { return dispatchBlow(truncated(x + 4.5f) - 1, rowOrAbove(0.5f - y)); }

int BoardRules::digRight(float x, float y) { return dispatchBlow(truncated(x + 4.5f) + 1, rowOrAbove(0.5f - y)); }

int BoardRules::digUp(float x, float y) { return dispatchBlow(truncated(x + 4.5f), truncated(-y - 0.5f)); }

int BoardRules::findCollision(const Box& box) const
{
    return findCollision(box, [](int) { return true; });
}

void BoardRules::clearColumnAbove(float x, float y)
{
    int row = rowOrAbove(0.5f - y);
    int column = columnOf(x);
    if (row < 0 || !inside(column, row))
        return;
    for (int r = row; r >= 0; --r)
    {
        int b = cell(column, r);
        if (b >= 0 && mBricks[b].type != BrickFixed)
            breakNow(b, CauseCleared);
    }
}
