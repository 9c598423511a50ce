#include "play/PauseState.h"

#include "base/GameLog.h"
#include "base/ScreenHost.h"
#include "base/SceneTeardown.h"
#include "base/ScreenBlur.h"
#include "audio/SoundManager.h"
#include "play/PlayState.h"
#include "replay/ReplaySession.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuSelection.h"
#include "widgets/TextOutline.h"

#include <Ogre.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>
#include <OgreRectangle2D.h>

PauseState* PauseState::getInstance() { return madeOnFirstUse(); }

namespace
{
/// A column of centred lines under a red title, as the pause screen shows them.
struct PauseMenu
{
    const char* title;
    const char* buttons[2];
};
const PauseMenu kPause = {"Pause", {"Continue", "Quit"}};
// Its own words, not the front page's: a game is given up, not the program.
const PauseMenu kQuestion = {"Quit this game?", {"No, not yet", "Yes, give it up"}};

bool quitAsks()
{
    ScreenHost* host = ScreenHost::get();
    return !host || host->getReplaySession()->pauseQuitAsks();
}
}

std::vector<MenuButton*> PauseState::menuTexts() const
{
    std::vector<MenuButton*> texts = mButtons;
    texts.push_back(mTitle);
    return texts;
}

void PauseState::enter()
{
    mRoot = Ogre::Root::getSingletonPtr();
    mViewport = mRoot->getAutoCreatedWindow()->getViewport(0);
    mSceneMgr = mRoot->getSceneManager("ST_GENERIC");

    // The picture the play screen rendered just before pausing, behind everything.
    mBackground = new Ogre::Rectangle2D(true);
    mBackground->setCorners(-1, 1, 1, -1);
    mBackground->setMaterial(Ogre::MaterialManager::getSingleton().getByName("ScreenShot"));
    mBackground->setRenderQueueGroup(Ogre::RENDER_QUEUE_BACKGROUND);
    Ogre::AxisAlignedBox everywhere;
    everywhere.setInfinite();
    mBackground->setBoundingBox(everywhere);
    mBackgroundNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("BackgroundNode");
    mBackgroundNode->attachObject(mBackground);

    ScreenBlur::enable(mViewport);

    showTexts(false, 0);

    SoundManager* sound = SoundManager::getSingletonPtr();
    mMusicVolume = sound->getMusicVolume();
    mMusicVolumeKept = true;
    sound->setMusicVolume(mMusicVolume / 3);
}

void PauseState::showTexts(bool asking, int selection)
{
    destroyTexts();
    mAsking = asking;
    const PauseMenu& menu = asking ? kQuestion : kPause;
    mTitle = new MenuButton(menu.title, MenuButton::AlignCentre);
    mTitle->setPosition(0, -0.45f);
    mTitle->setColour(Ogre::ColourValue(1, 0, 0, 1));
    for (int i = 0; i < 2; ++i)
    {
        mButtons.push_back(new MenuButton(menu.buttons[i], MenuButton::AlignCentre));
        mButtons.back()->setPosition(0, i == 0 ? -0.1f : 0.0f);
        mButtons.back()->setHighlight(i == selection ? 1 : 0);
    }
    mSelection = selection;
    // Over the blurred game, bright snow and sky included, the menu's letters get a dark rim.
    for (MenuButton* button : menuTexts())
        TextOutline::add(Ogre::OverlayManager::getSingletonPtr(), button->getCaptionElement(), button->getPanel());
}

void PauseState::destroyTexts()
{
    for (MenuButton* button : menuTexts())
        if (button)
            TextOutline::destroy(Ogre::OverlayManager::getSingletonPtr(), button->getCaptionElement()->getName());
    MenuSelection::destroyAll(mButtons);
    delete mTitle;
    mTitle = nullptr;
}

void PauseState::quit()
{
    popState(); // the game is abandoned without a record
    fadeToState(ScreenHost::get()->menuScreen());
}

void PauseState::windowResized()
{
    // Hidden while the game is drawn again, or the picture would show itself.
    mBackgroundNode->setVisible(false);
    PlayState::getInstance()->freezePicture();
    mBackgroundNode->setVisible(true);
}

void PauseState::actionPressed(GameAction action)
{
    SoundManager* sound = SoundManager::getSingletonPtr();
    if (action == GameAction::FaceDown || action == GameAction::FaceUp)
        mSelection = MenuSelection::step(mButtons, mSelection, action == GameAction::FaceDown);
    else if (action != GameAction::Choose)
        return;
    else if (!mAsking && mSelection == 0)
        popState();
    else if (!mAsking && quitAsks())
    {
        // "No" comes first: Return pressed twice in a hurry keeps the game.
        showTexts(true, 0);
        sound->playSound(SoundMenu2);
        logLine("Pause: asks \"" + std::string(kQuestion.title) + "\"");
    }
    else if (mAsking && mSelection == 0)
        backToPause();
    else
        quit();
}

void PauseState::actionReleased(GameAction action)
{
    if (action != GameAction::Pause && action != GameAction::Back)
        return;
    if (mAsking)
        backToPause();
    else
        popState();
}

void PauseState::backToPause()
{
    showTexts(false, 1);
    SoundManager::getSingletonPtr()->playSound(SoundMenu4);
    logLine("Pause: back to the pause menu");
}

/// Also safe after an enter() that an engine error cut short.
void PauseState::exit()
{
    ScreenBlur::disable(mViewport);
    if (!SceneTeardown::holds(mSceneMgr, "BackgroundNode", mBackgroundNode))
        mBackgroundNode = nullptr; // the scene went first, and the node with it
    if (mBackgroundNode && mBackground)
        mBackgroundNode->detachObject(mBackground);
    if (mBackgroundNode)
        mSceneMgr->destroySceneNode(mBackgroundNode);
    mBackgroundNode = nullptr;
    delete mBackground;
    mBackground = nullptr;
    destroyTexts();
    mAsking = false;
    if (mMusicVolumeKept)
        SoundManager::getSingletonPtr()->setMusicVolume(mMusicVolume);
    mMusicVolumeKept = false;
    mViewport = nullptr;
}
