/*
 * Feeds recorded input to game sessions in two independent ways. rehearse() runs a temporary
 * session to the end, to compare the result and note the arrival times that arrivalMs() and
 * leadMs() answer from; catchUp() advances the lasting session bit by bit and keeps the latest
 * blow for takeBlow().
 */
#include "replay/GhostRun.h"

#include <algorithm>
#include <utility>

// newGame() reads mBoards and mBoardCount, and mCommands is built on the members mReplay and
// mBindings, so these four must stay declared before mGame and mCommands.
GhostRun::GhostRun(const Replay& replay, const InputBindings& bindings, GameSession::BoardSource boards,
                   int boardCount)
    : mReplay(replay), mBindings(bindings), mBoards(std::move(boards)), mBoardCount(boardCount), mGame(newGame()),
      mCommands(mReplay, mBindings)
{
}

std::unique_ptr<GameSession> GhostRun::newGame() const
{
    return std::unique_ptr<GameSession>(new GameSession(mBoards, mBoardCount));
}

std::string GhostRun::rehearse()
{
    std::unique_ptr<GameSession> game = newGame();
    ReplayCommands commands(mReplay, mBindings);
    // One slot per board and a last one for the end floor: 5 boards give indexes 0 to 5.
    mArrivals.assign(static_cast<size_t>(mBoardCount) + 1, -1);
    mArrivals[0] = 0;
    ReplayCommands::Frame frame;
    while (!game->isEndingOver() && commands.next(frame))
    {
        // Taken before the frame, so only the frame that reaches the floor sets its time and later
        // ones don't overwrite it.
        bool onFloor = game->reachedEndFloor();
        game->frame(frame.elapsedMs, frame.command);
        if (game->changedBoard())
            mArrivals[static_cast<size_t>(game->boardCounter())] = game->playTimeMs();
        if (!onFloor && game->reachedEndFloor())
            mArrivals.back() = game->playTimeMs();
    }
    ReplayResult played;
    if (game->isOver())
        played.ending = game->isWon() ? "floor" : "over";
    else
        played.ending = commands.wasQuit() ? "quit" : "shutdown";
    played.time = game->shownSeconds();
    played.depth = game->totalDepth();
    played.lives = game->player().lives;
    played.board = game->boardCounter();
    return mReplay.result.firstDifference(played);
}

void GhostRun::catchUp(int playTimeMs)
{
    while (!mGame->isEndingOver())
    {
        // A frame that is not yet due stays in mPending for the next call, so no input is lost.
        if (!mHasPending && !(mHasPending = mCommands.next(mPending)))
            return;
        unsigned long step = std::min(mPending.elapsedMs, GameSession::kLongestStepMs);
        // At 990 ms a 16 ms step would end at 1006: it waits when 1000 is asked for and runs at
        // 1006.
        if (mGame->playTimeMs() + static_cast<int>(step) > playTimeMs)
            return;
        mGame->frame(mPending.elapsedMs, mPending.command);
        mHasPending = false;
        for (const PlayerEvent& e : mGame->playerEvents())
            if (e.kind == PlayerDug)
                mBlowFacing = e.value;
    }
}

int GhostRun::takeBlow()
{
    int facing = mBlowFacing;
    mBlowFacing = -1;
    return facing;
}

int GhostRun::arrivalMs(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < mArrivals.size() ? mArrivals[static_cast<size_t>(index)] : -1;
}

int GhostRun::leadMs(int index, int playerMs) const
{
    int ghost = arrivalMs(index);
    // A ghost arriving at 42000 against the player's 40000 gives a lead of 2000.
    return ghost < 0 ? 0 : ghost - playerMs;
}
