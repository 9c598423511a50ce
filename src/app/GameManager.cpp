#include "app/GameManager.h"

#include "base/DesktopWindow.h"
#include "app/EngineRandom.h"
#include "base/Fader.h"
#include "base/GameLog.h"
#include "app/MediaCheck.h"
#include "base/GameConfig.h"
#include "base/GameState.h"
#include "app/Platform.h"
#include "app/Screenshots.h"
#include "app/SoftwareRenderer.h"
#include "app/TextureLoading.h"
#include "base/FileUtilities.h"
#include "base/VideoMode.h"
#include "base/WindowMode.h"
#include "audio/SoundManager.h"
#include "board/LevelLoader.h"
#include "input/InputBindings.h"
#include "input/InputManager.h"
#include "input/PadButton.h"
#include "input/RumbleManager.h"
#include "menu/MenuState.h"
#include "play/PauseState.h"
#include "play/PlayState.h"
#include "play/QuickStart.h"
#include "replay/ReplayBar.h"
#include "replay/ReplaySession.h"
#include "scenery/BackgroundSceneManager.h"
#include "scores/HighScoreManager.h"
#include "screens/CreditsState.h"
#include "screens/IntroState.h"
#include "widgets/ColoredTextAreaOverlayElementFactory.h"
#include "widgets/PlayerModelSelector.h"

#include <Ogre.h>
#include <OgreOverlayManager.h>
#include <OgreOverlaySystem.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

// The version is the build's own, set once in the top CMakeLists.txt.
GameState* GameManager::menuScreen() { return MenuState::getInstance(); }

GameActions GameManager::actionsOfKey(int key) const
{
    return InputBindings::current().ofKey(static_cast<OIS::KeyCode>(key));
}

GameActions GameManager::actionsOfPad(int button) const { return InputBindings::current().ofPad(button); }

namespace
{
Ogre::Log::Stream log() { return Ogre::LogManager::getSingleton().stream(); }

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

OIS::KeyEvent madeKeyEvent(OIS::KeyCode key) { return OIS::KeyEvent(nullptr, key, 1); }

const unsigned int kMinimumWindowWidth = 640, kMinimumWindowHeight = 480; // pixels
}

std::string GameManager::titleText() { return std::string("Delvora v") + kVersion; }

GameManager* GameManager::getSingletonPtr() { return madeOnFirstUse(); }

void GameManager::start(GameState* first)
{
    startUp();
    if (!mOptions.play.empty())
    {
        std::string error;
        if (!QuickStart::apply(mOptions.play, error))
        {
            std::cerr << "delvora: " << error << std::endl;
            mExitStatus = 2;
            return;
        }
        first = PlayState::getInstance();
    }
    if (!mOptions.autoplay.empty())
    {
        std::string error;
        if (!QuickStart::apply(mOptions.autoplay, error))
        {
            std::cerr << "delvora: " << error << std::endl;
            mExitStatus = 2;
            return;
        }
        PlayState::getInstance()->setNextPilot(PlayState::PilotAutoPlayer);
        first = PlayState::getInstance();
    }
    startPlayback(first);
    if (mExitStatus)
        return;
    // --play, --autoplay and --replay go straight to the play screen.
    log() << "Entering " << (first == PlayState::getInstance() ? "PlayState" : "IntroState") << "...";
    if (first)
        changeState(first);
    runMainLoop();
    if (mReplays->stoppedShort())
        mExitStatus = 3;
    mScreenShotTexture.reset();
}

