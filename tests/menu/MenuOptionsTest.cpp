// The options pages: the value cycles, what each change stores, "Apply", the
// volumes, the name field and the model preview.
#include "MenuFixture.h"
#include "base/TextUtilities.h"
#include "menu/BindingsPicture.h"
#include "input/InputBindings.h"

#include "base/GameConfig.h"
#include "scores/TextInput.h"
#include "widgets/ArrowsOverlay.h"
#include "widgets/MenuButton.h"
#include "widgets/PlayerModelSelector.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>

namespace
{
GameConfig* config() { return GameConfig::getSingletonPtr(); }

// The sound expected when a value is changed. The effects volume is the exception: its test
// expects SoundAir instead.
const std::set<SoundId> kValueSound{SoundMenu3};
}

// Each row stores a start value, opens the page afresh, presses one key and compares the stored
// setting with the text on the button. "Apply" is not pressed, so the new value must reach the
// settings with the key itself.
TEST_F(MenuTest, GraphicValuesCycleAndAreStoredAtOnce)
{
    struct Case
    {
        int button;
        const char* setting;
        const char* start;
        OIS::KeyCode key;
        const char* result;
    };
    // Resolutions cycle through 640 x 480, 800 x 600 and 1024 x 768, anti-aliasing through 0, 2
    // and 4, both wrapping at the ends. A value outside the list is kept by either key, except
    // that left on an unknown resolution goes to 1024 x 768. The sound is expected even when the
    // value stays.
    const Case cases[] = {
        {0, "resolution", "1024 x 768", OIS::KC_LEFT, "800 x 600"},
        {0, "resolution", "800 x 600", OIS::KC_LEFT, "640 x 480"},
        {0, "resolution", "640 x 480", OIS::KC_LEFT, "1024 x 768"},
        {0, "resolution", "1024 x 768", OIS::KC_RIGHT, "640 x 480"},
        {0, "resolution", "640 x 480", OIS::KC_RIGHT, "800 x 600"},
        {0, "resolution", "800 x 600", OIS::KC_RIGHT, "1024 x 768"},
        // A size written into the file by hand: left offers the list, right keeps it.
        {0, "resolution", "1280 x 1024", OIS::KC_LEFT, "1024 x 768"},
        {0, "resolution", "1280 x 1024", OIS::KC_RIGHT, "1280 x 1024"},
        {1, "FSAA", "0", OIS::KC_LEFT, "4"},
        {1, "FSAA", "2", OIS::KC_LEFT, "0"},
        {1, "FSAA", "4", OIS::KC_LEFT, "2"},
        {1, "FSAA", "0", OIS::KC_RIGHT, "2"},
        {1, "FSAA", "2", OIS::KC_RIGHT, "4"},
        {1, "FSAA", "4", OIS::KC_RIGHT, "0"},
        {1, "FSAA", "8", OIS::KC_LEFT, "8"},
        {1, "FSAA", "8", OIS::KC_RIGHT, "8"},
        {2, "fullscreen", "Yes", OIS::KC_LEFT, "No"},
        {2, "fullscreen", "No", OIS::KC_LEFT, "Yes"},
        {2, "fullscreen", "Yes", OIS::KC_RIGHT, "No"},
        {2, "fullscreen", "No", OIS::KC_RIGHT, "Yes"},
        {2, "fullscreen", "Maybe", OIS::KC_RIGHT, "Maybe"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.setting) + " " + c.start + (c.key == OIS::KC_LEFT ? " left" : " right"));
        config()->setValue(c.setting, c.start);
        // Entering the menu again brings back the front page, where openPage starts, and has the
        // page built from the value just stored. The previous row left the menu on the graphics
        // page.
        game->changeState(menu());
        openPage(PageGraphics);
        // The page opens on its first button, so the button's index is also the number of steps
        // down to it.
        pressTimes(OIS::KC_DOWN, c.button);
        EXPECT_EQ(optionText(c.button), c.start);
        EXPECT_EQ(soundsOfKey(c.key), kValueSound);
        EXPECT_EQ(config()->getValue(c.setting), c.result);
        EXPECT_EQ(optionText(c.button), c.result);
        // The arrows follow the new value's width.
        passes(3, 100);
        // The passes above give the arrows time to finish their glide to the new width; the small
        // tolerance covers what may be left of it.
        EXPECT_NEAR(menu()->getArrows()->getGap(), item(c.button)->getOptionTextWidth(), 1e-5f);
    }
}

