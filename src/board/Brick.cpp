#include "board/Brick.h"

#include "audio/SoundManager.h"
#include "board/EntityTransparency.h"
#include "rules/BrickKinds.h"

#include <OgreAnimationState.h>
#include <OgreMath.h>
#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>

namespace
{
void playSound(SoundId id)
{
    if (SoundManager* sounds = SoundManager::getSingletonPtr())
        sounds->playSound(id);
}

Ogre::AxisAlignedBox cellBox(const Ogre::Vector3& centre)
{
    const Ogre::Vector3 half(0.5f, 0.5f, 0.5f);
    return Ogre::AxisAlignedBox(centre - half, centre + half);
}

float fraction(float row) { return row - std::trunc(row); }

void accelerate(Ogre::Vector3& velocity, unsigned long elapsedMs)
{
    velocity.y += Brick::kGravity * elapsedMs;
    if (velocity.y < Brick::kFallSpeed)
        velocity.y = Brick::kFallSpeed;
}
}

Brick::Brick() : mBoundingBox(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO) {}

Brick::~Brick()
{
    if (mType == BrickEmpty || !mNode)
        return;
    mNode->detachAllObjects();
    if (Ogre::SceneNode* parent = mNode->getParentSceneNode())
        parent->removeAndDestroyChild(mNode); // by pointer: a name search is slow on tall boards
    else
        mSceneMgr->destroySceneNode(mNode);
    delete mTransparency;
    mSceneMgr->destroyEntity(mEntity);
}

void Brick::create(const std::string& name, Ogre::SceneManager* sceneManager, int type, const Ogre::Vector3& position)
{
    mType = type;
    if (type == BrickEmpty)
    {
        mPresent = 0;
        return;
    }
    mVisited = 0;
    mMotion = MotionStill;
    mPresent = 1;
    mSceneMgr = sceneManager;
    mBreakDelay = 0;
    mVanishTimer = 0;
    const BrickKind& kind = BrickKinds::of(type);
    mHitPoints = kind.hitPoints;
    mTransparency = nullptr;
    mVelocity = Ogre::Vector3::ZERO;

    mEntity = mSceneMgr->createEntity(name, kind.mesh);
    Ogre::SceneNode* board = mSceneMgr->hasSceneNode("BoardSceneNode")
        ? mSceneMgr->getSceneNode("BoardSceneNode")
        : mSceneMgr->getRootSceneNode()->createChildSceneNode("BoardSceneNode", Ogre::Vector3::ZERO);
    mNode = board->createChildSceneNode(name, position);
    mNode->attachObject(mEntity);
    mBoundingBox = cellBox(position);

    if (kind.material)
        mEntity->setMaterialName(kind.material);
    else
        breakNow();

    // A skeleton without a "Shake" animation simply does not shake visibly.
    if (mEntity->hasSkeleton() && mEntity->getAllAnimationStates()->hasAnimationState("Shake"))
    {
        mShakeAnimation = mEntity->getAnimationState("Shake");
        mShakeAnimation->setLoop(true);
        mShakeAnimation->setEnabled(false);
    }
    mEntity->setCastShadows(false);
}

void Brick::setMotion(int motion)
{
    mMotion = motion;
    if (!mShakeAnimation)
        return;
    // A falling brick is upright; a shake starts from upright too.
    bool shaking = motion == MotionShaking;
    if (shaking && !mShakeAnimation->getEnabled())
        mShakeAnimation->setTimePosition(0.0f);
    mShakeAnimation->setEnabled(shaking);
}

void Brick::setShaking(bool on)
{
    if (mType == BrickFixed)
        return;
    if (mMotion == MotionStill && on)
    {
        mShakeTimer = kShakeMs;
        setMotion(MotionShaking);
    }
    else if (!on && mMotion != MotionStill)
        setMotion(MotionStill);
    else if (on && mMotion == MotionFalling)
        setMotion(MotionShaking); // the timer is used up: it falls again next frame
}

void Brick::scheduleBreak() { mBreakDelay = kBreakDelayMs; }

