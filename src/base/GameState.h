#ifndef DELVORA_GAME_STATE_H
#define DELVORA_GAME_STATE_H

#include "base/GameAction.h"
#include "base/ScreenDumps.h"

#include <OISKeyboard.h>
#include <OISMouse.h>

#include <memory>

namespace Ogre
{
class Root;
class SceneManager;
}

/// One screen of the game. Only the state on top of the stack is updated and
/// receives input; states build their scene in enter() and clear it in exit().
class GameState
{
public:
    virtual ~GameState() {}

    virtual void enter() = 0;
    virtual void exit() = 0;
    virtual void update(unsigned long elapsedMs) = 0;
    /// Another screen goes on top, and comes off again; most screens do nothing.
    virtual void pause() {}
    virtual void resume() {}

    // Input for the screen on top; a screen hears only what it overrides.
    /// A key; unless the screen reads keys itself, the actions bound to it
    /// (InputBindings) follow.
    virtual void keyPressed(const OIS::KeyEvent& e);
    virtual void keyReleased(const OIS::KeyEvent& e);
    /// A pad button, by the game-controller layer's number; then its actions.
    virtual void padPressed(int button);
    virtual void padReleased(int button);
    /// An action, from whichever key or button the player bound to it.
    virtual void actionPressed(GameAction) {}
    virtual void actionReleased(GameAction) {}
    virtual void mouseMoved(const OIS::MouseEvent&) {}
    virtual void mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) {}
    virtual void mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) {}

    /// Another window took the keyboard focus. Most screens carry on.
    virtual void focusLost() {}
    /// A pad was unplugged: a screen that pauses on a lost focus pauses here too.
    virtual void padLost() {}
    /// The window has a new size; viewports and cameras have followed already.
    virtual void windowResized() {}

    void changeState(GameState* state);
    void pushState(GameState* state);
    void popState();
    void requestShutdown();
    /// Covers the screen, changes to the state while it is covered, uncovers it.
    void fadeToState(GameState* state);
    /// A fade away from the screen on top has been asked for: from then on it
    /// takes no input and lets nothing more happen in its game.
    static bool isLeaving();

protected:
    /// What every full screen does when it leaves: no shadows, an empty scene,
    /// no cameras and no viewports. Either pointer may be null (an enter()
    /// that an engine error cut short), and then its part is skipped.
    static void clearScreen(Ogre::Root* root, Ogre::SceneManager* sceneMgr);

    /// What the input script's "dump" writes while this screen is entered;
    /// exit() takes it back with unhookDump() (safe when there is none).
    void hookDump(ScreenDumps::Writer writer);
    void unhookDump() { mDumpHook.reset(); }

    /// Each action of the set, in the order of GameAction.
    void pressActions(const GameActions& actions);
    void releaseActions(const GameActions& actions);

private:
    std::unique_ptr<ScreenDumps::Hook> mDumpHook;
};

#endif