TEST_F(MenuTest, ButtonsWithoutValuesIgnoreLeftAndRight)
{
    openPage(PageGraphics);
    // Three steps reach "Apply", and the fourth below reaches "Back". Neither has a value to
    // change.
    pressTimes(OIS::KC_DOWN, 3);
    EXPECT_TRUE(soundsOfKey(OIS::KC_LEFT).empty());
    press(OIS::KC_DOWN);
    EXPECT_TRUE(soundsOfKey(OIS::KC_RIGHT).empty());
    // The fixture's starting resolution is still stored, so the keys did not fall through to
    // another button's value.
    EXPECT_EQ(config()->getValue("resolution"), "640 x 480");
    EXPECT_EQ(menu()->getPage(), PageGraphics);

    // A fresh front page is needed before the route to the audio page can be followed.
    game->changeState(menu());
    openPage(PageAudio);
    pressTimes(OIS::KC_DOWN, 2);
    EXPECT_TRUE(soundsOfKey(OIS::KC_RIGHT).empty());
    EXPECT_EQ(config()->getValue("music_volume"), "40");
}

TEST_F(MenuTest, AntiAliasingIsStoredButLeavesTheRunningWindow)
{
    // The window's value is taken before the change, so the test does not depend on what the
    // window system granted at start-up.
    unsigned int before = window()->getFSAA();
    openPage(PageGraphics);
    press(OIS::KC_DOWN);
    // The fixture starts at 2, so one step right stores 4, the value expected after "Apply".
    press(OIS::KC_RIGHT);
    press(OIS::KC_DOWN);
    press(OIS::KC_DOWN);
    press(OIS::KC_RETURN); // "Apply"
    EXPECT_EQ(config()->getValue("FSAA"), "4");
    EXPECT_EQ(window()->getFSAA(), before);
}

TEST_F(MenuTest, ApplySwitchesTheWindowSilently)
{
    openPage(PageGraphics);
    // The fixture starts at 640 x 480, so one step right selects the next size in the list.
    press(OIS::KC_RIGHT); // 800 x 600
    pressTimes(OIS::KC_DOWN, 3);
    // Stops the test here if the order of the buttons changes, since Return on another button
    // would make the checks below meaningless.
    ASSERT_EQ(item(3)->getCaption(), "Apply");
    EXPECT_TRUE(soundsOfKey(OIS::KC_RETURN).empty());
    EXPECT_EQ(window()->getWidth(), 800u);
    EXPECT_EQ(window()->getHeight(), 600u);
    EXPECT_FALSE(window()->isFullScreen());
    EXPECT_EQ(menu()->getPage(), PageGraphics);
    // Applying neither leaves the page nor moves the selection. The steps below count from "Apply"
    // and rely on this.
    EXPECT_EQ(menu()->getSelected(), 3);
    // The camera keeps the window's shape.
    pass(16);
    TestEngine::get().renderFrame();
    // Both 640 x 480 and 800 x 600 have the ratio 4:3, so about 1.333 is expected after the switch
    // as before it.
    EXPECT_NEAR(menu()->getCamera()->getAspectRatio(), 800.0f / 600.0f, 1e-3f);

    // One step up from "Apply" is "Fullscreen". It is stored as "No", so left turns it to "Yes".
    pressTimes(OIS::KC_UP, 1);
    press(OIS::KC_LEFT); // full screen
    EXPECT_EQ(config()->getValue("fullscreen"), "Yes");
    press(OIS::KC_DOWN);
    // Without a window manager the window system cannot give a full screen,
    // and the engine says so when it is asked for one.
    LogLines log;
    press(OIS::KC_RETURN);
    EXPECT_EQ(log.count("GLXWindow::switchFullScreen: Your WM has no fullscreen support"), 1);
    // The failed switch must leave the window at the size applied before it.
    EXPECT_EQ(window()->getWidth(), 800u);

    // Back to the test window for the other tests.
    window()->setFullscreen(false, 640, 480);
    // The tests share one engine window. A frame is drawn so that the restored size has taken
    // effect before it is checked and before the next test runs.
    TestEngine::get().renderFrame();
    EXPECT_EQ(window()->getWidth(), 640u);
}

