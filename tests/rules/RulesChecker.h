#ifndef DELVORA_TESTS_RULES_CHECKER_H
#define DELVORA_TESTS_RULES_CHECKER_H

// What must hold after every call into the board's and the player's rules:
// the bricks stay in their columns and rows, no two resting bricks share a
// cell, every brick that leaves the board was broken (by a blow, a join of
// four or more, a pick-up, a cleared column), a broken brick never comes
// back, and a living player is never inside a resting brick. Shared by the
// rules fuzzer and the soak run.
#include "rules/BoardRules.h"
#include "rules/BrickKinds.h"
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

    /// The part of a living player that walls and floors keep clear (x +- 0.4,
    /// from the feet to 0.1 over the centre) and its head (x +- 0.01, up to 0.3
    /// over the centre) must not reach into a resting brick's cell by more than
    /// a hair, not even for one frame. Capsules and hearts are collected on
    /// touch, so they are no walls.
    static RulesBreach checkPlayer(const BoardRules& board, const PlayerState& p)
    {
        if (!p.alive)
            return {};
        const Box body{p.x - 0.4f + kHair, p.y - 0.5f + kHair, -1.0f, p.x + 0.4f - kHair, p.y + 0.1f - kHair, 1.0f};
        const Box head{p.x - 0.01f, p.y, -1.0f, p.x + 0.01f, p.y + 0.3f - kHair, 1.0f};
        for (int i = 0; i < board.brickCount(); ++i)
        {
            const BrickState& b = board.brick(i);
            if (!b.present || b.motion != MotionStill || b.y != std::trunc(b.y) || BrickKinds::isPickUp(b.type))
                continue;
            const Box cell = board.boxOf(i);
            if (cell.intersects(body) || cell.intersects(head))
                return {"the player is inside a resting brick", i};
        }
        return {};
    }

private:
    // The probes leave the player 0.0001 from a wall or a floor and may touch a
    // step's edge by rounding; anything deeper is inside.
    static constexpr float kHair = 0.002f;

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
