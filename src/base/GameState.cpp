#include "base/GameState.h"

#include "base/Fader.h"
#include "base/ScreenHost.h"

#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

void GameState::changeState(GameState* state) { ScreenHost::get()->changeState(state); }

void GameState::pushState(GameState* state) { ScreenHost::get()->pushState(state); }

void GameState::popState() { ScreenHost::get()->popState(); }

void GameState::requestShutdown() { ScreenHost::get()->requestShutdown(); }

void GameState::fadeToState(GameState* state) { Fader::getSingletonPtr()->setNextState(state); }

bool GameState::isLeaving()
{
    Fader* fader = Fader::getSingletonPtr();
    return fader && fader->isChangePending();
}

void GameState::hookDump(ScreenDumps::Writer writer)
{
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