/// The order matters: the log before anything that logs, the settings before
/// the engine they configure, the resource locations before the window, the
/// window before input, and every manager before the first screen.
void GameManager::startUp()
{
    mConfigFolder = mOptions.configFolder();
    if (mConfigFolder.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                    "No folder for the settings: HOME is not set and the account has no home folder; "
                    "give one with --config-dir",
                    "GameManager::startUp");
    std::string dataFolder = mOptions.dataFolder();
    // The folder must exist before the log can be written into it.
    makeDirectory(mConfigFolder);

    GameLog::open(*new Ogre::LogManager(), mConfigFolder + "/delvora.log");
    log() << titleText();
    if (!mOptions.scriptFile.empty())
    {
        mScript.reset(new ScriptPlayer());
        std::string error;
        if (!mScript->load(mOptions.scriptFile, error))
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, error, "GameManager::startUp");
    }
    copyDefaultFiles(dataFolder);
    mReplays.reset(new ReplaySession(mConfigFolder));
    mReplays->setStartSpeed(mOptions.replaySpeed);

    mManagers.reset(new Managers(mConfigFolder, dataFolder));
    mManagers->makeUpTo(Managers::Settings);
    PlayerModelSelector::settleSetting();

    SoftwareRenderer::chooseThreads();
    mRoot = createRoot(mConfigFolder + "/plugins.cfg");
    Ogre::Math::SetRandomValueProvider(&mEngineRandom);
    dealRandom(mOptions.seed);
    mOverlaySystem = new Ogre::OverlaySystem();
    createRenderSystem();

    // Every screen exists from here on; each builds its scene only when entered.
    mStateSingletons = {IntroState::getInstance(), PlayState::getInstance(), PauseState::getInstance(),
                        MenuState::getInstance(), CreditsState::getInstance()};

    registerResourceLocations();
    createWindowAndScene();
    createInput();
    mManagers->makeUpTo(Managers::Sound);
    createScreenShotTexture();
    mManagers->makeAll();
    // The overlay system owns the factory from here on and deletes it itself.
    Ogre::OverlayManager::getSingleton().addOverlayElementFactory(new ColoredTextAreaOverlayElementFactory());
}

/// --replay FILE: the recorded game starts at once, as --play would start it.
void GameManager::startPlayback(GameState*& first)
{
    if (mOptions.replayFile.empty())
        return;
    std::string error;
    if (!mReplays->startPlayback(mOptions.replayFile, false, error) ||
        !QuickStart::apply(mReplays->getPlayback()->play, error))
    {
        std::cerr << "delvora: " << error << std::endl;
        log() << error;
        mExitStatus = 2;
        return;
    }
    first = PlayState::getInstance();
}

/// The boards draw from rand(), the engine's dice from their own generator,
/// which the seed's first draw starts.
void GameManager::dealRandom(unsigned int seed)
{
    std::srand(seed);
    mEngineRandom.reseed(static_cast<unsigned int>(std::rand()));
}

unsigned int GameManager::nextGameSeed()
{
    if (mOptions.hasSeed && !mFirstGameSeeded)
    {
        mFirstGameSeeded = true;
        return mOptions.seed;
    }
    return static_cast<unsigned int>(std::rand());
}

/// A watched game is over: the game closes (--replay), or the menu comes
/// back to the high-score browser.
void GameManager::endPlayback()
{
    if (!mReplays->returnsToBrowser())
    {
        mExitStatus = mReplays->getPlaybackStatus();
        requestShutdown();
        return;
    }
    mReplays->stopPlayback();
    mInputManager->setDevicesIgnored(false);
    if (topState() == PauseState::getInstance())
        popState();
    if (topState() == PlayState::getInstance())
        Fader::getSingletonPtr()->setNextState(MenuState::getInstance());
}

ReplaySession* GameManager::getReplaySession()
{
    if (!mReplays)
        mReplays.reset(new ReplaySession(""));
    return mReplays.get();
}

void GameManager::recordInput(ReplayEvent::Kind kind, int code, long value)
{
    if (mReplays)
        mReplays->record(kind, code, value);
}

bool GameManager::isDeviceInputDuringPlayback() const
{
    return mReplays && mReplays->isPlayingBack() && !mReplays->isInjecting();
}

