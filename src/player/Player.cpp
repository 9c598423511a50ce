#include "player/Player.h"

#include "app/GameConfig.h"
#include "app/Utilities.h"
#include "audio/SoundManager.h"
#include "board/Board.h"
#include "board/Brick.h"
#include "rules/BrickKinds.h"
#include "board/SuperBrick.h"
#include "player/PlayerModel.h"

#include <OgreAxisAlignedBox.h>
#include <OgreRoot.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
const float kFriction = 0.0001f; // units per ms per ms
const float kGravity = 0.0001f; // units per ms per ms
const float kFallSpeed = 0.004f; // units per ms, 4 cells a second
const float kAcceleration = 0.0005f; // units per ms per ms
const float kTopSpeed = 0.004f; // units per ms on the ground, 4 cells a second
const float kAirSpeed = 0.002f; // units per ms: a run in the air that passes the top speed drops to this
const float kStandHeight = 1.0001f; // above the centre of the brick stood on
const float kWallDistance = 0.9001f; // from the centre of the brick walked into
const float kHopSpeed = 0.015f; // units per ms upward, a hop of about 1.1 units
const float kPushToClimb = 0.5f; // seconds of pushing against a step
const float kTurnSpeed = 2.0f; // degrees per ms
const float kCapsuleAir = 0.2f;
const float kRockBlowAir = 0.05f;
const float kAirDuration = 100000.0f; // ms from full air to none
const int kFallingAnimationMs = 700; // in the air before the fall shows
const float kBoredomMs = 6000;
const float kOnColumn = 0.2f; // how far off a column centre a sideways blow still reaches
}

Player::Player(Board* board) : mBoard(board)
{
    mSceneMgr = Ogre::Root::getSingleton().getSceneManager("ST_GENERIC");
    std::string mesh = GameConfig::getSingletonPtr()->getValue("player_model") + ".mesh";
    mModel = new PlayerModel(mSceneMgr, mesh);
    mHasSkeleton = mModel->hasSkeleton();
    mPosition = mModel->getNode()->getPosition();
}

Player::~Player() { delete mModel; }

void Player::update(unsigned long elapsedMs)
{
    probeHead();
    checkCrushed();
    if (mAlive)
        turn(elapsedMs);
    if (mAlive && !mFinished)
        move(elapsedMs);
    if (!mAlive && !mFinished)
        fallDead(elapsedMs);
    if (mEndSequence)
        checkEndSequence();
    if (mSquash < 1)
        mModel->setSquash(mSquash);
    chooseAnimation(elapsedMs);
    mPosition += mVelocity * static_cast<float>(elapsedMs);
    mModel->setPosition(mPosition);
    mLeftInput = false;
    mRightInput = false;
    if (mHasSkeleton)
        mModel->advanceAnimation(elapsedMs * 0.001f);
    breathe(elapsedMs);
}

// A brick pressing on the head while the player stands stops any hop and
// measures how far the player is flattened; capsules and hearts are caught.
void Player::probeHead()
{
    const Ogre::Vector3& p = mPosition;
    Brick* brick = probe(p.x - 0.01f, p.x + 0.01f, p.y, p.y + 0.3f);
    if (!brick)
        return;
    if (isPickUp(brick))
        collect(brick);
    else if (!mInAir)
    {
        mVelocity.y = 0;
        mSquash = std::min(mSquash, std::fabs(brick->getPosition().y - p.y));
    }
}

void Player::checkCrushed()
{
    if (mSquash < 1 && mAlive)
    {
        mAlive = false;
        mLives -= 1;
        mVelocity.x = 0;
        playSound(SoundSquash);
    }
}

void Player::turn(unsigned long a)
{
    float target = 0;
    if (mFacing == FacingLeft)
        target = -90;
    else if (mFacing == FacingRight)
        target = 90;
    float step = kTurnSpeed * a;
    if (mYaw < target)
        mYaw = std::min(target, mYaw + step);
    else
        mYaw = std::max(target, mYaw - step);
    mModel->setYaw(mYaw);
}

