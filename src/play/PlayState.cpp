#include "play/PlayState.h"

#include "base/GameConfig.h"
#include "base/ScreenHost.h"
#include "audio/SoundManager.h"
#include "board/Board.h"
#include "board/LevelLoader.h"
#include "board/SuperBrick.h"
#include "rules/GameModes.h"
#include "input/InputBindings.h"
#include "input/InputManager.h"
#include "play/BigMessageSlot.h"
#include "play/BoardText.h"
#include "play/CameraController.h"
#include "play/ChainLabel.h"
#include "play/ControlsHint.h"
#include "play/FrozenPicture.h"
#include "play/GhostHud.h"
#include "play/PauseState.h"
#include "play/PlayHud.h"
#include "play/PlayWarmUp.h"
#include "play/ResultCard.h"
#include "player/GhostView.h"
#include "player/Player.h"
#include "replay/GhostRun.h"
#include "replay/ReplayCommands.h"
#include "replay/ReplaySession.h"
#include "rules/AutoPlayer.h"
#include "rules/GameSession.h"
#include "widgets/OverlayCaption.h"
#include "scenery/BackgroundSceneManager.h"
#include "scores/HighScoreManager.h"

#include <Ogre.h>
#include <OgreOverlayManager.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>

namespace
{
const float kRecordRaise = 1.5f;        // world units above the middle of the view, five units ahead:
                                        // over the end floor's "GOAL!" banner
const float kRecordSoundMs = 650;       // the record's fanfare comes after the ending's own sound
const float kChainLabelReach = 2.4f;    // units either side of the middle, so the label stays in view
}

PlayState* PlayState::getInstance() { return madeOnFirstUse(); }

void PlayState::enter()
{
    mRoot = Ogre::Root::getSingletonPtr();
    mOverlayMgr = Ogre::OverlayManager::getSingletonPtr();
    InputManager* input = InputManager::getSingletonPtr();
    mKeyboard = input->getKeyboard();
    mSceneMgr = mRoot->getSceneManager("ST_GENERIC");
    mReplays = ScreenHost::get()->getReplaySession();
    ScreenHost* game = ScreenHost::get();
    mPilot = mReplays->isPlayingBack() ? PilotPlayer : mNextPilot;
    mNextPilot = PilotPlayer;
    game->dealRandom(mReplays->beginGame(gameSetup(), game->nextGameSeed(), [this] { return result(); },
                                         mPilot == PilotPlayer));

    mShownSeconds = mCachedLives = mBlows = 0;
    mRecordSoundDue = false;
    mEndingMs = 0;
    mAirWarning = AirWarning();
    mPauseRequest = false;
    LevelLoader* levels = LevelLoader::getSingletonPtr();
    levels->setBoardIndex(0); // every game starts on the level's first board
    mGhost = makeGhost();

    buildScene();

    mEventsSeen = 0;
    mChainLink = 0;
    mFallLinks.clear();
    // The player drops onto the first board from above.
    mSession.reset(new GameSession(levelBoards(), levels->getBoardCount()));
    mSession->setViews(this);
    mBoard = new Board(mSession->board(), mSession->boardLayout());
    mPlayer = new Player(mBoard, mSession->playerRules());
    mCameraNode->setPosition(0, mPlayer->getPosition().y, 9);

    SoundManager::getSingletonPtr()->loadMusic("music.ogg");
    SoundManager::getSingletonPtr()->playMusic(true);

    if (mGhost)
    {
        mGhostView.reset(new GhostView(mSceneMgr, GameConfig::getSingletonPtr()->playerModel() + ".mesh"));
        mGhostHud.reset(new GhostHud());
        followGhost(0);
    }
    mHud = new PlayHud(mPlayer->getLives());
    mCachedLives = mPlayer->getLives();
    if (ControlsHint::isForNewPlayer() && mPilot == PilotPlayer) // the demo shows how it is done
        mHint = new ControlsHint();
    mBigMessage->show("Start");
    if (mPilot != PilotPlayer)
        mAutoPlayer = new AutoPlayer();
    // Under the clock, where it hides nothing of the board: what is being
    // watched (a replay has a caption of its own, with its speed).
    if (mPilot == PilotDemo)
    {
        mDemoCaption = new OverlayCaption("DemoCaption", "Demo",
                                          {0.5f, 0.1f, 0.06f, OverlayCaption::AlignCentre, Ogre::ColourValue(1.0f, 0.85f, 0.2f)});
        mDemoCaption->setVisible(true);
        Ogre::LogManager::getSingleton().logMessage("PlayState: caption \"Demo\"");
    }
    mWarmUp = PlayWarmUp::begin(mSceneMgr, mCamera, mViewport); // no first-time looks once play starts
    hookDump([this](std::ostream& out) { dump(out); });
}

