/*
 * Sets up the menu's screen, drives it frame by frame and takes it down again. enter() resets the
 * page state, then builds the scene, the overlays and the arrows before it opens a page on top of
 * them. update() passes the elapsed milliseconds to the widgets of the open page and hands over to
 * a demo game when the front page is left idle. exit() goes by the member pointers, where null
 * means there is nothing to take down. The hook that prints the screen's state lives from the end
 * of enter() to the start of exit().
 */
#include "menu/MenuState.h"

#include "base/Fader.h"
#include "base/ScreenHost.h"
#include "base/ScreenBlur.h"
#include "menu/MenuStateShared.h"
#include "play/PlayState.h"
#include "replay/ReplaySession.h"
#include "rules/GameModes.h"
#include "scenery/BackgroundSceneManager.h"
#include "scores/HighScoreTable.h"
#include "scores/LetterPicker.h"
#include "scores/TextInput.h"
#include "widgets/OverlayCaption.h"
#include "widgets/ArrowsOverlay.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuCard.h"
#include "widgets/PlayerModelSelector.h"
#include "widgets/RingSwitcher.h"

#include <Ogre.h>
#include <OgreFontManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

// Entering and leaving the menu: its scene, its overlay and its frame. The
// pages are described in MenuPageTable.cpp and built in MenuStatePages.cpp;
// what their keys do lives in MenuStateOptions.cpp, MenuStateSelection.cpp and
// MenuStateHighScores.cpp.

using namespace MenuShared;

namespace
{
// Together with the row's top below, these give the share of the card above the fourth row: (0.6 -
// 0.34) / 0.625 = 0.416. The row's top is 0.45 + 3 * 0.05 = 0.6, so a change to the table's layout
// must be followed here.
const float kScoreCardTop = 0.34f, kScoreCardHeight = 0.625f; // screen heights
const float kFourthRowTop = 0.6f; // the table's rows are 0.05 high from 0.45 down
const Ogre::ushort kCardZOrder = 99; // under the high-score table's own overlay, which the menu does not order

/// A font used by elements made in code must be loaded before they lay out their text.
void loadFont(const std::string& name)
{
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(name);
    // A missing font is reported by name here, before the null pointer would be used.
    if (!font)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Could not find font " + name, "MenuState::enter");
    font->load();
}
}

MenuState* MenuState::getInstance() { return madeOnFirstUse(); }

// Only clears the pointers; the engine is first looked up in enter(). The teardown tests these
// pointers, so they must not start out undefined.
MenuState::MenuState()
    : mRoot(nullptr), mCamera(nullptr), mSceneMgr(nullptr), mViewport(nullptr), mOverlayMgr(nullptr),
      mOverlay(nullptr), mCardOverlay(nullptr), mLogoPanel(nullptr), mInfoPanel(nullptr), mScreenshot(nullptr),
      mScreenshotShadow(nullptr), mInfoText(nullptr), mInfoCard(nullptr), mScoreCard(nullptr), mScoreShadowPanel(nullptr),
      mScoreShadow(nullptr), mBigImage(nullptr),
      mTitle(nullptr), mArrows(nullptr), mRing(nullptr), mModelSelector(nullptr), mHighScoreTable(nullptr),
      mNameInput(nullptr), mNameHint(nullptr), mPage(PageMain), mSelected(0)
{
}

// ---------------------------------------------------------------------------
// Entering and leaving

