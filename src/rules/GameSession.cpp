/*
 * Drives a game by stepping the board, then the player, and moving to the next board once the
 * player is deep enough below the current one. Events from both sides are drained into per-frame
 * lists, and two cursors mark how much of them the views have already been handed. Views are
 * called at fixed points between the steps, so the order inside a frame is part of the contract. A
 * finish is noticed at the start of the following frame with time in it, after which steering,
 * clock and depth stop and the ending timer runs.
 */
#include "rules/GameSession.h"

#include "rules/BrickKinds.h"

#include <algorithm>
#include <random>
#include <utility>

BoardLayout GameSession::randomBoard(int difficulty, const Draw& draw)
{
    BoardLayout layout;
    layout.rows = kRandomRows;
    layout.columns = kRandomColumns;
    layout.cells.reserve(kRandomRows * kRandomColumns);
    for (int i = 0; i < kRandomRows * kRandomColumns; ++i)
        layout.cells.push_back(BrickKinds::randomCell(difficulty, draw()));
    return layout;
}

GameSession::BoardSource GameSession::randomBoards(int difficulty, unsigned seed)
{
    // Shared, because a std::function may be copied: all copies then draw on from one sequence
    // instead of each repeating it from the seed.
    auto random = std::make_shared<std::mt19937>(seed);
    return [difficulty, random](int) {
        return randomBoard(difficulty, [&random] { return static_cast<int>((*random)() % 1000); });
    };
}

GameSession::BoardSource GameSession::levelBoards(std::vector<BoardLayout> boards)
{
    auto all = std::make_shared<std::vector<BoardLayout>>(std::move(boards));
    // An index outside the level makes at() throw std::out_of_range.
    return [all](int index) { return all->at(static_cast<size_t>(index)); };
}

GameSession::GameSession(BoardSource boards, int boardCount) : mSource(std::move(boards)), mBoardCount(boardCount)
{
    // The board has to exist before the player is given a pointer to it.
    makeBoard();
    mPlayer.setBoard(mBoard.get());
    mPlayer.setPosition(0, kDropHeight, 0);
}

GameSession::GameSession(int difficulty, unsigned seed) : GameSession(randomBoards(difficulty, seed), kEndlessBoards)
{
}

void GameSession::frame(unsigned long elapsedMs)
{
    frame(elapsedMs, GameCommand(), [this](const BoardRules& board, const PlayerState& player, unsigned long a) {
        return GameCommand::fromDigger(mAutoPlayer.decide(board, player, a));
    });
}

void GameSession::frame(unsigned long elapsedMs, const GameCommand& command) { frame(elapsedMs, command, nullptr); }

/// The frame's order: the blows pressed since the last frame, the board's
/// rules, the moves asked for, the player's two halves, the return to life,
/// the clock and the depth, the next board or the end floor, the ending.
void GameSession::frame(unsigned long elapsedMs, const GameCommand& command, const Pilot& pilot)
{
    mEvents.clear();
    mPlayerEvents.clear();
    // The cursors go back together with the lists; a stale one would make the unsigned subtraction
    // in fresh() wrap round.
    mEventsShown = mPlayerEventsShown = 0;
    mChangedBoard = false;
    mBoardLeft.reset();
    // Struck before the return for 0 ms, so presses are not lost in an empty frame.
    strike(command.blows);
    if (elapsedMs == 0)
        return;
    unsigned long a = std::min(elapsedMs, kLongestStepMs);
    if (!mFinished && mPlayer.state().finished)
        mFinished = true;
    mPlayTime += static_cast<int>(a);

    mBoard->step(a);
    drain();
    if (mViews)
        mViews->boardStepped(a);
    if (!mFinished)
    {
        // The pilot decides on the board as it stands after this frame's step. Its blows are
        // struck here, after its moves; those of a plain command were already struck above.
        GameCommand steer = pilot ? pilot(*mBoard, mPlayer.state(), a) : command;
        apply(steer.keys);
        apply(steer.stick);
        if (pilot)
            strike(steer.blows);
    }
    stepPlayer(a);
    respawnIfDue(a);
    count(a);
    if (mViews)
        mViews->frameStepped(a);
    // With 10 rows, the change comes at depth 20.
    if (mPlayer.state().depth >= mBoard->getRows() + kBoardGapRows)
        nextBoard();
    if (!mFinished)
        return;
    // Past the 0 ms return, a is at least 1, so mEndingMs is 0 only in the first frame of the
    // ending and ended() is called once.
    bool first = mEndingMs == 0;
    mEndingMs += static_cast<int>(a);
    if (first && mViews)
        mViews->ended();
    else if (!first && mEndingMs >= kEndingMs)
        mEndingOver = true;
}