/// In Adventure, the table's best game races beside the player's, on boards of
/// its own, unless the player turned it off. Not in a game watched again, nor
/// in the demo; not either when the best game no longer plays as it was
/// recorded (the level changed since): a ghost that wanders off races nobody.
std::unique_ptr<GhostRun> PlayState::makeGhost() const
{
    LevelLoader* levels = LevelLoader::getSingletonPtr();
    if (levels->getMode() != ModeAdventure || mPilot == PilotDemo || mReplays->isPlayingBack() ||
        !GameConfig::getSingletonPtr()->ghost())
        return nullptr;
    std::string level = levels->getCurrentLevelName();
    Replay best;
    std::string error;
    if (!mReplays->loadBest(GameModes::modeName(ModeAdventure), level, best, error))
    {
        if (!error.empty())
            Ogre::LogManager::getSingleton().logMessage("Ghost: none, the best game cannot be read: " + error);
        return nullptr;
    }
    // The ghost's own copy of the boards, read now: the player's game reads each as it reaches it.
    std::vector<BoardLayout> boards;
    for (int i = 0; i < levels->getBoardCount(); ++i)
    {
        levels->setBoardIndex(i);
        boards.push_back(Board::levelLayout());
    }
    levels->setBoardIndex(0);
    // The keys the best game was played with, whatever the player has bound since.
    InputBindings bindings;
    if (!InputBindings::fromChanges(best.bindings, bindings, error))
    {
        Ogre::LogManager::getSingleton().logMessage("Ghost: none, the best game's keys cannot be read: " + error);
        return nullptr;
    }
    std::unique_ptr<GhostRun> ghost(
        new GhostRun(best, bindings, GameSession::levelBoards(std::move(boards)), levels->getBoardCount()));
    std::string difference = ghost->rehearse();
    if (!difference.empty())
    {
        Ogre::LogManager::getSingleton().logMessage("Ghost: none, the best game plays differently now (" + difference +
                                                    ")");
        return nullptr;
    }
    Ogre::LogManager::getSingleton().logMessage("Ghost: racing the best game of " + level + ", " +
                                                std::to_string(best.result.time) + " s");
    return ghost;
}

void PlayState::followGhost(unsigned long a)
{
    mGhost->catchUp(mSession->playTimeMs());
    const GameSession& ghost = mGhost->game();
    bool here = ghost.boardCounter() == mSession->boardCounter();
    mGhostView->setVisible(here);
    if (here)
        mGhostView->follow(ghost.player(), a, mGhost->takeBlow());
    else
        mGhost->takeBlow(); // a blow on another board is not seen
    mGhostHud->setWhere(here ? "" : GhostHud::whereText(ghost.boardCounter(), ghost.boardCount(), ghost.isOver()));
    mGhostHud->update(a);
}

/// The boards of the level catalogue: a level's images, or Infinite's random boards.
GameSession::BoardSource PlayState::levelBoards()
{
    return [](int index) {
        LevelLoader::getSingletonPtr()->setBoardIndex(index);
        return Board::levelLayout();
    };
}