void MenuState::enter()
{
    // Set anew on each visit, so coming back from a game finds the front page, a fresh idle count
    // and a demo that may start again.
    mPage = PageMain;
    mSelected = 0;
    mIdleMs = 0;
    mDemoAsked = false;
    mLeaving = false;
    mRoot = Ogre::Root::getSingletonPtr();
    mOverlayMgr = Ogre::OverlayManager::getSingletonPtr();
    mSceneMgr = mRoot->getSceneManager("ST_GENERIC");

    createScene();
    createOverlay();
    mArrows = new ArrowsOverlay();
    mArrows->hide();
    mTitle = nullptr;
    std::string watchedMode, watchedLevel;
    // A true result means the two strings now name the mode and level whose scores are to be
    // shown; otherwise the front page opens.
    if (ScreenHost::get()->getReplaySession()->takeBrowserReturn(watchedMode, watchedLevel))
        showHighScores(watchedMode, watchedLevel);
    else
        showMenu(mPage);

    // Without a sound manager the menu runs on without music.
    if (SoundManager* sound = SoundManager::getSingletonPtr())
    {
        sound->loadMusic("menu_music.ogg");
        sound->playMusic(true);
    }
    Fader::getSingletonPtr()->fadeIn();
    // Last, since dump() reads mArrows and the page without testing that they were set up.
    hookDump([this](std::ostream& out) { dump(out); });
}

void MenuState::createScene()
{
    mCamera = mSceneMgr->createCamera("MenuCamera");
    // Before the viewport: a viewport shapes its camera only when it is
    // added or resized, and only a camera that asks for it.
    mCamera->setAutoAspectRatio(true);
    mViewport = mRoot->getAutoCreatedWindow()->addViewport(mCamera, 0, 0, 0, 1, 1);
    mCamera->setNearClipDistance(0.1f);
    mCamera->setFarClipDistance(2000);

    // Needs the viewport, so it comes after addViewport. The ambient light is set afterwards and
    // so replaces one the backdrop may have set.
    BackgroundSceneManager::getSingleton().buildScene(config()->lastBackgroundScene(), mSceneMgr, mViewport);

    mSceneMgr->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f));
    // Ogre cameras look along negative z, so from z = 10 this one faces the origin.
    Ogre::SceneNode* cameraNode =
        mSceneMgr->getRootSceneNode()->createChildSceneNode("MenuCameraNode", Ogre::Vector3(0, 0, 10));
    cameraNode->attachObject(mCamera);
    // Replaces the clip range that was set before the backdrop was built.
    mCamera->setNearClipDistance(1);
    mCamera->setFarClipDistance(10000);
    createLights();

    ScreenBlur::enable(mViewport);
}

void MenuState::createLights()
{
    Ogre::Light* sun = mSceneMgr->createLight("MenuLight1");
    sun->setType(Ogre::Light::LT_DIRECTIONAL);
    Ogre::SceneNode* sunNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("MenuLight1Node");
    // Shines to the right, down and away from the camera, given in world space whatever the node's
    // parent.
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
    // Range, then the constant, linear and quadratic factors. At the origin, 5 units from the
    // lamp, the light is divided by 1 + 0.11 + 0.0475, which leaves about 86 percent.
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
    // An empty name leaves the panel without a picture, a pure holder for children such as
    // mInfoPanel.
    if (!material.empty())
        panel->setMaterialName(material);
    return panel;
}