TEST_F(MenuTest, ApplyTakesTheResolutionByTheStartUpRule)
{
    // A mode the engine lists with its colour depth switches the window; one
    // larger than the 1024 x 768 screen is refused as start-up refuses it,
    // and the window stays as it was.
    const struct
    {
        const char* setting;
        // The width expected after "Apply". A refused row repeats the width the row before it left
        // behind: "1025 x 768" stays at 1024 and "2048 x 2048" stays at 800. The rows therefore
        // depend on their order.
        unsigned width;
        const char* refusal; // the log line, or null
    } cases[] = {
        {"1024 x 768 @ 32-bit colour", 1024, nullptr},
        {"1025 x 768", 1024, "Unusable resolution \"1025 x 768\": larger than the screen's 1024 x 768"},
        {"800 x 600", 800, nullptr},
        {"2048 x 2048", 800, "Unusable resolution \"2048 x 2048\": larger than the screen's 1024 x 768"},
        {"800x600", 800, "Unusable resolution \"800x600\": not a window size"},
    };
    for (const auto& c : cases)
    {
        // The setting is written directly because these values, apart from "800 x 600", cannot be
        // reached by stepping through the page's list.
        config()->setValue("resolution", c.setting);
        openPage(PageGraphics);
        pressTimes(OIS::KC_DOWN, 3);
        // Made anew for each row and before the key press, so that the count of 1 covers this
        // row's refusal alone.
        LogLines log;
        press(OIS::KC_RETURN);
        EXPECT_EQ(window()->getWidth(), c.width) << c.setting;
        // Rows that are accepted have no refusal to look for; for them the width is the check.
        if (c.refusal)
        {
            EXPECT_EQ(log.count(c.refusal), 1) << c.setting;
        }
    }
    // Puts the shared window back to the size other tests expect.
    window()->setFullscreen(false, 640, 480);
    TestEngine::get().renderFrame();
    EXPECT_EQ(window()->getWidth(), 640u);
}

// Each press moves a volume by 10 and stops at 0 and 100 without wrapping. At a limit the value
// stays but the sound is still played, so the player hears that the key was taken.
TEST_F(MenuTest, VolumesStepByTenWithinTheirRange)
{
    struct Case
    {
        int button;
        const char* setting;
        const char* start;
        OIS::KeyCode key;
        const char* result;
        SoundId sound;
    };
    const Case cases[] = {
        {0, "music_volume", "40", OIS::KC_RIGHT, "50", SoundMenu3},
        {0, "music_volume", "40", OIS::KC_LEFT, "30", SoundMenu3},
        {0, "music_volume", "100", OIS::KC_RIGHT, "100", SoundMenu3},
        {0, "music_volume", "0", OIS::KC_LEFT, "0", SoundMenu3},
        // The effects volume is heard on a game effect.
        {1, "sound_volume", "50", OIS::KC_RIGHT, "60", SoundAir},
        {1, "sound_volume", "100", OIS::KC_RIGHT, "100", SoundAir},
        {1, "sound_volume", "0", OIS::KC_LEFT, "0", SoundAir},
    };
    SoundManager* sound = SoundManager::getSingletonPtr();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.setting) + " " + c.start + (c.key == OIS::KC_LEFT ? " left" : " right"));
        config()->setValue(c.setting, c.start);
        int start = Ogre::StringConverter::parseInt(c.start);
        // The running mixer is set to the same start as the stored setting. Otherwise the two
        // could disagree before the key is pressed, and the comparison at the end would not show
        // what the key did.
        if (c.button == 0)
            sound->setMusicVolume(start);
        else
            sound->setSoundVolume(start);
        game->changeState(menu());
        openPage(PageAudio);
        pressTimes(OIS::KC_DOWN, c.button);
        // The set must match exactly: the effects volume answers with SoundAir alone, without the
        // usual value sound beside it.
        EXPECT_EQ(soundsOfKey(c.key), std::set<SoundId>{c.sound});
        EXPECT_EQ(config()->getValue(c.setting), c.result);
        EXPECT_EQ(optionText(c.button), c.result);
        // The setting, the text on the button and the running mixer must all hold the same number,
        // so a change is heard at once and survives in the settings.
        int now = c.button == 0 ? sound->getMusicVolume() : sound->getSoundVolume();
        EXPECT_EQ(Ogre::StringConverter::toString(now), c.result);
    }
}

