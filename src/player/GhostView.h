#ifndef DELVORA_GHOST_VIEW_H
#define DELVORA_GHOST_VIEW_H

#include "rules/PlayerRules.h"

#include <string>

namespace Ogre
{
class AnimationState;
class Entity;
class SceneManager;
class SceneNode;
}

/// The ghost as it is seen: the player's model in a pale see-through copy of
/// its materials (entity and node "Ghost"), standing, walking and falling as
/// the ghost's player does. It makes no sound and throws no shadow.
class GhostView
{
public:
    GhostView(Ogre::SceneManager* sceneMgr, const std::string& meshName);
    ~GhostView();
    GhostView(const GhostView&) = delete;
    GhostView& operator=(const GhostView&) = delete;

    /// Where the ghost's player stands and how it moves; `elapsedMs` runs its
    /// animation. `blowFacing` is the facing of a blow struck since the last
    /// call (-1 for none): the ghost swings its pick as the player does.
    void follow(const PlayerState& player, unsigned long elapsedMs, int blowFacing = -1);
    void setVisible(bool visible);
    bool isVisible() const { return mVisible; }

    /// The see-through copy of a model's material, made on first use.
    static std::string ghostMaterial(const std::string& material);
    // How it looks: half see-through, lit pale blue.
    static constexpr float kOpacity = 0.55f;

private:
    void play(const std::string& animation, bool loop = true);
    bool isSwinging() const;

    Ogre::SceneManager* mSceneMgr;
    Ogre::Entity* mEntity = nullptr;
    Ogre::SceneNode* mNode = nullptr;
    Ogre::SceneNode* mScaleNode = nullptr;
    Ogre::AnimationState* mAnimation = nullptr;
    bool mVisible = false;
};

#endif