// The order of the probes matters: each one starts from where the previous
// ones left the player in this frame.
void Player::move(unsigned long a)
{
    applyFriction(a);
    applyGravity(a);
    probeFloor(a);
    if (mLeftInput)
        accelerate(-1, a);
    probeUpper(a);
    probeLeftWall(a);
    keepInsideLeftBorder();
    if (mRightInput)
        accelerate(1, a);
    probeRightWall(a);
    keepInsideRightBorder();
    if (mInAir)
        mAirTime += static_cast<int>(a);
    climb(a);
}

void Player::applyFriction(unsigned long a)
{
    float slowDown = kFriction * a;
    if (mVelocity.x > 0)
        mVelocity.x = std::max(0.0f, mVelocity.x - slowDown);
    else if (mVelocity.x < 0)
        mVelocity.x = std::min(0.0f, mVelocity.x + slowDown);
}

void Player::applyGravity(unsigned long a)
{
    mVelocity.y = std::max(-kFallSpeed, mVelocity.y - kGravity * a);
}

void Player::probeFloor(unsigned long a)
{
    const Ogre::Vector3& p = mPosition;
    float dy = mVelocity.y * a;
    Brick* brick = probe(p.x - 0.4f, p.x + 0.4f, p.y - 0.5f + dy, p.y + dy);
    if (brick && isPickUp(brick))
    {
        collect(brick);
        mInAir = true;
    }
    else if (brick)
        land(brick->getPosition().y + kStandHeight);
    else if (endBrickCarries() && p.y + dy < 1 - mBoard->getRows())
        land(static_cast<float>(1 - mBoard->getRows()));
    else
        mInAir = true;
}

// Direction -1 is left, 1 is right. Past the top speed a run on the ground is
// held at it, a run in the air drops back to half of it.
void Player::accelerate(float direction, unsigned long a)
{
    mVelocity.x += direction * kAcceleration * a;
    float top = kTopSpeed * mSpeedFactor;
    if (mVelocity.x * direction > top && !mInAir)
        mVelocity.x = direction * top;
    if (mVelocity.x * direction > top && mInAir)
        mVelocity.x = direction * kAirSpeed * mSpeedFactor;
}

// Capsules and hearts just over the player are caught while it rises into them.
void Player::probeUpper(unsigned long a)
{
    const Ogre::Vector3& p = mPosition;
    float dy = mVelocity.y * a;
    Brick* brick = probe(p.x - 0.4f, p.x + 0.4f, p.y + dy, p.y + 0.2f + dy);
    if (brick && isPickUp(brick))
    {
        collect(brick);
        mInAir = true;
    }
}

void Player::probeLeftWall(unsigned long a)
{
    const Ogre::Vector3& p = mPosition;
    float dx = mVelocity.x * a;
    Brick* brick = probe(p.x - 0.4f + dx, p.x + dx, p.y - 0.5f, p.y + 0.1f);
    if (brick && isPickUp(brick))
        collect(brick);
    else if (brick)
    {
        mVelocity.x = 0;
        mPosition = Ogre::Vector3(brick->getPosition().x + kWallDistance, p.y, 0);
        if (!mInAir)
            mPushTimer -= 0.001f * a;
    }
    else if (mPushTimer < 0)
        mPushTimer = 0;
}

void Player::probeRightWall(unsigned long a)
{
    const Ogre::Vector3& p = mPosition;
    float dx = mVelocity.x * a;
    Brick* brick = probe(p.x + dx, p.x + 0.4f + dx, p.y - 0.5f, p.y + 0.1f);
    if (brick && isPickUp(brick))
        collect(brick);
    else if (brick)
    {
        mVelocity.x = 0;
        mPosition = Ogre::Vector3(brick->getPosition().x - kWallDistance, p.y, 0);
        if (!mInAir)
            mPushTimer += 0.001f * a;
    }
    else if (mPushTimer > 0)
        mPushTimer = 0;
}

// The borders look one unit of velocity ahead, not one frame.
void Player::keepInsideLeftBorder()
{
    if (mPosition.x + mVelocity.x < -4)
    {
        mVelocity.x = 0;
        mPosition = Ogre::Vector3(-3.999f, mPosition.y, 0);
    }
}

void Player::keepInsideRightBorder()
{
    if (!mBoard)
        return;
    float right = static_cast<float>(mBoard->getColumns() - 5);
    if (mPosition.x + mVelocity.x > right)
    {
        mVelocity.x = 0;
        mPosition = Ogre::Vector3(right - 0.001f, mPosition.y, 0);
    }
}

