#ifndef DELVORA_RULES_INFINITE_GAME_H
#define DELVORA_RULES_INFINITE_GAME_H

#include "rules/AutoPlayer.h"
#include "rules/BoardRules.h"
#include "rules/PlayerRules.h"

#include <functional>
#include <memory>
#include <random>

/// An Infinite game on the rules alone, frame by frame as the play screen
/// runs one: random boards of a difficulty, the player dropped onto each from
/// ten units above, brought back three seconds after a death with the column
/// over it cleared, falling through the opened end brick onto the next board
/// with the depth carried on, and over when the last life is lost. Its boards
/// come from its own generator, so games on different seeds can run side by
/// side.
class InfiniteGame
{
public:
    static constexpr int kRows = 10;   // of every random board
    static constexpr int kColumns = 9;
    static constexpr int kRespawnMs = 3000; // from a death to coming back
    static constexpr float kDropHeight = 10; // units above a board the player starts

    /// A draw of 0..999 for each cell, row by row.
    using Draw = std::function<int()>;
    static BoardLayout randomBoard(int difficulty, const Draw& draw);

    InfiniteGame(int difficulty, unsigned seed);

    /// Chooses a frame's keys from what the board and the player show after
    /// the board's step, given the milliseconds the frame counts.
    using Pilot = std::function<AutoKeys(const BoardRules&, const PlayerState&, unsigned long)>;
    /// One frame of `elapsedMs` (at most 100 count), steered by `pilot`.
    void frame(unsigned long elapsedMs, const Pilot& pilot);
    /// One frame played by the game's own digger.
    void frame(unsigned long elapsedMs);

    /// Runs every board's rules in full (see BoardRules::setFullScans), boards to come included.
    void setFullScans(bool on);

    bool isOver() const { return mFinished; }
    /// Depth over all boards, as the HUD shows and the score table records it.
    int totalDepth() const { return mTotalDepth; }
    int boardCounter() const { return mBoardCounter; }
    int playTimeMs() const { return mPlayTime; }

    const BoardRules& board() const { return *mBoard; }
    const PlayerState& player() const { return mPlayer.state(); }
    /// What the board made happen in the last frame; after a change of board
    /// these are the events of the board left, which stays readable until the next frame.
    const BoardEvents& events() const { return mEvents; }
    /// Whether the last frame moved on to a new board.
    bool changedBoard() const { return mChangedBoard; }
    const BoardRules& boardLeft() const { return mBoardLeft ? *mBoardLeft : *mBoard; }

private:
    void applyKeys(const AutoKeys& keys);
    void makeBoard();
    void nextBoard();
    void drain();

    int mDifficulty;
    std::mt19937 mRandom;
    std::unique_ptr<BoardRules> mBoard;
    std::unique_ptr<BoardRules> mBoardLeft; // in the last frame
    PlayerRules mPlayer;
    AutoPlayer mAutoPlayer;
    BoardEvents mEvents;
    int mBoardCounter = 0;
    int mDepthOffset = 0;
    int mTotalDepth = 0;
    int mPlayTime = 0;
    int mRespawnTimer = 0;
    bool mFinished = false;
    bool mChangedBoard = false;
    bool mFullScans = false;
};

#endif
