#include "player/PlayerModel.h"

#include "base/SceneTeardown.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreMesh.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

namespace
{
const char* const kBurstNames[3] = {"Stars", "Plus20", "Hearts"};
const float kSpread = 0.6f; // extra width at the flattest
const float kPopOut = 0.65f; // units towards the camera when flat: past the brick's front face

bool isLooped(const std::string& name) { return name == "Idle" || name == "Falling" || name == "Walk"; }
}

PlayerModel::PlayerModel(Ogre::SceneManager* sceneMgr, const std::string& meshName) : mSceneMgr(sceneMgr)
{
    mEntity = mSceneMgr->createEntity("Player", meshName);
    mNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("Player", Ogre::Vector3(0, 2, 0));
    mScaleNode = mNode->createChildSceneNode("PlayerScaleNode");
    mScaleNode->attachObject(mEntity);

    // A model may come without bones; it then stands still and every animation is skipped.
    mHasSkeleton = mEntity->hasSkeleton() && mEntity->getAllAnimationStates() != nullptr;
    if (mHasSkeleton)
        playAnimation("Idle");

    // The same order as the effects are listed in Burst.
    mBursts[BurstStars] = createBurst(kBurstNames[BurstStars]);
    mBursts[BurstPlus20] = createBurst(kBurstNames[BurstPlus20]);
    mBursts[BurstHearts] = createBurst(kBurstNames[BurstHearts]);
}

Ogre::ParticleSystem* PlayerModel::createBurst(const std::string& name)
{
    Ogre::ParticleSystem* system = mSceneMgr->createParticleSystem(name, name);
    // The emitter waits until a pick-up or a return to life sets it off.
    if (system->getNumEmitters() > 0)
        system->getEmitter(0)->setEnabled(false);
    mNode->attachObject(system);
    return system;
}

PlayerModel::~PlayerModel()
{
    if (!SceneTeardown::holds(mSceneMgr, "Player", mNode))
        return; // the scene went first, and the model and its effects with it
    mScaleNode->detachAllObjects();
    mNode->detachAllObjects();
    mSceneMgr->destroySceneNode(mScaleNode);
    mSceneMgr->destroySceneNode(mNode);
    mSceneMgr->destroyEntity(mEntity);
    for (Ogre::ParticleSystem* system : mBursts)
        mSceneMgr->destroyParticleSystem(system);
}

void PlayerModel::setPosition(const Ogre::Vector3& position) { mNode->setPosition(position); }

void PlayerModel::setYaw(float degrees)
{
    mNode->resetOrientation();
    mNode->yaw(Ogre::Degree(degrees));
}

void PlayerModel::setSquash(float squash)
{
    // A cartoon pancake: never flatter than a fifth of the model, wider as it
    // flattens, and pushed out towards the camera, so it shows in front of the
    // brick that sinks into its cell instead of vanishing inside it.
    float shown = std::max(squash, kFlattest);
    float spread = 1 + (1 - shown) * kSpread;
    mScaleNode->setScale(spread, shown, spread);
    Ogre::Vector3 offset(0, -(1 - shown) / 2, (1 - squash) * kPopOut);
    mScaleNode->setPosition(mNode->getOrientation().Inverse() * offset); // towards the camera whatever the yaw
}

void PlayerModel::burst(Burst which)
{
    Ogre::ParticleSystem* system = mBursts[which];
    if (system->getNumEmitters() > 0)
        system->getEmitter(0)->setEnabled(true);
}

void PlayerModel::playAnimation(const std::string& name)
{
    if (!mHasSkeleton)
        return;
    if (!mEntity->hasAnimationState(name))
    {
        // Logged once per name, so a model short of one animation does not flood the log.
        if (mMissingAnimations.insert(name).second)
            Ogre::LogManager::getSingleton().logMessage("Player: the model " + mEntity->getMesh()->getName() +
                                                        " has no animation " + name);
        return;
    }
    if (mAnimation)
        mAnimation->setEnabled(false);
    mAnimation = mEntity->getAnimationState(name);
    mAnimation->setEnabled(true);
    mAnimation->setTimePosition(0);
    mAnimation->setLoop(isLooped(name));
}

std::string PlayerModel::currentAnimation() const
{
    if (!mHasSkeleton || !mAnimation)
        return "Idle";
    return mAnimation->getAnimationName();
}

bool PlayerModel::hasAnimationEnded() const { return mAnimation && mAnimation->hasEnded(); }

void PlayerModel::disableAnimation()
{
    if (mAnimation)
        mAnimation->setEnabled(false);
}

void PlayerModel::advanceAnimation(float seconds)
{
    if (mAnimation)
        mAnimation->addTime(seconds);
}
