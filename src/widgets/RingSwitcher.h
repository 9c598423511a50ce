#ifndef DELVORA_RING_SWITCHER_H
#define DELVORA_RING_SWITCHER_H

#include <string>
#include <vector>

class EntityTransparency;

namespace Ogre
{
class Entity;
class SceneManager;
class SceneNode;
}

/// One choice of a ring switcher: a mesh of its own, which can be shown faded.
class RingSwitcherObject
{
public:
    RingSwitcherObject(const std::string& name, const std::string& meshName, Ogre::SceneNode* ringNode);
    ~RingSwitcherObject();
    RingSwitcherObject(const RingSwitcherObject&) = delete;
    RingSwitcherObject& operator=(const RingSwitcherObject&) = delete;

    bool faded = false;
    std::string name;
    Ogre::Entity* entity;
    Ogre::SceneNode* node;
    EntityTransparency* transparency;
};

/// A row of meshes in the scene, one of them selected: it breathes in size
/// and a double arrow stands at its place. The menu steps through the game
/// modes and difficulties with it.
class RingSwitcher
{
public:
    /// The objects spread evenly over `width` units along x.
    explicit RingSwitcher(float width);
    ~RingSwitcher();
    RingSwitcher(const RingSwitcher&) = delete;
    RingSwitcher& operator=(const RingSwitcher&) = delete;

    void setPosition(float x, float y, float z);
    /// Object names must be unique in the scene: they name its entity and node.
    void addObject(const std::string& name, const std::string& meshName);
    void setObjectFaded(const std::string& name, bool faded);
    void setObjectMaterial(const std::string& name, const std::string& materialName);
    void selectNext();
    void selectPrevious();
    /// "" while the switcher has no objects.
    std::string getSelectedName() const;
    void update(unsigned long elapsedMs);

    int getSelected() const { return mSelected; }
    float getPhase() const { return mPhase; }
    const std::vector<RingSwitcherObject*>& getObjects() const { return mObjects; }

private:
    float mWidth;
    float mPhase = 0.0f;
    int mSelected = 0;
    Ogre::SceneManager* mSceneMgr;
    Ogre::SceneNode* mRingNode;
    Ogre::SceneNode* mArrowNode;
    Ogre::Entity* mArrowEntity;
    std::vector<RingSwitcherObject*> mObjects;
};

#endif
