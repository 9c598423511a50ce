#ifndef DELVORA_GAME_MANAGER_H
#define DELVORA_GAME_MANAGER_H

#include "app/CommandLine.h"
#include "app/EngineRandom.h"
#include "app/FrameStats.h"
#include "app/Managers.h"
#include "base/ScreenDumps.h"
#include "app/ScreenshotNotice.h"
#include "app/ScriptPlayer.h"
#include "base/ScreenHost.h"
#include "base/Singleton.h"
#include "input/PadListener.h"
#include "replay/Replay.h"

#include <OISKeyboard.h>
#include <OISMouse.h>
#include <OgreTexture.h>
#include <OgreWindowEventUtilities.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Ogre
{
class OverlaySystem;
class RenderTarget;
class RenderWindow;
class Root;
}
class GameState;
class InputManager;
class ReplayBar;
class ReplaySession;

/// Brings the game up, runs the main loop and takes it down again. It also
/// holds the stack of screens and hands every input event to the one on top.
class GameManager : public OIS::KeyListener,
                    public OIS::MouseListener,
                    public PadListener,
                    public OgreBites::WindowEventListener,
                    public ScreenHost,
                    public Singleton<GameManager>
{
public:
    /// The game itself comes into being on the first call (the entry point's).
    static GameManager* getSingletonPtr();
    ~GameManager() override;

    /// What the command line asked for; set before start().
    void setCommandLine(const CommandLine& options) { mOptions = options; }

    /// Start-up, then `first` (none yet: an empty stack), then the main loop
    /// until a state requests shutdown.
    void start(GameState* first);
    Ogre::RenderTarget* getScreenShotTarget() override { return mScreenShotTarget; }

    void changeState(GameState* state) override;
    void pushState(GameState* state) override;
    void popState() override;
    void requestShutdown() override { mQuit = true; }
    bool isShuttingDown() const override { return mQuit; }
    GameState* menuScreen() override;
    GameActions actionsOfKey(int key) const override;
    GameActions actionsOfPad(int button) const override;
    GameState* topState() const { return mStates.empty() ? nullptr : mStates.back(); }
    /// The screens' part of a main-loop pass: the top state's update, then the
    /// fader's (which may change the screen while it is covered).
    void updateScreens(unsigned long elapsedMs);

    /// What the process ends with when start() returned without a fatal error.
    int getExitStatus() const { return mExitStatus; }

    /// Records every game and plays back a recorded one (--replay).
    /// Before start-up (screens tried on their own) it keeps no files.
    ReplaySession* getReplaySession() override;
    /// The seed a new game is dealt with: the command line's for the first
    /// game of a run started with --seed, so seeded runs stay the same.
    unsigned int nextGameSeed() override;
    /// Deals every random draw of the game from one seed.
    void dealRandom(unsigned int seed) override;
    /// Prints the frame statistics so far (with --stats) and starts them over.
    void reportFrameStats();

    /// What the input script's "dump" writes: a screen hooks itself in while entered.
    ScreenDumps& getScreenDumps() override { return mScreenDumps; }

    const std::string& getConfigFolder() const override { return mConfigFolder; }

    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    /// A pad's button, to the screen on top (which asks the bindings what it
    /// means) and held as the game heard it.
    void padButton(int button, bool down) override;
    /// The left stick, as a joystick's stick.
    void padAxis(int axis, int position) override;
    /// A pad without a mapping: buttons 0, 1 and 2 as Space, Return and
    /// Escape, axes 0 and 1 as the arrows.
    void joystickButton(int button, bool down) override;
    void joystickAxis(int axis, int position) override;
    void padConnected(const std::string& name, bool mapped) override;
    /// Every button and the stick let go; in play the game pauses.
    void padDisconnected(const std::string& name) override;

    void windowClosed(Ogre::RenderWindow* window) override;

    static std::string titleText();

private:
    friend class Singleton<GameManager>;
    GameManager() = default;

    void startUp();
    static Ogre::Root* createRoot(const std::string& plugins);
    /// One step of the shutdown; an exception from it is reported, not passed on.
    static void shutdownStep(const char* what, const std::function<void()>& step);
    void copyDefaultFiles(const std::string& dataFolder);
    void createRenderSystem();
    void registerResourceLocations();
    void createWindowAndScene();
    void createInput();
    void createScreenShotTexture();
    void runMainLoop();
    /// One pass of the main loop, in this order: the time since the previous
    /// pass, input (events reach the top state now), the top state's update,
    /// the fader, the window messages, one rendered frame.
    void runPass(unsigned long elapsedMs);
    /// The input and the screens' part of a pass while a replay is watched:
    /// the watcher's keys, then as many recorded frames as the controls ask
    /// for (none while paused), each with its own recorded time.
    void watchPass(unsigned long realMs);
    /// The replay's caption and progress bar, while a replay is watched.
    void followReplayBar();
    /// A key or button of the watcher's: only the replay's controls hear it.
    void controlReplay(OIS::KeyCode key);
    /// After the window manager or "Apply" gave the window a new size (the
    /// viewports and cameras follow by themselves): the mouse area, the
    /// "resolution" setting for the next start, and the screens that care.
    void followWindowSize();

    CommandLine mOptions;
    Ogre::RenderTarget* mScreenShotTarget = nullptr;
    Ogre::TexturePtr mScreenShotTexture;
    Ogre::Root* mRoot = nullptr;
    Ogre::OverlaySystem* mOverlaySystem = nullptr;
    Ogre::RenderWindow* mWindow = nullptr;
    std::unique_ptr<Managers> mManagers;
    InputManager* mInputManager = nullptr; // one of mManagers
    std::string mConfigFolder = ".";
    std::vector<GameState*> mStateSingletons;
    bool mQuit = false;
    bool mScreenshotRequest = false; // F12 was pressed; taken once the frame is drawn
    unsigned int mWindowWidth = 0, mWindowHeight = 0; // the size the screens were last told
    int mExitStatus = 0;
    std::vector<GameState*> mStates;

    /// F11, or Enter with Alt held: the window switches to full screen and back.
    bool isWindowKey(OIS::KeyCode key) const;
    void toggleFullscreen();
    std::set<OIS::KeyCode> mWindowKeys; // down for the window, so their release is the window's too

    /// Input from the real devices while a replay is played back: ignored.
    bool isDeviceInputDuringPlayback() const;
    void startPlayback(GameState*& first);
    void recordInput(ReplayEvent::Kind kind, int code, long value);
    void endPlayback();

    ScreenDumps mScreenDumps;
    ScreenshotNotice mScreenshotNotice;
    std::unique_ptr<ScriptPlayer> mScript;
    std::unique_ptr<ReplaySession> mReplays;
    std::unique_ptr<ReplayBar> mReplayBar;
    bool mFirstGameSeeded = false;
    EngineRandom mEngineRandom{0};

    FrameStats mStats;
    unsigned long mFrame = 0;

    // A stick direction fires once, then waits for the stick to come back to the centre.
    bool mLeftClosed = false, mRightClosed = false, mUpClosed = false, mDownClosed = false;
};

#endif
