#include "menu/MenuState.h"

#include "app/Fader.h"
#include "app/GameConfig.h"
#include "app/ScriptPlayer.h"
#include "audio/SoundManager.h"
#include "board/LevelLoader.h"
#include "menu/MenuCard.h"
#include "menu/MenuValues.h"
#include "play/PlayState.h"
#include "scenery/BackgroundSceneManager.h"
#include "scores/HighScoreTable.h"
#include "scores/TextInput.h"
#include "screens/CreditsState.h"
#include "widgets/ArrowsOverlay.h"
#include "widgets/MenuButton.h"
#include "widgets/PlayerModelSelector.h"
#include "widgets/RingSwitcher.h"

#include <Ogre.h>
#include <OgreCompositorManager.h>
#include <OgreFontManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

MenuState* MenuState::msSingleton = nullptr;

namespace
{
const float kCarouselWidth = 14.0f; // world units: three choices at x = -3.5, 0 and 3.5
const float kTopRow = -0.45f;       // screen heights from the centre: titles and the carousels' captions
const float kValueColumn = -0.4f;   // screen widths from the centre: the left edge of value buttons
const Ogre::ushort kCardZOrder = 99; // under the high-score table's own overlay, which the menu does not order

struct CarouselChoice
{
    const char* name;
    const char* mesh;
    const char* material;
};
const CarouselChoice kModes[] = {
    {"Adventure", "corazon.mesh", nullptr}, {"Infinite", "infinito.mesh", nullptr}, {"Time Attack", "reloj.mesh", nullptr}};
const CarouselChoice kDifficulties[] = {
    {"Easy", "cube.mesh", "verde"}, {"Medium", "cube.mesh", "amarillo"}, {"Hard", "cube.mesh", "rojo"}};

void play(SoundId id)
{
    if (SoundManager* sound = SoundManager::getSingletonPtr())
        sound->playSound(id);
}

GameConfig* config() { return GameConfig::getSingletonPtr(); }
LevelLoader* levels() { return LevelLoader::getSingletonPtr(); }

void logLine(const std::string& text) { Ogre::LogManager::getSingleton().logMessage(text); }

/// A font used by elements made in code must be loaded before they lay out their text.
void loadFont(const std::string& name)
{
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(name);
    if (!font)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Could not find font " + name, "MenuState::enter");
    font->load();
}
}

MenuState* MenuState::getInstance()
{
    if (!msSingleton)
        msSingleton = new MenuState();
    return msSingleton;
}

MenuState::MenuState()
    : mRoot(nullptr), mCamera(nullptr), mSceneMgr(nullptr), mViewport(nullptr), mOverlayMgr(nullptr),
      mOverlay(nullptr), mCardOverlay(nullptr), mLogoPanel(nullptr), mInfoPanel(nullptr), mScreenshot(nullptr), mScreenshotShadow(nullptr),
      mInfoText(nullptr), mInfoCard(nullptr), mScoreCard(nullptr), mBigImage(nullptr), mTitle(nullptr), mArrows(nullptr), mRing(nullptr),
      mModelSelector(nullptr), mHighScoreTable(nullptr), mNameInput(nullptr), mPage(PageMain), mSelected(0)
{
}

MenuState::~MenuState()
{
    if (msSingleton == this)
        msSingleton = nullptr;
}

// ---------------------------------------------------------------------------
// Entering and leaving

void MenuState::enter()
{
    mPage = PageMain;
    mSelected = 0;
    mRoot = Ogre::Root::getSingletonPtr();
    mOverlayMgr = Ogre::OverlayManager::getSingletonPtr();
    mSceneMgr = mRoot->getSceneManager("ST_GENERIC");

    createScene();
    createOverlay();
    mArrows = new ArrowsOverlay();
    mArrows->hide();
    mTitle = nullptr;
    showMenu(mPage);

    if (SoundManager* sound = SoundManager::getSingletonPtr())
    {
        sound->loadMusic("menu_music.ogg");
        sound->playMusic(true);
    }
    Fader::getSingletonPtr()->fadeIn();
    ScriptPlayer::setDumpHandler([this](std::ostream& out) { dump(out); });
}