// Typed characters go to the field while "Player name" is selected, and reach the settings only
// when the page is left. The test follows one text through typing, deleting, the length limit and
// leaving.
TEST_F(MenuTest, TheNameIsTypedIntoTheFieldAndStoredOnLeaving)
{
    config()->setValue("player_name", "bo");
    openPage(PagePlayer);
    // The field starts with the stored "bo", so the three keys make "bob 9". What is entered is
    // the character passed along with the key.
    press(OIS::KC_B, 'b');
    press(OIS::KC_SPACE, ' ');
    press(OIS::KC_9, '9');
    EXPECT_EQ(optionText(0), "bob 9");
    // Character code 8 is backspace; it takes the "9" away and leaves the space standing.
    press(OIS::KC_BACK, 8);
    EXPECT_EQ(optionText(0), "bob ");
    // The left key deletes too, and the arrows stay hidden on the name.
    EXPECT_TRUE(soundsOfKey(OIS::KC_LEFT).empty());
    // Left removes the trailing space, so "bob " becomes "bob". No value sound is played, because
    // nothing is stepped.
    EXPECT_EQ(optionText(0), "bob");
    EXPECT_FALSE(menu()->getArrows()->isShown());
    // Ten characters at most; the eleventh is refused.
    for (char c : std::string("abcdefgh"))
        press(OIS::KC_A, static_cast<unsigned int>(c));
    // "bob" and eight letters would be eleven characters, so "h" is dropped. The key code was the
    // same for all eight, which shows that the field goes by the character.
    EXPECT_EQ(optionText(0), "bobabcdefg");
    EXPECT_EQ(config()->getValue("player_name"), "bo"); // not yet

    // While "Model" is selected the field takes no keys.
    press(OIS::KC_DOWN);
    press(OIS::KC_X, 'x');
    press(OIS::KC_BACK, 8);
    press(OIS::KC_LEFT);
    // The text is read from the input itself. The last of the three keys, left, steps the model
    // here instead of deleting a character.
    EXPECT_EQ(menu()->getNameInput()->getText(), "bobabcdefg");

    // Escape both stores the name and goes back to the options page.
    EXPECT_EQ(soundsOfKey(OIS::KC_ESCAPE), std::set<SoundId>{SoundMenu4});
    EXPECT_EQ(menu()->getPage(), PageOptions);
    EXPECT_EQ(config()->getValue("player_name"), "bobabcdefg");
}

TEST_F(MenuTest, LeavingThePlayerPageStoresTheNameEvenUnchanged)
{
    config()->setValue("player_name", "Ada");
    openPage(PagePlayer);
    // The setting is changed after the field was filled. Leaving must write the field's "Ada" over
    // it, which would not happen if the page stored the name only after an edit.
    config()->setValue("player_name", "changed behind the page");
    press(OIS::KC_ESCAPE);
    EXPECT_EQ(config()->getValue("player_name"), "Ada");
}