/// When a plugin throws while the root loads it, the root unloads it again as
/// the exception unwinds, and the exception's type name, file name and
/// destructor then lie in the unloaded library. So the plugins are loaded once
/// beforehand, for good, and a missing display is reported before any of it.
Ogre::Root* GameManager::createRoot(const std::string& plugins)
{
    std::string reason;
    if (!Platform::displayReachable(reason))
        OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR, "There is no display for the game's window: " + reason,
                    "GameManager::startUp");
    requireReadableFile(plugins);
    Ogre::ConfigFile file;
    file.load(plugins);
    std::string folder = file.getSetting("PluginFolder");
    for (std::string name : file.getMultiSetting("Plugin"))
    {
        if (!Ogre::StringUtil::endsWith(name, ".so"))
            name += ".so";
        Platform::pinLibrary(folder.empty() ? name : folder + "/" + name);
    }
    return new Ogre::Root(plugins, "", "");
}

void GameManager::copyDefaultFiles(const std::string& dataFolder)
{
    for (const char* name : {"plugins.cfg", "resources.cfg", "config.cfg"})
    {
        // Whatever the player has at the name stays: a read-only file, a
        // folder, a link (reading it says what is wrong with it).
        std::string target = mConfigFolder + "/" + name;
        if (pathTaken(target))
            continue;
        log() << "Copying default config file: " << name;
        copyFile(dataFolder + "/default_config/" + name, target);
    }
}

void GameManager::createRenderSystem()
{
    Ogre::RenderSystem* rs = mRoot->getRenderSystemByName("OpenGL Rendering Subsystem");
    if (!rs)
        OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR,
                    "The OpenGL render system is not available; check " + mConfigFolder + "/plugins.cfg",
                    "GameManager::startUp");
    GameConfig* config = GameConfig::getSingletonPtr();
    // An edited settings file must never reach the window system unchecked.
    std::string resolution = config->resolution();
    VideoMode mode;
    if (!VideoMode::fromSetting(resolution, VideoMode::largestListed(rs), mode))
    {
        resolution = GameConfig::setting(GameConfig::Key::Resolution).defaultValue;
        log() << "Using the resolution " << resolution;
        config->setResolution(resolution);
    }
    rs->setConfigOption("Full Screen", config->fullscreen() ? "Yes" : "No");
    rs->setConfigOption("Video Mode", resolution);
    rs->setConfigOption("FSAA", std::to_string(config->antiAliasing()));
    rs->setConfigOption("RTT Preferred Mode", "FBO");
    mRoot->setRenderSystem(rs);
}

void GameManager::registerResourceLocations()
{
    requireReadableFile(mConfigFolder + "/resources.cfg");
    Ogre::ConfigFile file;
    file.load(mConfigFolder + "/resources.cfg", "\t:=", true);
    for (const auto& section : file.getSettingsBySection())
        for (const auto& setting : section.second)
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
                resolvePath(GameConfig::getSingletonPtr()->getDataFolder(), setting.second), setting.first, section.first, false);
}

void GameManager::createWindowAndScene()
{
    mWindow = mRoot->initialise(true, titleText());
    std::string renderer = SoftwareRenderer::describe(mRoot->getRenderSystem()->getCapabilities()->getDeviceName());
    if (!renderer.empty())
        log() << renderer;
    // The screens are laid out for the smallest size the options offer.
    DesktopWindow::setMinimumSize(mWindow, kMinimumWindowWidth, kMinimumWindowHeight);
    OgreBites::WindowEventUtilities::_addRenderWindow(mWindow);
    DesktopWindow::watchForLoss(mWindow);
    // Before the scripts are parsed: the overlay scripts already ask for fonts.
    MediaCheck::checkScripts();
    TextureLoading::start();
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    TextureLoading::finish();
    Ogre::SceneManager* sceneMgr = mRoot->createSceneManager("DefaultSceneManager", "ST_GENERIC");
    sceneMgr->addRenderQueueListener(mOverlaySystem);
}

void GameManager::createInput()
{
    mManagers->makeUpTo(Managers::Input);
    mInputManager = InputManager::getSingletonPtr();
    OgreBites::WindowEventUtilities::addWindowEventListener(mWindow, this);
}