void MenuState::createScene()
{
    mCamera = mSceneMgr->createCamera("MenuCamera");
    mViewport = mRoot->getAutoCreatedWindow()->addViewport(mCamera, 0, 0, 0, 1, 1);
    mCamera->setAutoAspectRatio(true); // "Apply" may give the window another shape
    mCamera->setNearClipDistance(0.1f);
    mCamera->setFarClipDistance(2000);

    BackgroundSceneManager::getSingleton().buildScene(config()->getValue("last_bg_scene"), mSceneMgr, mViewport);

    mSceneMgr->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f));
    Ogre::SceneNode* cameraNode =
        mSceneMgr->getRootSceneNode()->createChildSceneNode("MenuCameraNode", Ogre::Vector3(0, 0, 10));
    cameraNode->attachObject(mCamera);
    mCamera->setNearClipDistance(1);
    mCamera->setFarClipDistance(10000);
    createLights();

    if (config()->getInt("compositors") != 0)
    {
        Ogre::CompositorManager::getSingleton().addCompositor(mViewport, "gaussian_blur");
        Ogre::CompositorManager::getSingleton().setCompositorEnabled(mViewport, "gaussian_blur", true);
    }
}

void MenuState::createLights()
{
    Ogre::Light* sun = mSceneMgr->createLight("MenuLight1");
    sun->setType(Ogre::Light::LT_DIRECTIONAL);
    Ogre::SceneNode* sunNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("MenuLight1Node");
    sunNode->setDirection(Ogre::Vector3(0.5f, -0.8f, -0.5f), Ogre::Node::TS_WORLD);
    sunNode->attachObject(sun);
    sun->setDiffuseColour(0.9f, 0.9f, 0.9f);
    sun->setSpecularColour(0.5f, 0.5f, 0.5f);
    sun->setCastShadows(false);

    Ogre::Light* lamp = mSceneMgr->createLight("MenuLight2");
    lamp->setType(Ogre::Light::LT_POINT);
    mSceneMgr->getRootSceneNode()->createChildSceneNode("MenuLight2Node", Ogre::Vector3(0, 0, 5))->attachObject(lamp);
    lamp->setDiffuseColour(0.1f, 0.1f, 0.1f);
    lamp->setSpecularColour(0.2f, 0.2f, 0.2f);
    lamp->setAttenuation(200, 1, 0.022f, 0.0019f);
    lamp->setCastShadows(false);
}

Ogre::OverlayContainer* MenuState::createPanel(const std::string& name, const std::string& material, float left,
                                               float top, float width, float height, bool centred)
{
    auto* panel = static_cast<Ogre::OverlayContainer*>(mOverlayMgr->createOverlayElement("Panel", name));
    panel->setMetricsMode(Ogre::GMM_RELATIVE);
    if (centred)
    {
        panel->setHorizontalAlignment(Ogre::GHA_CENTER);
        panel->setVerticalAlignment(Ogre::GVA_CENTER);
    }
    panel->setPosition(left, top);
    panel->setDimensions(width, height);
    if (!material.empty())
        panel->setMaterialName(material);
    return panel;
}

