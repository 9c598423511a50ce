#include "screens/IntroState.h"

#include "base/ScreenHost.h"
#include "base/Fader.h"
#include "audio/SoundManager.h"

#include <Ogre.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>

#include <algorithm>
#include <ostream>

namespace
{
const float kLogoStartZ = 36; // behind the camera, which stands at z = 25
const float kLogoSpeed = 0.01f; // units per ms, 10 a second: 3.6 s to the origin
const float kLogoTurn = 10; // degrees per unit travelled: one turn on the way in
const unsigned long kPanelFadeMs = 1000; // the flat logo fades in over one second

/// What the fader does: a change of screen starts it covering ("out").
const char* faderMode()
{
    static const char* names[] = {"idle", "opaque", "in", "out"};
    Fader* fader = Fader::getSingletonPtr();
    int mode = fader ? fader->getMode() : Fader::FaderIdle;
    return mode >= 0 && mode < 4 ? names[mode] : "?";
}
}

IntroState* IntroState::getInstance() { return madeOnFirstUse(); }

void IntroState::enter()
{
    mRoot = Ogre::Root::getSingletonPtr();
    mOverlayMgr = Ogre::OverlayManager::getSingletonPtr();
    mSceneMgr = mRoot->getSceneManager("ST_GENERIC");
    createScene();
    createOverlay();
    if (SoundManager* sound = SoundManager::getSingletonPtr())
    {
        sound->loadMusic("intro_music.ogg");
        sound->playMusic(false);
    }
    hookDump([this](std::ostream& out) {
        out << "intro logo_z=" << mLogoNode->getPosition().z << " panel_alpha=" << mPanelAlpha
            << " overlay=" << (mOverlay->isVisible() ? "shown" : "hidden")
            << " fader=" << faderMode();
    });
}

void IntroState::createScene()
{
    mCamera = mSceneMgr->createCamera("IntroCamera");
    mCamera->setNearClipDistance(0.1f);
    mCamera->setFarClipDistance(100);
    mCamera->setAutoAspectRatio(true);
    mViewport = mRoot->getAutoCreatedWindow()->addViewport(mCamera, 0);
    mViewport->setBackgroundColour(Ogre::ColourValue::White);
    mSceneMgr->setAmbientLight(Ogre::ColourValue::White);

    mCamNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("IntroCamNode", Ogre::Vector3(0, -3, 25));
    mCamNode->attachObject(mCamera);

    mLogoEntity = mSceneMgr->createEntity("LogoTorv3d_Ent", "logotorv3d.mesh");
    mLogoNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("LogoTorv3d_Node");
    mLogoNode->pitch(Ogre::Degree(-90)); // the mesh is modelled with z up
    mLogoNode->setPosition(0, 0, kLogoStartZ);
    mLogoNode->attachObject(mLogoEntity);
}

void IntroState::createOverlay()
{
    mLogoPanel = static_cast<Ogre::OverlayContainer*>(mOverlayMgr->createOverlayElement("Panel", "LogoTorvPanel"));
    mLogoPanel->setMetricsMode(Ogre::GMM_RELATIVE);
    mLogoPanel->setPosition(0.26796874f, 0.65f);
    mLogoPanel->setDimensions(0.4640625f, 0.13958333f);
    mLogoPanel->setMaterialName("logoTorv");
    mOverlay = mOverlayMgr->create("IntroStateOverlay");
    mOverlay->add2D(mLogoPanel);
}

/// Also safe after an enter() that a missing medium cut short.
void IntroState::exit()
{
    unhookDump();
    if (mOverlay && mLogoPanel)
        mOverlay->remove2D(mLogoPanel);
    if (mLogoPanel)
        mOverlayMgr->destroyOverlayElement(mLogoPanel);
    if (mOverlay)
        mOverlayMgr->destroy(mOverlay);
    mLogoPanel = nullptr;
    mOverlay = nullptr;

    if (mSceneMgr)
    {
        mSceneMgr->clearScene();
        mSceneMgr->destroyAllCameras();
    }
    if (mRoot && mRoot->getAutoCreatedWindow())
        mRoot->getAutoCreatedWindow()->removeAllViewports();
    mLogoNode = mCamNode = nullptr;
    mLogoEntity = nullptr;
    mCamera = nullptr;
    mViewport = nullptr;
}

void IntroState::update(unsigned long elapsedMs)
{
    if (mLogoNode->getPosition().z > 0)
        flyLogo(elapsedMs);
    else if (mPanelAlpha < 1)
        fadeInPanel(elapsedMs);
    else
        leave(); // asked again every frame until the fader has changed screens
}

void IntroState::flyLogo(unsigned long elapsedMs)
{
    Ogre::Vector3 p = mLogoNode->getPosition();
    p.z -= elapsedMs * kLogoSpeed;
    mLogoNode->setPosition(p);
    if (p.z < 0) // a long frame does not carry it past the origin
        mLogoNode->setPosition(0, 0, 0);
    float z = mLogoNode->getPosition().z;
    mLogoNode->resetOrientation();
    mLogoNode->pitch(Ogre::Degree(-90));
    mLogoNode->roll(Ogre::Degree(360 - z * kLogoTurn));
}

void IntroState::fadeInPanel(unsigned long elapsedMs)
{
    mOverlay->show();
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName("logoTorv");
    if (!material)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "The media lack the material \"logoTorv\"", "IntroState");
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    if (pass->getNumTextureUnitStates() == 0)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "\"logoTorv\" has no texture unit", "IntroState");
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    pass->getTextureUnitState(0)->setAlphaOperation(Ogre::LBX_MODULATE, Ogre::LBS_MANUAL, Ogre::LBS_TEXTURE,
                                                    mPanelAlpha, 1, 0);
    // Whole milliseconds add up exactly: fifty 20 ms steps of a float's 0.02
    // would end just short of full and take one frame more.
    mPanelMs = std::min(kPanelFadeMs, mPanelMs + elapsedMs);
    mPanelAlpha = static_cast<float>(mPanelMs) / kPanelFadeMs;
}

void IntroState::actionReleased(GameAction action)
{
    if (action == GameAction::Back)
        skip();
}

void IntroState::mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID)
{
    skip();
}

void IntroState::skip()
{
    Ogre::LogManager::getSingleton().logMessage("Skipping the intro");
    leave();
}

/// The main menu comes next, behind the fader's veil.
void IntroState::leave() { fadeToState(ScreenHost::get()->menuScreen()); }
