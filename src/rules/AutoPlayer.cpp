#include "rules/AutoPlayer.h"

#include "rules/BoardRules.h"
#include "rules/BrickKinds.h"
#include "rules/PlayerRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr int kBlowEveryMs = 180; // a quick but human rhythm on the space key
constexpr float kLowAir = 0.35f;  // of a full bottle: time to look for a capsule
constexpr int kAirReach = 6;      // cells away a capsule is worth the walk
constexpr int kHeartReach = 2;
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
    if (dangerAbove(board, at.column, own))
        return stepAside(board, at);
    if (player.inAir)
        return holdHop(player);
    mHopDirection = AutoKeys::None;
    if (player.air < kLowAir && !givenUp())
    {
        keys = goFor(board, at, BrickAir, kAirReach);
        if (keys.direction != AutoKeys::None || keys.dig)
            return keys;
    }
    keys = givenUp() ? AutoKeys{} : goFor(board, at, BrickHeart, kHeartReach);
    if (keys.direction != AutoKeys::None || keys.dig)
        return keys;

    int below = typeAt(board, at.column, at.row);
    if (below == BrickFixed && at.row < board.getRows())
    {
        // Unbreakable: walk to the nearest column whose floor gives way.
        if (mWanderColumn < 0 || mWanderColumn == at.column)
            for (int d = 1; d < board.getColumns() && mWanderColumn < 0; ++d)
                for (int c : {at.column + mWanderSide * d, at.column - mWanderSide * d})
                    if (mWanderColumn < 0 && c >= 0 && c < board.getColumns() && typeAt(board, c, at.row) != BrickFixed)
                        mWanderColumn = c;
        if (mWanderColumn >= 0 && mWanderColumn != at.column)
            return walkToward(board, at, mWanderColumn);
    }
    mWanderColumn = -1;
    if (walkable(board, at.column, at.row) && at.row < board.getRows())
    {
        // On the edge of the brick beside, over a hole: step off into it.
        keys.direction = player.x < at.column - 4.0f ? AutoKeys::Right : AutoKeys::Left;
        return keys;
    }
    keys.direction = player.facing == FacingDown ? AutoKeys::None : AutoKeys::Down;
    return player.facing == FacingDown ? digIfReady(keys) : keys;
}

/// Out from under a falling brick: to the side with room, else dig sideways.
AutoKeys AutoPlayer::stepAside(const BoardRules& board, Cell at)
{
    int own = at.row - 1;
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

/// Toward the nearest brick of that type within reach; its last step is a blow.
AutoKeys AutoPlayer::goFor(const BoardRules& board, Cell at, int type, int reach)
{
    int own = at.row - 1;
    int best = -1, bestDistance = reach + 1;
    Cell target{0, 0};
    for (int r = own - 1; r <= own + reach; ++r)
        for (int c = 0; c < board.getColumns(); ++c)
            if (typeAt(board, c, r) == type && r >= 0 && r < board.getRows())
            {
                int distance = std::abs(c - at.column) + std::abs(r - own);
                if (distance < bestDistance)
                {
                    bestDistance = distance;
                    best = c;
                    target = {c, r};
                }
            }
    AutoKeys keys;
    if (best < 0)
        return keys;
    if (target.column != at.column)
        return walkToward(board, at, target.column);
    // In our column: below, dig down to it.
    if (target.row > own)
    {
        keys.direction = AutoKeys::Down;
        return digIfReady(keys);
    }
    return keys;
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