// Half a second of pushing against a step hops onto it, when the space over
// the head and the cell over the step are free (a capsule or a heart there
// does not stop the hop).
void Player::climb(unsigned long a)
{
    if (std::fabs(mPushTimer) <= kPushToClimb)
        return;
    const Ogre::Vector3& p = mPosition;
    float dx = mVelocity.x * a;
    Brick* found = probe(p.x + dx, p.x + 0.4f + dx, p.y + 0.9f, p.y + 1.1f);
    if (!found)
    {
        if (mPushTimer > 0)
            found = probe(p.x + 1.0f + dx, p.x + 1.4f + dx, p.y + 0.9f, p.y + 1.1f);
        else
            found = probe(p.x - 1.4f + dx, p.x - 1.0f + dx, p.y + 0.9f, p.y + 1.1f);
    }
    if (!found || isPickUp(found))
    {
        mVelocity.y = kHopSpeed;
        playSound(SoundJump);
    }
    mPushTimer = 0;
}

// A dead player only drops onto whatever is below, without settling on it.
void Player::fallDead(unsigned long a)
{
    applyGravity(a);
    const Ogre::Vector3& p = mPosition;
    float dy = mVelocity.y * a;
    Brick* brick = probe(p.x - 0.4f, p.x + 0.4f, p.y - 0.5f + dy, p.y + dy);
    if (brick || (endBrickCarries() && -p.y > mBoard->getRows() - 1))
    {
        mVelocity.y = 0;
        mInAir = false;
        mAirTime = 0;
    }
    else
        mInAir = true;
}

void Player::checkEndSequence()
{
    if (mPosition.y >= mEndTarget + 1)
        return;
    mPosition = Ogre::Vector3(mPosition.x, mEndTarget + 1, mPosition.z);
    mFinished = true;
    mVelocity = Ogre::Vector3::ZERO;
    mInAir = false;
    mAirTime = 0;
    mFacing = FacingDown;
}

void Player::chooseAnimation(unsigned long a)
{
    std::string current = currentAnimation();
    if (!mAlive && current != "Dye")
    {
        mModel->disableAnimation();
        return;
    }
    if (current == "Walk")
    {
        if (std::fabs(mVelocity.x) < 0.001f)
            playAnimation("Idle");
    }
    else if (current == "Break_up" || current == "Break_down" || current == "Front_break" ||
             current == "Bored_1" || current == "Bored_2" || current == "Bored_3")
    {
        if (mModel->hasAnimationEnded())
            playAnimation("Idle");
    }
    else if (current == "Idle" && mAirTime > kFallingAnimationMs)
    {
        playAnimation("Falling");
        playSound(SoundFalling);
    }
    else if (current == "Idle")
    {
        mBoredom += a;
        if (mBoredom > kBoredomMs)
        {
            static const char* const bored[3] = {"Bored_1", "Bored_2", "Bored_3"};
            playAnimation(bored[std::rand() % 3]);
            mBoredom = 0;
        }
        if (std::fabs(mVelocity.x) > 0 && !mInAir)
            playAnimation("Walk");
    }
    else if (current == "Falling")
    {
        if (!mInAir)
            playAnimation("Idle");
    }
}

// Depth counts rows from the top of the board; full air lasts 100 seconds.
void Player::breathe(unsigned long a)
{
    if (!mFinished)
    {
        mPreviousDepth = mDepth;
        mDepth = std::max(0, static_cast<int>(-mPosition.y) + 1);
        setAir(mAir - a / kAirDuration);
    }
    if (mAir <= 0 && mAlive)
    {
        mAlive = false;
        mLives -= 1;
        mVelocity.x = 0;
        mFacing = FacingDown;
        playAnimation("Dye");
    }
}

void Player::moveLeft(float speed)
{
    if (!mAlive || mFinished)
        return;
    mLeftInput = true;
    mFacing = FacingLeft;
    mSpeedFactor = std::fabs(speed);
}

void Player::moveRight(float speed)
{
    if (!mAlive || mFinished)
        return;
    mRightInput = true;
    mFacing = FacingRight;
    mSpeedFactor = std::fabs(speed);
}

void Player::faceUp()
{
    if (mAlive && !mFinished)
        mFacing = FacingUp;
}

