/*
 * Hands a screen's requests to the ScreenHost or the Fader, and turns key and pad events into game
 * actions. A press asks the host for the set of actions bound to it, then calls actionPressed once
 * for each; a release takes the same path to actionReleased. A screen that overrides keyPressed
 * without calling this one gets no actions from its keys.
 */
#include "base/GameState.h"

#include "base/Fader.h"
#include "base/ScreenHost.h"

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

// The host is used unchecked here and in the next three calls, so they need a living one; the key
// and pad lookups below do without.
void GameState::changeState(GameState* state) { ScreenHost::get()->changeState(state); }

void GameState::pushState(GameState* state) { ScreenHost::get()->pushState(state); }

void GameState::popState() { ScreenHost::get()->popState(); }

void GameState::requestShutdown() { ScreenHost::get()->requestShutdown(); }

void GameState::fadeToState(GameState* state) { Fader::getSingletonPtr()->setNextState(state); }

bool GameState::isLeaving()
{
    // Without a Fader no fade can be pending, so the answer is false.
    Fader* fader = Fader::getSingletonPtr();
    return fader && fader->isChangePending();
}

void GameState::hookDump(ScreenDumps::Writer writer)
{
    // The new hook registers before the assignment destroys the old one; each removes only itself,
    // so the new one stays.
    mDumpHook = ScreenHost::get()->getScreenDumps().hook(std::move(writer));
}

void GameState::clearScreen(Ogre::Root* root, Ogre::SceneManager* sceneMgr)
{
    if (sceneMgr)
    {
        sceneMgr->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
        sceneMgr->clearScene();
        sceneMgr->destroyAllCameras();
    }
    if (root && root->getAutoCreatedWindow())
        root->getAutoCreatedWindow()->removeAllViewports();
}

namespace
{
// With no game running the screens (a screen tried on its own) no key means anything.
GameActions actionsOfKey(int key)
{
    ScreenHost* host = ScreenHost::get();
    return host ? host->actionsOfKey(key) : GameActions();
}

GameActions actionsOfPad(int button)
{
    ScreenHost* host = ScreenHost::get();
    return host ? host->actionsOfPad(button) : GameActions();
}
}

void GameState::keyPressed(const OIS::KeyEvent& e) { pressActions(actionsOfKey(e.key)); }

void GameState::keyReleased(const OIS::KeyEvent& e) { releaseActions(actionsOfKey(e.key)); }

void GameState::padPressed(int button) { pressActions(actionsOfPad(button)); }

void GameState::padReleased(int button) { releaseActions(actionsOfPad(button)); }

void GameState::pressActions(const GameActions& actions)
{
    // The set was fetched before the loop, so a handler that rebinds keys does not change which
    // actions follow.
    for (std::size_t i = 0; i < kGameActions; ++i)
        if (actions.has(static_cast<GameAction>(i)))
            actionPressed(static_cast<GameAction>(i));
}

void GameState::releaseActions(const GameActions& actions)
{
    for (std::size_t i = 0; i < kGameActions; ++i)
        if (actions.has(static_cast<GameAction>(i)))
            actionReleased(static_cast<GameAction>(i));
}
