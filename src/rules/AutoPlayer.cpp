#include "rules/AutoPlayer.h"

#include "rules/BoardRules.h"
#include "rules/BrickKinds.h"
#include "rules/DigPlan.h"
#include "rules/PlayerRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr int kBlowEveryMs = 180; // a quick but human rhythm on the space key
constexpr float kLowAir = 0.35f;  // of a full bottle: time to look for a capsule
constexpr float kFullAirS = 100;      // seconds a full bottle lasts
constexpr float kAirMarginS = 5;      // of air kept in hand on the way to a capsule
constexpr float kCapsuleDetourS = 3;  // a capsule this close is taken whenever the bottle has room
constexpr float kTopUpAir = 0.8f;     // of a full bottle: more would be wasted
constexpr float kHeartDetourS = 4;
constexpr float kOffCentre = 0.3f;    // units from a column's middle a blow down still hits that column
constexpr int kStuckMs = 1500;    // standing still this long while trying to go somewhere
constexpr int kNoProgressMs = 5000; // neither deeper nor air nor a life this long: an errand fails
constexpr int kGiveUpMs = 6000;     // how long errands are then left aside
}

void AutoPlayer::watchProgress(const PlayerState& player, unsigned long elapsedMs)
{
    bool progress = player.depth != mLastDepth || player.air > mLastAir + 0.001f || player.lives > mLastLives;
    mLastDepth = player.depth;
    mLastAir = player.air;
    mLastLives = player.lives;
    mGiveUpMs = std::max(0, mGiveUpMs - static_cast<int>(elapsedMs));
    mNoProgressMs = progress ? 0 : mNoProgressMs + static_cast<int>(elapsedMs);
    if (mNoProgressMs < kNoProgressMs)
        return;
    mNoProgressMs = 0;
    mGiveUpMs = kGiveUpMs;
    mWanderSide = -mWanderSide;
    mWanderColumn = -1;
}

bool AutoPlayer::stuck(const PlayerState& player, unsigned long elapsedMs)
{
    bool still = std::fabs(player.x - mLastX) < 0.05f && std::fabs(player.y - mLastY) < 0.05f;
    mLastX = player.x;
    mLastY = player.y;
    mStillMs = still ? mStillMs + static_cast<int>(elapsedMs) : 0;
    if (mStillMs < kStuckMs)
        return false;
    mStillMs = 0;
    return true;
}

AutoPlayer::Cell AutoPlayer::standingCell(const BoardRules& board, const PlayerState& player)
{
    // The column a blow down reaches; standing on the brick of row r the
    // player's y is 1.0001 above its centre -r.
    int column = static_cast<int>(std::floor(player.x + 4.5f));
    if (column < 0)
        column = 0;
    if (column >= board.getColumns())
        column = board.getColumns() - 1;
    return {column, static_cast<int>(std::floor(1.0001f - player.y + 0.5f))};
}

int AutoPlayer::typeAt(const BoardRules& board, int column, int row)
{
    if (column < 0 || column >= board.getColumns() || row < 0)
        return BrickEmpty;
    if (row >= board.getRows())
        return BrickFixed; // the end brick and below: nothing to stand in
    int index = board.brickAt(column, row);
    return index < 0 ? BrickEmpty : board.brick(index).type;
}

/// A brick over the player's cell that shakes or falls: it comes down here.
bool AutoPlayer::dangerAbove(const BoardRules& board, int column, int row)
{
    for (int i = 0; i < board.brickCount(); ++i)
    {
        const BrickState& b = board.brick(i);
        if (!b.present || !b.isMoving())
            continue;
        int c = static_cast<int>(std::floor(b.x + 4.5f));
        if (c == column && -b.y < row + 0.5f)
            return true;
    }
    return false;
}

/// A cell the player can stand in: empty or a pick-up.
bool AutoPlayer::walkable(const BoardRules& board, int column, int row)
{
    if (column < 0 || column >= board.getColumns())
        return false;
    int type = typeAt(board, column, row);
    return type == BrickEmpty || BrickKinds::isPickUp(type);
}

AutoKeys AutoPlayer::decide(const BoardRules& board, const PlayerState& player, unsigned long elapsedMs)
{
    AutoKeys keys = choose(board, player, elapsedMs);
    if (!player.inAir)
        mGroundDirection = keys.direction;
    return keys;
}

