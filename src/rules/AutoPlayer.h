#ifndef DELVORA_RULES_AUTO_PLAYER_H
#define DELVORA_RULES_AUTO_PLAYER_H

#include "rules/DigPlan.h"

#include <vector>

class BoardRules;
struct PlayerState;

/// What the digger asks for in one frame, as a player's keys would.
struct AutoKeys
{
    enum Direction
    {
        None,
        Left,
        Right,
        Up,
        Down
    };
    Direction direction = None; // held this frame
    bool dig = false;           // Space goes down this frame
};

/// A digger that plays by itself, as a careful player would: it digs down,
/// steps aside from bricks that shake or fall over its head, goes for an air
/// capsule when the air runs low and for a heart beside it, and walks round
/// what it cannot break. It sees only the board and the player.
class AutoPlayer
{
public:
    AutoKeys decide(const BoardRules& board, const PlayerState& player, unsigned long elapsedMs);

private:
    struct Cell
    {
        int column;
        int row;
    };

    AutoKeys choose(const BoardRules& board, const PlayerState& player, unsigned long elapsedMs);
    AutoKeys holdHop(const PlayerState& player);
    static Cell standingCell(const BoardRules& board, const PlayerState& player);
    static int typeAt(const BoardRules& board, int column, int row);
    static bool dangerAbove(const BoardRules& board, int column, int row);
    static bool walkable(const BoardRules& board, int column, int row);
    AutoKeys stepAside(const BoardRules& board, Cell at, const PlayerState& player);
    struct Plan
    {
        DigPlan::Step down, air, heart;
    };
    const Plan& planFrom(const BoardRules& board, Cell at);
    AutoKeys follow(const DigPlan::Step& step, const BoardRules& board, Cell at, const PlayerState& player);
    AutoKeys wander(const BoardRules& board, Cell at, const PlayerState& player);
    AutoKeys walkToward(const BoardRules& board, Cell at, int column);
    AutoKeys digIfReady(AutoKeys keys);

    /// Whether the player has stood still too long: then it tries the other way round.
    bool stuck(const PlayerState& player, unsigned long elapsedMs);
    /// Counts the time since the player last got deeper, gained air or a
    /// life; after too long it gives up its errands for a while and digs.
    void watchProgress(const PlayerState& player, unsigned long elapsedMs);
    bool givenUp() const { return mGiveUpMs > 0; }

    int mDigCooldown = 0;   // ms until the next blow
    int mWanderColumn = -1; // where to go round an unbreakable floor
    int mWanderSide = -1;   // which way to look first for it
    float mLastX = 0, mLastY = 0;
    int mStillMs = 0;
    int mLastDepth = 0, mLastLives = 0;
    float mLastAir = 0;
    int mNoProgressMs = 0;
    int mGiveUpMs = 0; // ms left of digging straight on instead of errands
    AutoKeys::Direction mGroundDirection = AutoKeys::None; // asked for on the last frame on the ground
    AutoKeys::Direction mHopDirection = AutoKeys::None;   // held through a hop
    Plan mPlan;
    std::vector<int> mPlanKey, mPlanKeyScratch; // the place and the board the plan was made for
};

#endif