void Player::faceDown()
{
    if (mAlive && !mFinished)
        mFacing = FacingDown;
}

void Player::dig()
{
    if (!mAlive || mFinished || !mBoard)
        return;
    const Ogre::Vector3& p = mPosition;
    int type = -2;
    // Sideways the player only reaches a brick when it stands at a column centre.
    bool onColumn = std::fabs(roundHalfAway(p.x) - p.x) < kOnColumn;
    switch (mFacing)
    {
    case FacingLeft:
        if (onColumn)
            type = mBoard->digLeft(p.x, p.y);
        playAnimation("Front_break");
        break;
    case FacingRight:
        if (onColumn)
            type = mBoard->digRight(p.x, p.y);
        playAnimation("Front_break");
        break;
    case FacingDown:
        type = mBoard->digDown(p.x, p.y);
        playAnimation("Break_down");
        break;
    case FacingUp:
        type = mBoard->digUp(p.x, p.y);
        playAnimation("Break_up");
        break;
    }
    if (type == BrickAir)
        setAir(mAir + kCapsuleAir);
    else if (type == BrickRock)
        setAir(mAir - kRockBlowAir);
    else if (type == BrickHeart)
        addLife(1);
    mBoredom = 0;
}

void Player::respawn()
{
    if (mLives <= 0)
    {
        mFinished = true;
        return;
    }
    mAlive = true;
    mModel->setSquash(1);
    mSquash = 1;
    mAir = 1;
    mFacing = FacingDown;
    mModel->burst(PlayerModel::BurstStars);
    mPosition = Ogre::Vector3(roundHalfAway(mPosition.x), roundHalfAway(mPosition.y), roundHalfAway(mPosition.z));
    mModel->setPosition(mPosition);
    playSound(SoundResurrect);
    playAnimation("Idle");
}

void Player::startEndSequence()
{
    mEndSequence = true;
    mEndTarget = mPosition.y - 10;
}

void Player::setAir(float air)
{
    if (air > mAir)
        mModel->burst(PlayerModel::BurstPlus20);
    mAir = std::min(1.0f, std::max(0.0f, air));
}

void Player::addLife(int count)
{
    mLives += count;
    if (mLives > 5)
        mLives = 6;
    playSound(SoundLifeUp);
    mModel->burst(PlayerModel::BurstHearts);
}

void Player::setPosition(float x, float y, float z)
{
    mPosition = Ogre::Vector3(x, y, z);
    mModel->setPosition(mPosition);
}

void Player::playAnimation(const std::string& name) { mModel->playAnimation(name); }

std::string Player::currentAnimation() const { return mModel->currentAnimation(); }

Brick* Player::probe(float x0, float x1, float y0, float y1) const
{
    if (!mBoard)
        return nullptr;
    float z = mPosition.z;
    Brick* brick = mBoard->findCollision(Ogre::AxisAlignedBox(x0, y0, z - 0.5f, x1, y1, z + 0.5f));
    // A brick broken earlier in this frame still sits in the board's grid until
    // the board's next update; it is gone for the player already.
    return brick && brick->isPresent() ? brick : nullptr;
}

bool Player::isPickUp(const Brick* brick) { return BrickKinds::isPickUp(brick->getType()); }

void Player::collect(Brick* brick)
{
    int type = brick->getType();
    brick->breakNow();
    if (type == BrickAir)
        setAir(mAir + kCapsuleAir);
    else
        addLife(1);
}

// Standing on something: the fall is over, and a long fall's sound stops.
void Player::land(float y)
{
    if (mInAir)
    {
        mInAir = false;
        if (mAirTime > kFallingAnimationMs)
            stopSound(SoundFalling);
    }
    mAirTime = 0;
    mVelocity.y = 0;
    mPosition = Ogre::Vector3(mPosition.x, y, 0);
}

bool Player::endBrickCarries() const { return mBoard && mBoard->getSuperBrick() && mBoard->getSuperBrick()->isLocked(); }

void Player::playSound(int id) const
{
    if (SoundManager* sounds = SoundManager::getSingletonPtr())
        sounds->playSound(static_cast<SoundId>(id));
}

void Player::stopSound(int id) const
{
    if (SoundManager* sounds = SoundManager::getSingletonPtr())
        sounds->stopSound(static_cast<SoundId>(id));
}