/// What a recording needs to start this game again.
Replay PlayState::gameSetup() const
{
    LevelLoader* levels = LevelLoader::getSingletonPtr();
    Replay setup;
    setup.gameVersion = ScreenHost::kVersion;
    if (levels->getMode() == ModeInfinite)
    {
        std::string difficulty = GameModes::difficultyName(std::max(0, std::min(2, levels->getDifficulty())));
        setup.tableMode = GameModes::modeName(ModeInfinite);
        setup.tableLevel = difficulty;
        for (char& c : difficulty)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        setup.play = "infinite:" + difficulty;
    }
    else
    {
        setup.tableMode = GameModes::modeName(ModeAdventure);
        setup.tableLevel = levels->getCurrentLevelName();
        setup.play = "adventure:" + setup.tableLevel;
    }
    setup.model = GameConfig::getSingletonPtr()->playerModel();
    setup.bindings = InputBindings::current().changes();
    return setup;
}

/// Where the game stands as it is left, for the replay.
ReplayResult PlayState::result() const
{
    ReplayResult r;
    if (mSession->isOver())
        r.ending = mSession->isWon() ? "floor" : "over";
    else
        r.ending = ScreenHost::get()->isShuttingDown() ? "shutdown" : "quit";
    r.time = mSession->shownSeconds();
    r.depth = mSession->totalDepth();
    r.lives = mSession->player().lives;
    r.board = mSession->boardCounter();
    return r;
}

void PlayState::buildScene()
{
    mCamera = mSceneMgr->createCamera("Camera");
    mCamera->setNearClipDistance(0.1f);
    mCamera->setFarClipDistance(2000);
    mCamera->setAutoAspectRatio(true);
    Ogre::RenderWindow* window = mRoot->getAutoCreatedWindow();
    mViewport = window->addViewport(mCamera, 0);
    mCameraNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("CameraNode", Ogre::Vector3(0, 2, 0));
    mCameraNode->attachObject(mCamera);
    mCameraDestNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("CameraDestNode");
    mBigMessage = new BigMessageSlot(mCameraNode);
    mCameraController = new CameraController(mCamera, mCameraNode, mCameraDestNode);
    mCameraController->setDistance(10);

    mSceneMgr->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f, 1));
    Ogre::Light* sun = mSceneMgr->createLight("Light1");
    sun->setType(Ogre::Light::LT_DIRECTIONAL);
    Ogre::SceneNode* sunNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("Light1Node");
    sunNode->setDirection(Ogre::Vector3(0.5f, -1, -0.5f).normalisedCopy(), Ogre::Node::TS_WORLD);
    sunNode->attachObject(sun);
    sun->setDiffuseColour(0.9f, 0.9f, 0.9f);
    sun->setSpecularColour(0.5f, 0.5f, 0.5f);
    Ogre::Light* lamp = mSceneMgr->createLight("Light2");
    lamp->setType(Ogre::Light::LT_POINT);
    lamp->setDiffuseColour(0.2f, 0.2f, 0.2f);
    lamp->setSpecularColour(0.2f, 0.2f, 0.2f);
    Ogre::SceneNode* lampNode = mCameraNode->createChildSceneNode("Light2Node", Ogre::Vector3(10, 0, 5));
    lampNode->attachObject(lamp);

    LevelLoader* levels = LevelLoader::getSingletonPtr();
    GameConfig* config = GameConfig::getSingletonPtr();
    std::string scene = levels->getLevelSetting(levels->getCurrentLevelName(), "background_scene");
    // The menu shows the scene of the player's last game; a demo or a game watched again is not one.
    if (mPilot == PilotPlayer && !mReplays->isPlayingBack())
        config->setLastBackgroundScene(scene);
    mBackgroundNode = BackgroundSceneManager::getSingletonPtr()->buildScene(scene, mSceneMgr, mViewport);
}

/// One frame of play: input becomes a command, the game session runs its
/// frame (see GameSession::frame) and calls the views at each of its steps:
/// the board's rules, then the bricks, the chain labels and the announcement;
/// the player's two halves, then the model; the HUD, the camera and the pause
/// request once the frame's rules are done; the next board or the end floor;
/// the result. Then, two seconds after the end, the menu.
/// Once the screen has asked to leave, the game stands still behind the veil:
/// nothing more can happen in it, nor be recorded as its result.
void PlayState::update(unsigned long elapsedMs)
{
    if (isLeaving())
        return;
    if (elapsedMs != 0 && mKeyboard)
        mKeyboard->capture();
    GameCommand command = takeCommand();
    if (mAutoPlayer)
        mSession->frame(elapsedMs, command, [this](const BoardRules& board, const PlayerState& player, unsigned long a) {
            return GameCommand::fromDigger(mAutoPlayer->decide(board, player, a));
        });
    else
        mSession->frame(elapsedMs, command);
    if (mGhost)
        followGhost(elapsedMs);
    drawMoreLooks();
    // Asked again every frame until the fader takes it, but not over a pause
    // screen pushed this frame: the change of screen would take only that.
    if (mSession->isEndingOver() && !mPauseRequest)
        fadeToState(ScreenHost::get()->menuScreen());
}

