#include "screens/CreditsState.h"

#include "base/ScreenHost.h"
#include "base/TextUtilities.h"
#include "audio/SoundManager.h"
#include "widgets/TextOutline.h"

#include <Ogre.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgreRectangle2D.h>
#include <OgreTextAreaOverlayElement.h>

#include <algorithm>

#include <ostream>

namespace
{
const float kScrollRate = 0.00005f; // screen heights per ms, a twentieth a second
const float kAnimRate = 0.00002f; // seconds of animation per ms, always
const float kTurnRate = 0.00004f; // more seconds per ms while the mascot turns round
const float kWalkSpeed = 0.0003f; // units per ms at full pace
const float kWalkAcceleration = kWalkSpeed / 1000; // units per ms, per ms: full pace after one second
const float kBackLane = -10, kFrontLane = -2; // z of the two lanes, one lane step apart
const float kLaneStep = kFrontLane - kBackLane;
const float kLaneEnd = 20; // |x| past which the mascot turns into the other lane

const char* const kTexts[] = {"CreditsOverlay/Text", "CreditsOverlay/Text2"};
// The mascot walks behind the texts, and pink letters vanish on its purple
// fur: the pink title text gets a dark rim, the dark blue one a light rim.
// A function, not a table: the outline's colour is another file's constant,
// not yet made while this file's tables are.
Ogre::ColourValue rimOf(size_t text) { return text == 0 ? TextOutline::kColour : Ogre::ColourValue(1, 1, 1, 0.9f); }
}

CreditsState* CreditsState::getInstance() { return madeOnFirstUse(); }

CreditsState::~CreditsState() = default;

void CreditsState::enter()
{
    mRoot = Ogre::Root::getSingletonPtr();
    mOverlayMgr = Ogre::OverlayManager::getSingletonPtr();
    mSceneMgr = mRoot->getSceneManager("ST_GENERIC");
    createScene();
    createBackground();
    showTexts();
    if (SoundManager* sound = SoundManager::getSingletonPtr())
    {
        sound->loadMusic("credits_music.ogg");
        sound->playMusic(true);
    }
    hookDump([this](std::ostream& out) {
        const Ogre::Vector3& p = mModelNode->getPosition();
        out << "credits model=" << p.x << "," << p.y << "," << p.z << " walk_speed=" << mWalkSpeed
            << " animation=" << (mModelAnim->getEnabled() ? "on" : "off") << (mModelAnim->hasEnded() ? ",ended" : "")
            << " panel_top=" << mOverlayMgr->getOverlayElement("CreditsOverlay/MobilePanel")->getTop();
    });
}

void CreditsState::createScene()
{
    mCamera = mSceneMgr->createCamera("CreditsCamera");
    mCamera->setNearClipDistance(1);
    mCamera->setFarClipDistance(1000);
    mCamera->setAutoAspectRatio(true);
    mViewport = mRoot->getAutoCreatedWindow()->addViewport(mCamera, 0);
    mViewport->setBackgroundColour(Ogre::ColourValue(0, 0.7f, 0.8f, 1));
    mSceneMgr->setAmbientLight(Ogre::ColourValue(0.5f, 0.5f, 0.5f));

    Ogre::Light* light = mSceneMgr->createLight("CreditsLight");
    light->setType(Ogre::Light::LT_DIRECTIONAL);
    light->setDiffuseColour(0.6f, 0.6f, 0.6f);
    light->setSpecularColour(0.8f, 0.8f, 0.8f);
    Ogre::SceneNode* lightNode = mSceneMgr->getRootSceneNode()->createChildSceneNode();
    lightNode->setDirection(Ogre::Vector3(0.5f, -1, -1), Ogre::Node::TS_WORLD);
    lightNode->attachObject(light);

    mCamNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("CreditsCamNode", Ogre::Vector3(0, 0, 15));
    mCamNode->attachObject(mCamera);

    mModelEntity = mSceneMgr->createEntity("QuimbelEnt", "quimbel.mesh");
    mModelNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("QuimbelNode");
    mModelNode->yaw(Ogre::Degree(-90));
    mModelNode->setPosition(-6, -7, kBackLane);
    mModelNode->attachObject(mModelEntity);
    mModelAnim = mModelEntity->getAnimationState("rotate");
    mModelAnim->setLoop(false);
    mModelAnim->setEnabled(true);
}

void CreditsState::createBackground()
{
    mBackground.reset(new Ogre::Rectangle2D(true));
    mBackground->setCorners(-1, 1, 1, -1);
    mBackground->setMaterial(Ogre::MaterialManager::getSingleton().getByName("fondo_nubes"));
    mBackground->setRenderQueueGroup(Ogre::RENDER_QUEUE_BACKGROUND);
    mBackground->setBoundingBox(Ogre::AxisAlignedBox(Ogre::AxisAlignedBox::EXTENT_INFINITE));
    mSceneMgr->getRootSceneNode()->createChildSceneNode("FondoNubes")->attachObject(mBackground.get());
}

