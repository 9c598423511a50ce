#include "play/PauseState.h"

#include "base/ScreenHost.h"
#include "base/SceneTeardown.h"
#include "base/ScreenBlur.h"
#include "audio/SoundManager.h"
#include "play/PlayState.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuSelection.h"
#include "widgets/TextOutline.h"

#include <Ogre.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>
#include <OgreRectangle2D.h>

PauseState* PauseState::getInstance() { return madeOnFirstUse(); }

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

    mTitle = new MenuButton("Pause", MenuButton::AlignCentre);
    mTitle->setPosition(0, -0.45f);
    mTitle->setColour(Ogre::ColourValue(1, 0, 0, 1));
    const char* captions[] = {"Continue", "Quit"};
    for (int i = 0; i < 2; ++i)
    {
        mButtons.push_back(new MenuButton(captions[i], MenuButton::AlignCentre));
        mButtons.back()->setPosition(0, i == 0 ? -0.1f : 0.0f);
        mButtons.back()->setHighlight(i == 0 ? 1 : 0);
    }
    mSelection = 0;
    // Over the blurred game, bright snow and sky included, the menu's letters get a dark rim.
    for (MenuButton* button : menuTexts())
        TextOutline::add(Ogre::OverlayManager::getSingletonPtr(), button->getCaptionElement(), button->getPanel());

    SoundManager* sound = SoundManager::getSingletonPtr();
    mMusicVolume = sound->getMusicVolume();
    mMusicVolumeKept = true;
    sound->setMusicVolume(mMusicVolume / 3);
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
    if (action == GameAction::FaceDown || action == GameAction::FaceUp)
        mSelection = MenuSelection::step(mButtons, mSelection, action == GameAction::FaceDown);
    else if (action == GameAction::Choose && mSelection == 0)
        popState();
    else if (action == GameAction::Choose && mSelection == 1)
    {
        popState(); // the game is abandoned without a record
        fadeToState(ScreenHost::get()->menuScreen());
    }
}

void PauseState::actionReleased(GameAction action)
{
    if (action == GameAction::Pause || action == GameAction::Back)
        popState();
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
    for (MenuButton* button : menuTexts())
        TextOutline::destroy(Ogre::OverlayManager::getSingletonPtr(), button->getCaptionElement()->getName());
    MenuSelection::destroyAll(mButtons);
    delete mTitle;
    mTitle = nullptr;
    if (mMusicVolumeKept)
        SoundManager::getSingletonPtr()->setMusicVolume(mMusicVolume);
    mMusicVolumeKept = false;
    mViewport = nullptr;
}