/// What the keys, the stick and the dig presses since the last frame ask for.
/// One direction of the keys a frame, the first that matches; then the stick
/// as the game heard it move, so a replay steers it the same.
GameCommand PlayState::takeCommand()
{
    GameCommand command;
    command.blows = mBlows;
    mBlows = 0;
    command.pause = mPauseRequest;
    InputManager* input = InputManager::getSingletonPtr();
    GameAction held;
    if (InputBindings::current().heldDirection(*input, held))
        command.keys.move = ReplayCommands::moveOf(held);
    float speed = 1;
    if (InputBindings::stickDirection(input->getStickAxis(0), input->getStickAxis(1), held, speed))
        command.stick = {ReplayCommands::moveOf(held), speed};
    return command;
}

void PlayState::showFresh()
{
    GameSession::Fresh fresh = mSession->fresh();
    mBoard->show(fresh.board, fresh.boardCount);
    mPlayer->show(fresh.player, fresh.playerCount);
}

void PlayState::reported() { showFresh(); }

void PlayState::boardStepped(unsigned long a)
{
    mBoard->follow(a);
    showFresh();
    mBoard->getSuperBrick()->update(a);
    showChains(a);
    mBigMessage->update(a);
}

void PlayState::playerHalfway(unsigned long a)
{
    showFresh();
    mPlayer->halfway(a);
}

void PlayState::playerStepped(unsigned long a)
{
    mPlayer->stepped(a);
    showFresh();
}

void PlayState::frameStepped(unsigned long a)
{
    // A life lost shows at once, not three seconds later when the player comes back.
    if (mPlayer->getLives() != mCachedLives && mHud)
    {
        mHud->setLives(mPlayer->getLives());
        mCachedLives = mPlayer->getLives();
    }
    mCameraController->setTarget(mPlayer->getPosition());
    mCameraController->update(a);
    if (mHint)
        mHint->fit(*mCamera, 0.5f); // every board's top row stands at row 0
    if (!mSession->isOver())
        updateHud(a);
    else
        ringRecord(a);
    if (mPauseRequest)
        pushState(PauseState::getInstance());
}

/// Labels for the chain joins of this frame; those shown before rise and fade.
void PlayState::showChains(unsigned long a)
{
    for (auto& label : mChainLabels)
        label->update(a);
    mChainLabels.erase(std::remove_if(mChainLabels.begin(), mChainLabels.end(),
                                      [](const std::unique_ptr<ChainLabel>& l) { return l->isFinished(); }),
                       mChainLabels.end());
    // The board keeps what its rules reported. A blow is the first link of a
    // chain; a brick that loses its support takes the link of the break before
    // it, and a join it lands in is one link further on.
    if (!mBoard->rules().scannedLastStep())
        mChainLink = 0; // the board stands still: the next blow starts a new chain
    mFallLinks.resize(static_cast<size_t>(mBoard->rules().brickCount()), 0);
    const BoardEvents& events = mBoard->history();
    if (mEventsSeen > events.size())
        mEventsSeen = 0; // the board let its old history go
    for (; mEventsSeen < events.size(); ++mEventsSeen)
    {
        const BoardEvent& e = events[mEventsSeen];
        if (e.kind == EventBroke && (e.cause == CauseBlow || e.cause == CausePickUp))
            mChainLink = 1;
        else if (e.brick >= 0 &&
                 (e.kind == EventShakeStarted || (e.kind == EventFallStarted && mFallLinks[e.brick] == 0)))
            mFallLinks[e.brick] = mChainLink;
        else if (e.kind == EventJoined)
            showChain(e);
    }
}