void GameManager::createScreenShotTexture()
{
    // A material may have named the texture while the scripts were parsed;
    // that empty texture makes way for the render target.
    auto& textures = Ogre::TextureManager::getSingleton();
    const std::string& group = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
    if (textures.resourceExists("ScreenShot_texture", group))
        textures.remove("ScreenShot_texture", group);
    mScreenShotTexture = textures.createManual("ScreenShot_texture", group, Ogre::TEX_TYPE_2D, 512, 512, 0,
                                               Ogre::PF_R8G8B8, Ogre::TU_RENDERTARGET);
    mScreenShotTarget = mScreenShotTexture->getBuffer()->getRenderTarget();
    // The pause screen's material shows it; its script cannot name it (see above).
    if (Ogre::MaterialPtr shot = Ogre::MaterialManager::getSingleton().getByName("ScreenShot"))
        shot->getTechnique(0)->getPass(0)->getTextureUnitState(0)->setTexture(mScreenShotTexture);
}

void GameManager::runMainLoop()
{
    Ogre::uint32 previous = 0;
    while (!mQuit)
    {
        Ogre::uint32 now = static_cast<Ogre::uint32>(mRoot->getTimer()->getMilliseconds());
        Ogre::uint32 elapsed = now - previous;
        previous = now;
        runPass(mOptions.frameMs ? mOptions.frameMs : elapsed);
    }
}

void GameManager::runPass(unsigned long elapsedMs)
{
    ++mFrame;
    auto start = std::chrono::steady_clock::now();
    if (Platform::pollShutdownSignal())
        requestShutdown();
    if (mReplays && mReplays->isWatching())
        watchPass(elapsedMs);
    else
    {
        if (mReplays)
            elapsedMs = mReplays->passElapsed(elapsedMs);
        mInputManager->capture();
        if (mScript)
            mScript->playInput(mFrame);
        updateScreens(elapsedMs);
    }
    followReplayBar();
    if (DesktopWindow::focusLost(mWindow) && !(mReplays && mReplays->isPlayingBack()))
    {
        if (mReplays)
            mReplays->recordFocusLost();
        log() << "The window lost the keyboard focus";
        if (GameState* top = topState())
            top->focusLost();
    }
    OgreBites::WindowEventUtilities::messagePump();
    if (DesktopWindow::windowLost())
    {
        // Another program destroyed the window: the game ends as if closed,
        // with nothing more drawn into a window that is gone.
        if (!mQuit)
            log() << "The window was destroyed by another program";
        requestShutdown();
        return;
    }
    followWindowSize();
    double updateMs = msSince(start);

    start = std::chrono::steady_clock::now();
    mRoot->renderOneFrame();
    mStats.add(updateMs, msSince(start));
    if (mFrame == 1)
        mStats.setFirstFrame(Platform::msSinceProcessStart());
    if (mScreenshotRequest)
    {
        mScreenshotRequest = false;
        std::string saved = Screenshots::take(mWindow, mConfigFolder);
        if (!saved.empty())
        {
            mScreenshotNotice.show(saved);
            if (SoundManager* sound = SoundManager::getSingletonPtr())
                sound->playSound(SoundShutter);
        }
    }
    if (mScript)
        mScript->afterRender(mFrame, mWindow, mScreenDumps);
    if (mReplays && mReplays->isPlaybackOver() && !mQuit)
        endPlayback();
}

void GameManager::watchPass(unsigned long realMs)
{
    mInputManager->capture();
    if (mScript)
        mScript->playInput(mFrame);
    int frames = mReplays->takeFramesToPlay();
    if (frames == 0)
        mScreenshotNotice.update(realMs); // paused: the watched game stands still
    for (int i = 0; i < frames; ++i)
    {
        unsigned long elapsedMs = mReplays->passElapsed(realMs);
        mReplays->injectInput(*mInputManager, *this, *this, [this] {
            if (GameState* top = topState())
                top->focusLost();
        });
        updateScreens(elapsedMs);
        if (!mReplays->isWatching())
            break; // played to its end, and compared
    }
}

