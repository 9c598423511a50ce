#ifndef DELVORA_SUPER_BRICK_H
#define DELVORA_SUPER_BRICK_H

#include <OgreVector.h>

namespace Ogre
{
class Entity;
class SceneManager;
class SceneNode;
}
class EntityTransparency;

/// The floor under a board's last row. It carries the player until the
/// player strikes down into it; then it lets the player through and fades.
class SuperBrick
{
public:
    static constexpr float kFadePerMs = 0.005f; // gone 200 ms after the unlock

    explicit SuperBrick(const Ogre::Vector3& position);
    ~SuperBrick();
    SuperBrick(const SuperBrick&) = delete;
    SuperBrick& operator=(const SuperBrick&) = delete;

    void update(unsigned long elapsedMs);
    void unlock();
    bool isLocked() const { return mLocked; }

    float getTransparency() const { return mTransparency; }
    Ogre::Entity* getEntity() const { return mEntity; }
    Ogre::SceneNode* getSceneNode() const { return mNode; }

    /// The floor the player lands on after the last board of a level, ten
    /// units below `playerY`; created once, and left to the scene's clearing.
    static void createEndFloor(float playerY);

private:
    float mTransparency = 0.0f;
    bool mLocked = true;
    Ogre::SceneManager* mSceneMgr = nullptr;
    Ogre::Entity* mEntity = nullptr;
    Ogre::SceneNode* mNode = nullptr;
    EntityTransparency* mEntityTransparency = nullptr;
};

#endif
