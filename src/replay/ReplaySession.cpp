#include "replay/ReplaySession.h"

#include "base/GameConfig.h"
#include "base/GameLog.h"
#include "input/InputBindings.h"
#include "input/InputManager.h"
#include "input/PadButton.h"
#include "input/PadListener.h"
#include "scores/HighScoreManager.h"
#include "widgets/PlayerModelSelector.h"

#include <thread>

namespace
{
bool isPlayerModel(const std::string& model)
{
    for (const char* known : PlayerModelSelector::kIdentifiers)
        if (model == known)
            return true;
    return false;
}

const std::chrono::microseconds kPausedFrame(16000); // a paused watch still draws (its caption, its keys) at 60 a second
}

ReplaySession::ReplaySession(const std::string& configFolder, size_t frameLimit)
    : mStore(configFolder), mKeepsFiles(!configFolder.empty()), mFrameLimit(frameLimit)
{
}

bool ReplaySession::startPlayback(const std::string& path, bool backToBrowser, std::string& error)
{
    std::unique_ptr<Replay> replay(new Replay());
    if (!ReplayStore::load(path, *replay, error))
        return false;
    // The model's mesh is loaded as the game begins, where a missing one is fatal.
    if (!isPlayerModel(replay->model))
    {
        error = "replay \"" + path + "\": unknown player model \"" + replay->model + "\"";
        return false;
    }
    // The keys the game was played with are the ones it is played back with.
    InputBindings bindings;
    if (!InputBindings::fromChanges(replay->bindings, bindings, error))
    {
        error = "replay \"" + path + "\": " + error;
        return false;
    }
    mPlayback = std::move(replay);
    mNextFrame = 0;
    mPlayedMs = mTotalMs = 0;
    for (const ReplayFrame& frame : mPlayback->frames)
        mTotalMs += frame.elapsedMs;
    mControls = ReplayControls(mStartSpeed);
    mPlaybackStarted = mPlaybackOver = mCompared = false;
    mPlaybackStatus = 0;
    mBackToBrowser = mBrowserReturnPending = backToBrowser;
    mBrowserMode = mPlayback->tableMode;
    mBrowserLevel = mPlayback->tableLevel;
    GameConfig* config = GameConfig::getSingletonPtr();
    mModelBefore = config->playerModel();
    config->setPlayerModel(mPlayback->model);
    mBindingsBefore = InputBindings::current();
    InputBindings::setCurrent(bindings);
    InputManager::getSingletonPtr()->setDevicesIgnored(true);
    return true;
}

void ReplaySession::stopPlayback()
{
    if (!mPlayback)
        return;
    mPlayback.reset();
    mBackToBrowser = mPlaybackStarted = mPlaybackOver = false;
    if (InputManager* input = InputManager::getSingletonPtr())
    {
        input->centreStick(); // the watched game's stick and keys let go
        input->releaseInjectedKeys();
    }
    GameConfig::getSingletonPtr()->setPlayerModel(mModelBefore);
    InputBindings::setCurrent(mBindingsBefore);
}

bool ReplaySession::takeBrowserReturn(std::string& mode, std::string& level)
{
    if (!mBrowserReturnPending)
        return false;
    mBrowserReturnPending = false;
    mode = mBrowserMode;
    level = mBrowserLevel;
    return true;
}

unsigned int ReplaySession::beginGame(const Replay& setup, unsigned int seed, std::function<ReplayResult()> standing,
                                      bool record)
{
    mStanding = std::move(standing);
    InputManager* input = InputManager::getSingletonPtr();
    if (mPlayback)
    {
        // The recorded game says where the stick stood as it began.
        if (input)
            input->centreStick();
        mPlaybackStarted = true;
        mNextFrame = 0;
        mPlayedMs = 0;
        mWatchedEntry = findWatchedEntry();
        return mPlayback->seed;
    }
    mRecording.reset(record ? new Replay(setup) : nullptr);
    mStickAtStart.clear();
    if (mRecording)
        mRecording->seed = seed;
    if (mRecording && input)
    {
        // A stick held since the menu steers from the first pass on.
        for (int axis = 0; axis < InputManager::kStickAxes; ++axis)
            if (input->getStickAxis(axis) != 0)
                mStickAtStart.push_back({ReplayEvent::PadAxis, axis, input->getStickAxis(axis)});
        // So does a D-pad held down (its other buttons count only as pressed).
        for (int button : {PadDpUp, PadDpDown, PadDpLeft, PadDpRight})
            if (input->isPadDown(button))
                mStickAtStart.push_back({ReplayEvent::PadButtonDown, button, 0});
    }
    mTablePlace = -1;
    return seed;
}

