/*
 * Lines up named meshes along x under one ring node and marks the selected one by its pulsing size
 * and a double arrow. Each RingSwitcherObject owns its entity, node and EntityTransparency, and
 * the switcher owns the objects. Stepping changes only mSelected and mPhase; update turns these
 * into positions and scales, so a new object or choice takes its place in the scene at the next
 * update. Both destructors ask SceneTeardown whether the scene still holds their node before they
 * touch it.
 */
#include "widgets/RingSwitcher.h"

#include "base/SceneTeardown.h"
#include "board/EntityTransparency.h"

#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>

namespace
{
const Ogre::uint8 kRingQueue = 99; // the menu's 3D queue, the player model selector's too
const float kTwoPi = 6.283185307f;
const float kFadedTransparency = 0.7f;

Ogre::SceneManager* sceneManager() { return Ogre::Root::getSingleton().getSceneManager("ST_GENERIC"); }
}

RingSwitcherObject::RingSwitcherObject(const std::string& objectName, const std::string& meshName,
                                       Ogre::SceneNode* ringNode)
    : name(objectName)
{
    Ogre::SceneManager* sceneMgr = sceneManager();
    entity = sceneMgr->createEntity(name + "_RingSwicherObjectEntity", meshName);
    entity->setRenderQueueGroup(kRingQueue);
    entity->setCastShadows(false);
    transparency = new EntityTransparency(entity);
    transparency->setSceneBlending(0);
    transparency->setTransparency(0);
    node = ringNode->createChildSceneNode(name + "_RingSwicherObjectSceneNode");
    node->attachObject(entity);
}

RingSwitcherObject::~RingSwitcherObject()
{
    if (!SceneTeardown::holds(sceneManager(), name + "_RingSwicherObjectSceneNode", node))
    {
        transparency->forgetEntity(); // the scene went first, and the entity with it
        delete transparency;
        return;
    }
    // The transparency was made on the entity, so it goes while the entity still exists.
    delete transparency;
    node->detachObject(entity);
    sceneManager()->destroyEntity(entity);
    Ogre::SceneNode* parent = node->getParentSceneNode();
    parent->removeAndDestroyChild(node);
}

RingSwitcher::RingSwitcher(float width) : mWidth(width)
{
    mSceneMgr = sceneManager();
    // The names of the ring and arrow nodes are fixed and Ogre refuses duplicates, so only one
    // switcher can exist in the scene at a time.
    mRingNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("RingSwitcher");
    mArrowEntity = mSceneMgr->createEntity("RingSwicherDoubleArrowent", "doublearrow.mesh");
    mArrowEntity->setRenderQueueGroup(kRingQueue);
    mArrowNode = mRingNode->createChildSceneNode("RingSwicherDoubleArrowNode");
    mArrowNode->attachObject(mArrowEntity);
}

RingSwitcher::~RingSwitcher()
{
    // The objects' nodes are children of the ring node, so they go before it. This also runs ahead
    // of the scene test, because the objects must be freed even when the scene is gone; each one
    // makes that test for itself.
    for (auto it = mObjects.rbegin(); it != mObjects.rend(); ++it)
        delete *it;
    mObjects.clear();
    if (!SceneTeardown::holds(mSceneMgr, "RingSwitcher", mRingNode))
        return; // the scene went first
    mArrowNode->detachObject(mArrowEntity);
    mSceneMgr->destroyEntity(mArrowEntity);
    mRingNode->removeAndDestroyChild(mArrowNode);
    mSceneMgr->getRootSceneNode()->removeAndDestroyChild(mRingNode);
}

void RingSwitcher::setPosition(float x, float y, float z) { mRingNode->setPosition(x, y, z); }

void RingSwitcher::addObject(const std::string& name, const std::string& meshName)
{
    mObjects.push_back(new RingSwitcherObject(name, meshName, mRingNode));
}

void RingSwitcher::setObjectFaded(const std::string& name, bool faded)
{
    for (RingSwitcherObject* object : mObjects)
        if (object->name == name)
        {
            object->faded = faded;
            // Fading changes only the look: the stepping methods ignore it, so a faded object can
            // still be selected.
            object->transparency->setTransparency(faded ? kFadedTransparency : 0.0f);
        }
}

void RingSwitcher::setObjectMaterial(const std::string& name, const std::string& materialName)
{
    for (RingSwitcherObject* object : mObjects)
        if (object->name == name)
            object->entity->setMaterialName(materialName);
}

void RingSwitcher::selectNext()
{
    if (mObjects.empty())
        return;
    mSelected = (mSelected + 1) % static_cast<int>(mObjects.size());
    // Sine starts at 0, so the new choice begins at scale 2, the size it had unselected, and grows
    // from there without a jump.
    mPhase = 0;
}

void RingSwitcher::selectPrevious()
{
    if (mObjects.empty())
        return;
    // The remainder of -1 is negative in C++, so the step back from 0 is a case of its own: with
    // three objects it goes to 2.
    mSelected = mSelected == 0 ? static_cast<int>(mObjects.size()) - 1 : mSelected - 1;
    mPhase = 0;
}

std::string RingSwitcher::getSelectedName() const
{
    // mSelected is 0 even without objects, so the list must be tested before it is indexed.
    return mObjects.empty() ? std::string() : mObjects[mSelected]->name;
}

void RingSwitcher::update(unsigned long elapsedMs)
{
    if (mObjects.empty())
        return;
    mPhase += elapsedMs / 500.0f;  // radians: one breath every pi seconds
    // One subtraction is enough for passes up to about 3.1 seconds. After a longer one the phase
    // may stay above two pi for a while, which sine doesn't mind.
    if (mPhase > kTwoPi)
        mPhase -= kTwoPi;
    // The size swings between 1.7 and 2.3 around the 2 of the other objects.
    float scale = std::sin(mPhase) * 0.3f + 2.0f;

    int n = static_cast<int>(mObjects.size());
    for (int i = 0; i < n; ++i)
    {
        Ogre::SceneNode* node = mObjects[i]->node;
        // The width is cut into n + 1 gaps and centred on the ring node: a width of 12 with three
        // objects gives -3, 0 and 3, and a single object stands at 0.
        node->setPosition(mWidth / (n + 1) * (i + 1) - mWidth / 2, 0, 0);
        if (i == mSelected)
        {
            node->setScale(scale, scale, scale);
            // The arrow and the objects share the ring node as parent, so the position can be
            // copied as it is.
            mArrowNode->setPosition(node->getPosition());
        }
        else
            node->setScale(2, 2, 2);
    }
}
