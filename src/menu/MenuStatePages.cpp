// The page tree: building and tearing down pages, the front, options and quit pages, and the keys that walk between them.
#include "menu/MenuState.h"

#include "menu/MenuStateShared.h"
#include "menu/MenuValues.h"
#include "scores/HighScoreTable.h"
#include "scores/TextInput.h"
#include "screens/CreditsState.h"
#include "widgets/OverlayCaption.h"
#include "widgets/ArrowsOverlay.h"
#include "widgets/MenuButton.h"
#include "widgets/PlayerModelSelector.h"
#include "widgets/RingSwitcher.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreTextAreaOverlayElement.h>

using namespace MenuShared;

void MenuState::showMenu(MenuPage page)
{
    mPage = page;
    mArrows->hide();
    mScreenshot->hide();
    mScreenshotShadow->hide();
    mInfoText->hide();
    mInfoCard->hide();
    mScoreCard->hide();
    mScoreShadowPanel->hide();
    mBigImage->hide();
    clearPage();
    mOverlay->remove2D(mLogoPanel);

    buildPage();
    mSelected = 0;
    placeArrows(true);
}

void MenuState::clearPage()
{
    delete mNameHint;
    mNameHint = nullptr;
    while (!mItems.empty())
    {
        delete mItems.back();
        mItems.pop_back();
    }
    delete mTitle;
    mTitle = nullptr;
    delete mRing;
    mRing = nullptr;
    delete mModelSelector;
    mModelSelector = nullptr;
    delete mHighScoreTable;
    mHighScoreTable = nullptr;
    delete mWatchHint;
    mWatchHint = nullptr;
    delete mNameInput;
    mNameInput = nullptr;
}

MenuButton* MenuState::addButton(const std::string& caption, int alignment, bool hasOptionText, bool showArrows,
                                 float x, float y)
{
    auto* button = new MenuButton(caption, alignment, hasOptionText, showArrows);
    button->setPosition(x, y);
    if (mItems.empty())
        button->setHighlight(1);
    mItems.push_back(button);
    return button;
}

void MenuState::addTitle(const std::string& caption)
{
    mTitle = new MenuButton(caption, MenuButton::AlignCentre, false, false);
    mTitle->setPosition(0, kTopRow);
    mTitle->setColour(Ogre::ColourValue(1, 0, 0, 1));
}

void MenuState::buildPage()
{
    switch (mPage)
    {
    case PageMain: buildMain(); break;
    case PageOptions: buildOptions(); break;
    case PageQuit: buildQuit(); break;
    case PageLevel: buildLevel(); break;
    case PageGraphics: buildGraphics(); break;
    case PageAudio: buildAudio(); break;
    case PagePlayer: buildPlayer(); break;
    case PageMode: buildCarousel(false); break;
    case PageControls: buildControls(); break;
    case PageHighScores: buildHighScores(); break;
    case PageDifficulty: buildCarousel(true); break;
    }
}

void MenuState::buildMain()
{
    mOverlay->add2D(mLogoPanel);
    const char* captions[] = {"Play Game", "Options", "Credits", "High Scores", "Exit"};
    float y = -0.15f;
    for (const char* caption : captions)
    {
        addButton(caption, MenuButton::AlignCentre, false, false, 0, y);
        y += 0.1f;
    }
}

void MenuState::buildOptions()
{
    addTitle("Options");
    const char* captions[] = {"Graphic Options", "Audio Options", "Controls", "Player", "Back"};
    float y = -0.2f;
    for (const char* caption : captions)
    {
        addButton(caption, MenuButton::AlignCentre, false, false, 0, y);
        y += 0.1f;
    }
}

void MenuState::buildQuit()
{
    addTitle("Are you sure you want to quit?");
    addButton("No!", MenuButton::AlignCentre, false, false, 0, 0);
    addButton("Yes, quit!", MenuButton::AlignCentre, false, false, 0, 0.1f);
}

void MenuState::placeArrows(bool immediate)
{
    MenuButton* button = selectedButton();
    Ogre::Vector2 target;
    float width;
    if (button->getHasOptionText() && button->getShowArrows())
    {
        target = button->getOptionArrowsPosition();
        width = button->getOptionTextWidth();
    }
    else if (button->getShowArrows())
    {
        target = button->getCaptionArrowsPosition();
        width = button->getCaptionWidth();
    }
    else
    {
        mArrows->hide();
        return;
    }
    if (immediate || !mArrows->isShown())
    {
        mArrows->jumpTo(target.x, target.y);
        mArrows->setWidthNow(width);
    }
    else
    {
        mArrows->moveTo(target.x, target.y);
        mArrows->setWidth(width);
    }
    mArrows->show();
}

