#ifndef DELVORA_TESTS_RULES_CHECKER_H
#define DELVORA_TESTS_RULES_CHECKER_H

// What must hold after every call into the board's and the player's rules:
// the bricks stay in their columns and rows, no two resting bricks share a
// cell, every brick that leaves the board was broken (by a blow, a join of
// four or more, a pick-up, a cleared column), a broken brick never comes
// back, and a living player is never inside a resting brick. Shared by the
// rules fuzzer and the soak run.
#include "rules/BoardRules.h"
#include "rules/PlayerRules.h"

#include <cmath>
#include <vector>

/// A broken rule: what, and the brick concerned (-1 for none).
struct RulesBreach
{
    const char* what = nullptr;
    int brick = -1;
    explicit operator bool() const { return what != nullptr; }
};

/// Follows one board from its making; `check` after every call into it.
class RulesChecker
{
public:
    explicit RulesChecker(const BoardRules& board)
        : mPresent(board.brickCount()), mScheduled(board.brickCount()), mBroken(board.brickCount()),
          mResting(board.brickCount())
    {
        for (int i = 0; i < board.brickCount(); ++i)
            mPresent[i] = board.brick(i).present;
    }

    /// `events` are those of the calls since the last check.
    RulesBreach check(const BoardRules& board, const BoardEvents& events)
    {
        RulesBreach breach = readEvents(events);
        if (!breach)
            breach = checkBricks(board);
        for (const BoardEvent& e : events)
            if (e.kind == EventBroke && e.brick >= 0 && e.brick < static_cast<int>(mBroken.size()))
                mBroken[e.brick] = 0;
        return breach;
    }

    static RulesBreach checkPlayer(const BoardRules& board, const PlayerState& p)
    {
        if (!p.alive)
            return {};
        for (int i = 0; i < board.brickCount(); ++i)
        {
            const BrickState& b = board.brick(i);
            if (!b.present || b.motion != MotionStill || b.y != std::trunc(b.y))
                continue;
            if (std::fabs(b.x - p.x) < 0.45f && std::fabs(b.y - p.y) < 0.45f)
                return {"the player is inside a resting brick", i};
        }
        return {};
    }

private:
    RulesBreach readEvents(const BoardEvents& events)
    {
        for (const BoardEvent& e : events)
        {
            if (e.kind == EventJoined && e.count < 4)
                return {"a group of fewer than four joined", e.brick};
            if (e.kind != EventBroke)
                continue;
            if (e.brick < 0 || e.brick >= static_cast<int>(mBroken.size()))
                return {"a brick the board does not have broke", e.brick};
            if (e.cause == CauseJoin && !mScheduled[e.brick])
                return {"a join broke a brick no join scheduled", e.brick};
            mBroken[e.brick] = 1;
        }
        return {};
    }

    RulesBreach checkBricks(const BoardRules& board)
    {
        const int columns = board.getColumns();
        mResting.assign(mResting.size(), 0);
        for (int i = 0; i < board.brickCount(); ++i)
        {
            const BrickState& b = board.brick(i);
            if (b.breakDelay > 0)
                mScheduled[i] = 1;
            if (mPresent[i] && !b.present && !mBroken[i])
                return {"a brick left the board without being broken", i};
            if (!mPresent[i] && b.present)
                return {"a broken brick came back", i};
            mPresent[i] = b.present;
            if (b.type == BrickEmpty)
                continue;
            if (b.x != static_cast<float>(i % columns - 4))
                return {"a brick left its column", i};
            if (!b.present)
                continue;
            // Between two rows a brick occupies the upper one.
            const float row = std::trunc(-b.y);
            if (row < 0.0f || row > board.getRows() - 1)
                return {"a brick is outside the board's rows", i};
            if (b.motion == MotionStill && b.y == std::trunc(b.y))
            {
                int cell = static_cast<int>(-b.y) * columns + i % columns;
                if (mResting[cell]++)
                    return {"two resting bricks share a cell", i};
            }
        }
        return {};
    }

    std::vector<char> mPresent;
    std::vector<char> mScheduled; // bricks a join of four or more has scheduled
    std::vector<char> mBroken;    // broken by the events being checked
    std::vector<int> mResting;    // resting bricks per cell
};

#endif
