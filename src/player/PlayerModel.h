#ifndef DELVORA_PLAYER_MODEL_H
#define DELVORA_PLAYER_MODEL_H

#include <OgreVector.h>

#include <set>
#include <string>

namespace Ogre
{
class AnimationState;
class Entity;
class ParticleSystem;
class SceneManager;
class SceneNode;
}

/// What the player looks like: the entity "Player" made from the chosen model,
/// the node "Player" that the player's rules move and turn, "PlayerScaleNode"
/// under it that flattens the model when a brick presses on it, the three
/// pick-up bursts and the skeleton's animations. It decides nothing itself.
class PlayerModel
{
public:
    static constexpr float kFlattest = 0.2f; // of the model's height

    enum Burst
    {
        BurstStars, // coming back to life
        BurstPlus20, // air gained
        BurstHearts // a life gained
    };

    /// Creates everything at (0, 2, 0); with a skeleton "Idle" starts looping.
    PlayerModel(Ogre::SceneManager* sceneMgr, const std::string& meshName);
    ~PlayerModel();
    PlayerModel(const PlayerModel&) = delete;
    PlayerModel& operator=(const PlayerModel&) = delete;

    void setPosition(const Ogre::Vector3& position);
    /// Turns the model from its rest orientation by that many degrees about the vertical axis.
    void setYaw(float degrees);
    /// Height factor of the model, 1 for the normal shape; it stays on the floor while
    /// flattened, and shows in front of what flattens it.
    void setSquash(float squash);
    /// Starts one burst of the effect's first emitter.
    void burst(Burst which);

    bool hasSkeleton() const { return mHasSkeleton; }
    /// Switches to the named animation from its start; only the walk, the idle
    /// stance and the fall repeat. Without a skeleton nothing happens.
    void playAnimation(const std::string& name);
    /// The running animation's name; "Idle" for a model without a skeleton.
    std::string currentAnimation() const;
    /// Whether an animation that plays once has reached its end.
    bool hasAnimationEnded() const;
    void disableAnimation();
    void advanceAnimation(float seconds);

    Ogre::SceneNode* getNode() const { return mNode; }
    Ogre::SceneNode* getScaleNode() const { return mScaleNode; }
    Ogre::Entity* getEntity() const { return mEntity; }
    Ogre::ParticleSystem* getParticleSystem(Burst which) const { return mBursts[which]; }

private:
    Ogre::ParticleSystem* createBurst(const std::string& name);

    Ogre::SceneManager* mSceneMgr;
    Ogre::Entity* mEntity = nullptr;
    Ogre::SceneNode* mNode = nullptr;
    Ogre::SceneNode* mScaleNode = nullptr;
    Ogre::ParticleSystem* mBursts[3] = {};
    bool mHasSkeleton = false;
    Ogre::AnimationState* mAnimation = nullptr;
    std::set<std::string> mMissingAnimations;
};

#endif
