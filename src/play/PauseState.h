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
/// third, and "Continue" or "Quit". Quit asks first whether the game is to be
/// given up; No, Escape or P come back to "Continue" and "Quit".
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
    /// The question before Quit is shown.
    bool isAsking() const { return mAsking; }

private:
    friend class Singleton<PauseState>;
    PauseState() = default;
    /// The title and the buttons.
    std::vector<MenuButton*> menuTexts() const;
    /// The pause menu, or the question before Quit, with this button selected.
    void showTexts(bool asking, int selection);
    void destroyTexts();
    void quit();
    void backToPause();

    Ogre::Root* mRoot = nullptr;
    Ogre::SceneManager* mSceneMgr = nullptr;
    Ogre::Viewport* mViewport = nullptr;
    Ogre::Rectangle2D* mBackground = nullptr;
    Ogre::SceneNode* mBackgroundNode = nullptr;
    std::vector<MenuButton*> mButtons;
    MenuButton* mTitle = nullptr;
    int mSelection = 0;
    bool mAsking = false;
    int mMusicVolume = 0;
    bool mMusicVolumeKept = false; // the volume above is to be given back
};

#endif
