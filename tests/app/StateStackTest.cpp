#include "base/Fader.h"
#include "app/GameManager.h"
#include "input/InputManager.h"
#include "support/RecordingState.h"
#include "support/TestEngine.h"
#include "support/TestManagers.h"

#include <gtest/gtest.h>

#include <OgreOverlay.h>
#include <OgreOverlayManager.h>

namespace
{
using Log = std::vector<std::string>;

/// The game's own stack, fader and input manager on the real engine, with
/// recording screens in place of the game's.
class StateStackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEngine::get();
        game = GameManager::getSingletonPtr();
        // The game manager is shared by the process, so each test starts by emptying its stack.
        while (game->topState())
            game->popState();
        TestManagers::forProgram("state_stack").make({Managers::Input, Managers::Fading});
        log.clear();
    }
    void TearDown() override
    {
        // The screens are members of this fixture, while the stack lives on, so none of them may
        // stay on it.
        while (game->topState())
            game->popState();
    }
    GameManager* game = nullptr;
    Log log;
    // Declared after the log because they are constructed with it.
    RecordingState a{"a", log}, b{"b", log}, c{"c", log};
};

}

TEST_F(StateStackTest, ChangePushAndPopCallTheStatesInOrder)
{
    game->changeState(&a);
    game->pushState(&b);
    game->changeState(&c); // only the top one leaves; a stays paused below
    game->popState();
    game->popState();
    game->popState(); // empty: nothing at all
    EXPECT_EQ((Log{"a:enter", "a:pause", "b:enter", "b:exit", "c:enter", "c:exit", "a:resume", "a:exit"}), log);
}

TEST_F(StateStackTest, ScriptedKeysAndMouseReachOnlyTheTopStateThroughTheInputManager)
{
    game->changeState(&a);
    game->pushState(&b);
    // Drops the calls from setting up the stack, so only input is compared below.
    log.clear();
    InputManager* input = InputManager::getSingletonPtr();
    input->injectKeyDown(OIS::KC_P, 'p');
    EXPECT_TRUE(input->isKeyDown(OIS::KC_P));
    input->injectKeyUp(OIS::KC_P, 'p');
    EXPECT_FALSE(input->isKeyDown(OIS::KC_P));
    OIS::MouseState mouseState;
    input->mousePressed(OIS::MouseEvent(nullptr, mouseState), OIS::MB_Left);
    // 25 is the key code of P, and 0 the left mouse button.
    EXPECT_EQ((Log{"b:key+25", "b:key-25", "b:mouse+0"}), log);
}

TEST_F(StateStackTest, PadButtonsAreSpaceReturnAndEscapeWithNoText)
{
    game->changeState(&a);
    log.clear();
    for (int button = 0; button < 5; ++button)
    {
        game->joystickButton(button, true);
        game->joystickButton(button, false);
    }
    EXPECT_EQ((Log{"a:key+57", "a:key-57", "a:key+28", "a:key-28", "a:key+1", "a:key-1"}), log);
    EXPECT_EQ((std::vector<unsigned int>{1, 1, 1}), a.texts);
}

TEST_F(StateStackTest, TheStickPressesOnceAndWaitsForTheCentre)
{
    game->changeState(&a);
    struct Move { int axis; int value; };
    // Left twice only after centring; a swing to the right presses at once,
    // and a swing back left waits for the centre; the thresholds are exact.
    const Move moves[] = {{0, -20000}, {0, -25000}, {0, -5000}, {0, -20000}, {0, 20000}, {0, -20000},
                          {0, 9831}, {0, -20000}, {0, 9830}, {0, -19660}, {0, -19661},
                          {1, -19661}, {1, 19661}, {1, 0}, {1, 19661}, {2, 30000}};
    log.clear();
    for (const Move& m : moves)
        game->joystickAxis(m.axis, m.value);
    EXPECT_EQ((Log{"a:key+203", "a:key+203", "a:key+205", "a:key+203", "a:key+200", "a:key+208", "a:key+208"}), log);
}

TEST_F(StateStackTest, TheFaderChangesStateOnceTheScreenIsCovered)
{
    Fader* fader = Fader::getSingletonPtr();
    Ogre::Overlay* veil = Ogre::OverlayManager::getSingleton().getByName("MenuFadeOverlay");
    ASSERT_TRUE(veil);
    game->changeState(&a);
    // Without a request, time passing must not bring up the veil.
    fader->update(16);
    EXPECT_FALSE(veil->isVisible());

    a.fadeToState(&b);
    a.fadeToState(&c); // the later request wins
    fader->update(0); // starts covering
    EXPECT_EQ(Fader::FaderFadingOut, fader->getMode());
    // These passes add up to 900 ms, so the veil is up but the old screen must still be the
    // current one.
    for (int i = 0; i < 9; ++i)
        fader->update(100);
    EXPECT_EQ((Log{"a:enter"}), log);
    EXPECT_TRUE(veil->isVisible());
    fader->update(101); // passes one second: covered, changed
    EXPECT_EQ((Log{"a:enter", "a:exit", "c:enter"}), log);
    EXPECT_EQ(Fader::FaderFadingIn, fader->getMode());

    fader->update(600); // alpha 0.4 on the way down; a new request turns it back
    EXPECT_NEAR(0.4f, fader->getAlpha(), 1e-5f);
    // Asked of c, which is the current screen by now.
    c.fadeToState(&a);
    fader->update(0);
    fader->update(5000); // one long pass clamps and changes at once
    EXPECT_EQ((Log{"a:enter", "a:exit", "c:enter", "c:exit", "a:enter"}), log);
    // Longer than the second that uncovering takes, so the fader comes to rest and hides the veil.
    fader->update(2000);
    EXPECT_EQ(Fader::FaderIdle, fader->getMode());
    EXPECT_FALSE(veil->isVisible());
}

TEST_F(StateStackTest, TheVeilIsWhiteAndCoversTheScreen)
{
    TestEngine& engine = TestEngine::get();
    engine.camera();
    Fader* fader = Fader::getSingletonPtr();
    game->changeState(&a);
    a.fadeToState(&b);
    fader->update(0);
    // The pass before only starts the covering; this one is just over a second and completes it.
    fader->update(1001);
    Ogre::ColourValue covered = engine.capture().getColourAt(320, 240, 0);
    EXPECT_GT(covered.r, 0.95f);
    // Red and blue are both checked because the background has little of either, so only a nearly
    // opaque white veil passes.
    EXPECT_GT(covered.b, 0.95f);
    fader->update(1001);
    Ogre::ColourValue clear = engine.capture().getColourAt(320, 240, 0);
    // With the veil gone the dark background is back, whose red is about 0.1.
    EXPECT_LT(clear.r, 0.2f);
}
