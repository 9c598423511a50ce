#ifndef DELVORA_PLAY_STATE_H
#define DELVORA_PLAY_STATE_H

#include "base/GameState.h"
#include "base/Singleton.h"
#include "audio/SoundManager.h"
#include "play/AirWarning.h"
#include "play/PlayWarmUp.h"
#include "rules/GameSession.h"

#include <memory>
#include <ostream>
#include <vector>

namespace Ogre
{
class Camera;
class OverlayManager;
class Root;
class SceneManager;
class SceneNode;
class Viewport;
}
namespace OIS
{
class Keyboard;
}
class Board;
class BigMessageSlot;
class CameraController;
class ChainLabel;
struct BoardEvent;
class ControlsHint;
class GhostHud;
class GhostRun;
class GhostView;
class PlayHud;
class AutoPlayer;
class OverlayCaption;
class ResultCard;
class Player;
class ReplaySession;
struct Replay;
struct ReplayResult;

/// The screen where a game is played, board after board, until the end floor
/// (Adventure) or the last life (Infinite); then back to the menu.
class PlayState : public GameState, public Singleton<PlayState>, private GameSessionViews
{
public:
    static PlayState* getInstance();

    /// Who plays the next game: the player, the digger by itself (--autoplay)
    /// or the menu's demo, which any key ends and which never counts.
    enum Pilot
    {
        PilotPlayer,
        PilotAutoPlayer,
        PilotDemo
    };
    void setNextPilot(Pilot pilot) { mNextPilot = pilot; }
    Pilot getPilot() const { return mPilot; }

    void enter() override;
    void exit() override;
    void pause() override;
    void resume() override;
    void update(unsigned long elapsedMs) override;

    void keyPressed(const OIS::KeyEvent& e) override;
    void padPressed(int button) override;
    void actionPressed(GameAction action) override;
    void actionReleased(GameAction action) override;
    void mouseMoved(const OIS::MouseEvent&) override {}
    void mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override;
    void mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override {}
    /// Pauses as if P had been released, so coming back never finds the game running.
    void focusLost() override;
    void padLost() override;

    /// Draws the game once into the picture the pause screen shows behind its menu.
    void freezePicture();
    void destroyHud();

    /// The board as text (one character a cell) and the player's numbers, for
    /// scripted runs that compare whole games line by line.
    void dump(std::ostream& out) const;

    int getTotalDepth() const;
    int getPlayTime() const;
    int getBoardCounter() const;
    bool isGameFinished() const;
    Board* getBoard() const { return mBoard; }
    Player* getPlayer() const { return mPlayer; }

private:
    friend class Singleton<PlayState>;
    PlayState() = default;

    void buildScene();
    /// Freezes the picture and asks for the pause screen on the next frame.
    void requestPause();
    static GameSession::BoardSource levelBoards();
    GameCommand takeCommand();
    /// What the session's rules reported since the views last heard, seen and heard.
    void showFresh();
    // The session's frame, step by step (GameSessionViews).
    void reported() override;
    void boardStepped(unsigned long a) override;
    void playerHalfway(unsigned long a) override;
    void playerStepped(unsigned long a) override;
    void frameStepped(unsigned long a) override;
    void boardChanged(float shift) override;
    void endFloorReached() override;
    void ended() override;
    void updateHud(unsigned long a);
    /// The place the result took in that table, or -1 when it entered none.
    void playEndingSound(SoundId id);
    void ringRecord(unsigned long elapsedMs);
    int offerResult(const char* mode, const std::string& level);
    void showResult(bool byTime, int place);
    Replay gameSetup() const;
    ReplayResult result() const;
    void dropHint();
    /// The table's best game, racing beside the player's; null when there is none to race.
    std::unique_ptr<GhostRun> makeGhost() const;
    /// The ghost catches up with the player's play time and shows where it is.
    void followGhost(unsigned long a);
    void showChains(unsigned long a);
    void showChain(const BoardEvent& join);

    Ogre::Root* mRoot = nullptr;
    Ogre::Camera* mCamera = nullptr;
    Ogre::SceneNode* mCameraNode = nullptr;
    Ogre::SceneNode* mCameraDestNode = nullptr;
    Ogre::SceneManager* mSceneMgr = nullptr;
    Ogre::Viewport* mViewport = nullptr;
    Ogre::SceneNode* mBackgroundNode = nullptr;
    Ogre::OverlayManager* mOverlayMgr = nullptr;

    std::unique_ptr<GameSession> mSession;
    std::unique_ptr<PlayWarmUp> mWarmUp; // looks still to draw before they first show
    void drawMoreLooks();
    bool mPauseRequest = false;
    int mBlows = 0; // dig presses since the last frame
    int mShownSeconds = 0; // on the HUD
    OIS::Keyboard* mKeyboard = nullptr;

    CameraController* mCameraController = nullptr;
    Board* mBoard = nullptr;
    Player* mPlayer = nullptr;
    BigMessageSlot* mBigMessage = nullptr;
    PlayHud* mHud = nullptr;
    ResultCard* mResultCard = nullptr; // from the end of the game until the menu
    ControlsHint* mHint = nullptr; // for a new player, on the first boards
    int mCachedLives = 0;
    bool mRecordSoundDue = false; // a new record's fanfare is still to come
    float mEndingMs = 0;          // since the ending began
    ReplaySession* mReplays = nullptr;
    Pilot mPilot = PilotPlayer;
    Pilot mNextPilot = PilotPlayer;
    AutoPlayer* mAutoPlayer = nullptr;
    OverlayCaption* mDemoCaption = nullptr;
    void endDemo();
    AirWarning mAirWarning;
    std::unique_ptr<GhostRun> mGhost;
    std::unique_ptr<GhostView> mGhostView;
    std::unique_ptr<GhostHud> mGhostHud;
    std::vector<std::unique_ptr<ChainLabel>> mChainLabels;
    size_t mEventsSeen = 0; // of the board's history
    int mChainLink = 0; // of the latest break: 1 for a blow, 0 when the board stands still
    std::vector<int> mFallLinks; // per brick: the link of the break that made it fall
};

#endif