TEST_F(MenuTest, TheModelStepsAndIsStoredAtOnce)
{
    // The setting holds the model's name in lower case, and the button shows it with a capital:
    // "tom" appears as "Tom".
    config()->setValue("player_model", "tom");
    openPage(PagePlayer);
    EXPECT_EQ(optionText(1), "Tom");
    press(OIS::KC_DOWN);
    ASSERT_TRUE(menu()->getArrows()->isShown());
    EXPECT_EQ(soundsOfKey(OIS::KC_RIGHT), kValueSound);
    EXPECT_EQ(optionText(1), "Tux");
    EXPECT_EQ(config()->getValue("player_model"), "tux");
    // The preview must change along with the setting: the entity of the same name now carries the
    // other model's mesh.
    EXPECT_EQ(sceneMgr()->getEntity("ModelSelectorEnt")->getMesh()->getName(), "tux.mesh");
    EXPECT_EQ(soundsOfKey(OIS::KC_LEFT), kValueSound);
    EXPECT_EQ(config()->getValue("player_model"), "tom");
    // There are two models, so left from Tom wraps round to Tux, just as right does.
    press(OIS::KC_LEFT);
    EXPECT_EQ(optionText(1), "Tux");
    EXPECT_EQ(menu()->getNameInput()->getText(), "player"); // the left key did not reach the name
}

// The preview plays "Idle" until it has waited long enough, then one of the "Bored_" animations
// once, then "Idle" again. The test drives it with passes of 100 ms, so the moments of change can
// be counted.
TEST_F(MenuTest, TheModelPreviewTurnsIdlesAndGetsBored)
{
    openPage(PagePlayer);
    PlayerModelSelector* selector = menu()->getModelSelector();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->getAnimation()->getAnimationName(), "Idle");
    Ogre::SceneNode* model = sceneMgr()->getSceneNode("ModelSelectorNode");
    // Kept to be compared after three seconds; the model must have turned by more than one degree
    // by then.
    Ogre::Quaternion before = model->getOrientation();

    passes(30, 100); // three seconds
    EXPECT_EQ(selector->getAnimation()->getAnimationName(), "Idle");
    EXPECT_FALSE(model->getOrientation().equals(before, Ogre::Degree(1)));
    // After exactly 3000 ms the model still idles. This one further pass, 3100 ms in all, is what
    // makes it bored.
    pass(100);
    Ogre::AnimationState* bored = selector->getAnimation();
    // Only the first six characters are compared, because any of the bored animations may be
    // chosen.
    EXPECT_EQ(bored->getAnimationName().substr(0, 6), "Bored_");
    // It must not loop, since reaching its end is what brings the model back to idling.
    EXPECT_FALSE(bored->getLoop());

    // The bored animation plays to its end, then the model idles and counts again.
    for (int i = 0; i < 100 && selector->getAnimation()->getAnimationName() != "Idle"; ++i)
    {
        // The waiting time stays at zero while the bored animation plays, so the next wait is
        // counted from its end. The loop gives up after 100 passes, ten seconds, so an animation
        // that never ends fails the check below instead of hanging the test.
        EXPECT_FLOAT_EQ(PlayerModelSelector::getIdleTime(), 0);
        pass(100);
    }
    EXPECT_EQ(selector->getAnimation()->getAnimationName(), "Idle");
    EXPECT_TRUE(selector->getAnimation()->getLoop());

    // Leaving the page takes the model, its pedestal, its light and the shadows away.
    press(OIS::KC_ESCAPE);
    EXPECT_FALSE(sceneMgr()->hasEntity("ModelSelectorEnt"));
    EXPECT_FALSE(sceneMgr()->hasLight("PlayerModelSelectorLight"));
    // The preview needs shadows for itself alone. Leaving them on would change how the other pages
    // are drawn.
    EXPECT_EQ(sceneMgr()->getShadowTechnique(), Ogre::SHADOWTYPE_NONE);
}