void GameManager::followReplayBar()
{
    if (!mReplays || !mReplays->isWatching())
    {
        mReplayBar.reset();
        return;
    }
    if (!mReplayBar)
        mReplayBar.reset(new ReplayBar());
    const ReplayControls& controls = mReplays->controls();
    ReplayBar::Shown shown;
    shown.caption = ReplayControls::caption(controls.speed(), mReplays->watchedEntry());
    shown.progress = ReplayControls::progressText(mReplays->playedMs(), mReplays->totalMs(), controls.isPaused());
    shown.played = mReplays->frameCount() == 0
        ? 1.0f : static_cast<float>(mReplays->framesPlayed()) / static_cast<float>(mReplays->frameCount());
    shown.captionShown = topState() == PlayState::getInstance();
    mReplayBar->show(shown);
}

void GameManager::controlReplay(OIS::KeyCode key)
{
    // Leaving a file from the command line early closes the game as no match;
    // one watched from the browser goes back there.
    if (mReplays->control(key) == ReplayControls::Leave)
        endPlayback();
}

void GameManager::updateScreens(unsigned long elapsedMs)
{
    if (GameState* top = topState())
        top->update(elapsedMs);
    Fader::getSingletonPtr()->update(elapsedMs);
    mScreenshotNotice.update(elapsedMs);
}

void GameManager::reportFrameStats()
{
    if (mOptions.stats)
        mStats.print(std::cout);
    mStats.restart();
}

/// Shutdown, in this order: every screen on the stack leaves, input goes,
/// the screens are deleted, the player's files are saved, then the engine.
/// An engine error in any step (a screen that stopped half-way in enter())
/// is logged and the next step still runs: the player's files are saved.
GameManager::~GameManager()
{
    mReplayBar.reset();
    while (!mStates.empty())
    {
        GameState* top = mStates.back();
        mStates.pop_back();
        shutdownStep("leaving a screen", [top] { top->exit(); });
    }
    if (mManagers)
        shutdownStep("closing the input devices", [this] { mManagers->unmake(Managers::Input); });
    mInputManager = nullptr;
    for (GameState* state : mStateSingletons)
        shutdownStep("deleting a screen", [state] { delete state; });
    mStateSingletons.clear();
    if (mReplays)
        mReplays->stopPlayback(); // the player's own model is what is saved
    if (GameConfig::getSingletonPtr())
        shutdownStep("saving the settings", [] { GameConfig::getSingletonPtr()->save(); });
    if (HighScoreManager::getSingletonPtr())
        shutdownStep("saving the high scores", [] { HighScoreManager::getSingletonPtr()->save(); });
    if (mWindow)
        log() << "Everage FPS: " << Ogre::StringConverter::toString(mWindow->getStatistics().avgFPS);
    if (mOptions.stats)
        mStats.print(std::cout);
    if (mWindow)
        OgreBites::WindowEventUtilities::_removeRenderWindow(mWindow);
    // The overlay system goes before the root, and it deletes the overlay
    // element factories registered with it.
    mScreenShotTexture.reset();
    delete mOverlaySystem;
    delete mRoot;
    delete Ogre::LogManager::getSingletonPtr();
    // The managers live on until the process ends.
    if (mManagers)
        mManagers->keepForever();
}

void GameManager::shutdownStep(const char* what, const std::function<void()>& step)
{
    try
    {
        step();
    }
    catch (const std::exception& e)
    {
        std::string text = std::string("Error while ") + what + " at shutdown: " + e.what();
        if (Ogre::LogManager::getSingletonPtr())
            log() << text;
        std::cerr << "delvora: " << text << std::endl;
    }
}

void GameManager::changeState(GameState* state)
{
    if (!mStates.empty())
    {
        mStates.back()->exit();
        mStates.pop_back();
    }
    mStates.push_back(state);
    state->enter();
}

void GameManager::pushState(GameState* state)
{
    if (!mStates.empty())
        mStates.back()->pause();
    mStates.push_back(state);
    state->enter();
}

void GameManager::popState()
{
    if (mStates.empty())
        return;
    mStates.back()->exit();
    mStates.pop_back();
    if (!mStates.empty())
        mStates.back()->resume();
}

bool GameManager::isWindowKey(OIS::KeyCode key) const
{
    const bool alt = mInputManager && (mInputManager->isKeyDown(OIS::KC_LMENU) || mInputManager->isKeyDown(OIS::KC_RMENU));
    return key == OIS::KC_F11 || (alt && (key == OIS::KC_RETURN || key == OIS::KC_NUMPADENTER));
}