void PlayState::showChain(const BoardEvent& join)
{
    int landed = mBoard->rules().brickAt(join.column, join.row);
    if (landed < 0 || mFallLinks[landed] < 1)
        return; // nothing broke before it fell
    int link = mFallLinks[landed] + 1;
    mChainLink = link; // what its bricks' break sets falling is the next link
    // Over the group, but never out of the picture beside the outer columns.
    float x = std::max(-kChainLabelReach, std::min(kChainLabelReach, static_cast<float>(join.column - 4)));
    // Stacked over the labels still fading nearby, never across them.
    std::vector<Ogre::Vector3> others;
    for (const auto& label : mChainLabels)
        others.push_back(label->getNode()->getPosition());
    Ogre::Vector3 at = ChainLabel::clearOf(Ogre::Vector3(x, static_cast<float>(-join.row), 0), others);
    mChainLabels.emplace_back(new ChainLabel(mSceneMgr, at, link));
    Ogre::LogManager::getSingleton().logMessage("Play: " + ChainLabel::caption(link) + " at " +
                                                std::to_string(join.column) + ":" + std::to_string(join.row));
}

/// Any key, button or click during the demo: back to the menu's front page.
void PlayState::endDemo() { fadeToState(ScreenHost::get()->menuScreen()); }

void PlayState::mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID)
{
    if (isLeaving())
        return;
    if (mPilot == PilotDemo)
        endDemo();
}

void PlayState::updateHud(unsigned long a)
{
    if (!mHud)
        return;
    mHud->setAir(mPlayer->getAir());
    if (mAirWarning.update(mPlayer->getAir(), mPlayer->isAlive(), a))
        SoundManager::getSingletonPtr()->playSound(SoundAirLow);
    mHud->setAirWarning(mAirWarning.isFlashLit());
    if (mPlayer->getPreviousDepth() != mPlayer->getDepth())
        mHud->setDepth(mSession->totalDepth());
    if (mSession->shownSeconds() != mShownSeconds)
    {
        mShownSeconds = mSession->shownSeconds();
        mHud->setSeconds(mShownSeconds);
    }
}

/// The first frame of the ending: the result, and a record where it makes one.
void PlayState::ended()
{
    LevelLoader* levels = LevelLoader::getSingletonPtr();
    bool won = mSession->isWon();
    destroyHud();
    if (!won && mHud)
        mHud->showSkull();
    int place = -1;
    if (won && levels->getMode() == ModeAdventure)
        place = offerResult(GameModes::modeName(ModeAdventure), levels->getCurrentLevelName());
    else if (!won && levels->getMode() == ModeInfinite)
        place = offerResult(GameModes::modeName(ModeInfinite),
                            GameModes::difficultyName(std::max(0, std::min(2, levels->getDifficulty()))));
    showResult(levels->getMode() == ModeAdventure, place);
    playEndingSound(won ? SoundGoal : SoundGameOver);
}

/// A new record's fanfare follows the ending's own sound.
void PlayState::ringRecord(unsigned long a)
{
    mEndingMs += a;
    if (mRecordSoundDue && mEndingMs >= kRecordSoundMs)
    {
        mRecordSoundDue = false;
        playEndingSound(SoundRecord);
    }
}

void PlayState::playEndingSound(SoundId id)
{
    Ogre::LogManager::getSingleton().logMessage(std::string("PlayState: the ending plays ") +
                                                SoundManager::getSoundFileName(id));
    SoundManager::getSingletonPtr()->playSound(id);
}

int PlayState::offerResult(const char* mode, const std::string& level)
{
    HighScoreEntry entry;
    entry.name = HighScoreEntry::recordedName(GameConfig::getSingletonPtr()->playerName());
    entry.time = mSession->shownSeconds();
    entry.lives = mPlayer->getLives();
    entry.depth = mSession->totalDepth();
    if (mReplays->isPlayingBack() || mPilot != PilotPlayer)
        return -1; // a game watched again, or not played by the player, is not a new result
    HighScoreManager* scores = HighScoreManager::getSingletonPtr();
    if (!scores->addScore(mode, level, entry))
        return -1;
    // Above the skull and the result card, clear of the end floor.
    mBigMessage->show("New record!", kRecordRaise);
    mRecordSoundDue = true;
    // A result that ties with older ones stands behind them: the last equal entry is this one.
    for (int place = HighScoreManager::kPlaces - 1; place >= 0; --place)
        if (scores->getEntry(mode, level, place) == entry)
        {
            mReplays->enteredTable(place, HighScoreManager::kPlaces);
            return place;
        }
    return -1;
}