void MenuState::createOverlay()
{
    loadFont("SmallFont");
    mInfoPanel = createPanel("PlayStateOverlayPanel", "", 0, 0, 1, 1, false);
    mLogoPanel = createPanel("LogoOverlay", "LogoDelvora", -0.24375f, -0.48f, 0.4875f, 0.25416666f, true);
    // Reaches past the screenshot by 0.02 at the left and right and by 0.03 at the top and bottom;
    // the two must be moved together.
    mScreenshotShadow =
        createPanel("LevelScreenshot_shadow", "level_screenshot_shadow", -0.02f, -0.23f, 0.44f, 0.46f, true);
    mScreenshot = createPanel("LevelScreenshot", "level_screenshot", 0, -0.2f, 0.4f, 0.4f, true);
    // The controls picture fills the page under "Not configurable", large enough
    // that its words read at 640 x 480.
    mBigImage = createPanel("mBigImage", "keyboard_layout", -0.45f, 0.03f, 0.9f, 0.42f, true);
    mInfoCard =
        createPanel("LevelInfoCard", MenuCard::material("LevelInfoCard", 256, 128), 0.03f, 0.285f, 0.33f, 0.14f, false);
    // Under the headers and all ten rows, clear of the "Level" button above:
    // night under the green headers and the red, yellow and green first rows,
    // cream under the black rows from the fourth on.
    mScoreCard = createPanel("HighScoreCard",
                             MenuCard::podiumMaterial("HighScoreCard", 512, 320, (kFourthRowTop - kScoreCardTop) / kScoreCardHeight),
                             0.12f, kScoreCardTop, 0.76f, kScoreCardHeight, false);
    // Hides the card alone; its overlay is shown below and stays so.
    mScoreCard->hide();

    mInfoText = static_cast<Ogre::TextAreaOverlayElement*>(
        mOverlayMgr->createOverlayElement("TextArea", "LevelInfoTextArea"));
    mInfoText->setMetricsMode(Ogre::GMM_RELATIVE);
    // Lies inside mInfoCard, 0.02 from its left edge and 0.015 from its top, so the card and the
    // text move together.
    mInfoText->setPosition(0.05f, 0.3f);
    mInfoText->setDimensions(0.5f, 0.5f);
    mInfoText->setCharHeight(0.035f);
    mInfoText->setFontName("SmallFont");
    mInfoText->setColour(Ogre::ColourValue::Black);
    mInfoText->setAlignment(Ogre::TextAreaOverlayElement::Left);
    mInfoText->setCaption("...");

    mOverlay = mOverlayMgr->create("MenuOverlay");
    // Within an overlay, later panels are drawn over earlier ones: the card must come before the
    // text's panel, and the shadow before the screenshot.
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
    createScoreShadow();
    mCardOverlay->setZOrder(kCardZOrder);
    mCardOverlay->show();
}

/// Also safe after an enter() that an engine error cut short: only what was
/// made is taken down.
void MenuState::exit()
{
    // Goes first, because the hook calls dump() on this object and dump() uses mArrows, which is
    // deleted below.
    unhookDump();
    ScreenBlur::disable(mViewport);
    clearPage();
    delete mArrows;
    mArrows = nullptr;
    destroyOverlay();
    clearScreen(mRoot, mSceneMgr);
    // Cleared so that an exit() after a later enter() that failed early does not meet pointers
    // from this visit.
    mCamera = nullptr;
    mViewport = nullptr;
}

// Works in passes: detach the elements, destroy them, destroy the overlays, then clear the
// pointers. The null tests cover a half-built overlay, and the clearing makes a second call do
// nothing. A new element needs its place in each pass.
void MenuState::destroyOverlay()
{
    // Every element leaves its parent before it goes, so nothing keeps a
    // pointer to an element that no longer exists.
    if (mOverlay)
        for (Ogre::OverlayContainer* panel :
             {mLogoPanel, mScreenshot, mScreenshotShadow, mBigImage, mInfoPanel, mInfoCard})
            if (panel)
                mOverlay->remove2D(panel);
    // The text hangs on its panel and not on the overlay, so it is removed through the panel while
    // both still exist.
    if (mInfoPanel && mInfoText)
        mInfoPanel->removeChild(mInfoText->getName());
    if (mCardOverlay)
        for (Ogre::OverlayContainer* panel : {mScoreCard, mScoreShadowPanel})
            if (panel)
                mCardOverlay->remove2D(panel);
    if (mScoreShadowPanel && mScoreShadow)
        mScoreShadowPanel->removeChild(mScoreShadow->getName());
    // The casts give panels and texts the one type the list needs.
    for (Ogre::OverlayElement* element :
         {static_cast<Ogre::OverlayElement*>(mLogoPanel), static_cast<Ogre::OverlayElement*>(mScreenshot),
          static_cast<Ogre::OverlayElement*>(mScreenshotShadow), static_cast<Ogre::OverlayElement*>(mBigImage),
          static_cast<Ogre::OverlayElement*>(mInfoText), static_cast<Ogre::OverlayElement*>(mInfoPanel),
          static_cast<Ogre::OverlayElement*>(mInfoCard), static_cast<Ogre::OverlayElement*>(mScoreCard),
          static_cast<Ogre::OverlayElement*>(mScoreShadow), static_cast<Ogre::OverlayElement*>(mScoreShadowPanel)})
        if (element)
            mOverlayMgr->destroyOverlayElement(element);
    if (mOverlay)
        mOverlayMgr->destroy(mOverlay);
    if (mCardOverlay)
        mOverlayMgr->destroy(mCardOverlay);
    mLogoPanel = mScreenshot = mScreenshotShadow = mBigImage = mInfoPanel = mInfoCard = mScoreCard = mScoreShadowPanel =
        nullptr;
    mInfoText = mScoreShadow = nullptr;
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

    const unsigned long kDemoAfterMs = 30000; // idle on the front page
    // Grows only on pages marked demoWhenIdle and is held at 0 on the others, so the wait starts
    // over on return. At 16 ms a frame the demo comes after 1875 frames.
    mIdleMs = pageSpec(mPage).demoWhenIdle ? mIdleMs + elapsedMs : 0;
    if (mIdleMs >= kDemoAfterMs && !mDemoAsked)
        startDemo();
}

