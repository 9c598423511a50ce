#ifndef DELVORA_INTRO_STATE_H
#define DELVORA_INTRO_STATE_H

#include "base/GameState.h"
#include "base/Singleton.h"

namespace Ogre
{
class Camera;
class Entity;
class Overlay;
class OverlayContainer;
class OverlayManager;
class Root;
class SceneManager;
class SceneNode;
class Viewport;
}

/// The opening screen: the studio's 3D logo flies in from behind the viewer,
/// turning once, then the flat logo fades in under it and the game moves on to
/// the main menu. Escape or a mouse button, on release, skips it at any time.
class IntroState : public GameState, public Singleton<IntroState>
{
public:
    static IntroState* getInstance();

    void enter() override;
    void exit() override;
    void update(unsigned long elapsedMs) override;

    void actionReleased(GameAction action) override;
    void mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    float getPanelAlpha() const { return mPanelAlpha; }

private:
    friend class Singleton<IntroState>;
    IntroState() = default;

    void createScene();
    void createOverlay();
    void flyLogo(unsigned long elapsedMs);
    void fadeInPanel(unsigned long elapsedMs);
    void skip();
    void leave();

    Ogre::Root* mRoot = nullptr;
    Ogre::Camera* mCamera = nullptr;
    Ogre::SceneManager* mSceneMgr = nullptr;
    Ogre::Viewport* mViewport = nullptr;
    Ogre::SceneNode* mLogoNode = nullptr;
    Ogre::Entity* mLogoEntity = nullptr;
    Ogre::SceneNode* mCamNode = nullptr;
    Ogre::OverlayManager* mOverlayMgr = nullptr;
    Ogre::Overlay* mOverlay = nullptr;
    Ogre::OverlayContainer* mLogoPanel = nullptr;
    // Not reset on enter: the intro is shown once per run.
    float mPanelAlpha = 0;
    unsigned long mPanelMs = 0; // of the flat logo's fade, counted whole
};

#endif