void GameManager::toggleFullscreen()
{
    WindowMode::toggleFullscreen(*mRoot);
    // Every screen shows the new shape, and the graphics page the new setting.
    for (GameState* state : mStates)
        state->windowResized();
}

bool GameManager::keyPressed(const OIS::KeyEvent& e)
{
    // The screenshot key works on every screen and means nothing to any of them.
    if (e.key == OIS::KC_F12)
    {
        mScreenshotRequest = true;
        return true;
    }
    // So do the fullscreen keys; the Enter of Alt+Enter, down and up, is the
    // window's and never the screen's.
    if (isWindowKey(e.key))
    {
        mWindowKeys.insert(e.key);
        if (mRoot && mRoot->getAutoCreatedWindow())
            toggleFullscreen();
        return true;
    }
    if (isDeviceInputDuringPlayback())
    {
        controlReplay(e.key);
        return true;
    }
    recordInput(ReplayEvent::KeyDown, e.key, static_cast<long>(e.text));
    if (mInputManager)
        mInputManager->setPadInUse(false);
    if (GameState* top = topState())
        top->keyPressed(e);
    return true;
}

bool GameManager::keyReleased(const OIS::KeyEvent& e)
{
    if (mWindowKeys.erase(e.key) != 0)
        return true;
    if (e.key == OIS::KC_F12 || isDeviceInputDuringPlayback())
        return true;
    recordInput(ReplayEvent::KeyUp, e.key, static_cast<long>(e.text));
    if (GameState* top = topState())
        top->keyReleased(e);
    return true;
}

bool GameManager::mouseMoved(const OIS::MouseEvent& e)
{
    if (isDeviceInputDuringPlayback())
        return true;
    if (GameState* top = topState())
        top->mouseMoved(e);
    return true;
}

bool GameManager::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id)
{
    if (isDeviceInputDuringPlayback())
        return true;
    recordInput(ReplayEvent::MouseDown, id, 0);
    if (mInputManager)
        mInputManager->setPadInUse(false);
    if (GameState* top = topState())
        top->mousePressed(e, id);
    return true;
}

bool GameManager::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id)
{
    if (isDeviceInputDuringPlayback())
        return true;
    recordInput(ReplayEvent::MouseUp, id, 0);
    if (GameState* top = topState())
        top->mouseReleased(e, id);
    return true;
}

namespace
{
/// A pad without a mapping: buttons 0, 1 and 2 act as space, return and escape.
bool buttonKey(int button, OIS::KeyCode& key)
{
    static const OIS::KeyCode keys[] = {OIS::KC_SPACE, OIS::KC_RETURN, OIS::KC_ESCAPE};
    if (button < 0 || button > 2)
        return false;
    key = keys[button];
    return true;
}

/// The keys a watched game's controls know, from the buttons bound to the same actions.
bool watchingKey(int button, OIS::KeyCode& key)
{
    const InputBindings& bindings = InputBindings::current();
    for (GameAction action : {GameAction::Back, GameAction::Dig, GameAction::WalkLeft, GameAction::WalkRight,
                              GameAction::FaceUp, GameAction::FaceDown, GameAction::Pause, GameAction::Choose})
        if (bindings.pad(action) == button)
        {
            key = bindings.key(action);
            return true;
        }
    return false;
}
}

void GameManager::padButton(int button, bool down)
{
    if (isDeviceInputDuringPlayback())
    {
        // While a game is watched the pad works its controls, as the keys do.
        OIS::KeyCode key;
        if (down && watchingKey(button, key))
            controlReplay(key);
        return;
    }
    recordInput(down ? ReplayEvent::PadButtonDown : ReplayEvent::PadButtonUp, button, 0);
    if (mInputManager)
        mInputManager->setPadInUse(true);
    if (mInputManager)
        mInputManager->setPadButton(button, down);
    GameState* top = topState();
    if (top && down)
        top->padPressed(button);
    else if (top)
        top->padReleased(button);
}

