#include "rules/DigPlan.h"

#include "rules/BoardRules.h"
#include "rules/BrickKinds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <utility>

namespace
{
// Prices in seconds of air, from the player's and the bricks' speeds.
constexpr float kBlowS = 0.18f;     // the digger's rhythm on the space key
constexpr float kRockBlowAirS = 5;  // each blow on a rock costs 5 % of a 100 s bottle
constexpr float kWalkS = 0.25f;     // a cell at 4 cells a second
constexpr float kClimbS = 0.8f;     // half a second of pushing, then the hop
constexpr float kFallRowS = 0.25f;  // a row at 4 cells a second
constexpr float kUnderFallingS = 8; // standing where a shaking or falling brick comes down
constexpr float kReleaseS = 6;      // a blow that lets a group down onto where the digger goes
}

DigPlan::DigPlan(const BoardRules& board, int column, int floorRow)
    : mBoard(board), mColumns(board.getColumns()), mRows(board.getRows()), mStart(-1)
{
    int places = (mRows + 1) * mColumns;
    mCost.assign(places, -1);
    mVia.assign(places, Edge{});
    mCellCost.assign(mRows * mColumns, -1);
    mCellVia.assign(mRows * mColumns, Edge{});
    if (column < 0 || column >= mColumns || floorRow < 0 || floorRow > mRows)
        return;
    // The deepest shaking or falling brick of each column, in rows (-1: none).
    mLowestMoving.assign(mColumns, -1);
    for (int i = 0; i < board.brickCount(); ++i)
    {
        const BrickState& b = board.brick(i);
        int c = BoardRules::columnOf(b.x);
        if (b.present && b.isMoving() && c >= 0 && c < mColumns)
            mLowestMoving[c] = std::max(mLowestMoving[c], -b.y);
    }
    mType.assign(mRows * mColumns, BrickEmpty);
    for (int r = 0; r < mRows; ++r)
        for (int c = 0; c < mColumns; ++c)
            if (int index = board.brickAt(c, r); index >= 0)
                mType[r * mColumns + c] = board.brick(index).type;
    labelGroups();
    search(column, floorRow);
}

int DigPlan::typeAt(int column, int row) const
{
    if (row < 0)
        return BrickEmpty;
    if (row >= mRows)
        return BrickFixed; // the end brick, which only a blow down opens
    return mType[row * mColumns + column];
}

bool DigPlan::solid(int column, int row) const
{
    if (column < 0 || column >= mColumns)
        return true;
    int type = typeAt(column, row);
    return type != BrickEmpty && !BrickKinds::isPickUp(type);
}

/// Infinity for what never breaks.
float DigPlan::breakCost(int column, int row) const
{
    int type = typeAt(column, row);
    if (type == BrickFixed)
        return -1;
    if (type != BrickRock)
        return kBlowS;
    int blows = mBoard.brick(mBoard.brickAt(column, row)).hitPoints;
    return blows * (kBlowS + kRockBlowAirS);
}

/// A brick that shakes or falls over a place makes it dear to stand on.
float DigPlan::danger(int column, int row) const
{
    return mLowestMoving[column] > -1 && mLowestMoving[column] < row + 0.5f ? kUnderFallingS : 0;
}

bool DigPlan::occupied(int column, int row) const
{
    return column >= 0 && column < mColumns && row >= 0 && row < mRows && typeAt(column, row) != BrickEmpty;
}

/// Labels the board's groups (bricks of one type joined side by side or one
/// over another) and notes for each whether it reaches the bottom row and
/// which cells under it, of another type, carry it.
void DigPlan::labelGroups()
{
    const int cells = mRows * mColumns;
    mLabel.assign(cells, -1);
    mGroupOnBottom.clear();
    mGroupCarriers.clear();
    std::vector<int> open;
    for (int start = 0; start < cells; ++start)
    {
        if (mType[start] == BrickEmpty || mLabel[start] >= 0)
            continue;
        const int label = static_cast<int>(mGroupOnBottom.size());
        const int type = mType[start];
        mGroupOnBottom.push_back(false);
        mGroupCarriers.emplace_back();
        mLabel[start] = label;
        open.assign(1, start);
        while (!open.empty())
        {
            int cell = open.back();
            open.pop_back();
            int c = cell % mColumns, r = cell / mColumns;
            if (r == mRows - 1)
                mGroupOnBottom[label] = true;
            else if (int below = cell + mColumns; mType[below] != BrickEmpty && mType[below] != type)
                mGroupCarriers[label].push_back(below);
            const int next[4][2] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
            for (const auto& n : next)
                if (occupied(n[0], n[1]))
                {
                    int other = n[1] * mColumns + n[0];
                    if (mLabel[other] < 0 && mType[other] == type)
                    {
                        mLabel[other] = label;
                        open.push_back(other);
                    }
                }
        }
    }
}

