/*
 * Gives screens a shared base: requests to change, push or pop a state go straight to the game
 * manager, while a fade goes through the fader, which holds the next state until it switches. Key
 * and pad events are looked up in the current input bindings and passed on as game actions, so a
 * screen can react to actions without knowing which key or button caused them.
 */
#include "app/GameState.h"

#include "app/Fader.h"
#include "app/GameManager.h"
#include "input/InputBindings.h"

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

void GameState::changeState(GameState* state) { GameManager::getSingletonPtr()->changeState(state); }

void GameState::pushState(GameState* state) { GameManager::getSingletonPtr()->pushState(state); }

void GameState::popState() { GameManager::getSingletonPtr()->popState(); }

void GameState::requestShutdown() { GameManager::getSingletonPtr()->requestShutdown(); }

void GameState::fadeToState(GameState* state) { Fader::getSingletonPtr()->setNextState(state); }

bool GameState::isLeaving()
{
    // With no fader made there can be no pending change, so the answer is false.
    Fader* fader = Fader::getSingletonPtr();
    return fader && fader->isChangePending();
}

void GameState::hookDump(ScreenDumps::Writer writer)
{
    mDumpHook = GameManager::getSingletonPtr()->getScreenDumps().hook(std::move(writer));
}

void GameState::clearScreen(Ogre::Root* root, Ogre::SceneManager* sceneMgr)
{
    if (sceneMgr)
    {
        sceneMgr->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
        sceneMgr->clearScene();
        // In Ogre, clearScene() leaves cameras alone, so they are destroyed separately.
        sceneMgr->destroyAllCameras();
    }
    if (root && root->getAutoCreatedWindow())
        root->getAutoCreatedWindow()->removeAllViewports();
}

void GameState::keyPressed(const OIS::KeyEvent& e) { pressActions(InputBindings::current().ofKey(e.key)); }

void GameState::keyReleased(const OIS::KeyEvent& e) { releaseActions(InputBindings::current().ofKey(e.key)); }

void GameState::padPressed(int button) { pressActions(InputBindings::current().ofPad(button)); }

void GameState::padReleased(int button) { releaseActions(InputBindings::current().ofPad(button)); }

void GameState::pressActions(const GameActions& actions)
{
    // One key may carry several actions; each is reported, in the order of the GameAction values.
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
