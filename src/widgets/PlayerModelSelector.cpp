/*
 * Shows one of the character models on a pedestal and stores the choice in the game's settings.
 * The constructor takes the index from settleSetting and builds the model, the pedestal and a
 * light; the two select methods move the index and leave the rest to switchModel, which swaps the
 * entity. Regular calls of update turn both nodes and lead the animation from Idle to a random
 * bored one and back. That cycle is driven by msIdleTime, which is static and outlives an
 * instance. mAnimation belongs to the current entity, so a new entity needs startAnimation before
 * the next update.
 */
#include "widgets/PlayerModelSelector.h"

#include "base/GameConfig.h"
#include "base/SceneTeardown.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cstdlib>
#include <cstring>

namespace
{
const Ogre::uint8 kMenuQueue = 99;
const float kBoredAfter = 3.0f;         // seconds idle before a bored animation
const float kTurnSpeed = -0.0001f;      // radians per ms, about 5.7 degrees a second
const char* kLight = "PlayerModelSelectorLight";

bool isBored(const std::string& animation) { return animation.compare(0, 6, "Bored_") == 0; }
}

const char PlayerModelSelector::kIdentifiers[kModelCount][10] = {"tux", "tom"};
const char PlayerModelSelector::kDisplayNames[kModelCount][10] = {"Tux", "Tom"};
float PlayerModelSelector::msIdleTime = 0.0f;

int PlayerModelSelector::settleSetting()
{
    GameConfig* config = GameConfig::getSingletonPtr();
    std::string model = config->playerModel();
    for (int i = 0; i < kModelCount; ++i)
        if (model == kIdentifiers[i])
            return i;
    // The comparison above is exact, so "Tux" with a capital would also end up here and be
    // replaced by "tux".
    Ogre::LogManager::getSingleton().logMessage("Unknown player_model \"" + model + "\" in the settings, using " +
                                                kIdentifiers[0]);
    config->setPlayerModel(kIdentifiers[0]);
    return 0;
}

PlayerModelSelector::PlayerModelSelector()
{
    mSceneMgr = Ogre::Root::getSingleton().getSceneManager("ST_GENERIC");
    mModelIndex = settleSetting();

    mModelNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("ModelSelectorNode");
    mModelNode->pitch(Ogre::Degree(10), Ogre::Node::TS_LOCAL);
    createModelEntity();
    startAnimation("Idle", true);
    mModelNode->setScale(3, 3, 3);

    mBaseNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("ModelSelectorBaseNode");
    mBaseNode->pitch(Ogre::Degree(10), Ogre::Node::TS_LOCAL);
    mBaseEntity = mSceneMgr->createEntity("ModelSelectorBaseEnt", "basecool.mesh");
    mBaseEntity->setRenderQueueGroup(kMenuQueue);
    mBaseEntity->setCastShadows(false);
    mBaseNode->attachObject(mBaseEntity);
    // The drop of 1.5 follows the parent's upright axis; in local space it would follow the
    // pedestal's 10 degree tilt.
    mBaseNode->translate(0, -1.5f, 0, Ogre::Node::TS_PARENT);

    Ogre::Light* light = mSceneMgr->createLight(kLight);
    light->setType(Ogre::Light::LT_SPOTLIGHT);
    light->setPosition(0, 10, 0);
    light->setDirection(0, -1, 0);
    // Black adds no light to the models, but the spotlight straight above still throws the model's
    // shadow with the technique set below.
    light->setDiffuseColour(Ogre::ColourValue::Black);

    mSceneMgr->setShadowTechnique(Ogre::SHADOWTYPE_TEXTURE_MODULATIVE);
}

