#ifndef DELVORA_PAUSE_STATE_H
#define DELVORA_PAUSE_STATE_H

#include "base/GameState.h"
#include "base/Singleton.h"

#include <vector>

namespace Ogre
{
class Rectangle2D;
class Root;
class SceneManager;
class SceneNode;
class Viewport;
}
class MenuButton;

/// Pushed over a game: the frozen, blurred picture of it, the music at a
/// third, and "Continue" or "Quit".
class PauseState : public GameState, public Singleton<PauseState>
{
public:
    static PauseState* getInstance();

    void enter() override;
    void exit() override;
    void pause() override {}
    void resume() override {}
    void update(unsigned long) override {}

    void actionPressed(GameAction action) override;
    void actionReleased(GameAction action) override;
    void mouseMoved(const OIS::MouseEvent&) override {}
    void mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override {}
    void mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override {}
    /// The frozen game is drawn again in the window's new shape.
    void windowResized() override;

    int getSelection() const { return mSelection; }

private:
    friend class Singleton<PauseState>;
    PauseState() = default;
    /// The title and the buttons.
    std::vector<MenuButton*> menuTexts() const;

    Ogre::Root* mRoot = nullptr;
    Ogre::SceneManager* mSceneMgr = nullptr;
    Ogre::Viewport* mViewport = nullptr;
    Ogre::Rectangle2D* mBackground = nullptr;
    Ogre::SceneNode* mBackgroundNode = nullptr;
    std::vector<MenuButton*> mButtons;
    MenuButton* mTitle = nullptr;
    int mSelection = 0;
    int mMusicVolume = 0;
    bool mMusicVolumeKept = false; // the volume above is to be given back
};

#endif
