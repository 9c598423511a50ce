#ifndef DELVORA_REPLAY_CONTROLS_H
#define DELVORA_REPLAY_CONTROLS_H

#include <OISKeyboard.h>

#include <string>

/// What the one watching a replay asks of it: Space pauses and goes on,
/// Right doubles the speed and Left halves it (1x to 8x), "." plays one
/// recorded frame while paused, Escape leaves. The keys come here and never
/// reach the watched game, which hears only its recorded input.
class ReplayControls
{
public:
    static constexpr int kSlowest = 1, kFastest = 8;

    enum Action
    {
        None,
        TogglePause,
        Faster,
        Slower,
        Step,
        Leave,
    };

    /// 1, 2, 4 or 8.
    static bool isSpeed(unsigned long speed);
    static Action actionOf(OIS::KeyCode key);

    explicit ReplayControls(int speed = kSlowest);

    /// False when it changes nothing (faster at 8x, a step while playing).
    bool act(Action action);
    /// How many recorded frames the next drawn frame plays: the speed while
    /// playing, the steps asked for while paused (taken by the call).
    int takeFrames();

    int speed() const { return mSpeed; }
    bool isPaused() const { return mPaused; }
    bool wantsToLeave() const { return mLeave; }

    /// "Replay ×4 — 1st, Ada" (at 1x no speed: "Replay — 1st, Ada"); `whose`
    /// may be empty, and then the dash goes too.
    static std::string caption(int speed, const std::string& whose);
    /// "00:42 / 01:30", and "Paused" before it while paused.
    static std::string progressText(unsigned long playedMs, unsigned long totalMs, bool paused);

private:
    int mSpeed;
    bool mPaused = false;
    bool mLeave = false;
    int mSteps = 0;
};

#endif
