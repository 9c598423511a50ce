// The page framework: every page's buttons, the selection, the arrows, the
// tree of pages with its sounds, and what the menu builds and clears.
#include "MenuFixture.h"

#include "base/Fader.h"
#include "base/GameConfig.h"
#include "board/LevelLoader.h"
#include "scenery/BackgroundSceneManager.h"
#include "scores/TextInput.h"
#include "input/InputManager.h"
#include "screens/CreditsState.h"
#include "screens/IntroState.h"
#include "support/RecordingState.h"
#include "widgets/ArrowsOverlay.h"
#include "widgets/MenuButton.h"

#include <OgreCompositorManager.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>
#include <SDL_mixer.h>

namespace
{
// What one page should show when it opens. The positions and alignments run parallel to the
// captions and are read by the same index without a check, so the three lists must have the same
// length.
struct PageLayout
{
    MenuPage page;
    std::string title; // "" for none
    std::vector<std::string> captions;
    // Given without the 0.035 that the button adds downwards to its caption's anchor; the test
    // adds it when comparing.
    std::vector<Ogre::Vector2> positions;
    std::vector<int> alignments; // 0 left, 1 centre
};

// The list is built on the first call and kept, which avoids any dependence on the order in which
// global objects are set up.
const std::vector<PageLayout>& layouts()
{
    // The level, mode and difficulty pages have a single button whose caption is the current
    // choice. "Rabbit Burrow", "Infinite" and "Medium" are therefore the choices a fresh menu
    // starts with, and a change of those defaults must be made here too.
    static const std::vector<PageLayout> all = {
        {PageMain, "", {"Play Game", "Options", "Credits", "High Scores", "Exit"},
         {{0, -0.15f}, {0, -0.05f}, {0, 0.05f}, {0, 0.15f}, {0, 0.25f}}, {1, 1, 1, 1, 1}},
        {PageOptions, "Options", {"Graphic Options", "Audio Options", "Controls", "Player", "Back"},
         {{0, -0.2f}, {0, -0.1f}, {0, 0}, {0, 0.1f}, {0, 0.2f}}, {1, 1, 1, 1, 1}},
        {PageQuit, "Are you sure you want to quit?", {"No!", "Yes, quit!"}, {{0, 0}, {0, 0.1f}}, {1, 1}},
        {PageLevel, "", {"Rabbit Burrow"}, {{0, -0.45f}}, {1}},
        {PageGraphics, "Graphic Options", {"Resolution", "Anti-aliasing", "Fullscreen", "Apply", "Back"},
         {{-0.4f, -0.2f}, {-0.4f, -0.1f}, {-0.4f, 0}, {-0.4f, 0.1f}, {-0.4f, 0.2f}}, {0, 0, 0, 0, 0}},
        {PageAudio, "Audio Options", {"Music Volume", "FX Volume", "Back"},
         {{-0.4f, -0.1f}, {-0.4f, 0}, {-0.4f, 0.1f}}, {0, 0, 0}},
        {PagePlayer, "Player Options", {"Player name", "Model", "Ghost"},
         {{-0.4f, -0.35f}, {-0.4f, -0.25f}, {-0.4f, -0.15f}}, {0, 0, 0}},
        {PageMode, "", {"Infinite"}, {{0, -0.45f}}, {1}},
        {PageControls, "Controls", {"Change keys and buttons"}, {{0, -0.05f}}, {1}},
        {PageBindings, "Keys and Buttons",
         {"Walk left", "Walk right", "Face up", "Face down", "Dig", "Pause", "Go back", "Choose", "Defaults", "Back"},
         {{-0.4f, -0.34f}, {-0.4f, -0.269f}, {-0.4f, -0.198f}, {-0.4f, -0.127f}, {-0.4f, -0.056f}, {-0.4f, 0.015f},
          {-0.4f, 0.086f}, {-0.4f, 0.157f}, {-0.4f, 0.228f}, {-0.4f, 0.299f}},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {PageHighScores, "HighScores", {"Mode", "Level"}, {{-0.4f, -0.35f}, {-0.4f, -0.25f}}, {0, 0}},
        {PageDifficulty, "", {"Medium"}, {{0, -0.45f}}, {1}},
    };
    return all;
}

/// Another screen to leave the menu for.
std::vector<std::string> gCalls;
// Refers to gCalls, which has to stand above it: objects in one source file are constructed in the
// order they are written.
RecordingState other("other", gCalls);

std::string pageName(MenuPage page) { return "page" + std::to_string(static_cast<int>(page)); }

// Reads the opacity from the alpha blending of the material's first texture unit, which is where
// the arrows' fading shows. The material must exist and have that unit, as no step of the chain is
// checked.
float materialAlpha(const std::string& material)
{
    return Ogre::MaterialManager::getSingleton()
        .getByName(material)
        ->getTechnique(0)
        ->getPass(0)
        ->getTextureUnitState(0)
        ->getAlphaBlendMode()
        .alphaArg1;
}
}

// Walks the list above and compares the whole of each page with it: captions, selection, colours,
// anchors, alignments and title.
TEST_F(MenuTest, EveryPageBuildsItsButtonsWithTheFirstSelected)
{
    for (const PageLayout& layout : layouts())
    {
        SCOPED_TRACE(pageName(layout.page));
        openPage(layout.page);
        EXPECT_EQ(captions(), layout.captions);
        EXPECT_EQ(menu()->getSelected(), 0);
        for (size_t i = 0; i < layout.captions.size(); ++i)
        {
            MenuButton* button = item(static_cast<int>(i));
            EXPECT_EQ(button->getHighlight(), i == 0 ? 1 : 0) << layout.captions[i];
            Ogre::ColourValue colour = button->getCaptionElement()->getColour();
            // The selected button is yellow and the others are white. As the page has just opened,
            // the selected one is the first.
            EXPECT_EQ(colour, i == 0 ? Ogre::ColourValue(1, 1, 0, 1) : Ogre::ColourValue::White);
            // The arrows' anchor lies 0.035 below the listed position: "Play Game" at -0.15 has
            // its anchor at -0.115.
            EXPECT_TRUE(button->getCaptionArrowsPosition().positionEquals(
                layout.positions[i] + Ogre::Vector2(0, 0.035f), 1e-5f))
                << layout.captions[i];
            EXPECT_EQ(alignmentOf(button), layout.alignments[i]) << layout.captions[i];
        }
        if (layout.title.empty())
            EXPECT_EQ(menu()->getTitle(), nullptr);
        else
        {
            // The checks after this one use the title, so a missing one has to end the test here.
            ASSERT_NE(menu()->getTitle(), nullptr);
            EXPECT_EQ(menu()->getTitle()->getCaption(), layout.title);
            EXPECT_EQ(menu()->getTitle()->getCaptionElement()->getColour(), Ogre::ColourValue::Red);
            // Titles stand at the same place on each page that has one: -0.45 plus the offset of
            // 0.035 gives -0.415.
            EXPECT_TRUE(menu()->getTitle()->getCaptionArrowsPosition().positionEquals(Ogre::Vector2(0, -0.45f + 0.035f)));
        }
        // Back to a fresh front page for the next route.
        game->changeState(menu());
    }
}

TEST_F(MenuTest, ValuePagesShowTheStoredSettings)
{
    GameConfig* config = GameConfig::getSingletonPtr();
    // The settings are written before any page is opened, since the pages take their texts from
    // them when they are built.
    config->setValue("resolution", "800 x 600");
    config->setValue("FSAA", "4");
    config->setValue("fullscreen", "No");
    config->setValue("player_name", "Ada");
    config->setValue("player_model", "tux");
    config->setValue("music_volume", "70");
    config->setValue("sound_volume", "20");

    openPage(PageGraphics);
    EXPECT_EQ(optionText(0), "800 x 600");
    EXPECT_EQ(optionText(1), "4");
    EXPECT_EQ(optionText(2), "No");
    // "Apply" and "Back" are actions, so they carry no value text.
    EXPECT_FALSE(item(3)->getHasOptionText());
    EXPECT_FALSE(item(4)->getHasOptionText());

    game->changeState(menu());
    openPage(PageAudio);
    EXPECT_EQ(optionText(0), "70");
    EXPECT_EQ(optionText(1), "20");

    game->changeState(menu());
    openPage(PagePlayer);
    EXPECT_EQ(optionText(0), "Ada");
    // The name is typed and not stepped through, so it has a value text but no arrows, while the
    // model below has both.
    EXPECT_FALSE(item(0)->getShowArrows());
    EXPECT_EQ(menu()->getNameInput()->getText(), "Ada");
    EXPECT_EQ(optionText(1), "Tux");
    EXPECT_TRUE(item(1)->getShowArrows());
}

// Moving past either end comes out at the other. The sound belongs to an actual move, so a page
// with one button stays silent.
TEST_F(MenuTest, SelectionWrapsAndSoundsOnlyWhenItCanMove)
{
    // Up from the first button wraps to index 4, "Exit", and the next step down wraps back to
    // index 0.
    EXPECT_EQ(soundsOfKey(OIS::KC_UP), std::set<SoundId>{SoundMenu1});
    EXPECT_EQ(menu()->getSelected(), 4);
    EXPECT_EQ(item(4)->getHighlight(), 1);
    EXPECT_EQ(item(0)->getHighlight(), 0);
    EXPECT_EQ(soundsOfKey(OIS::KC_DOWN), std::set<SoundId>{SoundMenu1});
    EXPECT_EQ(menu()->getSelected(), 0);
    pressTimes(OIS::KC_DOWN, 3);
    EXPECT_EQ(menu()->getSelected(), 3);
    EXPECT_EQ(item(3)->getCaptionElement()->getColour(), Ogre::ColourValue(1, 1, 0, 1));

    game->changeState(menu());
    openPage(PageControls); // one button
    // With one button the selection would wrap onto itself; the page treats this as no move, and
    // the button keeps its highlight.
    EXPECT_TRUE(soundsOfKey(OIS::KC_DOWN).empty());
    EXPECT_TRUE(soundsOfKey(OIS::KC_UP).empty());
    EXPECT_EQ(menu()->getSelected(), 0);
    EXPECT_EQ(item(0)->getHighlight(), 1);
}

// Each row opens a page by its route, steps down and presses one key. "Credits" and "Yes, quit!"
// are not in the table because they lead out of the tree of pages; they have tests of their own.
TEST_F(MenuTest, ReturnAndEscapeFollowTheTreeOfPages)
{
    // From a page reached by its route: the key, the page it leads to, the sound.
    struct Case
    {
        MenuPage from;
        int down;
        OIS::KeyCode key;
        MenuPage to;
        std::set<SoundId> sounds;
    };
    // Going deeper and going back have different sounds. A "Back" button sounds like Escape, and
    // so does "No!", because both return to the page before.
    const std::set<SoundId> chosen{SoundMenu2}, back{SoundMenu4}, none{};
    // Rows with no sound lead to the page they start from: the key is ignored there. Escape on the
    // quit page is one of them, so the question has to be answered with one of its two buttons.
    const Case cases[] = {
        {PageMain, 0, OIS::KC_RETURN, PageMode, chosen},
        {PageMain, 1, OIS::KC_RETURN, PageOptions, chosen},
        {PageMain, 3, OIS::KC_RETURN, PageHighScores, chosen},
        {PageMain, 4, OIS::KC_RETURN, PageQuit, chosen},
        {PageMain, 2, OIS::KC_ESCAPE, PageQuit, back},
        {PageOptions, 0, OIS::KC_RETURN, PageGraphics, chosen},
        {PageOptions, 1, OIS::KC_RETURN, PageAudio, chosen},
        {PageOptions, 2, OIS::KC_RETURN, PageControls, chosen},
        {PageOptions, 3, OIS::KC_RETURN, PagePlayer, chosen},
        {PageOptions, 4, OIS::KC_RETURN, PageMain, back},
        {PageOptions, 2, OIS::KC_ESCAPE, PageMain, back},
        {PageQuit, 0, OIS::KC_RETURN, PageMain, back},
        {PageQuit, 0, OIS::KC_ESCAPE, PageQuit, none},
        {PageQuit, 1, OIS::KC_ESCAPE, PageQuit, none},
        {PageGraphics, 0, OIS::KC_RETURN, PageGraphics, none},
        {PageGraphics, 4, OIS::KC_RETURN, PageOptions, back},
        {PageGraphics, 1, OIS::KC_ESCAPE, PageOptions, back},
        {PageAudio, 0, OIS::KC_RETURN, PageAudio, none},
        {PageAudio, 2, OIS::KC_RETURN, PageOptions, back},
        {PageAudio, 0, OIS::KC_ESCAPE, PageOptions, back},
        {PagePlayer, 1, OIS::KC_RETURN, PagePlayer, none},
        {PagePlayer, 1, OIS::KC_ESCAPE, PageOptions, back},
        {PageControls, 0, OIS::KC_RETURN, PageBindings, chosen},
        {PageBindings, 9, OIS::KC_RETURN, PageControls, back},
        {PageBindings, 0, OIS::KC_ESCAPE, PageControls, back},
        {PageControls, 0, OIS::KC_ESCAPE, PageOptions, back},
        {PageHighScores, 1, OIS::KC_RETURN, PageHighScores, none},
        {PageHighScores, 0, OIS::KC_ESCAPE, PageMain, back},
        {PageMode, 0, OIS::KC_ESCAPE, PageMain, back},
        {PageLevel, 0, OIS::KC_ESCAPE, PageMode, back},
        {PageDifficulty, 0, OIS::KC_ESCAPE, PageMode, back},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(pageName(c.from) + " down " + std::to_string(c.down) +
                     (c.key == OIS::KC_RETURN ? " return" : " escape"));
        game->changeState(menu());
        openPage(c.from);
        pressTimes(OIS::KC_DOWN, c.down);
        EXPECT_EQ(soundsOfKey(c.key), c.sounds);
        EXPECT_EQ(menu()->getPage(), c.to);
        // When the key is ignored, the selection must stay where the steps down had put it.
        EXPECT_EQ(menu()->getSelected(), c.to == c.from ? c.down : 0); // a new page starts at the top
        // Moving between pages happens inside the menu's own state; the state stack is not
        // touched.
        EXPECT_EQ(game->topState(), menu());
    }
}

TEST_F(MenuTest, QuittingIsAskedFirstAndThenSilent)
{
    press(OIS::KC_ESCAPE);
    ASSERT_EQ(menu()->getPage(), PageQuit);
    // The first Escape opens the question and must not shut anything down by itself.
    EXPECT_FALSE(game->isShuttingDown());
    // The page opens on "No!", so quitting takes a deliberate step down to "Yes, quit!".
    press(OIS::KC_DOWN);
    EXPECT_TRUE(soundsOfKey(OIS::KC_RETURN).empty());
    EXPECT_TRUE(game->isShuttingDown());
    game->requestShutdown(); // the flag is the loop's; nothing else was changed
    EXPECT_EQ(game->topState(), menu());
}

TEST_F(MenuTest, CreditsAreReachedThroughTheFader)
{
    if (!Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup("quimbel.mesh"))
        GTEST_SKIP() << "the credits' mascot is not in the media yet";
    pressTimes(OIS::KC_DOWN, 2);
    EXPECT_EQ(soundsOfKey(OIS::KC_RETURN), std::set<SoundId>{SoundMenu2});
    EXPECT_EQ(Fader::getSingletonPtr()->getMode(), Fader::FaderIdle); // the veil starts on the next pass
    // This short pass starts the veil, and the 500 ms after it are not enough to close it, so the
    // menu is still on top. The further 600 ms finish the fade, and only then does the state
    // change.
    pass(16);
    pass(500);
    EXPECT_EQ(game->topState(), menu());
    pass(600);
    EXPECT_EQ(game->topState(), CreditsState::getInstance());
    // Escape in the credits comes back to the menu's front page the same way.
    settle();
    // Escape goes through the input manager, which delivers it to the screen now on top. The 27 is
    // the character code of Escape.
    InputManager::getSingletonPtr()->injectKeyDown(OIS::KC_ESCAPE, 27);
    InputManager::getSingletonPtr()->injectKeyUp(OIS::KC_ESCAPE, 27);
    // Three long passes cover the start of the fade, its end and the change of state.
    passes(3, 600);
    EXPECT_EQ(game->topState(), menu());
    EXPECT_EQ(menu()->getPage(), PageMain);
}

TEST_F(MenuTest, TheIntroEndsInTheMenu)
{
    game->changeState(IntroState::getInstance());
    // The fade into the intro has to be over before Escape is sent, so that the fade checked below
    // is the one that leads to the menu.
    settle();
    InputManager::getSingletonPtr()->injectKeyDown(OIS::KC_ESCAPE, 27);
    InputManager::getSingletonPtr()->injectKeyUp(OIS::KC_ESCAPE, 27);
    passes(3, 600);
    EXPECT_EQ(game->topState(), menu());
    EXPECT_EQ(menu()->getPage(), PageMain);
    // The passes end while the menu is still being faded in, which shows that it was reached
    // through the fader and not by a direct change of state.
    EXPECT_EQ(Fader::getSingletonPtr()->getMode(), Fader::FaderFadingIn);
}

TEST_F(MenuTest, EnteringAgainShowsTheFrontPageWithArrowsHidden)
{
    openPage(PageGraphics);
    // Page and selection are both moved away from their starting values, so that the checks below
    // can tell a reset from a menu that was merely kept.
    press(OIS::KC_DOWN);
    game->changeState(&other);
    game->changeState(menu());
    EXPECT_EQ(menu()->getPage(), PageMain);
    EXPECT_EQ(menu()->getSelected(), 0);
    EXPECT_EQ(item(0)->getCaption(), "Play Game");
    EXPECT_EQ(item(0)->getHighlight(), 1);
    EXPECT_FALSE(menu()->getArrows()->isShown());
    // Buttons are named from a counter, so a menu that cleans up reuses the same names.
    EXPECT_EQ(MenuButton::getButtonCount(), 5);
}

TEST_F(MenuTest, PicturesShowOnTheirOwnPagesOnly)
{
    struct Shown
    {
        MenuPage page;
        // Whether the page shows the logo, the level preview and the controls picture. The preview
        // stands for four elements that have to appear and vanish together: the screenshot, its
        // shadow, the info text and the card.
        bool logo, preview, keyboard;
    };
    const Shown cases[] = {{PageMain, true, false, false},     {PageOptions, false, false, false},
                           {PageLevel, false, true, false},    {PageControls, false, false, true},
                           {PageHighScores, false, false, false}, {PageMode, false, false, false}};
    for (const Shown& c : cases)
    {
        SCOPED_TRACE(pageName(c.page));
        game->changeState(menu());
        openPage(c.page);
        EXPECT_EQ(elementShown("LogoOverlay"), c.logo);
        EXPECT_EQ(elementShown("LevelScreenshot"), c.preview);
        EXPECT_EQ(elementShown("LevelScreenshot_shadow"), c.preview);
        EXPECT_EQ(elementShown("LevelInfoTextArea"), c.preview);
        EXPECT_EQ(elementShown("LevelInfoCard"), c.preview);
        EXPECT_EQ(elementShown("mBigImage"), c.keyboard);
        // Escape leaves each of these pages, on the front page by way of the quit question, and
        // the pictures must go with the page they belong to.
        press(OIS::KC_ESCAPE);
        EXPECT_FALSE(elementShown("LevelScreenshot"));
        EXPECT_FALSE(elementShown("mBigImage"));
    }
}

TEST_F(MenuTest, TheSceneIsTheLastBackgroundWithTheMenuLights)
{
    Ogre::SceneManager* sm = sceneMgr();
    EXPECT_TRUE(sm->hasCamera("MenuCamera"));
    EXPECT_TRUE(menu()->getCamera()->getDerivedPosition().positionEquals(Ogre::Vector3(0, 0, 10)));
    EXPECT_FLOAT_EQ(menu()->getCamera()->getNearClipDistance(), 1);
    EXPECT_FLOAT_EQ(menu()->getCamera()->getFarClipDistance(), 10000);
    // A second viewport would mean that the screen before the menu had left its own behind.
    EXPECT_EQ(window()->getNumViewports(), 1);
    EXPECT_TRUE(sm->hasSceneNode("backgroundSceneNode"));
    EXPECT_EQ(sm->getAmbientLight(), Ogre::ColourValue(0.7f, 0.7f, 0.7f));
    Ogre::Light* sun = sm->getLight("MenuLight1");
    EXPECT_EQ(sun->getType(), Ogre::Light::LT_DIRECTIONAL);
    // Directions are compared at length 1: (0.5, -0.8, -0.5) has a length of about 1.068 and
    // becomes roughly (0.468, -0.749, -0.468).
    EXPECT_TRUE(sun->getDerivedDirection().directionEquals(Ogre::Vector3(0.5f, -0.8f, -0.5f).normalisedCopy(),
                                                            Ogre::Degree(0.1f)));
    EXPECT_FALSE(sun->getCastShadows());
    Ogre::Light* lamp = sm->getLight("MenuLight2");
    EXPECT_EQ(lamp->getType(), Ogre::Light::LT_POINT);
    EXPECT_TRUE(lamp->getDerivedPosition().positionEquals(Ogre::Vector3(0, 0, 5)));
    EXPECT_FLOAT_EQ(lamp->getAttenuationRange(), 200);
    EXPECT_FLOAT_EQ(lamp->getAttenuationQuadric(), 0.0019f);
    // The default scene "sky" brings its colour, its fog and its petals.
    const SceneInfo& sky = BackgroundSceneManager::getSingleton().getSceneInfo("sky");
    // The colour is taken from the scene catalogue, so a new colour for the scene needs no change
    // here.
    EXPECT_EQ(menu()->getViewport()->getBackgroundColour(), sky.background_color);
    EXPECT_EQ(sm->getFogMode(), Ogre::FOG_LINEAR);
    EXPECT_TRUE(sm->hasParticleSystem("sceneParticleEffect"));

    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName("MenuOverlay");
    EXPECT_EQ(overlay->getZOrder(), 100);
    EXPECT_TRUE(overlay->isVisible());

    // Leaving for another state must remove what the menu added to the shared scene manager and
    // overlay system. Ogre refuses a second camera or light of the same name, so anything left
    // behind would break the next entry.
    game->changeState(&other);
    EXPECT_FALSE(sm->hasCamera("MenuCamera"));
    EXPECT_FALSE(sm->hasLight("MenuLight1"));
    EXPECT_EQ(Ogre::OverlayManager::getSingleton().getByName("MenuOverlay"), nullptr);
    EXPECT_FALSE(Ogre::OverlayManager::getSingleton().hasOverlayElement("LevelInfoTextArea"));
    EXPECT_EQ(MenuButton::getButtonCount(), 0);
}

TEST_F(MenuTest, TheBlurFollowsTheScreenEffectsSetting)
{
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    // Checked first because the chain is asked for its compositor on the next line.
    ASSERT_TRUE(compositors.hasCompositorChain(menu()->getViewport()));
    Ogre::CompositorInstance* blur = compositors.getCompositorChain(menu()->getViewport())->getCompositor("gaussian_blur");
    ASSERT_NE(blur, nullptr);
    EXPECT_TRUE(blur->getEnabled());

    // The setting is read when the menu is entered, so the state is entered again before the
    // check.
    GameConfig::getSingletonPtr()->setValue("compositors", "0");
    game->changeState(menu());
    // With the effects off no chain is built at all, as opposed to a chain with the blur disabled.
    EXPECT_FALSE(compositors.hasCompositorChain(menu()->getViewport()));
}

// Follows the arrows from the first value to the second and on to a button without one. The passes
// are kept short at first, so that the glide can be measured half-way.
TEST_F(MenuTest, ArrowsFrameTheSelectedValueAndGlideToTheNext)
{
    openPage(PageGraphics);
    ArrowsOverlay* arrows = menu()->getArrows();
    ASSERT_TRUE(arrows->isShown());
    Ogre::Vector2 anchor = item(0)->getOptionArrowsPosition();
    // On opening the page the arrows stand at the first value at once; the glide is for moves
    // between values.
    EXPECT_FLOAT_EQ(arrows->getX(), anchor.x);
    EXPECT_FLOAT_EQ(arrows->getY(), anchor.y);
    EXPECT_FLOAT_EQ(arrows->getGap(), item(0)->getOptionTextWidth());
    // The opacity reaches the materials with the next pass, where 0.3 is the resting value of both
    // arrows.
    pass(16);
    EXPECT_NEAR(materialAlpha("arrow_left"), 0.3f, 1e-6f);
    EXPECT_NEAR(materialAlpha("arrow_right"), 0.3f, 1e-6f);

    // Down: the arrows glide, halving the distance with every 50 ms frame.
    press(OIS::KC_DOWN);
    Ogre::Vector2 next = item(1)->getOptionArrowsPosition();
    // Taken after the key but before any pass, so it is still the place the glide starts from.
    float startY = arrows->getY();
    pass(50);
    EXPECT_NEAR(arrows->getY(), (startY + next.y) / 2, 1e-5f);
    pass(50);
    // The second frame halves what the first one left: a half and a quarter make three quarters of
    // the way.
    EXPECT_NEAR(arrows->getY(), startY + (next.y - startY) * 0.75f, 1e-5f);
    passes(4, 100);
    EXPECT_NEAR(arrows->getY(), next.y, 1e-5f);
    EXPECT_NEAR(arrows->getGap(), item(1)->getOptionTextWidth(), 1e-5f);
    // The panels stand beside the value text, from where the last update left the arrows.
    pass(100);
    Ogre::OverlayElement* left = arrows->getLeftPanel();
    Ogre::OverlayElement* right = arrows->getRightPanel();
    float gap = arrows->getGap();
    // The arrow is 0.0375 wide and stands half its width away from the text, so its left edge is
    // one and a half widths outside. With a gap of 0.1 the left panel starts 0.10625 before the
    // anchor and the right one 0.06875 after it.
    EXPECT_NEAR(left->getLeft(), next.x - gap / 2 - 1.5f * 0.0375f, 1e-5f);
    EXPECT_NEAR(right->getLeft(), next.x + gap / 2 + 0.0375f / 2, 1e-5f);
    // The panel is 0.05 high and centred on the anchor, so its top lies 0.025 above it.
    EXPECT_NEAR(left->getTop(), next.y - 0.05f / 2, 1e-5f);

    // A button without a value has no arrows: "Apply".
    pressTimes(OIS::KC_DOWN, 2);
    EXPECT_FALSE(arrows->isShown());
    passes(4, 100);
    EXPECT_NEAR(materialAlpha("arrow_left"), 0, 1e-6f);
}

TEST_F(MenuTest, ArrowsLeaveAValueAtOnceForAButtonWithout)
{
    // From a value just changed, its arrow still lit, to "Apply" and "Back",
    // which have no arrows: nothing stays beside "Fullscreen".
    openPage(PageGraphics);
    // Two steps down reach "Fullscreen", the last button on the page that has a value.
    pressTimes(OIS::KC_DOWN, 2);
    press(OIS::KC_RIGHT);
    pass(16);
    // Makes sure the arrow is still brightly lit; after 16 ms of fading it has lost very little.
    // Without this the test would not cover the case it is meant for.
    ASSERT_GT(materialAlpha("arrow_right"), 0.9f);
    for (int apply = 3; apply <= 4; ++apply)
    {
        press(OIS::KC_DOWN);
        ASSERT_EQ(menu()->getSelected(), apply);
        pass(16);
        EXPECT_FALSE(menu()->getArrows()->isShown());
        // Compared exactly with 0: the arrows must be gone after a single short pass, not on their
        // way out.
        EXPECT_EQ(materialAlpha("arrow_left"), 0) << item(apply)->getCaption();
        EXPECT_EQ(materialAlpha("arrow_right"), 0) << item(apply)->getCaption();
    }
    // Back to a value: they come back at their resting opacity, beside it.
    press(OIS::KC_DOWN);
    // The step down from "Back" wrapped to "Resolution", the first button, which has a value
    // again.
    pass(16);
    EXPECT_NEAR(materialAlpha("arrow_left"), 0.3f, 1e-6f);
    // No glide is expected here: after being hidden, the arrows appear directly beside the new
    // value.
    EXPECT_FLOAT_EQ(menu()->getArrows()->getY(), item(0)->getOptionArrowsPosition().y);
}

// A key press lights its own arrow fully, and the light then falls by 0.1 in every 100 ms until
// the resting 0.3 is reached. The other arrow stays at rest.
TEST_F(MenuTest, LeftAndRightFlashTheirArrow)
{
    openPage(PageAudio);
    pass(100);
    press(OIS::KC_LEFT);
    pass(100);
    // One pass of 100 ms after the press leaves 1.0 - 0.1 = 0.9; the next one leaves 0.8.
    EXPECT_NEAR(materialAlpha("arrow_left"), 0.9f, 1e-5f);
    EXPECT_NEAR(materialAlpha("arrow_right"), 0.3f, 1e-5f);
    pass(100);
    EXPECT_NEAR(materialAlpha("arrow_left"), 0.8f, 1e-5f);
    passes(10, 100);
    // 1200 ms have passed since the press, which would take the opacity below zero if the fall did
    // not stop at 0.3.
    EXPECT_NEAR(materialAlpha("arrow_left"), 0.3f, 1e-5f);
    press(OIS::KC_RIGHT);
    pass(300);
    // The fall goes by elapsed time and not by frames: one pass of 300 ms takes 0.3 off at once.
    EXPECT_NEAR(materialAlpha("arrow_right"), 0.7f, 1e-5f);

    // The front page shows no arrows, and a flash there lights nothing.
    game->changeState(menu());
    // Gives the light from the last press time to die away, so that what is measured below comes
    // from the new press.
    passes(10, 100);
    press(OIS::KC_RIGHT);
    pass(100);
    EXPECT_NEAR(materialAlpha("arrow_right"), 0, 1e-6f);
}

TEST_F(MenuTest, MenuMusicPlays)
{
    // SDL_mixer counts paused music as playing too, so this shows that a track was started, not
    // that it can be heard.
    EXPECT_TRUE(Mix_PlayingMusic());
}