// Belongs between beginGame, which sets the place back to -1, and endGame, which saves a table
// replay only for a place of 0 or more.
void ReplaySession::enteredTable(int place, int places)
{
    mTablePlace = place;
    mTablePlaces = places;
}

bool ReplaySession::loadBest(const std::string& mode, const std::string& level, Replay& out,
                             std::string& error) const
{
    error.clear();
    HighScoreManager* scores = HighScoreManager::getSingletonPtr();
    if (!mKeepsFiles || !scores)
        return false;
    const HighScoreEntry& best = scores->getEntry(mode, level, 0);
    if (best.isFree())
        return false;
    ReplayResult entry;
    entry.time = best.time;
    entry.lives = best.lives;
    entry.depth = best.depth;
    std::string path = mStore.replayOf(mode, level, 0, HighScoreManager::kPlaces, &entry);
    return !path.empty() && ReplayStore::load(path, out, error);
}

void ReplaySession::endGame(const ReplayResult& result)
{
    mStanding = nullptr;
    if (mPlayback && mPlaybackStarted && !mCompared)
    {
        // A game stopped short of the recording's end (a signal, a script's
        // quit) is no match, even where it stands as the recorded one ended.
        std::string difference = mPlayback->result.firstDifference(result);
        if (difference.empty() && mNextFrame < mPlayback->frames.size())
            difference = "ending: recorded " + mPlayback->result.ending + " after " +
                         std::to_string(mPlayback->frames.size()) + " passes, replayed " + result.ending + " after " +
                         std::to_string(mNextFrame);
        finishPlayback(difference);
        return;
    }
    if (!mRecording)
        return;
    mRecording->result = result;
    if (!mKeepsFiles)
    {
        mRecording.reset();
        return;
    }
    if (!mStore.save(mStore.lastPath(), *mRecording))
        logLine("Could not write the replay " + mStore.lastPath());
    if (mTablePlace >= 0)
    {
        if (!mStore.saveForTable(*mRecording, mTablePlace, mTablePlaces))
            logLine("Could not write the replay of the new high score");
        // The table goes to disk as its replays move, not at shutdown: a game
        // killed later keeps both. The browser pairs a file with its entry
        // by the result, so a kill in between plays no other game.
        if (HighScoreManager* scores = HighScoreManager::getSingletonPtr())
            scores->save();
    }
    mRecording.reset();
}

bool ReplaySession::stoppedShort() const
{
    return mPlayback && !mBackToBrowser && !mPlaybackOver;
}

void ReplaySession::finishPlayback(const std::string& difference)
{
    mPlaybackOver = mCompared = true;
    mPlaybackStatus = difference.empty() ? 0 : 3;
    logLine(difference.empty() ? "Replay matches" : "Replay differs: " + difference);
}

unsigned long ReplaySession::passElapsed(unsigned long realMs)
{
    if (mRecording && mRecording->frames.size() >= mFrameLimit)
    {
        // Past what a replay may hold (days left paused): the game goes on unrecorded.
        logLine("This game is too long to record: its replay is not kept");
        mRecording.reset();
    }
    if (mRecording)
    {
        mRecording->frames.push_back({realMs, {}});
        if (mRecording->frames.size() == 1)
            mRecording->frames.back().events = mStickAtStart;
        if (mFocusLostPending)
            mRecording->frames.back().events.push_back({ReplayEvent::FocusLost, 0, 0});
        mFocusLostPending = false;
    }
    if (!mPlayback || !mPlaybackStarted || mPlaybackOver)
        return realMs;
    if (mNextFrame >= mPlayback->frames.size())
    {
        // The recorded game stopped here: the game closes as it did then (and is
        // compared as it leaves), unless it should have ended on the way already.
        ReplayResult now = mStanding ? mStanding() : ReplayResult();
        if (mPlayback->result.ending == "shutdown" && !mCompared)
        {
            now.ending = "shutdown"; // as it is about to be
            finishPlayback(mPlayback->result.firstDifference(now));
        }
        else if (!mCompared)
            finishPlayback("ending: recorded " + mPlayback->result.ending + ", replayed still playing");
        return realMs;
    }
    return mPlayback->frames[mNextFrame].elapsedMs;
}

int ReplaySession::takeFramesToPlay()
{
    if (!isWatching())
        return 1;
    bool paused = mControls.isPaused();
    int count = mControls.takeFrames();
    // Shown at the pace it was played (or N times that), however fast this
    // machine draws. A step while paused comes at once; a paused picture is
    // drawn at a screen's pace, not as fast as the machine goes.
    std::chrono::microseconds wait(0);
    if (!paused)
        wait = std::chrono::microseconds(recordedMs(count) * 1000 / static_cast<unsigned long>(mControls.speed()));
    else if (count == 0)
        wait = kPausedFrame;
    auto due = mLastPass + wait;
    if (mNextFrame > 0 && std::chrono::steady_clock::now() < due)
        std::this_thread::sleep_until(due);
    mLastPass = std::chrono::steady_clock::now();
    return count;
}