/// Whether breaking (column, row) lets a group come down in `column2` over a
/// player whose body will be in row `body`: the bricks the blow takes (a whole
/// colour group) are gone, and the first brick over the body then falls
/// unless its group reaches the bottom row or rests on a brick still there.
bool DigPlan::releases(int column, int row, int column2, int body) const
{
    const int brokenCell = row * mColumns + column;
    const int brokenGroup = BrickKinds::isColour(mType[brokenCell]) ? mLabel[brokenCell] : -1;
    auto broken = [&](int cell) { return cell == brokenCell || (brokenGroup >= 0 && mLabel[cell] == brokenGroup); };
    int top = body - 1;
    while (top >= 0 && (!occupied(column2, top) || broken(top * mColumns + column2)))
        --top;
    if (top < 0)
        return false;
    const int group = mLabel[top * mColumns + column2];
    if (mGroupOnBottom[group])
        return false;
    for (int carrier : mGroupCarriers[group])
        if (!broken(carrier))
            return false;
    return true;
}

int DigPlan::landing(int column, int row, bool broken, std::vector<int>& passed) const
{
    passed.clear();
    int r = row;
    for (; r < mRows && ((broken && r == row) || !solid(column, r)); ++r)
        if (r >= 0)
            passed.push_back(r * mColumns + column);
    return r;
}

void DigPlan::relax(int from, int column, int floorRow, float cost, Move move, bool digSide)
{
    int place = placeOf(column, floorRow);
    if (mCost[place] >= 0 && mCost[place] <= cost)
        return;
    mCost[place] = cost;
    mVia[place] = {from, move, digSide};
}

void DigPlan::pass(const std::vector<int>& cells, float cost, int from, Move move, bool digSide)
{
    for (int cell : cells)
        if (mCellCost[cell] < 0 || mCellCost[cell] > cost)
        {
            mCellCost[cell] = cost;
            mCellVia[cell] = {from, move, digSide};
        }
}

void DigPlan::search(int startColumn, int startFloor)
{
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    mStart = placeOf(startColumn, startFloor);
    mCost[mStart] = 0;
    open.push({0.0f, mStart});
    std::vector<int> passed;
    while (!open.empty())
    {
        // Named copies, not a structured binding: the lambda below captures them.
        const float cost = open.top().first;
        const int place = open.top().second;
        open.pop();
        if (cost > mCost[place])
            continue;
        int c = place % mColumns, f = place / mColumns, body = f - 1;
        auto reach = [&](int column, int floorRow, float edge, Move move, bool digSide) {
            // What is passed on the way costs the danger of where the way ends.
            float dear = cost + edge + danger(column, floorRow - 1);
            pass(passed, dear, place, move, digSide);
            int before = placeOf(column, floorRow);
            float old = mCost[before];
            relax(place, column, floorRow, dear, move, digSide);
            if (mCost[before] != old)
                open.push({dear, before});
        };
        // Down: through the end brick is the way out; a fixed block is not.
        if (f == mRows)
        {
            float total = cost + kBlowS;
            if (mBottomCost < 0 || total < mBottomCost)
            {
                mBottomCost = total;
                mBottomVia = {place, MoveDigDown, false};
            }
        }
        else if (float blow = breakCost(c, f); blow >= 0)
        {
            int floor = landing(c, f, true, passed);
            float release = releases(c, f, c, floor - 1) ? kReleaseS : 0;
            reach(c, floor, blow + release + (floor - f) * kFallRowS, MoveDigDown, false);
        }
        for (int side : {-1, 1})
        {
            int n = c + side;
            if (n < 0 || n >= mColumns)
                continue;
            Move move = side < 0 ? MoveLeft : MoveRight;
            if (!solid(n, body))
            {
                int floor = landing(n, body, false, passed);
                reach(n, floor, kWalkS + (floor - body - 1) * kFallRowS, move, false);
                continue;
            }
            // A hop that meets a brick over the step lifts the digger onto that
            // brick instead, rows above where the plan goes: such a step is dug through.
            bool hopMeetsBrick = occupied(c, body - 2) || occupied(n, body - 2);
            if (!solid(n, body - 1) && !solid(c, body - 1) && !hopMeetsBrick)
            {
                passed.clear();
                if (body - 1 >= 0)
                    passed.push_back((body - 1) * mColumns + n);
                reach(n, body, kClimbS, move, false);
            }
            if (float blow = breakCost(n, body); blow >= 0 && body >= 0)
            {
                int floor = landing(n, body, true, passed);
                float release = releases(n, body, n, floor - 1) ? kReleaseS : 0;
                reach(n, floor, blow + release + kWalkS + (floor - body - 1) * kFallRowS, move, true);
            }
        }
    }
}

DigPlan::Step DigPlan::toPickUp(int type) const
{
    int best = -1;
    for (int cell = 0; cell < mRows * mColumns; ++cell)
        if (mCellCost[cell] >= 0 && typeAt(cell % mColumns, cell / mColumns) == type &&
            (best < 0 || mCellCost[cell] < mCellCost[best]))
            best = cell;
    if (best < 0)
        return {};
    Step step = firstStep(mCellVia[best]);
    step.cost = mCellCost[best];
    return step;
}

DigPlan::Step DigPlan::firstStep(const Edge& last) const
{
    if (last.from < 0 || mStart < 0)
        return {};
    Edge e = last;
    while (e.from != mStart)
        e = mVia[e.from];
    Step step{e.move, e.digSide, mBottomCost};
    return step;
}
