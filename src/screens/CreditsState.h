#ifndef DELVORA_CREDITS_STATE_H
#define DELVORA_CREDITS_STATE_H

#include "base/GameState.h"
#include "base/Singleton.h"

#include <memory>

namespace Ogre
{
class AnimationState;
class Camera;
class Entity;
class Overlay;
class OverlayManager;
class Rectangle2D;
class Root;
class SceneManager;
class SceneNode;
class Viewport;
}

/// The credits: texts scroll up over a sky of clouds, and come round again
/// once they have all gone by, while the game's mascot
/// turns round once and then walks laps across the scene, right along the back
/// and left along the front. Escape goes back to the menu, Q quits the game.
class CreditsState : public GameState, public Singleton<CreditsState>
{
public:
    static CreditsState* getInstance();
    ~CreditsState() override; // where the engine's types it holds are whole

    void enter() override;
    void exit() override;
    void update(unsigned long elapsedMs) override;

    void keyReleased(const OIS::KeyEvent& e) override;
    void actionReleased(GameAction action) override;

    float getWalkSpeed() const { return mWalkSpeed; }
    /// How far below the panel's top its last line of text ends, in screen heights.
    float getTextsHeight() const { return mTextsHeight; }

private:
    friend class Singleton<CreditsState>;
    CreditsState() = default;

    void createScene();
    void createBackground();
    void showTexts();
    void walk(unsigned long elapsedMs);
    void leave();

    Ogre::Root* mRoot = nullptr;
    Ogre::Camera* mCamera = nullptr;
    Ogre::SceneManager* mSceneMgr = nullptr;
    Ogre::Viewport* mViewport = nullptr;
    Ogre::SceneNode* mModelNode = nullptr;
    Ogre::Entity* mModelEntity = nullptr;
    Ogre::AnimationState* mModelAnim = nullptr;
    Ogre::SceneNode* mCamNode = nullptr;
    Ogre::OverlayManager* mOverlayMgr = nullptr;
    Ogre::Overlay* mOverlay = nullptr;
    std::unique_ptr<Ogre::Rectangle2D> mBackground;
    float mWalkSpeed = 0; // units per ms, positive to the right
    float mTextsHeight = 0; // screen heights
};

#endif
