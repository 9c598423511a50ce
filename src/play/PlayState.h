#ifndef DELVORA_PLAY_STATE_H
#define DELVORA_PLAY_STATE_H

#include "app/GameState.h"
#include "app/Singleton.h"
#include "audio/SoundManager.h"
#include "play/AirWarning.h"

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
class PlayState : public GameState, public Singleton<PlayState>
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
    void keyReleased(const OIS::KeyEvent& e) override;
    void mouseMoved(const OIS::MouseEvent&) override {}
    void mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override;
    void mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override {}
    /// Pauses as if P had been released, so coming back never finds the game running.
    void focusLost() override;

    void nextBoard();
    /// Draws the game once into the picture the pause screen shows behind its menu.
    void freezePicture();
    void destroyHud();

    /// The board as text (one character a cell) and the player's numbers, for
    /// scripted runs that compare whole games line by line.
    void dump(std::ostream& out) const;

    int getTotalDepth() const { return mTotalDepth; }
    int getPlayTime() const { return mPlayTime; }
    int getBoardCounter() const { return mBoardCounter; }
    bool isGameFinished() const { return mFinished; }
    Board* getBoard() const { return mBoard; }
    Player* getPlayer() const { return mPlayer; }

private:
    friend class Singleton<PlayState>;
    PlayState() = default;

    void buildScene();
    /// Freezes the picture and asks for the pause screen on the next frame.
    void requestPause();
    void feedInput();
    void updateHud(unsigned long a);
    void endGame(unsigned long a);
    /// The place the result took in that table, or -1 when it entered none.
    void playEndingSound(SoundId id);
    int offerResult(const char* mode, const std::string& level);
    void showResult(bool byTime, int place);
    Replay gameSetup() const;
    ReplayResult result() const;
    void dropHint();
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

    int mBoardCounter = 0;
    bool mPauseRequest = false;
    int mDepthOffset = 0;
    int mTotalDepth = 0;
    int mPlayTime = 0; // ms
    int mShownSeconds = 0;
    bool mFinished = false;
    OIS::Keyboard* mKeyboard = nullptr;

    CameraController* mCameraController = nullptr;
    Board* mBoard = nullptr;
    Player* mPlayer = nullptr;
    BigMessageSlot* mBigMessage = nullptr;
    PlayHud* mHud = nullptr;
    ResultCard* mResultCard = nullptr; // from the end of the game until the menu
    ControlsHint* mHint = nullptr; // for a new player, on the first boards
    int mRespawnTimer = 0; // ms
    int mCachedLives = 0;
    float mEndTimer = 0; // ms
    bool mRecordSoundDue = false;
    ReplaySession* mReplays = nullptr;
    Pilot mPilot = PilotPlayer;
    Pilot mNextPilot = PilotPlayer;
    AutoPlayer* mAutoPlayer = nullptr;
    OverlayCaption* mDemoCaption = nullptr;
    void feedAutoPlayer(unsigned long a);
    void endDemo();
    AirWarning mAirWarning;
    std::vector<std::unique_ptr<ChainLabel>> mChainLabels;
    size_t mEventsSeen = 0; // of the board's history
    int mChainLink = 0; // of the latest break: 1 for a blow, 0 when the board stands still
    std::vector<int> mFallLinks; // per brick: the link of the break that made it fall
};

#endif
