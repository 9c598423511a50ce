#ifndef DELVORA_TEST_MENU_FIXTURE_H
#define DELVORA_TEST_MENU_FIXTURE_H

#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "menu/MenuState.h"
#include "support/GameScreenTest.h"
#include "support/LogLines.h"
#include "support/TestEngine.h"
#include "widgets/ArrowsOverlay.h"
#include "widgets/MenuButton.h"

#include <Ogre.h>
#include <OgreOverlay.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

/// The menu on the real engine with the game's managers around it: settings in
/// a scratch folder, the mixer on SDL's dummy driver with the game's sounds,
/// the level and scene catalogues, the high-score store, the fader and the
/// state stack. Every test enters the menu afresh on its front page.
class MenuTest : public GameScreenTest
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// Runs the fader out, so a pending change of state has happened.
    void settle();

    /// A key press as the keyboard delivers it, with its character.
    void press(OIS::KeyCode key, unsigned int text = 0);
    void pressTimes(OIS::KeyCode key, int times);
    /// The effects that started while `action` ran.
    static std::set<SoundId> soundsOf(const std::function<void()>& action);
    std::set<SoundId> soundsOfKey(OIS::KeyCode key, unsigned int text = 0);

    /// Goes to a page the way a player does, from the front page.
    void openPage(MenuPage page);

    MenuState* menu() const { return MenuState::getInstance(); }
    MenuButton* item(int index) const;
    std::vector<std::string> captions() const;
    std::string optionText(int index) const;
    /// The caption's text alignment as the button takes it: 0 left, 1 centre, 2 right.
    static int alignmentOf(MenuButton* button);
    bool elementShown(const std::string& name) const;

    static std::string configPath();

};

#endif
