#ifndef DELVORA_PLAYER_H
#define DELVORA_PLAYER_H

#include "rules/PlayerRules.h"

#include <OgreVector.h>

#include <string>

namespace Ogre
{
class SceneManager;
}
class Board;
class PlayerModel;
class FacingArrow;

/// The character digging through the wall as the player sees it: the model,
/// its animations, bursts and sounds, following the player's rules
/// (rules/PlayerRules.h): it walks, climbs one-brick steps by pushing against
/// them, falls, breaks the brick it faces, collects capsules and hearts, loses
/// a life to a falling brick or to running out of air, and comes back when the
/// play state says so. It meets bricks only through the board's rules.
/// Positions are world units (one brick is one unit), times whole
/// milliseconds and speeds units per millisecond.
class Player
{
public:
    /// A player with rules of its own, on the board.
    explicit Player(Board* board);
    /// The view of a player whose rules the game session keeps and steps.
    Player(Board* board, PlayerRules& rules);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// One frame of the player's own rules; never more than 100 ms.
    void update(unsigned long elapsedMs);
    /// The facing arrow goes until the next update (the game is paused).
    void hideFacingArrow();
    /// What the view does between the two halves of the rules' frame: the
    /// model turns and flattens, and the animation is chosen.
    void halfway(unsigned long elapsedMs);
    /// After the rules' frame: the model follows.
    void stepped(unsigned long elapsedMs);
    /// Plays and shows events taken from the player's rules.
    void show(const PlayerEvent* events, size_t count);

    /// Held input for this frame; speed is 1 from the keyboard, the axis
    /// deflection from a joystick (only its size counts).
    void moveLeft(float speed);
    void moveRight(float speed);
    void faceUp();
    void faceDown();
    /// One blow in the facing direction.
    void dig();

    void respawn();
    /// The end floor lies ten units below: fall onto it and stop playing.
    void startEndSequence();

    void setAir(float air);
    float getAir() const { return state().air; }
    void addLife(int count);
    int getLives() const { return state().lives; }
    bool isAlive() const { return state().alive; }
    bool isFinished() const { return state().finished; }
    int getDepth() const { return state().depth; }
    int getPreviousDepth() const { return state().previousDepth; }
    Ogre::Vector3 getPosition() const { return Ogre::Vector3(state().x, state().y, state().z); }
    void setPosition(float x, float y, float z);
    void setBoard(Board* board);

    void playAnimation(const std::string& name);
    std::string currentAnimation() const;

    // What the rules keep between frames, for the HUD and for tests.
    const PlayerState& state() const { return mRules->state(); }
    PlayerRules& rules() { return *mRules; }
    int getFacing() const { return state().facing; }
    Ogre::Vector3 getVelocity() const { return Ogre::Vector3(state().velocityX, state().velocityY, 0); }
    void setVelocity(const Ogre::Vector3& velocity);
    float getYaw() const { return state().yaw; }
    float getSquash() const { return state().squash; }
    float getPushTimer() const { return state().pushTimer; }
    bool isInAir() const { return state().inAir; }
    int getAirTime() const { return state().airTime; }
    float getBoredom() const { return state().boredom; }
    bool hasSkeleton() const { return mHasSkeleton; }
    PlayerModel* getModel() const { return mModel; }

private:
    void chooseAnimation(unsigned long a);
    /// Plays and shows what the board's and the player's rules reported.
    void showEvents();
    void playSound(int id) const;
    void stopSound(int id) const;

    void makeModel();

    PlayerRules mOwnRules;
    PlayerRules* mRules = &mOwnRules;
    Ogre::SceneManager* mSceneMgr = nullptr;
    bool mHasSkeleton = false;
    PlayerModel* mModel = nullptr;
    FacingArrow* mArrow = nullptr;
    Board* mBoard = nullptr;
};

#endif