unsigned long ReplaySession::recordedMs(int count) const
{
    unsigned long ms = 0;
    for (size_t i = mNextFrame; i < mNextFrame + static_cast<size_t>(count) && i < mPlayback->frames.size(); ++i)
        ms += mPlayback->frames[i].elapsedMs;
    return ms;
}

std::string ReplaySession::findWatchedEntry() const
{
    HighScoreManager* scores = HighScoreManager::getSingletonPtr();
    if (!mPlayback || !scores)
        return "";
    const HighScoreEntry& best = scores->getEntry(mPlayback->tableMode, mPlayback->tableLevel, 0);
    if (mBackToBrowser)
        return best.name.empty() ? "1st" : "1st, " + best.name; // the browser plays the best game only
    // A file from the command line names the table's best only when it is that game.
    const ReplayResult& r = mPlayback->result;
    bool entered = r.ending == "floor" || r.ending == "over";
    if (!entered || best.name.empty() || best.time != r.time || best.depth != r.depth || best.lives != r.lives)
        return "";
    return "1st, " + best.name;
}

void ReplaySession::injectInput(InputManager& input, PadListener& pad, OIS::MouseListener& mouse,
                                const std::function<void()>& focusLost)
{
    if (!mPlayback || !mPlaybackStarted || mPlaybackOver || mNextFrame >= mPlayback->frames.size())
        return;
    mInjecting = true;
    for (const ReplayEvent& e : mPlayback->frames[mNextFrame].events)
    {
        OIS::MouseState mouseState;
        auto key = static_cast<OIS::KeyCode>(e.code);
        auto text = static_cast<unsigned int>(e.value);
        switch (e.kind)
        {
        case ReplayEvent::KeyDown: input.injectKeyDown(key, text, true); break;
        case ReplayEvent::KeyUp: input.injectKeyUp(key, text, true); break;
        case ReplayEvent::MouseDown:
            mouse.mousePressed(OIS::MouseEvent(input.getMouse(), mouseState), static_cast<OIS::MouseButtonID>(e.code));
            break;
        case ReplayEvent::MouseUp:
            mouse.mouseReleased(OIS::MouseEvent(input.getMouse(), mouseState), static_cast<OIS::MouseButtonID>(e.code));
            break;
        case ReplayEvent::PadDown: pad.joystickButton(e.code, true); break;
        case ReplayEvent::PadUp: pad.joystickButton(e.code, false); break;
        case ReplayEvent::FocusLost: focusLost(); break;
        case ReplayEvent::PadAxis: pad.joystickAxis(e.code, static_cast<int>(e.value)); break;
        case ReplayEvent::PadButtonDown: pad.padButton(e.code, true); break;
        case ReplayEvent::PadButtonUp: pad.padButton(e.code, false); break;
        case ReplayEvent::PadConnected: pad.padConnected("", e.code != 0); break;
        case ReplayEvent::PadDisconnected: pad.padDisconnected(""); break;
        }
    }
    mInjecting = false;
    mPlayedMs += mPlayback->frames[mNextFrame].elapsedMs;
    ++mNextFrame;
}

void ReplaySession::record(ReplayEvent::Kind kind, int code, long value)
{
    // A frame over this limit would be refused by readEvent, and the whole file with it.
    if (mRecording && !mRecording->frames.empty() &&
        mRecording->frames.back().events.size() < Replay::kMaxEventsPerFrame)
        mRecording->frames.back().events.push_back({kind, code, value});
}

ReplayControls::Action ReplaySession::control(OIS::KeyCode key)
{
    ReplayControls::Action action = ReplayControls::actionOf(key);
    if (!isWatching() || !mControls.act(action))
        return ReplayControls::None;
    std::string at = " at frame " + std::to_string(mNextFrame) + " of " + std::to_string(mPlayback->frames.size());
    switch (action)
    {
    case ReplayControls::TogglePause: logLine(mControls.isPaused() ? "Replay: paused" + at : "Replay: goes on" + at); break;
    case ReplayControls::Faster:
    case ReplayControls::Slower: logLine("Replay: speed " + std::to_string(mControls.speed()) + "x" + at); break;
    case ReplayControls::Step: logLine("Replay: one frame on" + at); break;
    case ReplayControls::Leave: logLine("Replay: left" + at); break;
    case ReplayControls::None: break;
    }
    return action;
}