PlayerModelSelector::~PlayerModelSelector()
{
    if (!SceneTeardown::holds(mSceneMgr, "ModelSelectorNode", mModelNode))
        return; // the scene went first, and the models and the light with it
    mModelNode->detachObject(mModelEntity);
    mSceneMgr->destroyEntity(mModelEntity);
    mSceneMgr->destroySceneNode(mModelNode);
    mBaseNode->detachObject(mBaseEntity);
    mSceneMgr->destroyEntity(mBaseEntity);
    mSceneMgr->destroySceneNode(mBaseNode);
    mSceneMgr->destroyLight(kLight);
    mSceneMgr->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
}

void PlayerModelSelector::createModelEntity()
{
    // The entity name is fixed and Ogre refuses duplicates, so the previous model must be
    // destroyed before this is called again.
    mModelEntity = mSceneMgr->createEntity("ModelSelectorEnt", std::string(kIdentifiers[mModelIndex]) + ".mesh");
    mModelEntity->setRenderQueueGroup(kMenuQueue);
    mModelEntity->setCastShadows(true);
    mModelNode->attachObject(mModelEntity);
}

void PlayerModelSelector::startAnimation(const std::string& name, bool loop)
{
    // Ogre throws for an animation the entity lacks, so every model's mesh needs "Idle" and the
    // three bored ones.
    mAnimation = mModelEntity->getAnimationState(name);
    // Without the rewind a bored animation played a second time would still stand at its end and
    // count as ended at once.
    mAnimation->setTimePosition(0);
    mAnimation->setLoop(loop);
    mAnimation->setEnabled(true);
}

void PlayerModelSelector::setPosition(float x, float y, float z) { mModelNode->setPosition(x, y, z); }

void PlayerModelSelector::selectPrevious()
{
    // Testing for 0 keeps the index from becoming -1: from row 0 it goes to kModelCount - 1, which
    // is 1 here.
    mModelIndex = mModelIndex == 0 ? kModelCount - 1 : mModelIndex - 1;
    switchModel();
}

void PlayerModelSelector::selectNext()
{
    mModelIndex = (mModelIndex + 1) % kModelCount;
    switchModel();
}

std::string PlayerModelSelector::getModelName() const { return kDisplayNames[mModelIndex]; }

void PlayerModelSelector::switchModel()
{
    // The animation state goes with the entity destroyed below, so this is the last moment to use
    // the old one.
    mAnimation->setEnabled(false);
    GameConfig::getSingletonPtr()->setPlayerModel(kIdentifiers[mModelIndex]);
    mModelNode->detachObject(mModelEntity);
    mSceneMgr->destroyEntity(mModelEntity);
    createModelEntity();
    startAnimation("Idle", true);
}

void PlayerModelSelector::update(unsigned long elapsedMs)
{
    msIdleTime += elapsedMs * 0.001f;
    mBaseNode->yaw(Ogre::Radian(kTurnSpeed * elapsedMs), Ogre::Node::TS_LOCAL);
    mModelNode->yaw(Ogre::Radian(kTurnSpeed * elapsedMs), Ogre::Node::TS_LOCAL);

    // With passes of 16 ms from zero, the 188th reaches 3.008 seconds and starts a bored
    // animation. The next block then zeroes the time on each pass while it plays, so another one
    // can start early only if a single pass lasts over three seconds.
    if (msIdleTime > kBoredAfter)
    {
        static const char* bored[3] = {"Bored_1", "Bored_2", "Bored_3"};
        int r = std::rand() % 3;
        mAnimation->setEnabled(false);
        startAnimation(bored[r], false);
    }
    if (isBored(mAnimation->getAnimationName()))
    {
        msIdleTime = 0;
        // Only an animation that does not loop can end, which is why the bored ones are started
        // with loop off.
        if (mAnimation->hasEnded())
        {
            mAnimation->setEnabled(false);
            startAnimation("Idle", true);
            msIdleTime = 0;
        }
    }
    // Time is added last, so a bored animation that reaches its end here is replaced by Idle on
    // the next pass.
    mAnimation->addTime(elapsedMs * 0.001f);
}
