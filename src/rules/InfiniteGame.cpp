/*
 * Runs an endless game one frame at a time: the board steps first, the pilot then picks keys from
 * the result, and the player moves last. Board events are drained before a possible change of
 * board, so they belong to the board just played. The player holds a plain pointer to the current
 * board, so a new board must be handed to it before the next frame.
 */
#include "rules/InfiniteGame.h"

#include "rules/BrickKinds.h"

#include <algorithm>
#include <utility>

namespace
{
const unsigned long kLongestStepMs = 100; // one step never exceeds this
}

BoardLayout InfiniteGame::randomBoard(int difficulty, const Draw& draw)
{
    BoardLayout layout;
    layout.rows = kRows;
    layout.columns = kColumns;
    layout.cells.reserve(kRows * kColumns);
    for (int i = 0; i < kRows * kColumns; ++i)
        layout.cells.push_back(BrickKinds::randomCell(difficulty, draw()));
    return layout;
}

InfiniteGame::InfiniteGame(int difficulty, unsigned seed) : mDifficulty(difficulty), mRandom(seed)
{
    makeBoard();
    mPlayer.setBoard(mBoard.get());
    mPlayer.setPosition(0, kDropHeight, 0);
}

void InfiniteGame::frame(unsigned long elapsedMs)
{
    frame(elapsedMs, [this](const BoardRules& board, const PlayerState& player, unsigned long a) {
        return mAutoPlayer.decide(board, player, a);
    });
}

void InfiniteGame::frame(unsigned long elapsedMs, const Pilot& pilot)
{
    mEvents.clear();
    mChangedBoard = false;
    mBoardLeft.reset();
    if (elapsedMs == 0)
        return;
    unsigned long a = std::min(elapsedMs, kLongestStepMs);
    // A respawn with no lives left sets the player's finished flag; it is picked up here a frame
    // later, and from then on the pilot is not asked for keys.
    if (!mFinished && mPlayer.state().finished)
        mFinished = true;
    mPlayTime += static_cast<int>(a);

    mBoard->step(a);
    if (!mFinished)
        applyKeys(pilot(*mBoard, mPlayer.state(), a));
    // Comes after the keys because a blow can change the player's own copy of the lock; the
    // board's answer replaces it before the player moves.
    mPlayer.setEndLocked(mBoard->isEndLocked());
    mPlayer.step(a);
    mPlayer.events().clear();

    mRespawnTimer = mPlayer.state().alive ? 0 : mRespawnTimer + static_cast<int>(a);
    if (mRespawnTimer > kRespawnMs)
    {
        // Cleared before the respawn, which then puts the player in the middle of that column.
        mBoard->clearColumnAbove(mPlayer.state().x, mPlayer.state().y);
        mPlayer.respawn();
        mPlayer.events().clear();
    }
    if (!mFinished && mPlayer.state().previousDepth != mPlayer.state().depth)
        mTotalDepth = mDepthOffset + mPlayer.state().depth;
    drain();
    if (mPlayer.state().depth >= mBoard->getRows() + 10) // ten rows under the bottom row
        nextBoard();
}

void InfiniteGame::applyKeys(const AutoKeys& keys)
{
    switch (keys.direction)
    {
    case AutoKeys::Left: mPlayer.moveLeft(1); break;
    case AutoKeys::Right: mPlayer.moveRight(1); break;
    case AutoKeys::Up: mPlayer.faceUp(); break;
    case AutoKeys::Down: mPlayer.faceDown(); break;
    case AutoKeys::None: break;
    }
    if (keys.dig)
        mPlayer.dig();
}

void InfiniteGame::nextBoard()
{
    ++mBoardCounter;
    const PlayerState& p = mPlayer.state();
    float x = p.x, y = p.y, z = p.z;
    float shift = kDropHeight - y;
    // With 10 rows the change comes at depth 20: the offset grows by 20 and depth restarts at 0
    // above the new board, so the total carries on from 20.
    mDepthOffset += p.depth;
    mBoardLeft = std::move(mBoard);
    makeBoard();
    mPlayer.setBoard(mBoard.get());
    mPlayer.setPosition(x, y + shift, z); // ten units above the new board, moving as it was
    mChangedBoard = true;
}

void InfiniteGame::setFullScans(bool on)
{
    mFullScans = on;
    mBoard->setFullScans(on);
}

void InfiniteGame::makeBoard()
{
    mBoard.reset(new BoardRules(randomBoard(mDifficulty, [this] { return static_cast<int>(mRandom() % 1000); })));
    mBoard->setFullScans(mFullScans);
    BoardEvents made;
    mBoard->takeEvents(made); // unknown kinds break as they are made, silently
}

void InfiniteGame::drain() { mBoard->takeEvents(mEvents); }