void MenuState::createOverlay()
{
    loadFont("SmallFont");
    mInfoPanel = createPanel("PlayStateOverlayPanel", "", 0, 0, 1, 1, false);
    mLogoPanel = createPanel("LogoOverlay", "LogoDelvora", -0.24375f, -0.48f, 0.4875f, 0.25416666f, true);
    mScreenshotShadow =
        createPanel("LevelScreenshot_shadow", "level_screenshot_shadow", -0.02f, -0.23f, 0.44f, 0.46f, true);
    mScreenshot = createPanel("LevelScreenshot", "level_screenshot", 0, -0.2f, 0.4f, 0.4f, true);
    mBigImage = createPanel("mBigImage", "keyboard_layout", -0.3f, 0.2f, 0.6f, 0.2f, true);
    mInfoCard =
        createPanel("LevelInfoCard", MenuCard::material("LevelInfoCard", 256, 128), 0.03f, 0.285f, 0.33f, 0.14f, false);
    // Under the headers and all ten rows, clear of the "Level" button above.
    mScoreCard =
        createPanel("HighScoreCard", MenuCard::material("HighScoreCard", 512, 320), 0.12f, 0.34f, 0.76f, 0.625f, false);
    mScoreCard->hide();

    mInfoText = static_cast<Ogre::TextAreaOverlayElement*>(
        mOverlayMgr->createOverlayElement("TextArea", "LevelInfoTextArea"));
    mInfoText->setMetricsMode(Ogre::GMM_RELATIVE);
    mInfoText->setPosition(0.05f, 0.3f);
    mInfoText->setDimensions(0.5f, 0.5f);
    mInfoText->setCharHeight(0.035f);
    mInfoText->setFontName("SmallFont");
    mInfoText->setColour(Ogre::ColourValue::Black);
    mInfoText->setAlignment(Ogre::TextAreaOverlayElement::Left);
    mInfoText->setCaption("...");

    mOverlay = mOverlayMgr->create("MenuOverlay");
    mOverlay->add2D(mInfoCard);
    mOverlay->add2D(mInfoPanel);
    mOverlay->add2D(mScreenshotShadow);
    mOverlay->add2D(mScreenshot);
    mOverlay->add2D(mBigImage);
    mInfoPanel->addChild(mInfoText);
    mOverlay->setZOrder(100);
    mOverlay->show();

    mCardOverlay = mOverlayMgr->create("MenuCardOverlay");
    mCardOverlay->add2D(mScoreCard);
    mCardOverlay->setZOrder(kCardZOrder);
    mCardOverlay->show();
}

void MenuState::exit()
{
    ScriptPlayer::setDumpHandler(nullptr);
    if (config()->getInt("compositors") != 0)
        Ogre::CompositorManager::getSingleton().setCompositorEnabled(mViewport, "gaussian_blur", false);
    delete mArrows;
    mArrows = nullptr;
    delete mNameInput;
    mNameInput = nullptr;
    destroyOverlay();

    delete mTitle;
    mTitle = nullptr;
    while (!mItems.empty())
    {
        delete mItems.back();
        mItems.pop_back();
    }
    delete mRing;
    mRing = nullptr;
    delete mModelSelector;
    mModelSelector = nullptr;
    delete mHighScoreTable;
    mHighScoreTable = nullptr;

    mSceneMgr->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
    mSceneMgr->clearScene();
    mSceneMgr->destroyAllCameras();
    mRoot->getAutoCreatedWindow()->removeAllViewports();
    mCamera = nullptr;
    mViewport = nullptr;
}

void MenuState::destroyOverlay()
{
    // Every element leaves its parent before it goes, so nothing keeps a
    // pointer to an element that no longer exists.
    mOverlay->remove2D(mLogoPanel);
    mOverlay->remove2D(mScreenshot);
    mOverlay->remove2D(mScreenshotShadow);
    mOverlay->remove2D(mBigImage);
    mOverlay->remove2D(mInfoPanel);
    mOverlay->remove2D(mInfoCard);
    mInfoPanel->removeChild(mInfoText->getName());
    mCardOverlay->remove2D(mScoreCard);
    for (Ogre::OverlayElement* element :
         {static_cast<Ogre::OverlayElement*>(mLogoPanel), static_cast<Ogre::OverlayElement*>(mScreenshot),
          static_cast<Ogre::OverlayElement*>(mScreenshotShadow), static_cast<Ogre::OverlayElement*>(mBigImage),
          static_cast<Ogre::OverlayElement*>(mInfoText), static_cast<Ogre::OverlayElement*>(mInfoPanel),
          static_cast<Ogre::OverlayElement*>(mInfoCard), static_cast<Ogre::OverlayElement*>(mScoreCard)})
        mOverlayMgr->destroyOverlayElement(element);
    mOverlayMgr->destroy(mOverlay);
    mOverlayMgr->destroy(mCardOverlay);
    mLogoPanel = mScreenshot = mScreenshotShadow = mBigImage = mInfoPanel = mInfoCard = mScoreCard = nullptr;
    mInfoText = nullptr;
    mOverlay = mCardOverlay = nullptr;
}

