#include "replay/ReplayCommands.h"

#include <OISKeyboard.h>

#include <cstdlib>

namespace
{
// Past 0.6 of its travel the stick presses an arrow, inside 0.3 it lets go (as the main loop has it).
const double kStickPress = 0.6 * GameCommand::kStickTravel;
const double kStickRelease = 0.3 * GameCommand::kStickTravel;
const int kPauseButtons = 2; // Continue, Quit

/// Pad buttons 0, 1 and 2 act as space, return and escape.
int buttonKey(int button)
{
    static const int keys[] = {OIS::KC_SPACE, OIS::KC_RETURN, OIS::KC_ESCAPE};
    return button >= 0 && button <= 2 ? keys[button] : OIS::KC_UNASSIGNED;
}
}

ReplayCommands::ReplayCommands(const Replay& replay) : mReplay(replay) {}

bool ReplayCommands::next(Frame& out)
{
    while (!mQuit && mPass < mReplay.frames.size())
    {
        const ReplayFrame& pass = mReplay.frames[mPass++];
        for (const ReplayEvent& e : pass.events)
            deliver(e);
        if (mQuit)
            return false;
        if (mPaused)
            continue;
        GameCommand::HeldKeys held;
        held.left = mHeld.count(OIS::KC_LEFT) != 0;
        held.right = mHeld.count(OIS::KC_RIGHT) != 0;
        held.up = mHeld.count(OIS::KC_UP) != 0;
        held.down = mHeld.count(OIS::KC_DOWN) != 0;
        out.elapsedMs = pass.elapsedMs;
        out.command = GameCommand::fromHeld(held, mStick[0], mStick[1], mBlows);
        out.command.pause = mPauseRequest;
        mBlows = 0;
        // The pause screen comes over the game once a frame of some length has run.
        if (mPauseRequest && pass.elapsedMs != 0)
        {
            mPaused = true;
            mPauseSelection = 0;
        }
        return true;
    }
    return false;
}

void ReplayCommands::deliver(const ReplayEvent& e)
{
    switch (e.kind)
    {
    case ReplayEvent::KeyDown:
        mHeld.insert(e.code);
        pressed(e.code);
        break;
    case ReplayEvent::KeyUp:
        mHeld.erase(e.code);
        released(e.code);
        break;
    case ReplayEvent::PadDown: pressed(buttonKey(e.code)); break;
    case ReplayEvent::PadUp: released(buttonKey(e.code)); break;
    case ReplayEvent::PadAxis: stickMoved(e.code, e.value); break;
    case ReplayEvent::FocusLost:
        if (!mPaused)
            mPauseRequest = true;
        break;
    case ReplayEvent::MouseDown:
    case ReplayEvent::MouseUp: break; // nothing in a game the player plays
    }
}

void ReplayCommands::pressed(int key)
{
    if (!mPaused)
    {
        mBlows += key == OIS::KC_SPACE;
        return;
    }
    if (key == OIS::KC_DOWN || key == OIS::KC_UP)
        mPauseSelection = (mPauseSelection + 1) % kPauseButtons;
    else if (key == OIS::KC_RETURN && mPauseSelection == 0)
        mPaused = mPauseRequest = false;
    else if (key == OIS::KC_RETURN)
        mQuit = true;
}

void ReplayCommands::released(int key)
{
    if (key != OIS::KC_P && key != OIS::KC_ESCAPE)
        return;
    if (mPaused)
        mPaused = mPauseRequest = false;
    else
        mPauseRequest = true;
}

void ReplayCommands::stickMoved(int axis, long position)
{
    if (axis == 0 || axis == 1)
        mStick[static_cast<size_t>(axis)] = static_cast<int>(position);
    double v = static_cast<double>(position);
    int key = OIS::KC_UNASSIGNED;
    if (axis == 0 && v <= -kStickPress && !mLeftClosed)
    {
        mLeftClosed = true;
        key = OIS::KC_LEFT;
    }
    if (axis == 0 && v >= kStickPress && !mRightClosed)
    {
        mRightClosed = true;
        key = OIS::KC_RIGHT;
    }
    if (axis == 1 && v <= -kStickPress && !mUpClosed)
    {
        mUpClosed = true;
        key = OIS::KC_UP;
    }
    if (axis == 1 && v >= kStickPress && !mDownClosed)
    {
        mDownClosed = true;
        key = OIS::KC_DOWN;
    }
    if (axis == 0 && std::abs(v) <= kStickRelease)
        mLeftClosed = mRightClosed = false;
    if (axis == 1 && std::abs(v) <= kStickRelease)
        mUpClosed = mDownClosed = false;
    if (key != OIS::KC_UNASSIGNED)
        pressed(key);
}