AutoKeys AutoPlayer::choose(const BoardRules& board, const PlayerState& player, unsigned long elapsedMs)
{
    mDigCooldown -= static_cast<int>(elapsedMs);
    AutoKeys keys;
    if (!player.alive || player.finished || player.endSequence)
    {
        mHopDirection = AutoKeys::None;
        return keys;
    }
    watchProgress(player, elapsedMs);
    Cell at = standingCell(board, player);
    int own = at.row - 1; // the cell the player's body is in
    if (stuck(player, elapsedMs))
    {
        mWanderSide = -mWanderSide;
        mWanderColumn = -1;
    }
    // The player's box reaches 0.4 to each side, into a second column when off centre.
    int leftColumn = BoardRules::columnOf(player.x - 0.4f), rightColumn = BoardRules::columnOf(player.x + 0.4f);
    if (dangerAbove(board, leftColumn, own) || dangerAbove(board, rightColumn, own))
        return stepAside(board, at, player);
    if (player.inAir)
        return holdHop(player);
    mHopDirection = AutoKeys::None;
    if (walkable(board, at.column, at.row) && at.row < board.getRows())
    {
        // On the edge of the brick beside, over a hole: that brick is the
        // floor the plan starts from; with none there, step off into the hole.
        int side = player.x < at.column - 4.0f ? -1 : 1;
        if (walkable(board, at.column + side, at.row))
        {
            keys.direction = side < 0 ? AutoKeys::Right : AutoKeys::Left;
            return keys;
        }
        at.column += side;
    }
    const Plan& plan = planFrom(board, at);
    if (!givenUp())
    {
        float airLeftS = player.air * kFullAirS;
        bool wanted = player.air < kLowAir ? plan.air.cost < airLeftS - kAirMarginS : plan.air.cost < kCapsuleDetourS;
        if (plan.air.move != DigPlan::MoveNone && wanted && player.air < kTopUpAir)
            return follow(plan.air, board, at, player);
        if (plan.heart.move != DigPlan::MoveNone && plan.heart.cost < kHeartDetourS)
            return follow(plan.heart, board, at, player);
    }
    if (plan.down.move != DigPlan::MoveNone)
        return follow(plan.down, board, at, player);
    return wander(board, at, player);
}

/// The plan from where the player stands, made again only when the board or
/// the place differs from the last frame's: most frames of a game change neither.
const AutoPlayer::Plan& AutoPlayer::planFrom(const BoardRules& board, Cell at)
{
    std::vector<int>& key = mPlanKeyScratch;
    key.assign({at.column, at.row});
    for (int r = 0; r < board.getRows(); ++r)
        for (int c = 0; c < board.getColumns(); ++c)
        {
            int index = board.brickAt(c, r);
            key.push_back(index < 0 ? -1 : board.brick(index).type * 16 + board.brick(index).hitPoints);
        }
    for (int i = 0; i < board.brickCount(); ++i)
        if (board.brick(i).present && board.brick(i).isMoving())
            key.push_back(static_cast<int>(board.brick(i).y * 4) * 16 + BoardRules::columnOf(board.brick(i).x));
    if (key == mPlanKey)
        return mPlan;
    mPlanKey.swap(key);
    DigPlan plan(board, at.column, at.row);
    mPlan = {plan.toBottom(), plan.toPickUp(BrickAir), plan.toPickUp(BrickHeart)};
    return mPlan;
}

/// Takes the plan's first step: a blow down, or a walk, a climb or a blow to the side.
AutoKeys AutoPlayer::follow(const DigPlan::Step& step, const BoardRules& board, Cell at, const PlayerState& player)
{
    AutoKeys keys;
    switch (step.move)
    {
    case DigPlan::MoveDigDown:
        if (std::fabs(player.x - static_cast<float>(at.column - 4)) > kOffCentre)
        {
            // A blow down reaches the column under the player's middle.
            keys.direction = player.x < at.column - 4.0f ? AutoKeys::Right : AutoKeys::Left;
            return keys;
        }
        keys.direction = player.facing == FacingDown ? AutoKeys::None : AutoKeys::Down;
        return player.facing == FacingDown ? digIfReady(keys) : keys;
    case DigPlan::MoveLeft:
    case DigPlan::MoveRight:
    {
        int column = at.column + (step.move == DigPlan::MoveLeft ? -1 : 1);
        if (!step.digSide)
            return walkToward(board, at, column);
        keys.direction = step.move == DigPlan::MoveLeft ? AutoKeys::Left : AutoKeys::Right;
        return digIfReady(keys);
    }
    case DigPlan::MoveNone: break;
    }
    return keys;
}

