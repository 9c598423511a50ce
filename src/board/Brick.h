#ifndef DELVORA_BRICK_H
#define DELVORA_BRICK_H

#include "rules/BrickState.h"

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>

#include <string>

namespace Ogre
{
class AnimationState;
class Entity;
class SceneManager;
class SceneNode;
}
class BoardRules;
class EntityTransparency;

/// One cell of a board as the player sees it: the entity and its scene node,
/// which follow the brick's rules (rules/BrickState.h): it shakes before a
/// fall, falls, settles onto a row, takes blows and shrinks and fades when it
/// breaks. The board's rules keep its state and take every step of it; the
/// brick only shows what they did.
class Brick
{
public:
    static constexpr int kShakeMs = BrickRules::kShakeMs;
    static constexpr int kVanishMs = BrickRules::kVanishMs;
    static constexpr int kBreakDelayMs = BrickRules::kBreakDelayMs;
    static constexpr float kGravity = BrickRules::kGravity;
    static constexpr float kFallSpeed = BrickRules::kFallSpeed;

    /// An empty brick; `create` makes it a real one.
    Brick();
    ~Brick();
    Brick(const Brick&) = delete;
    Brick& operator=(const Brick&) = delete;

    /// The entity and the scene node (child of "BoardSceneNode") are both called `name`.
    void create(const std::string& name, Ogre::SceneManager* sceneManager, int type, const Ogre::Vector3& position);
    /// From now on the brick shows brick `index` of the board's rules.
    void attach(const BoardRules* rules, int index);

    /// After the rules moved the brick by a frame: the node, the fade, the shaking.
    void follow(unsigned long elapsedMs);
    /// An air capsule turns about its vertical axis, also while it fades.
    void spin(unsigned long elapsedMs);
    /// Shows what the rules report about this brick.
    void show(const BoardEvent& event);

    const BrickState& state() const { return *mState; }
    BrickType getType() const { return mState->type; }
    bool isPresent() const { return mState->present; }
    bool isShaking() const { return mState->motion == MotionShaking; }
    bool isFalling() const { return mState->motion == MotionFalling; }
    bool isMoving() const { return mState->isMoving(); }
    bool isBreakScheduled() const { return mState->breakDelay > 0; }
    float getColumn() const { return mState->x + 4.0f; }
    float getRow() const { return -mState->y; }
    Ogre::Vector3 getPosition() const { return Ogre::Vector3(mState->x, mState->y, 0.0f); }
    Ogre::AxisAlignedBox getBoundingBox() const;

    /// Which brick of the board's rules this one shows.
    int index() const { return mIndex; }
    BrickMotion getMotion() const { return mState->motion; }
    int getHitPoints() const { return mState->hitPoints; }
    int getShakeTimer() const { return mState->shakeTimer; }
    int getVanishTimer() const { return mState->vanishTimer; }
    int getBreakDelay() const { return mState->breakDelay; }
    Ogre::Vector3 getVelocity() const { return Ogre::Vector3(0.0f, mState->velocityY, 0.0f); }
    Ogre::Entity* getEntity() const { return mEntity; }
    Ogre::SceneNode* getSceneNode() const { return mNode; }
    EntityTransparency* getTransparency() const { return mTransparency; }

private:
    void showShaking();
    void updateVanish();

    const BrickState* mState; // of the board's rules; an empty cell until attached
    int mIndex = -1;
    Ogre::SceneManager* mSceneMgr = nullptr;
    Ogre::Entity* mEntity = nullptr;
    Ogre::SceneNode* mNode = nullptr;
    std::string mName; // of the entity and the node
    EntityTransparency* mTransparency = nullptr;
    Ogre::AnimationState* mShakeAnimation = nullptr;
};

#endif