void GameSession::apply(const GameCommand::Steer& steer)
{
    switch (steer.move)
    {
    case GameCommand::MoveLeft: mPlayer.moveLeft(steer.speed); break;
    case GameCommand::MoveRight: mPlayer.moveRight(steer.speed); break;
    case GameCommand::FaceUp: mPlayer.faceUp(); break;
    case GameCommand::FaceDown: mPlayer.faceDown(); break;
    case GameCommand::MoveNone: break;
    }
}

void GameSession::strike(int blows)
{
    for (int i = 0; i < blows; ++i)
    {
        mPlayer.dig();
        report();
    }
}

void GameSession::stepPlayer(unsigned long a)
{
    mPlayer.setEndLocked(mBoard->isEndLocked());
    mPlayer.beginFrame(a);
    drain();
    if (mViews)
        mViews->playerHalfway(a);
    mPlayer.endFrame(a);
    drain();
    if (mViews)
        mViews->playerStepped(a);
}

void GameSession::respawnIfDue(unsigned long a)
{
    // Counts only while the player is dead. The limit must be exceeded: in frames of 100 ms, the
    // 30th reaches 3000 and the 31st brings the player back.
    mRespawnTimer = mPlayer.state().alive ? 0 : mRespawnTimer + static_cast<int>(a);
    if (mRespawnTimer <= kRespawnMs)
        return;
    // The column is cleared at the place of death, before respawn() changes the player's state.
    mBoard->clearColumnAbove(mPlayer.state().x, mPlayer.state().y);
    report();
    mPlayer.respawn();
    report();
}

/// The depth and the clock stop as the game ends.
void GameSession::count(unsigned long)
{
    if (mFinished)
        return;
    // The offset holds the depths of the boards left behind, so the total carries on across
    // boards.
    if (mPlayer.state().previousDepth != mPlayer.state().depth)
        mTotalDepth = mDepthOffset + mPlayer.state().depth;
    if (mPlayTime / 1000 != mShownSeconds)
        mShownSeconds = mPlayTime / 1000;
}

/// Under the last board the player falls on to the end floor: this is asked
/// on every frame from then on, and the game stays on that board.
void GameSession::nextBoard()
{
    if (mBoardCounter + 1 >= mBoardCount)
    {
        if (mEndFloor)
            return;
        mEndFloor = true;
        if (mViews)
            mViews->endFloorReached();
        mPlayer.startEndSequence();
        return;
    }
    ++mBoardCounter;
    const PlayerState& p = mPlayer.state();
    // Copied out because p refers to the player's live state. A player at y = -20 gets a shift of
    // 30 and lands at 10.
    float x = p.x, y = p.y, z = p.z;
    float shift = kDropHeight - y;
    mDepthOffset += p.depth;
    // Kept rather than destroyed: boardLeft() serves it until the next frame, and the player's
    // pointer stays valid until setBoard() replaces it.
    mBoardLeft = std::move(mBoard);
    makeBoard();
    mPlayer.setBoard(mBoard.get());
    mPlayer.setPosition(x, y + shift, z); // ten units above the new board, moving as it was
    mChangedBoard = true;
    if (mViews)
        mViews->boardChanged(shift);
}

void GameSession::setFullScans(bool on)
{
    // Remembered as well as applied, since makeBoard() passes it on to later boards.
    mFullScans = on;
    mBoard->setFullScans(on);
}

void GameSession::makeBoard()
{
    mLayout = mSource(mBoardCounter);
    mBoard.reset(new BoardRules(mLayout));
    mBoard->setFullScans(mFullScans);
    BoardEvents made;
    mBoard->takeEvents(made); // unknown kinds break as they are made, silently
}

void GameSession::drain()
{
    mBoard->takeEvents(mEvents);
    std::vector<PlayerEvent>& reported = mPlayer.events();
    mPlayerEvents.insert(mPlayerEvents.end(), reported.begin(), reported.end());
    // Emptied after copying, or the next drain would add the same events again.
    reported.clear();
}

void GameSession::report()
{
    drain();
    if (mViews)
        mViews->reported();
}

GameSession::Fresh GameSession::fresh()
{
    // The pointers lead into the session's own lists, so use them before the next drain or frame
    // changes those. A second call with nothing new gives counts of 0.
    Fresh f{mEvents.data() + mEventsShown, mEvents.size() - mEventsShown, mPlayerEvents.data() + mPlayerEventsShown,
            mPlayerEvents.size() - mPlayerEventsShown};
    mEventsShown = mEvents.size();
    mPlayerEventsShown = mPlayerEvents.size();
    return f;
}