/// No way down is known (fixed blocks all round): the old walk round and dig.
AutoKeys AutoPlayer::wander(const BoardRules& board, Cell at, const PlayerState& player)
{
    AutoKeys keys;
    int below = typeAt(board, at.column, at.row);
    if (below == BrickFixed && at.row < board.getRows())
    {
        if (mWanderColumn < 0 || mWanderColumn == at.column)
            for (int d = 1; d < board.getColumns() && mWanderColumn < 0; ++d)
                for (int c : {at.column + mWanderSide * d, at.column - mWanderSide * d})
                    if (mWanderColumn < 0 && c >= 0 && c < board.getColumns() && typeAt(board, c, at.row) != BrickFixed)
                        mWanderColumn = c;
        if (mWanderColumn >= 0 && mWanderColumn != at.column)
            return walkToward(board, at, mWanderColumn);
    }
    mWanderColumn = -1;
    keys.direction = player.facing == FacingDown ? AutoKeys::None : AutoKeys::Down;
    return player.facing == FacingDown ? digIfReady(keys) : keys;
}

/// Out from under a falling brick: to the side with room, else dig sideways.
AutoKeys AutoPlayer::stepAside(const BoardRules& board, Cell at, const PlayerState& player)
{
    int own = at.row - 1;
    float centre = static_cast<float>(at.column - 4);
    if (!dangerAbove(board, at.column, own) && std::fabs(player.x - centre) > 0.05f)
    {
        // Only the column beside is in danger: into the middle of our own.
        AutoKeys keys;
        keys.direction = player.x < centre ? AutoKeys::Right : AutoKeys::Left;
        return keys;
    }
    for (int side : {-1, 1})
    {
        int c = at.column + side;
        if (walkable(board, c, own) && !dangerAbove(board, c, own))
            return walkToward(board, at, c);
    }
    for (int side : {-1, 1})
    {
        int c = at.column + side;
        // A one-brick step to climb onto is a way out too.
        if (c >= 0 && c < board.getColumns() && walkable(board, c, own - 1) && !dangerAbove(board, c, own - 1))
            return walkToward(board, at, c);
    }
    return walkToward(board, at, at.column > 0 ? at.column - 1 : at.column + 1);
}

/// A step toward a column: walking pushes up one-brick steps; a wall two
/// high is dug through.
AutoKeys AutoPlayer::walkToward(const BoardRules& board, Cell at, int column)
{
    AutoKeys keys;
    if (column == at.column)
        return keys;
    int side = column < at.column ? -1 : 1;
    keys.direction = side < 0 ? AutoKeys::Left : AutoKeys::Right;
    int own = at.row - 1;
    int c = at.column + side;
    // A climb that does not come (no room over the step) is dug through instead.
    bool climbFails = !walkable(board, c, own - 1) || mStillMs > kStuckMs / 2 || givenUp();
    if (!walkable(board, c, own) && climbFails)
    {
        int wall = typeAt(board, c, own);
        if (wall != BrickFixed)
            return digIfReady(keys);
    }
    return keys;
}

/// A hop lands on the step only if the push goes on over its top: the
/// direction pushed on the ground is held until the player is down again.
AutoKeys AutoPlayer::holdHop(const PlayerState& player)
{
    AutoKeys keys;
    bool pushed = mGroundDirection == AutoKeys::Left || mGroundDirection == AutoKeys::Right;
    if (mHopDirection == AutoKeys::None && pushed && player.velocityY > 0)
        mHopDirection = mGroundDirection;
    keys.direction = mHopDirection;
    return keys;
}

AutoKeys AutoPlayer::digIfReady(AutoKeys keys)
{
    if (mDigCooldown > 0)
        return keys;
    keys.dig = true;
    mDigCooldown = kBlowEveryMs;
    return keys;
}
