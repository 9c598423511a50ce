#ifndef DELVORA_PLAYER_H
#define DELVORA_PLAYER_H

#include <OgreVector.h>

#include <string>

namespace Ogre
{
class SceneManager;
}
class Board;
class Brick;
class PlayerModel;

/// Which way the player looks, and so where its next blow goes.
enum Facing
{
    FacingUp = 0,
    FacingDown = 1,
    FacingLeft = 2,
    FacingRight = 3
};

/// The character digging through the wall: it walks, climbs one-brick steps by
/// pushing against them, falls, breaks the brick it faces, collects capsules
/// and hearts, loses a life to a falling brick or to running out of air, and
/// comes back when the play state says so. It meets bricks only through the
/// board's collision probe. Positions are world units (one brick is one unit),
/// times whole milliseconds and speeds units per millisecond.
class Player
{
public:
    explicit Player(Board* board);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// One frame; the play state never passes more than 100 ms.
    void update(unsigned long elapsedMs);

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
    float getAir() const { return mAir; }
    void addLife(int count);
    int getLives() const { return mLives; }
    bool isAlive() const { return mAlive; }
    bool isFinished() const { return mFinished; }
    int getDepth() const { return mDepth; }
    int getPreviousDepth() const { return mPreviousDepth; }
    Ogre::Vector3 getPosition() const { return mPosition; }
    void setPosition(float x, float y, float z);
    void setBoard(Board* board) { mBoard = board; }

    void playAnimation(const std::string& name);
    std::string currentAnimation() const;

    // What the rules keep between frames, for the HUD and for tests.
    int getFacing() const { return mFacing; }
    const Ogre::Vector3& getVelocity() const { return mVelocity; }
    void setVelocity(const Ogre::Vector3& velocity) { mVelocity = velocity; }
    float getYaw() const { return mYaw; }
    float getSquash() const { return mSquash; }
    float getPushTimer() const { return mPushTimer; }
    bool isInAir() const { return mInAir; }
    int getAirTime() const { return mAirTime; }
    float getBoredom() const { return mBoredom; }
    bool hasSkeleton() const { return mHasSkeleton; }
    PlayerModel* getModel() const { return mModel; }

private:
    void probeHead();
    void checkCrushed();
    void turn(unsigned long a);
    void move(unsigned long a);
    void applyFriction(unsigned long a);
    void applyGravity(unsigned long a);
    void probeFloor(unsigned long a);
    void accelerate(float direction, unsigned long a);
    void probeUpper(unsigned long a);
    void probeLeftWall(unsigned long a);
    void probeRightWall(unsigned long a);
    void keepInsideLeftBorder();
    void keepInsideRightBorder();
    void climb(unsigned long a);
    void fallDead(unsigned long a);
    void checkEndSequence();
    void chooseAnimation(unsigned long a);
    void breathe(unsigned long a);

    /// The first present brick that overlaps the box x0..x1 by y0..y1 (one unit deep), or none.
    Brick* probe(float x0, float x1, float y0, float y1) const;
    /// Whether the brick is something the player picks up instead of meeting it.
    static bool isPickUp(const Brick* brick);
    void collect(Brick* brick);
    void land(float y);
    bool endBrickCarries() const;
    void playSound(int id) const;
    void stopSound(int id) const;

    int mFacing = FacingDown;
    Ogre::SceneManager* mSceneMgr = nullptr;
    Ogre::Vector3 mVelocity = Ogre::Vector3::ZERO;
    float mYaw = 0; // degrees
    float mAir = 1;
    float mBoredom = 0; // ms
    int mLives = 3;
    int mDepth = 0;
    int mPreviousDepth = 0;
    float mSquash = 1;
    bool mLeftInput = false;
    bool mRightInput = false;
    float mSpeedFactor = 1;
    float mPushTimer = 0; // seconds, negative to the left
    bool mInAir = false;
    bool mHasSkeleton = false;
    // Starts high so the fall animation and sound begin on the first frame.
    int mAirTime = 1000; // ms
    bool mAlive = true;
    bool mFinished = false;
    bool mEndSequence = false;
    float mEndTarget = 0;
    PlayerModel* mModel = nullptr;
    Ogre::Vector3 mPosition = Ogre::Vector3(0, 2, 0);
    Board* mBoard = nullptr;
};

#endif
