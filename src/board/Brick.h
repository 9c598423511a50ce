#ifndef DELVORA_BRICK_H
#define DELVORA_BRICK_H

#include "rules/BrickType.h"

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
class EntityTransparency;

enum BrickMotion
{
    MotionStill = 0,
    MotionShaking = 1,
    MotionFalling = 2
};

/// One cell of a board: it shakes before a fall, falls at a fixed speed,
/// settles onto a row, takes blows and shrinks and fades when it breaks.
/// When it moves is the board's business; the brick carries it out.
class Brick
{
public:
    static constexpr int kShakeMs = 750;       // shaking before a group falls
    static constexpr int kVanishMs = 500;      // shrinking and fading after a break
    static constexpr int kBreakDelayMs = 200;  // from a join to the break
    static constexpr float kGravity = -0.01f;    // units per ms per ms
    static constexpr float kFallSpeed = -0.004f; // units per ms, 4 cells a second

    /// An empty brick; `create` makes it a real one.
    Brick();
    ~Brick();
    Brick(const Brick&) = delete;
    Brick& operator=(const Brick&) = delete;

    /// The entity and the scene node (child of "BoardSceneNode") are both called `name`.
    void create(const std::string& name, Ogre::SceneManager* sceneManager, int type, const Ogre::Vector3& position);
    void update(unsigned long elapsedMs);

    void setShaking(bool on);
    void scheduleBreak();
    /// One blow of the player on a rock or a fixed block.
    void hit();
    void breakNow();

    int getType() const { return mType; }
    bool isPresent() const { return mPresent != 0; }
    bool isShaking() const { return mMotion == MotionShaking; }
    bool isFalling() const { return mMotion == MotionFalling; }
    bool isMoving() const { return mMotion == MotionShaking || mMotion == MotionFalling; }
    bool isBreakScheduled() const { return mBreakDelay > 0; }
    float getColumn() const;
    float getRow() const;
    Ogre::Vector3 getPosition() const;
    const Ogre::AxisAlignedBox& getBoundingBox() const { return mBoundingBox; }
    bool isVisited() const { return mVisited != 0; }
    void setVisited(bool visited) { mVisited = visited ? 1 : 0; }

    int getMotion() const { return mMotion; }
    int getHitPoints() const { return mHitPoints; }
    int getShakeTimer() const { return mShakeTimer; }
    int getVanishTimer() const { return mVanishTimer; }
    int getBreakDelay() const { return mBreakDelay; }
    const Ogre::Vector3& getVelocity() const { return mVelocity; }
    Ogre::Entity* getEntity() const { return mEntity; }
    Ogre::SceneNode* getSceneNode() const { return mNode; }
    EntityTransparency* getTransparency() const { return mTransparency; }

    /// Where a still brick ends a frame of `elapsedMs` from `position`, with
    /// `velocity` carried along: one settling step when it stopped at least
    /// halfway to the next row, then snapped to a whole row.
    static Ogre::Vector3 settle(const Ogre::Vector3& position, Ogre::Vector3& velocity, unsigned long elapsedMs);
    /// One frame of falling from `position`; the speed builds up to kFallSpeed.
    static Ogre::Vector3 fall(const Ogre::Vector3& position, Ogre::Vector3& velocity, unsigned long elapsedMs);

private:
    void setMotion(int motion);
    void updateVanish(unsigned long elapsedMs);

    unsigned char mVisited = 0;
    int mShakeTimer = 0;
    Ogre::AxisAlignedBox mBoundingBox;
    int mType = BrickEmpty;
    int mHitPoints = 0;
    int mMotion = MotionStill;
    int mPresent = 0;
    int mVanishTimer = 0;
    int mBreakDelay = 0;
    Ogre::Vector3 mVelocity = Ogre::Vector3::ZERO;
    Ogre::SceneManager* mSceneMgr = nullptr;
    Ogre::Entity* mEntity = nullptr;
    Ogre::SceneNode* mNode = nullptr;
    EntityTransparency* mTransparency = nullptr;
    Ogre::AnimationState* mShakeAnimation = nullptr;
};

#endif
