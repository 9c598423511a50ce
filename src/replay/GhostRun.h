#ifndef DELVORA_GHOST_RUN_H
#define DELVORA_GHOST_RUN_H

#include "replay/Replay.h"
#include "replay/ReplayCommands.h"
#include "rules/GameSession.h"

#include <memory>
#include <string>
#include <vector>

/// A recorded game played again beside the player's: its input read back
/// (ReplayCommands) steers a game session of its own on its own copy of the
/// boards, frame by frame at the recorded frame times, so that at any play
/// time it stands where the recorded game stood then. It has no views: it is
/// neither seen nor heard here, and it touches nothing of the player's game.
class GhostRun
{
public:
    /// The game of `replay`, its keys bound as `bindings` has them, on `boardCount` boards of `boards`.
    GhostRun(const Replay& replay, const InputBindings& bindings, GameSession::BoardSource boards, int boardCount);

    /// Plays the whole recorded game through at once, on a session of its
    /// own: "" when it ends as it was recorded, else the first difference.
    /// It also learns when the game reached each board.
    std::string rehearse();
    /// Runs every recorded frame that ends by `playTimeMs` of play.
    void catchUp(int playTimeMs);
    /// The facing of the last blow the ghost struck since it was last asked; -1 for none.
    int takeBlow();

    const GameSession& game() const { return *mGame; }
    /// The play time (ms) at which the recorded game fell onto board `index`
    /// (0 as it began), the end floor being index boardCount(); -1 when it
    /// never did, or before rehearse().
    int arrivalMs(int index) const;
    /// The time the recorded game took to reach where the player's game stands
    /// now, minus the time the player took: the player's lead in ms (below 0
    /// when behind). `index` as for arrivalMs; 0 when the ghost never got there.
    int leadMs(int index, int playerMs) const;
    const Replay& replay() const { return mReplay; }

private:
    std::unique_ptr<GameSession> newGame() const;

    Replay mReplay;
    InputBindings mBindings;
    GameSession::BoardSource mBoards;
    int mBoardCount;
    std::unique_ptr<GameSession> mGame;
    ReplayCommands mCommands;
    ReplayCommands::Frame mPending;
    bool mHasPending = false;
    std::vector<int> mArrivals;
    int mBlowFacing = -1;
};

#endif