void MenuState::update(unsigned long elapsedMs)
{
    mArrows->update(elapsedMs);
    if (mRing)
        mRing->update(elapsedMs);
    if (mModelSelector)
        mModelSelector->update(elapsedMs);
    for (MenuButton* button : mItems)
        button->update(elapsedMs);
    if (mTitle)
        mTitle->update(elapsedMs);
}

// ---------------------------------------------------------------------------
// Pages

void MenuState::showMenu(MenuPage page)
{
    mPage = page;
    mArrows->hide();
    mScreenshot->hide();
    mScreenshotShadow->hide();
    mInfoText->hide();
    mInfoCard->hide();
    mScoreCard->hide();
    mBigImage->hide();
    clearPage();
    mOverlay->remove2D(mLogoPanel);

    buildPage();
    mSelected = 0;
    placeArrows(true);
}

void MenuState::clearPage()
{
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

void MenuState::buildLevel()
{
    MenuButton* level = addButton(levels()->getLongName(), MenuButton::AlignCentre, false, false, 0, kTopRow);
    level->setShowArrows(true);
    refreshLevelInfo();
    mScreenshot->show();
    mScreenshotShadow->show();
    mInfoText->show();
    mInfoCard->show();
}

void MenuState::buildGraphics()
{
    addTitle("Graphic Options");
    addButton("Resolution", MenuButton::AlignLeft, true, true, kValueColumn, -0.2f)
        ->setOptionText(config()->getValue("resolution"));
    addButton("Anti-aliasing", MenuButton::AlignLeft, true, true, kValueColumn, -0.1f)
        ->setOptionText(config()->getValue("FSAA"));
    addButton("Fullscreen", MenuButton::AlignLeft, true, true, kValueColumn, 0)
        ->setOptionText(config()->getValue("fullscreen"));
    addButton("Apply", MenuButton::AlignLeft, false, false, kValueColumn, 0.1f);
    addButton("Back", MenuButton::AlignLeft, false, false, kValueColumn, 0.2f);
}

void MenuState::buildAudio()
{
    addTitle("Audio Options");
    addButton("Music Volume", MenuButton::AlignLeft, true, true, kValueColumn, -0.1f)
        ->setOptionText(config()->getValue("music_volume"));
    addButton("FX Volume", MenuButton::AlignLeft, true, true, kValueColumn, 0)
        ->setOptionText(config()->getValue("sound_volume"));
    addButton("Back", MenuButton::AlignLeft, false, false, kValueColumn, 0.1f);
}

void MenuState::buildPlayer()
{
    mModelSelector = new PlayerModelSelector();
    mModelSelector->setPosition(0, 0, 0);
    addTitle("Player Options");
    std::string name = config()->getValue("player_name");
    addButton("Player name", MenuButton::AlignLeft, true, false, kValueColumn, -0.35f)->setOptionText(name);
    mNameInput = new TextInput();
    mNameInput->setText(name);
    addButton("Model", MenuButton::AlignLeft, true, true, kValueColumn, -0.25f)
        ->setOptionText(mModelSelector->getModelName());
}

void MenuState::buildCarousel(bool difficulty)
{
    mRing = new RingSwitcher(kCarouselWidth);
    for (const CarouselChoice& choice : difficulty ? kDifficulties : kModes)
    {
        mRing->addObject(choice.name, choice.mesh);
        mRing->setObjectFaded(choice.name, false);
        if (choice.material)
            mRing->setObjectMaterial(choice.name, choice.material);
    }
    mRing->selectNext(); // the middle choice comes first
    mRing->setPosition(0, 0, 0);
    // The carousel's own double arrow marks the choice, so the caption has no arrows.
    addButton(mRing->getSelectedName(), MenuButton::AlignCentre, false, false, 0, kTopRow);
}

void MenuState::buildControls()
{
    addTitle("Controls");
    addButton("Not configurable", MenuButton::AlignCentre, false, false, 0, -0.05f);
    mBigImage->setMaterialName("keyboard_layout");
    mBigImage->show();
}

void MenuState::buildHighScores()
{
    addTitle("HighScores");
    addButton("Mode", MenuButton::AlignLeft, true, true, kValueColumn, -0.35f)->setOptionText("Adventure");
    MenuButton* level = addButton("Level", MenuButton::AlignLeft, true, true, kValueColumn, -0.25f);
    levels()->selectLevel(0);
    level->setOptionText(levels()->getLongName());
    mHighScoreTable = new HighScoreTable();
    mHighScoreTable->fill("Adventure", levels()->getCurrentLevelName());
    mScoreCard->show();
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

void MenuState::refreshLevelInfo()
{
    MenuButton* level = mItems.front();
    level->setCaption(levels()->getLongName());
    level->setPosition(0, kTopRow);

    std::string section = levels()->getCurrentLevelName();
    Ogre::MaterialPtr picture = Ogre::MaterialManager::getSingleton().getByName("level_screenshot");
    if (picture)
        picture->getTechnique(0)->getPass(0)->getTextureUnitState(0)->setTextureName(section + ".png",
                                                                                      Ogre::TEX_TYPE_2D);
    mInfoText->setCaption(MenuValues::levelInfo(levels()->getLevelSetting(section, "num_boards"),
                                                levels()->getLevelSetting(section, "difficulty")));
}

// ---------------------------------------------------------------------------
// Keys

void MenuState::keyPressed(const OIS::KeyEvent& e)
{
    if (mNameInput && mSelected == 0 && mNameInput->processKey(e))
        mItems[0]->setOptionText(mNameInput->getText());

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
            requestShutdown();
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
        fadeToState(CreditsState::getInstance());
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

void MenuState::chooseMode()
{
    std::string mode = mRing->getSelectedName();
    if (mode == "Adventure")
    {
        levels()->setMode(ModeAdventure);
        showMenu(PageLevel);
        play(SoundMenu2);
    }
    else if (mode == "Infinite")
    {
        levels()->setMode(ModeInfinite);
        showMenu(PageDifficulty);
        play(SoundMenu2);
    }
    else
        play(SoundMenu4); // shown, but it cannot be played
}

void MenuState::chooseDifficulty()
{
    levels()->setDifficulty(MenuValues::difficultyIndex(mRing->getSelectedName()));
    levels()->setMode(ModeInfinite); // again: it also makes the game endless
    startGame();
}

/// The play screen reads the mode, the difficulty and the level from the level catalogue.
void MenuState::startGame()
{
    logLine("Menu: starting a game of mode " + Ogre::StringConverter::toString(levels()->getMode()));
    fadeToState(PlayState::getInstance());
}

void MenuState::applyWindowSettings()
{
    bool fullscreen = config()->getValue("fullscreen") == "Yes";
    MenuValues::WindowSize size = MenuValues::parseResolution(config()->getValue("resolution"));
    // The window system ends the process on a window of no size.
    if (size.width == 0 || size.height == 0)
    {
        logLine("Menu: the resolution \"" + config()->getValue("resolution") + "\" is not a window size");
        return;
    }
    mRoot->getAutoCreatedWindow()->setFullscreen(fullscreen, size.width, size.height);
}

// ---------------------------------------------------------------------------
// The value pages

void MenuState::changeGraphics(bool right)
{
    MenuButton* button = selectedButton();
    std::string shown = button->getOptionText();
    if (selectedIs("Resolution"))
    {
        config()->setValue("resolution", MenuValues::stepResolution(shown, right));
        button->setOptionText(config()->getValue("resolution"));
    }
    else if (selectedIs("Anti-aliasing"))
    {
        config()->setValue("FSAA", MenuValues::stepAntiAliasing(shown, right));
        button->setOptionText(config()->getValue("FSAA"));
    }
    else if (selectedIs("Fullscreen"))
    {
        std::string toggled = MenuValues::toggleFullscreen(shown);
        if (toggled != shown)
        {
            config()->setValue("fullscreen", toggled);
            button->setOptionText(toggled);
        }
    }
    else
        return; // "Apply" and "Back" hold no value
    play(SoundMenu3);
}

void MenuState::changeAudio(bool right)
{
    const int step = right ? 10 : -10;
    SoundManager* sound = SoundManager::getSingletonPtr();
    bool music = selectedIs("Music Volume");
    if (!music && !selectedIs("FX Volume"))
        return;
    const char* key = music ? "music_volume" : "sound_volume";
    int volume;
    if (sound && sound->isEnabled())
    {
        if (music)
            sound->setMusicVolume(sound->getMusicVolume() + step);
        else
            sound->setSoundVolume(sound->getSoundVolume() + step);
        volume = music ? sound->getMusicVolume() : sound->getSoundVolume();
    }
    else // without a sound device the stored volume still steps, and is not lost
        volume = std::max(0, std::min(100, config()->getInt(key) + step));
    std::string text = Ogre::StringConverter::toString(volume);
    config()->setValue(key, text);
    selectedButton()->setOptionText(text);
    play(music ? SoundMenu3 : SoundAir); // the effects volume is heard on a game effect
}

void MenuState::changePlayer(bool right)
{
    if (!selectedIs("Model"))
        return;
    if (right)
        mModelSelector->selectNext();
    else
        mModelSelector->selectPrevious();
    selectedButton()->setOptionText(mModelSelector->getModelName());
    play(SoundMenu3);
}

void MenuState::changeCarousel(bool right)
{
    if (right)
        mRing->selectNext();
    else
        mRing->selectPrevious();
    mItems.front()->setCaption(mRing->getSelectedName());
    play(SoundMenu3);
}

void MenuState::changeLevel(bool right)
{
    if (right)
        levels()->nextLevel();
    else
        levels()->previousLevel();
    refreshLevelInfo();
    play(SoundMenu3);
}

void MenuState::changeHighScores(bool right)
{
    MenuButton* mode = mItems[0];
    MenuButton* level = mItems[1];
    bool infinite = mode->getOptionText() == "Infinite";
    if (mSelected == 0)
    {
        std::string next = MenuValues::stepMode(mode->getOptionText(), right);
        mode->setOptionText(next);
        level->setOptionText(next == "Infinite" ? "Easy" : levels()->getLongName());
    }
    else if (infinite)
        level->setOptionText(MenuValues::stepDifficulty(level->getOptionText(), right));
    else
    {
        levels()->selectLevel(MenuValues::stepIndex(levels()->getCurrentLevel(), levels()->getLevelCount(), right));
        level->setOptionText(levels()->getLongName());
    }
    play(SoundMenu3);
    refillHighScores();
}

void MenuState::refillHighScores()
{
    std::string mode = mItems[0]->getOptionText();
    std::string level = mItems[1]->getOptionText();
    if (mode == "Infinite")
    {
        if (MenuValues::isDifficultyName(level))
            mHighScoreTable->fill("Infinite", level);
    }
    else
        mHighScoreTable->fill(mode, levels()->getCurrentLevelName());
}

MenuButton* MenuState::selectedButton() const { return mItems[mSelected]; }

bool MenuState::selectedIs(const std::string& caption) const { return selectedButton()->getCaption() == caption; }

// ---------------------------------------------------------------------------

void MenuState::dump(std::ostream& out) const
{
    out << "menu page=" << mPage << " selected=" << mSelected;
    if (mTitle)
        out << " title=\"" << mTitle->getCaption() << "\"";
    out << " items=";
    for (size_t i = 0; i < mItems.size(); ++i)
    {
        out << (i ? "," : "") << "\"" << mItems[i]->getCaption() << "\"";
        if (mItems[i]->getHasOptionText())
            out << "=\"" << mItems[i]->getOptionText() << "\"";
    }
    out << " arrows=" << (mArrows->isShown() ? "shown" : "hidden");
    if (mRing)
        out << " ring=\"" << mRing->getSelectedName() << "\"";
    if (mPage == PageLevel || mPage == PageHighScores)
        out << " level=" << levels()->getCurrentLevelName();
    if (mHighScoreTable && mOverlayMgr->hasOverlayElement("HighScoreTable_table"))
    {
        std::string rows = mOverlayMgr->getOverlayElement("HighScoreTable_table")->getCaption();
        out << " table=\"" << Ogre::StringUtil::replaceAll(rows, "\n", "|") << "\"";
    }
}