void GameManager::padAxis(int axis, int position)
{
    // Only the left stick steers; the others' drift would only fill the replays.
    if (axis == PadLeftX || axis == PadLeftY)
        joystickAxis(axis, position);
}

void GameManager::joystickButton(int button, bool down)
{
    OIS::KeyCode key;
    if (isDeviceInputDuringPlayback())
    {
        if (down && buttonKey(button, key))
            controlReplay(key);
        return;
    }
    recordInput(down ? ReplayEvent::PadDown : ReplayEvent::PadUp, button, 0);
    if (mInputManager)
        mInputManager->setPadInUse(true);
    if (!buttonKey(button, key) || !topState())
        return;
    if (down)
        topState()->keyPressed(madeKeyEvent(key));
    else
        topState()->keyReleased(madeKeyEvent(key));
}

/// The stick as arrow keys: past 0.6 of its travel it presses once; inside
/// 0.3 it opens both directions of its axis again.
void GameManager::joystickAxis(int axis, int position)
{
    if (axis < 0 || axis >= InputManager::kStickAxes || isDeviceInputDuringPlayback())
        return;
    recordInput(ReplayEvent::PadAxis, axis, position);
    if (mInputManager)
        mInputManager->setStickAxis(axis, position);
    const double press = InputBindings::kStickPress, release = InputBindings::kStickRelease;
    double v = position;
    OIS::KeyCode key = OIS::KC_UNASSIGNED;
    if (axis == 0 && v < 0 && v <= -press && !mLeftClosed)
    {
        mLeftClosed = true;
        key = OIS::KC_LEFT;
    }
    if (axis == 0 && v > 0 && v >= press && !mRightClosed)
    {
        mRightClosed = true;
        key = OIS::KC_RIGHT;
    }
    if (axis == 1 && v < 0 && v <= -press && !mUpClosed)
    {
        mUpClosed = true;
        key = OIS::KC_UP;
    }
    if (axis == 1 && v > 0 && v >= press && !mDownClosed)
    {
        mDownClosed = true;
        key = OIS::KC_DOWN;
    }
    if (axis == 0 && std::abs(v) <= release)
        mLeftClosed = mRightClosed = false;
    if (axis == 1 && std::abs(v) <= release)
        mUpClosed = mDownClosed = false;
    if (key != OIS::KC_UNASSIGNED && mInputManager)
        mInputManager->setPadInUse(true);
    if (key != OIS::KC_UNASSIGNED && topState())
        topState()->keyPressed(madeKeyEvent(key));
}

void GameManager::padConnected(const std::string&, bool mapped)
{
    if (!isDeviceInputDuringPlayback())
        recordInput(ReplayEvent::PadConnected, mapped ? 1 : 0, 0);
}

void GameManager::padDisconnected(const std::string&)
{
    if (isDeviceInputDuringPlayback())
        return;
    recordInput(ReplayEvent::PadDisconnected, 0, 0);
    // Whatever the pad held goes with it: nobody walks on with nobody at the stick.
    if (mInputManager)
        mInputManager->centreStick();
    mLeftClosed = mRightClosed = mUpClosed = mDownClosed = false;
    if (GameState* top = topState())
        top->padLost();
}

void GameManager::windowClosed(Ogre::RenderWindow*)
{
    // Closing the window ends the game like quitting from the menu does.
    requestShutdown();
}

void GameManager::followWindowSize()
{
    unsigned int width = mWindow->getWidth(), height = mWindow->getHeight();
    if (width == mWindowWidth && height == mWindowHeight)
        return;
    bool first = mWindowWidth == 0;
    mWindowWidth = width;
    mWindowHeight = height;
    if (first)
        return;
    log() << "The window is now " << width << " x " << height;
    mInputManager->setWindowExtents(static_cast<int>(width), static_cast<int>(height));
    // A window the player sized is kept for the next start, as if chosen in the options.
    if (!mWindow->isFullScreen())
        GameConfig::getSingletonPtr()->setResolution(std::to_string(width) + " x " + std::to_string(height));
    for (GameState* state : mStates)
        state->windowResized();
}
