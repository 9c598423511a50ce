/*
 * Builds the floor under a board as an entity on its own node below a shared board node, and fades
 * it out once unlocked. Until unlock() runs, update() does nothing; after that each update adds to
 * the transparency until it reaches 1. The destructor has two paths, since the scene may already
 * have taken the entity and node with it.
 */
#include "board/SuperBrick.h"

#include "base/SceneTeardown.h"

#include "board/EntityTransparency.h"

#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

SuperBrick::SuperBrick(const Ogre::Vector3& position)
{
    mSceneMgr = Ogre::Root::getSingleton().getSceneManager("ST_GENERIC");
    mEntity = mSceneMgr->createEntity("SuperBrick", "endsupercube.mesh");
    mEntity->setCastShadows(false);
    Ogre::SceneNode* board = mSceneMgr->hasSceneNode("BoardSceneNode")
        ? mSceneMgr->getSceneNode("BoardSceneNode")
        : mSceneMgr->getRootSceneNode()->createChildSceneNode("BoardSceneNode", Ogre::Vector3::ZERO);
    mNode = board->createChildSceneNode("SuperBrick", position);
    mNode->attachObject(mEntity);
    mEntityTransparency = new EntityTransparency(mEntity);
    mEntityTransparency->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    mEntityTransparency->setTransparency(0.0f);
    mLocked = true;
}

SuperBrick::~SuperBrick()
{
    if (!SceneTeardown::holds(mSceneMgr, "SuperBrick", mNode))
    {
        // The scene went first, and the entity with it: only the material copies are left.
        if (mEntityTransparency)
            mEntityTransparency->forgetEntity();
        delete mEntityTransparency;
        return;
    }
    mNode->detachAllObjects();
    if (Ogre::SceneNode* parent = mNode->getParentSceneNode())
        parent->removeAndDestroyChild(mNode); // by pointer: a name search is slow on tall boards
    else
        mSceneMgr->destroySceneNode(mNode);
    // The fading helper was built on the entity, so it goes while that entity still exists.
    delete mEntityTransparency;
    mSceneMgr->destroyEntity(mEntity);
}

void SuperBrick::update(unsigned long elapsedMs)
{
    if (mLocked || mTransparency >= 1.0f)
        return;
    // A 16 ms frame adds 0.08, so the thirteenth reaches the clamp at 1.
    mTransparency = std::min(1.0f, mTransparency + kFadePerMs * elapsedMs);
    mEntityTransparency->setTransparency(mTransparency);
}

void SuperBrick::unlock() { mLocked = false; }

void SuperBrick::createEndFloor(float playerY)
{
    Ogre::SceneManager* scene = Ogre::Root::getSingleton().getSceneManager("ST_GENERIC");
    // The node's name is the guard: a later call in the same scene leaves the floor at its first
    // height, whatever playerY is then.
    if (scene->hasSceneNode("EndFloor"))
        return;
    Ogre::Entity* floor = scene->createEntity("EndFloor", "finalbase.mesh");
    floor->setCastShadows(false);
    Ogre::SceneNode* node =
        scene->getRootSceneNode()->createChildSceneNode("EndFloor", Ogre::Vector3(0.0f, playerY - 10.0f, 0.0f));
    node->attachObject(floor);
}