void CreditsState::showTexts()
{
    mOverlay = mOverlayMgr->getByName("CreditsOverlay");
    if (!mOverlay)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "The media define no overlay \"CreditsOverlay\"",
                    "CreditsState");
    // The script marks its line breaks, since a caption is one line of the script.
    mTextsHeight = 0;
    auto* panel = static_cast<Ogre::OverlayContainer*>(mOverlayMgr->getOverlayElement("CreditsOverlay/MobilePanel"));
    for (size_t i = 0; i < 2; ++i)
    {
        Ogre::OverlayElement* text = mOverlayMgr->getOverlayElement(kTexts[i]);
        std::string caption = replaceAll(text->getCaption(), "</br>", "\n");
        text->setCaption(caption);
        if (auto* area = dynamic_cast<Ogre::TextAreaOverlayElement*>(text))
            TextOutline::add(mOverlayMgr, area, panel, rimOf(i));
        // A text area steps one character height a line.
        float lines = 1.0f + static_cast<float>(std::count(caption.begin(), caption.end(), '\n'));
        float charHeight = text->getHeight();
        if (auto* area = dynamic_cast<Ogre::TextAreaOverlayElement*>(text))
            charHeight = area->getCharHeight();
        mTextsHeight = std::max(mTextsHeight, text->getTop() + lines * charHeight);
    }
    panel->setTop(1); // just below the screen
    mOverlay->setZOrder(100);
    mOverlay->show();
}

/// Also safe after an enter() that a missing medium cut short.
void CreditsState::exit()
{
    unhookDump();
    if (mOverlay)
        mOverlay->hide(); // it stays defined for the next visit
    for (const char* name : kTexts)
        if (mOverlayMgr)
            TextOutline::destroy(mOverlayMgr, name);
    if (mSceneMgr)
    {
        mSceneMgr->destroyAllCameras();
        mSceneMgr->clearScene();
    }
    mBackground.reset();
    if (mRoot && mRoot->getAutoCreatedWindow())
        mRoot->getAutoCreatedWindow()->removeAllViewports();
    mOverlay = nullptr;
    mModelNode = mCamNode = nullptr;
    mModelEntity = nullptr;
    mModelAnim = nullptr;
    mCamera = nullptr;
    mViewport = nullptr;
}

void CreditsState::update(unsigned long elapsedMs)
{
    Ogre::OverlayElement* panel = mOverlayMgr->getOverlayElement("CreditsOverlay/MobilePanel");
    panel->setTop(panel->getTop() - elapsedMs * kScrollRate); // up and on, without end
    if (panel->getTop() + mTextsHeight < 0)
        panel->setTop(1); // the last line has gone: round again from below the screen

    mModelAnim->addTime(elapsedMs * kAnimRate);
    if (!mModelAnim->hasEnded())
    {
        mModelAnim->addTime(elapsedMs * kTurnRate);
        mWalkSpeed = 0;
    }
    else
        walk(elapsedMs);
    mModelNode->translate(elapsedMs * mWalkSpeed, 0, 0);
}

/// The lanes are told apart by their exact z, which the start position and
/// whole lane steps keep exact.
void CreditsState::walk(unsigned long elapsedMs)
{
    Ogre::Vector3 p = mModelNode->getPosition();
    if (p.z == kBackLane)
    {
        if (mWalkSpeed < kWalkSpeed)
            mWalkSpeed += elapsedMs * kWalkAcceleration;
        else
            mWalkSpeed = kWalkSpeed;
        if (p.x > kLaneEnd)
        {
            mModelNode->translate(0, 0, kLaneStep);
            mWalkSpeed = -mWalkSpeed;
            mModelAnim->setEnabled(false); // the front lane shows the rest pose
        }
    }
    else if (p.z == kFrontLane && p.x < -kLaneEnd)
    {
        mModelNode->translate(0, 0, -kLaneStep);
        mWalkSpeed = -mWalkSpeed;
        mModelAnim->setEnabled(true);
    }
}

void CreditsState::keyReleased(const OIS::KeyEvent& e)
{
    // Q quits from here whatever the bindings say: it is this screen's own key.
    if (e.key == OIS::KC_Q)
        requestShutdown();
    else
        GameState::keyReleased(e);
}

void CreditsState::actionReleased(GameAction action)
{
    if (action == GameAction::Back)
        leave();
}

/// Back to the main menu, behind the fader's veil.
void CreditsState::leave() { fadeToState(ScreenHost::get()->menuScreen()); }