void Brick::hit()
{
    --mHitPoints;
    const BrickKind& kind = BrickKinds::of(mType);
    if (mHitPoints >= 1 && mHitPoints <= 3 && kind.damaged[mHitPoints - 1])
        mEntity->setMaterialName(kind.damaged[mHitPoints - 1]);
    if (mHitPoints > 0 || mType == BrickFixed)
        playSound(SoundKick);
    else
    {
        playSound(SoundBreak);
        breakNow();
    }
}

void Brick::breakNow()
{
    // A brick broken twice (a blow on a group whose join was already
    // scheduled) would start its fade again and pop back to full size.
    if (!mPresent)
        return;
    if (mType == BrickAir || mType == BrickHeart)
        playSound(SoundAir);
    mPresent = 0;
    mVanishTimer = kVanishMs;
}

Ogre::Vector3 Brick::settle(const Ogre::Vector3& position, Ogre::Vector3& velocity, unsigned long elapsedMs)
{
    Ogre::Vector3 p = position;
    if (fraction(-p.y) >= 0.5f)
    {
        accelerate(velocity, elapsedMs);
        p = p + velocity * static_cast<float>(elapsedMs);
        float row = -p.y;
        if (fraction(row) < 0.5f) // crossed onto the next row
            p = Ogre::Vector3(p.x, -std::trunc(row), 0.0f);
    }
    return Ogre::Vector3(p.x, std::trunc(p.y), 0.0f);
}

Ogre::Vector3 Brick::fall(const Ogre::Vector3& position, Ogre::Vector3& velocity, unsigned long elapsedMs)
{
    accelerate(velocity, elapsedMs);
    return position + velocity * static_cast<float>(elapsedMs);
}

void Brick::update(unsigned long elapsedMs)
{
    if (elapsedMs == 0 || mType == BrickEmpty)
        return;
    float seconds = elapsedMs * 0.001f;
    if (mType == BrickAir)
        mNode->yaw(Ogre::Radian(seconds)); // 1 radian a second, also while it fades

    if (mPresent)
    {
        const Ogre::Vector3 p = mNode->getPosition();
        if (mMotion == MotionStill)
        {
            // Most bricks rest on their row; moving a node costs a scene update.
            Ogre::Vector3 settled = settle(p, mVelocity, elapsedMs);
            if (settled != p)
                mNode->setPosition(settled);
        }
        else if (mMotion == MotionShaking)
        {
            mShakeTimer -= static_cast<int>(elapsedMs);
            if (mShakeTimer <= 0)
                setMotion(MotionFalling);
        }
        else
            mNode->setPosition(fall(p, mVelocity, elapsedMs));
    }
    else if (mVanishTimer > 0)
        updateVanish(elapsedMs);

    if (mBreakDelay > 0)
    {
        mBreakDelay -= static_cast<int>(elapsedMs);
        if (mBreakDelay <= 0)
            breakNow();
    }
    mBoundingBox = cellBox(mNode->getPosition());
    // A time change re-skins the entity, so only a shaking brick's animation
    // moves on; the hundreds at rest cost nothing.
    if (mShakeAnimation && mShakeAnimation->getEnabled())
        mShakeAnimation->addTime(seconds);
}

void Brick::updateVanish(unsigned long elapsedMs)
{
    float k = mVanishTimer / static_cast<float>(kVanishMs);
    mNode->setScale(k, k, k);
    mVanishTimer -= static_cast<int>(elapsedMs);
    if (!mTransparency)
    {
        mTransparency = new EntityTransparency(mEntity);
        mTransparency->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    }
    mTransparency->setTransparency(1.0f - k);
    if (mVanishTimer <= 0 && mEntity->isAttached())
    {
        mNode->detachObject(mEntity);
        mEntity->setVisible(false);
    }
}

float Brick::getColumn() const { return mNode ? mNode->getPosition().x + 4.0f : 0.0f; }

float Brick::getRow() const { return mNode ? -mNode->getPosition().y : 0.0f; }

Ogre::Vector3 Brick::getPosition() const { return mNode ? mNode->getPosition() : Ogre::Vector3::ZERO; }
