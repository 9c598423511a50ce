#ifndef DELVORA_RULES_DIG_PLAN_H
#define DELVORA_RULES_DIG_PLAN_H

#include <vector>

class BoardRules;

/// The digger's map of one board as it stands: the cheapest way from where
/// it stands to the bottom, to a capsule or to a heart, over the places it can
/// stand on, with walks, climbs, falls and blows priced in seconds of air. A
/// rock's blows count the air they cost, so the plan goes round rocks that a
/// few coloured bricks and a short walk avoid; fixed blocks are walls.
class DigPlan
{
public:
    /// What the first step of the plan asks of the digger.
    enum Move
    {
        MoveNone,    // no way found
        MoveDigDown, // a blow on the brick stood on (the end brick included)
        MoveLeft,    // a walk, a climb or a blow into the wall to the left
        MoveRight
    };

    struct Step
    {
        Move move = MoveNone;
        bool digSide = false; // the wall beside is to be broken, not climbed
        float cost = -1;      // seconds of air to the target; below 0 when out of reach
    };

    /// Maps the board from the player standing on the brick at (column, floorRow).
    DigPlan(const BoardRules& board, int column, int floorRow);

    /// Through the end brick, under the board.
    Step toBottom() const { return firstStep(mBottomVia); }
    /// To the nearest (by cost) capsule or heart.
    Step toPickUp(int type) const;

private:
    struct Edge
    {
        int from = -1;  // place index, -1 at the start
        Move move = MoveNone;
        bool digSide = false;
    };

    int placeOf(int column, int floorRow) const { return floorRow * mColumns + column; }
    int typeAt(int column, int row) const;
    bool solid(int column, int row) const;
    float breakCost(int column, int row) const;
    float danger(int column, int row) const;
    bool occupied(int column, int row) const;
    void labelGroups();
    bool releases(int column, int row, int column2, int body) const;
    /// The floor a fall from `row` in `column` ends on, and the cells it
    /// passes; `broken`: the first of them is being broken out of the way.
    int landing(int column, int row, bool broken, std::vector<int>& passed) const;
    void search(int startColumn, int startFloor);
    void relax(int from, int column, int floorRow, float cost, Move move, bool digSide);
    void pass(const std::vector<int>& cells, float cost, int from, Move move, bool digSide);
    Step firstStep(const Edge& last) const;

    const BoardRules& mBoard;
    int mColumns, mRows;
    std::vector<float> mCost; // per place (standing on column, floor row 0..rows)
    std::vector<Edge> mVia;
    std::vector<float> mCellCost; // per cell reached in passing (capsules, hearts)
    std::vector<Edge> mCellVia;
    std::vector<float> mLowestMoving; // per column
    std::vector<int> mType;  // the board's cells as the plan began, row by row
    std::vector<int> mLabel; // each cell's group
    std::vector<bool> mGroupOnBottom;
    std::vector<std::vector<int>> mGroupCarriers;
    mutable std::vector<int> mCells;
    Edge mBottomVia;
    float mBottomCost = -1;
    int mStart;
};

#endif
