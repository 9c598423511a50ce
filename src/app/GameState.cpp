#include "app/GameState.h"

#include "app/Fader.h"
#include "app/GameManager.h"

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
        sceneMgr->destroyAllCameras();
    }
    if (root && root->getAutoCreatedWindow())
        root->getAutoCreatedWindow()->removeAllViewports();
}
