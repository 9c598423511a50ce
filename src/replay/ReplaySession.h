#ifndef DELVORA_REPLAY_SESSION_H
#define DELVORA_REPLAY_SESSION_H

#include "input/InputBindings.h"
#include "replay/Replay.h"
#include "replay/ReplayControls.h"
#include "replay/ReplayStore.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace OIS
{
class MouseListener;
}
class InputManager;
class PadListener;

/// Records every game from its first pass to its end, and plays one back.
///
/// The main loop tells it each pass's frame time (passElapsed) and, after the
/// devices were read, lets it deliver the recorded input (injectInput); the
/// event routing hands it every event the screens get (record). The play
/// screen says when a game begins (it gets the seed to deal it with), when the
/// result entered a table, and how it ended.
class ReplaySession
{
public:
    /// No folder: games are recorded but not kept. A game longer than
    /// `frameLimit` passes is not recorded (no replay could hold it).
    explicit ReplaySession(const std::string& configFolder, size_t frameLimit = Replay::kMaxFrames);

    /// Plays this file's game next instead of recording it: from the command
    /// line (the game then closes) or from the high-score browser (the menu
    /// comes back to it). The recorded player model plays meanwhile.
    bool startPlayback(const std::string& path, bool backToBrowser, std::string& error);
    /// Back to recording, with the player's own model (the devices are the
    /// input manager's to take back).
    void stopPlayback();
    size_t frameLimit() const { return mFrameLimit; }
    bool returnsToBrowser() const { return mBackToBrowser; }
    /// Once after a game watched from the browser: the table to show again.
    bool takeBrowserReturn(std::string& mode, std::string& level);
    bool isPlayingBack() const { return mPlayback != nullptr; }
    /// The watched game runs: begun, and not yet played to its end.
    bool isWatching() const { return mPlayback && mPlaybackStarted && !mPlaybackOver; }
    const Replay* getPlayback() const { return mPlayback.get(); }
    /// Whether Quit on the pause screen asks first: always, but while a game
    /// recorded before it asked is played back (its Quit then left at once).
    bool pauseQuitAsks() const { return !mPlayback || mPlayback->format >= Replay::kFormatQuitAsks; }
    /// True while recorded events are being delivered: the screens then take
    /// them, and everything from the real devices is ignored.
    bool isInjecting() const { return mInjecting; }

    /// A game starts; the result is the seed to deal it with. `seed` is what
    /// the game would use when nothing is played back.
    /// `standing` tells where the game stands, until endGame.
    /// A game the player does not play (the demo, --autoplay) is not recorded.
    unsigned int beginGame(const Replay& setup, unsigned int seed, std::function<ReplayResult()> standing,
                           bool record = true);
    void enteredTable(int place, int places);
    /// The replay of a table's first result, where one is kept: false when the
    /// table has none or none is kept ("" error), or its file cannot be read (why).
    bool loadBest(const std::string& mode, const std::string& level, Replay& out, std::string& error) const;
    /// The game ended: a recorded game is saved, a played-back one compared.
    void endGame(const ReplayResult& result);

    unsigned long passElapsed(unsigned long realMs);
    void injectInput(InputManager& input, PadListener& pad, OIS::MouseListener& mouse,
                     const std::function<void()>& focusLost);
    void record(ReplayEvent::Kind kind, int code, long value);
    /// The focus went after this pass's update: the next pass begins with it.
    void recordFocusLost() { mFocusLostPending = mRecording != nullptr; }

    /// Every watch starts at this speed (1, 2, 4 or 8; --replay-speed).
    void setStartSpeed(int speed) { mStartSpeed = speed; }
    /// The watcher's keys, while a game is watched.
    ReplayControls& controls() { return mControls; }
    const ReplayControls& controls() const { return mControls; }
    /// How many recorded frames the drawn frame about to begin plays: at N x
    /// N of them, each still stepped by its own recorded time, so the game
    /// runs as it was played however few frames are drawn. Waits first so
    /// that they take 1/N of the time they took when played.
    int takeFramesToPlay();
    /// Where the watch stands: recorded frames played and their time, of all.
    size_t framesPlayed() const { return mNextFrame; }
    size_t frameCount() const { return mPlayback ? mPlayback->frames.size() : 0; }
    unsigned long playedMs() const { return mPlayedMs; }
    unsigned long totalMs() const { return mTotalMs; }
    /// Whose game is watched, for the caption: "1st, Ada" for a table's place
    /// the file holds the game of, "" when it is none of the table's.
    const std::string& watchedEntry() const { return mWatchedEntry; }
    /// A key the watcher pressed: what the controls did with it (None: nothing), logged.
    ReplayControls::Action control(OIS::KeyCode key);

    /// Played back to its end (or out of step): the game may close, with this status.
    bool isPlaybackOver() const { return mPlaybackOver; }
    int getPlaybackStatus() const { return mPlaybackStatus; }
    /// The game closes while a file from the command line is still playing:
    /// the run cannot match (status 3), whatever the comparison at the end says.
    bool stoppedShort() const;

private:
    void finishPlayback(const std::string& difference);
    std::string findWatchedEntry() const;
    /// The recorded time of the next `count` frames.
    unsigned long recordedMs(int count) const;

    ReplayStore mStore;
    bool mKeepsFiles;
    size_t mFrameLimit;
    std::function<ReplayResult()> mStanding;
    std::unique_ptr<Replay> mRecording;
    int mTablePlace = -1;
    bool mFocusLostPending = false;
    std::vector<ReplayEvent> mStickAtStart; // the first pass's events
    int mTablePlaces = 0;

    std::unique_ptr<Replay> mPlayback;
    std::string mModelBefore;
    InputBindings mBindingsBefore; // the player's own, back after a watched game
    bool mBackToBrowser = false;
    bool mBrowserReturnPending = false;
    std::string mBrowserMode, mBrowserLevel;
    size_t mNextFrame = 0;
    bool mPlaybackStarted = false;
    bool mPlaybackOver = false;
    bool mCompared = false;
    std::chrono::steady_clock::time_point mLastPass;
    int mPlaybackStatus = 0;
    bool mInjecting = false;
    int mStartSpeed = ReplayControls::kSlowest;
    ReplayControls mControls;
    unsigned long mPlayedMs = 0, mTotalMs = 0;
    std::string mWatchedEntry;
};

#endif