// The controls picture shows the keys and buttons as they are bound; its one
// button opens the bindings page, and left and right change nothing.
TEST_F(MenuTest, TheControlsPageShowsTheBindingsAndLeadsToTheirPage)
{
    openPage(PageControls);
    for (OIS::KeyCode key : {OIS::KC_LEFT, OIS::KC_RIGHT})
        EXPECT_TRUE(soundsOfKey(key).empty());
    EXPECT_EQ(menu()->getPage(), PageControls);
    Ogre::OverlayElement* picture = Ogre::OverlayManager::getSingleton().getOverlayElement("mBigImage");
    EXPECT_EQ(picture->getMaterialName(), "keyboard_layout");
    ASSERT_NE(menu()->getBindingsPicture(), nullptr);
    // Each caption is the key, a bar, then the pad button. The extra parentheses around the vector
    // are needed, because the preprocessor would otherwise split the macro's arguments at the
    // commas in the braces.
    EXPECT_EQ((std::vector<std::string>{"Left|D-pad left", "Right|D-pad right", "Space|A", "Up|D-pad up",
                                        "Down|D-pad down", "P|Start", "Escape|B"}),
              menu()->getBindingsPicture()->captions());
    EXPECT_EQ(soundsOfKey(OIS::KC_RETURN), std::set<SoundId>{SoundMenu2});
    EXPECT_EQ(menu()->getPage(), PageBindings);
    // The picture belongs to the controls page and is gone as soon as the bindings page opens.
    EXPECT_EQ(menu()->getBindingsPicture(), nullptr);
}

// The bindings page takes a pad button as it takes a key; Escape never binds.
TEST_F(MenuTest, TheBindingsPageTakesTheNextKeyOrPadButton)
{
    // The bindings in use are shared by the whole program, so they are kept here and put back at
    // the end for the tests that follow.
    const InputBindings before = InputBindings::current();
    openPage(PageBindings);
    pressTimes(OIS::KC_DOWN, 4); // Dig
    EXPECT_EQ(soundsOfKey(OIS::KC_RETURN), std::set<SoundId>{SoundMenu2});
    // While the page waits for a key or button, getCapturing names the action to be bound;
    // GameAction::Count means that it is not waiting.
    EXPECT_EQ(menu()->getCapturing(), GameAction::Dig);
    menu()->padPressed(InputBindings::padFromName("x"));
    EXPECT_EQ(menu()->getCapturing(), GameAction::Count);
    // The pad button replaces the pad half of the binding only; the key, Space, stays.
    EXPECT_EQ(optionText(4), "Space / X");
    EXPECT_EQ(config()->getValue("pad_dig"), "x");
    // Go back takes no key but a button: a key is refused and it waits on.
    pressTimes(OIS::KC_DOWN, 2);
    // Two steps down from "Dig" is "Go back", and Return starts the wait for it.
    press(OIS::KC_RETURN);
    EXPECT_EQ(soundsOfKey(OIS::KC_Q), std::set<SoundId>{SoundMenu4});
    EXPECT_EQ(menu()->getCapturing(), GameAction::Back);
    // While the page waits, Escape ends the wait and leaves both the binding and the page as they
    // were. Without a wait it would lead back to the controls page.
    press(OIS::KC_ESCAPE);
    EXPECT_EQ(menu()->getCapturing(), GameAction::Count);
    EXPECT_EQ(menu()->getPage(), PageBindings) << "Escape only cancelled the wait";
    EXPECT_EQ(optionText(6), "Escape / B");
    // Defaults puts everything back.
    pressTimes(OIS::KC_DOWN, 2);
    // Two steps down from "Go back" is "Defaults". It restores the shown text and the stored
    // setting alike.
    EXPECT_EQ(soundsOfKey(OIS::KC_RETURN), std::set<SoundId>{SoundMenu3});
    EXPECT_EQ(optionText(4), "Space / A");
    EXPECT_EQ(config()->getValue("pad_dig"), "a");
    InputBindings::setCurrent(before);
    // The test wrote to the settings too, so they must be put back together with the bindings in
    // use.
    before.toSettings(*config());
}