void PlayState::showResult(bool byTime, int place)
{
    ResultCard::Result result;
    result.byTime = byTime;
    result.seconds = mSession->shownSeconds();
    result.depth = mSession->totalDepth();
    result.lives = mPlayer->getLives();
    result.place = place;
    delete mResultCard;
    mResultCard = new ResultCard(result);
    std::string text;
    for (const auto& row : ResultCard::rows(result))
        text += " " + row.first + " " + row.second;
    Ogre::LogManager::getSingleton().logMessage("PlayState: result" + text);
}

/// Under the last board the player falls on to the end floor.
void PlayState::endFloorReached()
{
    dropHint();
    SuperBrick::createEndFloor(mPlayer->getPosition().y);
    if (mGhost)
        mGhostHud->showLead(mGhost->leadMs(mSession->boardCount(), mSession->playTimeMs()));
}

/// The session has made the next board ten units under the player: its view
/// takes the old one's place, and the camera and the scenery follow the shift.
void PlayState::boardChanged(float shift)
{
    LevelLoader* levels = LevelLoader::getSingletonPtr();
    int counter = mSession->boardCounter();
    if (counter >= ControlsHint::kBoards)
        dropHint();
    mChainLabels.clear();
    mEventsSeen = 0;
    mChainLink = 0;
    mFallLinks.clear();
    delete mBoard;
    mBoard = nullptr; // a board view that fails to build leaves no board behind
    mBoard = new Board(mSession->board(), mSession->boardLayout());
    mPlayer->setBoard(mBoard);
    Ogre::Vector3 p = mPlayer->getPosition();
    mPlayer->setPosition(p.x, p.y, p.z);
    Ogre::Vector3 c = mCameraNode->getPosition();
    mCameraNode->setPosition(0, c.y + shift, 9);
    mCameraController->setTarget(mPlayer->getPosition());
    mCameraController->update(0);
    BackgroundSceneManager::scrollScene(mBackgroundNode, shift);
    if (levels->getMode() == ModeInfinite)
        mBigMessage->show("Board " + std::to_string(counter + 1));
    else
        mBigMessage->show(std::to_string(counter + 1) + " / " + std::to_string(levels->getBoardCount()));
    if (mGhost)
        mGhostHud->showLead(mGhost->leadMs(counter, mSession->playTimeMs()));
}

void PlayState::keyPressed(const OIS::KeyEvent& e)
{
    if (isLeaving())
        return; // the game is over or abandoned: a key changes nothing in it
    if (mPilot == PilotDemo)
        return endDemo();
    GameState::keyPressed(e);
}

void PlayState::padPressed(int button)
{
    if (isLeaving())
        return;
    if (mPilot == PilotDemo)
        return endDemo();
    GameState::padPressed(button);
}

void PlayState::actionPressed(GameAction action)
{
    if (action == GameAction::Dig && mAutoPlayer)
        return; // the digger digs by itself
    if (action == GameAction::Dig)
        ++mBlows; // struck as the next frame begins, before the board moves
    else if (action == GameAction::FaceUp)
        mCameraController->setView(1);
    else if (action == GameAction::FaceDown)
        mCameraController->setView(0);
}

void PlayState::actionReleased(GameAction action)
{
    if (isLeaving())
        return; // a pause screen now would be left behind by the change of screen
    if (mPilot == PilotDemo)
        return; // the press already ended the demo
    // Back pauses too: Escape and the pad's B both open the pause screen.
    if (action == GameAction::Pause || action == GameAction::Back)
        requestPause();
}

void PlayState::focusLost()
{
    if (mPilot == PilotDemo || isLeaving())
        return; // nothing to come back to
    Ogre::LogManager::getSingleton().logMessage("Pausing the game while the window has no focus");
    requestPause();
}

