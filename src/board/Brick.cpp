#include "board/Brick.h"

#include "base/SceneTeardown.h"

#include "audio/SoundManager.h"
#include "board/EntityTransparency.h"
#include "rules/BoardRules.h"
#include "rules/BrickKinds.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>

namespace
{
// What a brick shows before it is attached to the board's rules.
const BrickState kNoBrick;
}

Brick::Brick() : mState(&kNoBrick) {}

Brick::~Brick()
{
    if (!mNode)
        return;
    if (!SceneTeardown::holds(mSceneMgr, mName, mNode))
    {
        // The scene went first, and the entity with it: only the material copies are left.
        if (mTransparency)
            mTransparency->forgetEntity();
        delete mTransparency;
        return;
    }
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
    if (type == BrickEmpty)
        return;
    mSceneMgr = sceneManager;
    mTransparency = nullptr;

    const BrickKind& kind = BrickKinds::of(type);
    mEntity = mSceneMgr->createEntity(name, kind.mesh);
    Ogre::SceneNode* board = mSceneMgr->hasSceneNode("BoardSceneNode")
        ? mSceneMgr->getSceneNode("BoardSceneNode")
        : mSceneMgr->getRootSceneNode()->createChildSceneNode("BoardSceneNode", Ogre::Vector3::ZERO);
    mNode = board->createChildSceneNode(name, position);
    mName = name;
    mNode->attachObject(mEntity);
    if (kind.material)
        mEntity->setMaterialName(kind.material);

    // A skeleton without a "Shake" animation simply does not shake visibly.
    if (mEntity->hasSkeleton() && mEntity->getAllAnimationStates()->hasAnimationState("Shake"))
    {
        mShakeAnimation = mEntity->getAnimationState("Shake");
        mShakeAnimation->setLoop(true);
        mShakeAnimation->setEnabled(false);
    }
    mEntity->setCastShadows(false);
}

void Brick::attach(const BoardRules* rules, int index)
{
    mIndex = index;
    mState = &rules->brick(index);
}

// ---------------------------------------------------------------- the view

Ogre::AxisAlignedBox Brick::getBoundingBox() const
{
    // Taken from the state and not from the node, so it is right even before follow has moved the
    // node.
    Box box = Box::around(mState->x, mState->y, 0.0f);
    return Ogre::AxisAlignedBox(box.minX, box.minY, box.minZ, box.maxX, box.maxY, box.maxZ);
}

void Brick::show(const BoardEvent& event)
{
    switch (event.kind)
    {
    case EventBroke:
        if (BrickKinds::isPickUp(event.type))
            SoundManager::playIfOpen(SoundAir);
        break;
    case EventKicked:
    {
        const BrickKind& kind = BrickKinds::of(mState->type);
        int left = event.hitPoints;
        if (left >= 1 && left <= 3 && kind.damaged[left - 1])
            mEntity->setMaterialName(kind.damaged[left - 1]);
        SoundManager::playIfOpen(SoundKick);
        break;
    }
    case EventRockBroke: SoundManager::playIfOpen(SoundBreak); break;
    case EventShakeStarted:
    case EventShakeStopped:
    case EventFallStarted:
    case EventLanded: showShaking(); break;
    default: break;
    }
}

void Brick::showShaking()
{
    if (!mShakeAnimation)
        return;
    // A falling brick is upright; a shake starts from upright too.
    bool shaking = mState->present && mState->motion == MotionShaking;
    // Rewinds only when the shake begins; follow calls this every frame, and rewinding each time
    // would hold the animation at its start.
    if (shaking && !mShakeAnimation->getEnabled())
        mShakeAnimation->setTimePosition(0.0f);
    mShakeAnimation->setEnabled(shaking);
}

void Brick::spin(unsigned long elapsedMs)
{
    if (elapsedMs == 0 || mState->type != BrickAir)
        return;
    mNode->yaw(Ogre::Radian(elapsedMs * 0.001f)); // 1 radian a second
}

void Brick::follow(unsigned long elapsedMs)
{
    if (elapsedMs == 0 || mState->type == BrickEmpty)
        return;
    // A broken brick is no longer moved: it shrinks where it last stood, as long as fadeFrom is
    // above zero.
    if (mState->present)
    {
        // Most bricks rest on their row; moving a node costs a scene update.
        const Ogre::Vector3 position = getPosition();
        if (position != mNode->getPosition())
            mNode->setPosition(position);
    }
    else if (mState->fadeFrom > 0)
        updateVanish();
    showShaking();
    // A time change re-skins the entity, so only a shaking brick's animation
    // moves on; the hundreds at rest cost nothing.
    if (mShakeAnimation && mShakeAnimation->getEnabled())
        mShakeAnimation->addTime(elapsedMs * 0.001f);
}

void Brick::updateVanish()
{
    // k runs from 1 towards 0: with half of kVanishMs left the brick has half its size and is half
    // transparent. The cast keeps the division from being cut to a whole number.
    float k = mState->fadeFrom / static_cast<float>(kVanishMs);
    mNode->setScale(k, k, k);
    // Private material copies are made only on the first fading frame, so intact bricks go on
    // sharing theirs.
    if (!mTransparency)
    {
        mTransparency = new EntityTransparency(mEntity);
        mTransparency->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    }
    mTransparency->setTransparency(1.0f - k);
    // The entity leaves the scene once, when the time is up; node and entity are freed in the
    // destructor.
    if (mState->vanishTimer <= 0 && mEntity->isAttached())
    {
        mNode->detachObject(mEntity);
        mEntity->setVisible(false);
    }
}