// Every word on the picture stays on its key cap at the sizes the window takes.
TEST_F(MenuTest, TheBindingsOnThePictureFitTheirCaps)
{
    InputBindings before = InputBindings::current();
    InputBindings wide;
    // Long names are bound on purpose, to put the most text on a cap. These checks stop the test
    // if a binding is refused, and they stand before setCurrent, so nothing has to be restored in
    // that case.
    ASSERT_TRUE(wide.bindKey(GameAction::WalkLeft, OIS::KC_BACK));
    ASSERT_TRUE(wide.bindPad(GameAction::WalkRight, InputBindings::padFromName("rightshoulder")));
    // Has to come before the page is opened, so that the picture is built with the long names.
    InputBindings::setCurrent(wide);
    openPage(PageControls);
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const float aspect = static_cast<float>(window()->getWidth()) / static_cast<float>(window()->getHeight());
    for (const BindingsPicture::Cap& cap : BindingsPicture::caps())
        for (const char* part : {"/Key", "/Pad"})
        {
            auto* text = static_cast<Ogre::TextAreaOverlayElement*>(
                overlays.getOverlayElement("BindingsPicture/" + std::to_string(cap.action) + part));
            SCOPED_TRACE(std::string(text->getCaption()));
            // Scales the cap to overlay coordinates, where 1024 units across become 0.9 of the
            // screen's width. A cap at x 512 therefore starts at 0.45.
            const float capLeft = cap.x / 1024 * 0.9f, capWidth = cap.width / 1024 * 0.9f;
            // The measured width is corrected for the window's shape. At 4:3 the factor is 1 and
            // nothing changes; at 16:9 it is 0.75, since the same letters take a smaller part of a
            // wider screen.
            const float width = textWidth(text->getCaption(), "SmallFont", text->getCharHeight()) / aspect * (4.0f / 3.0f);
            EXPECT_LE(width, capWidth + 1e-3f);
            // The text is centred, so getLeft gives its middle, and half the width is taken off to
            // find its left edge.
            EXPECT_GE(text->getLeft() - width / 2, capLeft - 1e-3f);
            // The same scaling downwards, with 360 units becoming 0.42 of the screen's height: y
            // 180 lies at 0.21.
            const float capTop = cap.y / 360 * 0.42f, capHeight = cap.height / 360 * 0.42f;
            EXPECT_GE(text->getTop(), capTop);
            EXPECT_LE(text->getTop() + text->getCharHeight(), capTop + capHeight);
            // Letters of at least 9 pixels at the window's height.
            EXPECT_GE(text->getCharHeight() * static_cast<float>(window()->getHeight()), 9.0f);
        }
    // A failed EXPECT does not end the test, so this line is reached even when a caption does not
    // fit.
    InputBindings::setCurrent(before);
}

// The hint depends on the text in the field, not on the stored setting: it goes with the first
// character typed and returns when the last one is deleted.
TEST_F(MenuTest, AnEmptyNameIsShownToPlayAsPlayer)
{
    const std::string hint = "No name: plays as \"Player\"";
    config()->setValue("player_name", "");
    openPage(PagePlayer);
    ASSERT_NE(menu()->getNameHint(), nullptr);
    EXPECT_EQ(menu()->getNameHint()->getCaption(), hint);
    TestEngine::get().screenshot("menu_player_no_name");
    press(OIS::KC_A, 'A');
    // The hint's element stays for as long as the page is open; with a name in the field its
    // caption is just empty.
    EXPECT_EQ(menu()->getNameHint()->getCaption(), "");
    press(OIS::KC_BACK, 8);
    EXPECT_EQ(optionText(0), "");
    EXPECT_EQ(menu()->getNameHint()->getCaption(), hint);
    press(OIS::KC_ESCAPE);
    // The empty name is stored as it is. "Player" appears in the hint but is not written into the
    // settings by this page.
    EXPECT_EQ(config()->getValue("player_name"), "");
    EXPECT_EQ(menu()->getNameHint(), nullptr);
}