void MenuState::keyPressed(const OIS::KeyEvent& e)
{
    mIdleMs = 0;
    // The fade to another screen takes a second; a key then would choose again.
    if (mLeaving)
        return;
    if (mNameInput && mSelected == 0 && mNameInput->processKey(e))
    {
        mItems[0]->setOptionText(mNameInput->getText());
        showNameHint();
    }

    switch (e.key)
    {
    case OIS::KC_DOWN: moveSelection(1); break;
    case OIS::KC_UP: moveSelection(-1); break;
    case OIS::KC_LEFT:
        mArrows->flashLeft();
        changeValue(false);
        placeArrows(false);
        break;
    case OIS::KC_RIGHT:
        mArrows->flashRight();
        changeValue(true);
        placeArrows(false);
        break;
    case OIS::KC_RETURN: choose(); break;
    case OIS::KC_ESCAPE: goBack(); break;
    case OIS::KC_R:
        if (mPage == PageHighScores)
            watchBestReplay();
        break;
    default: break;
    }
}

void MenuState::moveSelection(int step)
{
    int count = static_cast<int>(mItems.size());
    selectedButton()->setHighlight(0);
    mSelected = MenuValues::stepIndex(mSelected, count, step > 0);
    selectedButton()->setHighlight(1);
    if (count > 1)
        play(SoundMenu1);
    placeArrows(false);
}

void MenuState::changeValue(bool right)
{
    switch (mPage)
    {
    case PageGraphics: changeGraphics(right); break;
    case PageAudio: changeAudio(right); break;
    case PagePlayer: changePlayer(right); break;
    case PageMode:
    case PageDifficulty: changeCarousel(right); break;
    case PageLevel: changeLevel(right); break;
    case PageHighScores: changeHighScores(right); break;
    default: break;
    }
}

void MenuState::choose()
{
    const std::string caption = selectedButton()->getCaption();
    switch (mPage)
    {
    case PageMain: choosePageMain(caption); break;
    case PageOptions: choosePageOptions(caption); break;
    case PageQuit:
        if (caption == "No!")
        {
            showMenu(PageMain);
            play(SoundMenu4);
        }
        else
        {
            mLeaving = true;
            requestShutdown();
        }
        break;
    case PageLevel:
        startGame();
        play(SoundMenu2);
        break;
    case PageGraphics:
        if (caption == "Apply")
            applyWindowSettings();
        else if (caption == "Back")
        {
            showMenu(PageOptions);
            play(SoundMenu4);
        }
        break;
    case PageAudio:
        if (caption == "Back")
        {
            showMenu(PageOptions);
            play(SoundMenu4);
        }
        break;
    case PageMode: chooseMode(); break;
    case PageDifficulty: chooseDifficulty(); break;
    default: break; // the player, controls and high-score pages hold no action
    }
}

void MenuState::choosePageMain(const std::string& caption)
{
    if (caption == "Play Game")
        showMenu(PageMode);
    else if (caption == "Options")
        showMenu(PageOptions);
    else if (caption == "Credits")
        leaveFor(CreditsState::getInstance());
    else if (caption == "High Scores")
        showMenu(PageHighScores);
    else
        showMenu(PageQuit);
    play(SoundMenu2);
}

void MenuState::choosePageOptions(const std::string& caption)
{
    if (caption == "Back")
    {
        showMenu(PageMain);
        play(SoundMenu4);
        return;
    }
    if (caption == "Graphic Options")
        showMenu(PageGraphics);
    else if (caption == "Audio Options")
        showMenu(PageAudio);
    else if (caption == "Controls")
        showMenu(PageControls);
    else
        showMenu(PagePlayer);
    play(SoundMenu2);
}

void MenuState::goBack()
{
    MenuPage back;
    switch (mPage)
    {
    case PageQuit: return; // the question waits for an answer
    case PageMain: back = PageQuit; break;
    case PageOptions:
    case PageHighScores: back = PageMain; break;
    case PageMode: back = PageMain; break;
    case PageLevel:
    case PageDifficulty: back = PageMode; break;
    case PagePlayer:
        // The only way off the page, so the name is stored whenever it is left.
        config()->setValue("player_name", mNameInput->getText());
        back = PageOptions;
        break;
    default: back = PageOptions; break; // graphics, audio, controls
    }
    showMenu(back);
    play(SoundMenu4);
}

MenuButton* MenuState::selectedButton() const { return mItems[mSelected]; }

bool MenuState::selectedIs(const std::string& caption) const { return selectedButton()->getCaption() == caption; }
