#ifndef DELVORA_TEST_RULES_BOARD_H
#define DELVORA_TEST_RULES_BOARD_H

#include "RulesLayout.h"
#include "rules/PlayerRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

/// One brick of a board's rules, read as the board's views read it.
class RulesBrick
{
public:
    RulesBrick(const BoardRules& rules, int index) : mRules(&rules), mIndex(index) {}
    const BrickState& state() const { return mRules->brick(mIndex); }
    int index() const { return mIndex; }
    BrickType getType() const { return state().type; }
    bool isPresent() const { return state().present; }
    bool isShaking() const { return state().motion == MotionShaking; }
    bool isFalling() const { return state().motion == MotionFalling; }
    bool isMoving() const { return state().isMoving(); }
    bool isBreakScheduled() const { return state().breakDelay > 0; }
    float getRow() const { return -state().y; }
    /// The height of its centre.
    float getY() const { return state().y; }
    int getHitPoints() const { return state().hitPoints; }

private:
    const BoardRules* mRules;
    int mIndex;
};

/// A point or a speed in world units, as the player's rules keep them.
struct Vec3
{
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vec3& o) const { return !(*this == o); }
};

inline std::ostream& operator<<(std::ostream& out, const Vec3& v)
{
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

/// The board's rules built from a layout, stepped as the game steps them,
/// and what they reported: the events since the last quiet() (what the views
/// would be playing) and every event since the board was built.
class RulesBoardTest : public ::testing::Test
{
protected:
    /// The board, after a first step of 0 ms (which fills the grid) and with its events forgotten.
    BoardRules& build(const Rows& rows)
    {
        mRules.reset(new BoardRules(layoutOf(rows)));
        mBricks.clear();
        for (int i = 0; i < mRules->brickCount(); ++i)
            mBricks.emplace_back(*mRules, i);
        mHistory.clear();
        mRules->step(0);
        quiet();
        return *mRules;
    }
    /// Steps the board for `ms` milliseconds in frames of `frameMs`.
    void run(int ms, int frameMs = 10)
    {
        for (int t = 0; t < ms; t += frameMs)
            mRules->step(static_cast<unsigned long>(frameMs));
    }
    /// The present brick occupying a cell as of the last step, or null.
    RulesBrick* at(int column, int row)
    {
        int index = mRules->brickAt(column, row);
        return index < 0 ? nullptr : &mBricks[static_cast<size_t>(index)];
    }
    RulesBrick& brick(int index) { return mBricks[static_cast<size_t>(index)]; }

    /// Forgets the events reported so far; the counts then start from 0.
    void quiet()
    {
        BoardEvents taken;
        mRules->takeEvents(taken);
        mHistory.insert(mHistory.end(), taken.begin(), taken.end());
    }
    int count(BoardEventKind kind) const { return countEvents(mRules->events(), kind); }
    /// What the views hear as a break: a coloured group or a rock's last blow.
    int breaks() const { return count(EventGroupBroken) + count(EventRockBroke); }
    /// Everything reported since the board was built, oldest first.
    BoardEvents history() const
    {
        BoardEvents all = mHistory;
        all.insert(all.end(), mRules->events().begin(), mRules->events().end());
        return all;
    }

    std::unique_ptr<BoardRules> mRules;
    std::vector<RulesBrick> mBricks;
    BoardEvents mHistory;
};

/// The player's rules, read and steered as the player's view is.
class RulesPlayer
{
public:
    explicit RulesPlayer(PlayerRules& rules) : mRules(&rules) {}

    void moveLeft(float speed) { mRules->moveLeft(speed); }
    void moveRight(float speed) { mRules->moveRight(speed); }
    void faceUp() { mRules->faceUp(); }
    void faceDown() { mRules->faceDown(); }
    int dig() { return mRules->dig(); }
    void respawn() { mRules->respawn(); }
    void startEndSequence() { mRules->startEndSequence(); }
    void setAir(float air) { mRules->setAir(air); }
    void addLife(int count) { mRules->addLife(count); }
    void setPosition(float x, float y, float z) { mRules->setPosition(x, y, z); }
    /// One frame of the player alone.
    void update(unsigned long ms) { mRules->step(ms); }
    void setVelocity(const Vec3& velocity)
    {
        mRules->state().velocityX = velocity.x;
        mRules->state().velocityY = velocity.y;
    }

    const PlayerState& state() const { return mRules->state(); }
    float getAir() const { return state().air; }
    int getLives() const { return state().lives; }
    bool isAlive() const { return state().alive; }
    bool isFinished() const { return state().finished; }
    int getDepth() const { return state().depth; }
    int getPreviousDepth() const { return state().previousDepth; }
    Vec3 getPosition() const { return Vec3{state().x, state().y, state().z}; }
    float getY() const { return state().y; }
    int getFacing() const { return state().facing; }
    Vec3 getVelocity() const { return Vec3{state().velocityX, state().velocityY, 0}; }
    float getSquash() const { return state().squash; }
    float getPushTimer() const { return state().pushTimer; }
    bool isInAir() const { return state().inAir; }
    int getAirTime() const { return state().airTime; }
    float getBoredom() const { return state().boredom; }

private:
    PlayerRules* mRules;
};

/// A board's rules and the player's on it, stepped as a game steps them:
/// the board first, then the input, then the player. The player's events
/// since the last quiet() stand for what its view would be playing.
class RulesPlayerTest : public RulesBoardTest
{
protected:
    BoardRules& makeBoard(const Rows& rows)
    {
        mPlayerRules.reset();
        mEndUnlocked = false;
        return build(rows);
    }
    /// A player on the current board, at a position.
    RulesPlayer& makePlayer(const Vec3& position)
    {
        mPlayerRules.reset(new PlayerRules());
        mPlayerRules->setBoard(mRules.get());
        mPlayerRules->setPosition(position.x, position.y, position.z);
        mPlayer.reset(new RulesPlayer(*mPlayerRules));
        return *mPlayer;
    }
    /// The end brick lets the player through, as though its view had been opened.
    void unlockEnd() { mEndUnlocked = true; }

    /// Where a player standing on the brick of cell (column, row) is.
    static Vec3 standingOn(int column, int row) { return Vec3{static_cast<float>(column - 4), 1.0001f - row, 0}; }
    static Vec3 cellCentre(int column, int row) { return Vec3{static_cast<float>(column - 4), static_cast<float>(-row), 0}; }

    /// Frames of `ms` each: the board's rules, the input, then the player.
    void run(int frames, unsigned long ms, const std::function<void(RulesPlayer&)>& input = {})
    {
        for (int i = 0; i < frames; ++i)
        {
            mRules->step(ms);
            if (input)
                input(*mPlayer);
            mPlayerRules->setEndLocked(mRules->isEndLocked() && !mEndUnlocked);
            mPlayerRules->step(ms);
        }
    }
    /// Runs until the condition holds, at most maxFrames; the frames it took, or -1.
    int runUntil(int maxFrames, unsigned long ms, const std::function<bool(RulesPlayer&)>& condition,
                 const std::function<void(RulesPlayer&)>& input = {})
    {
        for (int i = 1; i <= maxFrames; ++i)
        {
            run(1, ms, input);
            if (condition(*mPlayer))
                return i;
        }
        return -1;
    }

    /// Whether the player's rules reported that since the last quiet().
    bool reported(PlayerEventKind kind) const { return said(kind) > 0; }
    int said(PlayerEventKind kind) const
    {
        int n = 0;
        for (const PlayerEvent& e : mPlayerRules->events())
            n += e.kind == kind;
        return n;
    }
    /// What the views would hear as a capsule or a heart collected.
    int collected() const
    {
        int n = 0;
        for (const BoardEvent& e : mRules->events())
            n += e.kind == EventBroke && e.cause == CausePickUp;
        return n;
    }
    void quiet()
    {
        RulesBoardTest::quiet();
        if (mPlayerRules)
            mPlayerRules->events().clear();
    }

    std::unique_ptr<PlayerRules> mPlayerRules;
    std::unique_ptr<RulesPlayer> mPlayer;
    bool mEndUnlocked = false;
};

#endif
