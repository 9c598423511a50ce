/*
 * Keeps the speed, pause and steps of a watched replay and words its captions. A key becomes an
 * action in actionOf(), act() applies it and tells whether anything changed, and takeFrames()
 * turns the state into the number of recorded frames to play next.
 */
#include "replay/ReplayControls.h"

#include "base/TextUtilities.h"

bool ReplayControls::isSpeed(unsigned long speed) { return speed == 1 || speed == 2 || speed == 4 || speed == 8; }

ReplayControls::Action ReplayControls::actionOf(OIS::KeyCode key)
{
    switch (key)
    {
    case OIS::KC_SPACE: return TogglePause;
    case OIS::KC_RIGHT: return Faster;
    case OIS::KC_LEFT: return Slower;
    case OIS::KC_PERIOD: return Step;
    case OIS::KC_ESCAPE: return Leave;
    default: return None;
    }
}

// Any speed but 1, 2, 4 or 8 falls back to 1; a negative one becomes a huge unsigned number and is
// turned down too.
ReplayControls::ReplayControls(int speed) : mSpeed(isSpeed(static_cast<unsigned long>(speed)) ? speed : kSlowest) {}

bool ReplayControls::act(Action action)
{
    switch (action)
    {
    case TogglePause:
        mPaused = !mPaused;
        // Steps not yet taken are dropped, so they cannot play at a later pause.
        mSteps = 0;
        return true;
    case Faster:
        if (mSpeed == kFastest)
            return false;
        mSpeed *= 2;
        return true;
    case Slower:
        if (mSpeed == kSlowest)
            return false;
        mSpeed /= 2;
        return true;
    case Step:
        if (!mPaused)
            return false;
        ++mSteps;
        return true;
    case Leave:
        mLeave = true;
        return true;
    case None: break;
    }
    return false;
}

int ReplayControls::takeFrames()
{
    if (!mPaused)
        return mSpeed;
    int steps = mSteps;
    // Steps are handed out once: two presses before a draw give 2, and the next call gives 0.
    mSteps = 0;
    return steps;
}

std::string ReplayControls::caption(int speed, const std::string& whose)
{
    std::string text = "Replay";
    if (speed != kSlowest)
        text += " \xc3\x97" + std::to_string(speed); // the multiplication sign
    if (!whose.empty())
        text += " \xe2\x80\x94 " + whose; // an em dash
    return text;
}

std::string ReplayControls::progressText(unsigned long playedMs, unsigned long totalMs, bool paused)
{
    // Parts of a second are cut off, not rounded: 42999 ms shows as 42 seconds.
    std::string text = formatTime(static_cast<int>(playedMs / 1000)) + " / " + formatTime(static_cast<int>(totalMs / 1000));
    return paused ? "Paused  " + text : text;
}
