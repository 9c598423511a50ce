#ifndef DELVORA_REPLAY_COMMANDS_H
#define DELVORA_REPLAY_COMMANDS_H

#include "base/GameAction.h"
#include "input/InputBindings.h"
#include "replay/Replay.h"
#include "rules/GameCommand.h"

#include <array>
#include <cstddef>
#include <set>

/// The frames a recorded game ran, read back from its input without a
/// window: each pass on the play screen becomes the frame time and the
/// command the game took then, and the passes on the pause screen run none.
/// The keys, pad buttons, stick moves and focus losses reach the play screen
/// and the pause screen here as the main loop hands them over, as the actions
/// they are bound to: dig strikes, pause or back let go (or a pad unplugged)
/// pauses, the pause
/// screen's Continue, pause or back comes back, its Quit ends the game (once
/// its question is answered yes, in replays of the format that asks).
class ReplayCommands
{
public:
    /// Reads `replay`, which must outlive it, with its keys bound as `bindings` has them.
    ReplayCommands(const Replay& replay, const InputBindings& bindings);

    struct Frame
    {
        unsigned long elapsedMs = 0;
        GameCommand command;
    };
    /// The next frame the game ran; false once the recording ends or the game was quit.
    bool next(Frame& out);
    /// Passes of the recording read so far.
    size_t passesRead() const { return mPass; }
    /// The game was left from the pause screen.
    bool wasQuit() const { return mQuit; }
    /// The walk or the turn a held direction asks for, as the play screen reads it too.
    static GameCommand::Move moveOf(GameAction direction);

private:
    void deliver(const ReplayEvent& e);
    void pressed(int key);
    void released(int key);
    void actionsPressed(const GameActions& actions);
    void actionsReleased(const GameActions& actions);
    void padUnplugged();
    void actionPressed(GameAction action);
    void actionReleased(GameAction action);
    void backToPause();
    void stickMoved(int axis, long position);
    GameCommand command() const;

    const Replay& mReplay;
    InputBindings mBindings;
    size_t mPass = 0;
    std::set<int> mHeld; // key codes down
    std::set<int> mPadHeld; // a mapped pad's buttons down
    std::array<int, 2> mStick{}; // the two axes that steer
    int mBlows = 0;
    bool mPauseRequest = false;
    bool mPaused = false; // the pause screen is on top
    int mPauseSelection = 0;
    bool mAsking = false; // the pause screen asks whether to quit
    bool mQuit = false;
    // A stick direction presses its arrow once, then waits for the centre.
    bool mLeftClosed = false, mRightClosed = false, mUpClosed = false, mDownClosed = false;
};

#endif