void PlayState::padLost()
{
    if (mPilot == PilotDemo || isLeaving())
        return;
    Ogre::LogManager::getSingleton().logMessage("Pausing the game: a pad was unplugged");
    requestPause();
}

void PlayState::requestPause()
{
    freezePicture();
    mPauseRequest = true;
}

void PlayState::freezePicture()
{
    // The pause screen shows this very picture, frozen and blurred.
    FrozenPicture::take(mCamera, mViewport, ScreenHost::get()->getScreenShotTarget());
}

void PlayState::pause()
{
    if (mHud)
        mHud->hide();
    if (mHint)
        mHint->hide();
    if (mGhostHud)
        mGhostHud->setVisible(false);
    if (mPlayer)
        mPlayer->hideFacingArrow();
    mSceneMgr->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
}

void PlayState::resume()
{
    mPauseRequest = false;
    if (mHud)
        mHud->show();
    if (mHint)
        mHint->show();
    if (mGhostHud)
        mGhostHud->setVisible(true);
}

void PlayState::destroyHud()
{
    if (mHud)
        mHud->destroyElements();
    dropHint();
}

void PlayState::dropHint()
{
    delete mHint;
    mHint = nullptr;
}

/// Also safe after an enter() or a board change that an engine error cut short.
/// A stage of the looks still to draw, before this frame is drawn: first
/// what the first frame shows, then the rest a stage a frame while the digger
/// drops onto the first board, where nothing but what the first frame showed
/// can appear. Once the board moves (a blow, a brick that shakes), the rest is
/// drawn at once. Not under a pause screen pushed this frame: its blur is on
/// the window then.
void PlayState::drawMoreLooks()
{
    if (!mWarmUp || mPauseRequest)
        return;
    if (!mBoard->history().empty())
    {
        Ogre::LogManager::getSingleton().logMessage("Play: the board moves before every look was drawn");
        mWarmUp->finish();
    }
    else
        mWarmUp->step();
    if (mWarmUp->done())
        mWarmUp.reset();
}

void PlayState::exit()
{
    mWarmUp.reset(); // what is left is drawn by the next game
    if (mReplays && mSession)
        mReplays->endGame(result());
    delete mAutoPlayer;
    mAutoPlayer = nullptr;
    delete mDemoCaption;
    mDemoCaption = nullptr;
    mChainLabels.clear();
    mGhostHud.reset();
    mGhostView.reset();
    mGhost.reset();
    delete mBoard;
    mBoard = nullptr;
    delete mPlayer;
    mPlayer = nullptr;
    mSession.reset(); // after its views
    delete mBigMessage;
    mBigMessage = nullptr;
    delete mCameraController;
    mCameraController = nullptr;
    delete mResultCard;
    mResultCard = nullptr;
    if (mHud)
        mHud->destroyOverlay();
    delete mHud;
    mHud = nullptr;
    dropHint();
    clearScreen(mRoot, mSceneMgr);
    SoundManager::getSingletonPtr()->stopMusic();
    SoundManager::getSingletonPtr()->stopAllSounds();
    unhookDump();
}

void PlayState::dump(std::ostream& out) const
{
    if (!mBoard || !mPlayer || !mSession)
        return;
    BoardText::Standing standing{mSession->isOver(), mSession->totalDepth(), mSession->boardCounter(),
                                 SoundManager::getSingletonPtr()->getMusicVolume(), mSession->playTimeMs()};
    const PlayerState* ghost = mGhost ? &mGhost->game().player() : nullptr;
    out << BoardText::describePlayer(mSession->player(), standing) << " " << BoardText::describeGhost(ghost) << "\n"
        << BoardText::describe(*mBoard);
}

int PlayState::getTotalDepth() const { return mSession ? mSession->totalDepth() : 0; }

int PlayState::getPlayTime() const { return mSession ? mSession->playTimeMs() : 0; }

int PlayState::getBoardCounter() const { return mSession ? mSession->boardCounter() : 0; }

bool PlayState::isGameFinished() const { return mSession && mSession->isOver(); }