/// The digger plays an Infinite game of its own until a key brings the menu back.
void MenuState::startDemo()
{
    // Set before the fade: the idle time stays over the limit while update() still runs, and
    // mDemoAsked keeps it from asking again.
    mDemoAsked = mLeaving = true;
    levels()->setMode(ModeInfinite);
    levels()->setDifficulty(DifficultyMedium);
    // The mode, the difficulty and the pilot are in place before the change of screen is asked
    // for.
    PlayState::getInstance()->setNextPilot(PlayState::PilotDemo);
    fadeToState(PlayState::getInstance());
}

// ---------------------------------------------------------------------------
// What the screen shows, for the scripted runs

void MenuState::dump(std::ostream& out) const
{
    // Writes name=value pairs without a line break. The page is its MenuPage number, so the front
    // page starts with "menu page=0".
    out << "menu page=" << mPage << " selected=" << mSelected;
    if (mTitle)
        out << " title=\"" << mTitle->getCaption() << "\"";
    out << " items=";
    for (size_t i = 0; i < mItems.size(); ++i)
    {
        // Commas separate the buttons, and a button with a value reads "caption"="value".
        out << (i ? "," : "") << "\"" << mItems[i]->getCaption() << "\"";
        if (mItems[i]->getHasOptionText())
            out << "=\"" << mItems[i]->getOptionText() << "\"";
    }
    if (mNameHint && !mNameHint->getCaption().empty())
        out << " hint=\"" << mNameHint->getCaption() << "\"";
    if (mModeHint && !mModeHint->getCaption().empty())
        out << " hint=\"" << mModeHint->getCaption() << "\"";
    if (isPicking())
        out << " picker=\"" << mPicker->grid().cellName() << "\"";
    out << " arrows=" << (mArrows->isShown() ? "shown" : "hidden");
    if (mRing)
        out << " ring=\"" << mRing->getSelectedName() << "\"";
    if (mPage == PageLevel || mPage == PageHighScores)
        out << " level=" << levels()->getCurrentLevelName();
    // The table's text is looked up by its element name, and asking for a name that does not exist
    // would throw, hence the test.
    if (mHighScoreTable && mOverlayMgr->hasOverlayElement("HighScoreTable_table"))
    {
        std::string rows = mOverlayMgr->getOverlayElement("HighScoreTable_table")->getCaption();
        // Row breaks become bars to keep the dump on one line: two rows "a" and "b" read "a|b".
        out << " table=\"" << Ogre::StringUtil::replaceAll(rows, "\n", "|") << "\"";
    }
}
