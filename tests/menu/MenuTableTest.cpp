// The page table: every page built from its entry, and every key of every
// button doing what the tree of pages says, written here once more by hand
// so that a slip in the table shows.
#include "MenuFixture.h"

#include "base/Fader.h"
#include "base/GameConfig.h"
#include "widgets/MenuButton.h"

#include <OgreRenderWindow.h>

#include <map>
#include <string>
#include <vector>

namespace
{
/// What a key leads to, as the player sees it.
struct Outcome
{
    enum Kind
    {
        Stays,  // the same page, the same button
        Opens,  // `page`, with its first button selected
        Leaves, // the fade to another screen starts and keys are no longer taken
        Quits   // the main loop ends after this pass
    };
    Kind kind;
    MenuPage page;
    std::set<SoundId> sounds;
};

Outcome stays(std::set<SoundId> sounds = {}) { return {Outcome::Stays, PageMain, sounds}; }
Outcome opens(MenuPage page, SoundId sound) { return {Outcome::Opens, page, {sound}}; }
Outcome leaves(std::set<SoundId> sounds) { return {Outcome::Leaves, PageMain, sounds}; }
Outcome quits() { return {Outcome::Quits, PageMain, {}}; }

const std::set<SoundId> kChanged{SoundMenu3};
const std::set<SoundId> kUnchanged{};

struct ButtonCase
{
    std::string caption;
    Outcome onReturn;
    std::set<SoundId> onRight; // the sound of a value stepped; none on a button without one
};

struct PageCase
{
    MenuPage page;
    std::vector<ButtonCase> buttons;
    Outcome onEscape;
    Outcome onReplayKey;
};

/// The tree of pages as the player walks it. The level page starts on the
/// first level of the catalogue, the carousels on their middle choice.
const std::vector<PageCase>& pageCases()
{
    static const std::vector<PageCase> cases = {
        {PageMain,
         {{"Play Game", opens(PageMode, SoundMenu2), kUnchanged},
          {"Options", opens(PageOptions, SoundMenu2), kUnchanged},
          {"Credits", leaves({SoundMenu2}), kUnchanged},
          {"High Scores", opens(PageHighScores, SoundMenu2), kUnchanged},
          {"Exit", opens(PageQuit, SoundMenu2), kUnchanged}},
         opens(PageQuit, SoundMenu4), stays()},
        {PageOptions,
         {{"Graphic Options", opens(PageGraphics, SoundMenu2), kUnchanged},
          {"Audio Options", opens(PageAudio, SoundMenu2), kUnchanged},
          {"Controls", opens(PageControls, SoundMenu2), kUnchanged},
          {"Player", opens(PagePlayer, SoundMenu2), kUnchanged},
          {"Back", opens(PageMain, SoundMenu4), kUnchanged}},
         opens(PageMain, SoundMenu4), stays()},
        {PageQuit,
         {{"No!", opens(PageMain, SoundMenu4), kUnchanged}, {"Yes, quit!", quits(), kUnchanged}},
         stays(), stays()},
        {PageLevel, {{"Rabbit Burrow", leaves({SoundMenu2}), kChanged}}, opens(PageMode, SoundMenu4), stays()},
        {PageGraphics,
         {{"Resolution", stays(), kChanged},
          {"Anti-aliasing", stays(), kChanged},
          {"Fullscreen", stays(), kChanged},
          {"Apply", stays(), kUnchanged},
          {"Back", opens(PageOptions, SoundMenu4), kUnchanged}},
         opens(PageOptions, SoundMenu4), stays()},
        {PageAudio,
         {{"Music Volume", stays(), kChanged},
          {"FX Volume", stays(), {SoundAir}},
          {"Back", opens(PageOptions, SoundMenu4), kUnchanged}},
         opens(PageOptions, SoundMenu4), stays()},
        {PagePlayer, {{"Player name", stays(), kUnchanged}, {"Model", stays(), kChanged}, {"Ghost", stays(), kChanged}},
         opens(PageOptions, SoundMenu4), stays()},
        {PageMode, {{"Infinite", opens(PageDifficulty, SoundMenu2), kChanged}}, opens(PageMain, SoundMenu4), stays()},
        {PageControls, {{"Change keys and buttons", opens(PageBindings, SoundMenu2), kUnchanged}},
         opens(PageOptions, SoundMenu4), stays()},
        // Return on an action waits for its key (the menu's own tests press one).
        {PageBindings,
         {{"Walk left", stays({SoundMenu2}), kUnchanged},
          {"Walk right", stays({SoundMenu2}), kUnchanged},
          {"Face up", stays({SoundMenu2}), kUnchanged},
          {"Face down", stays({SoundMenu2}), kUnchanged},
          {"Dig", stays({SoundMenu2}), kUnchanged},
          {"Pause", stays({SoundMenu2}), kUnchanged},
          {"Go back", stays({SoundMenu2}), kUnchanged},
          {"Choose", stays({SoundMenu2}), kUnchanged},
          {"Defaults", stays(kChanged), kUnchanged},
          {"Back", opens(PageControls, SoundMenu4), kUnchanged}},
         opens(PageControls, SoundMenu4), stays()},
        // No best game is kept in the tests' folder, so R is refused.
        {PageHighScores, {{"Mode", stays(), kChanged}, {"Level", stays(), kChanged}}, opens(PageMain, SoundMenu4),
         stays({SoundMenu4})},
        {PageDifficulty, {{"Medium", leaves({}), kChanged}}, opens(PageMode, SoundMenu4), stays()},
    };
    return cases;
}

std::string keyName(OIS::KeyCode key)
{
    switch (key)
    {
    case OIS::KC_RETURN: return "return";
    case OIS::KC_ESCAPE: return "escape";
    case OIS::KC_RIGHT: return "right";
    default: return "R";
    }
}
}

class MenuTableTest : public MenuTest
{
protected:
    /// A fresh menu on `page`, built straight from the table, with button `index` selected.
    void openAt(MenuPage page, int index)
    {
        // "Apply" then asks the window for the size it already has.
        GameConfig::getSingletonPtr()->setValue("fullscreen", "No");
        GameConfig::getSingletonPtr()->setValue(
            "resolution", std::to_string(window()->getWidth()) + " x " + std::to_string(window()->getHeight()));
        game->changeState(menu());
        menu()->showMenu(page);
        pressTimes(OIS::KC_DOWN, index);
    }

    void expectOutcome(MenuPage page, int index, OIS::KeyCode key, const Outcome& expected)
    {
        SCOPED_TRACE("page " + std::to_string(page) + " button " + std::to_string(index) + " " + keyName(key));
        openAt(page, index);
        bool quitting = game->isShuttingDown(); // the flag stays up once a test has quit
        EXPECT_EQ(soundsOfKey(key), expected.sounds);
        pass(16); // a fade to another screen starts on the next pass
        bool fading = Fader::getSingletonPtr()->getMode() == Fader::FaderFadingOut;
        Fader::getSingletonPtr()->setNextState(nullptr);
        settle();
        switch (expected.kind)
        {
        case Outcome::Stays:
            EXPECT_EQ(menu()->getPage(), page);
            EXPECT_EQ(menu()->getSelected(), index);
            EXPECT_FALSE(menu()->isLeaving());
            break;
        case Outcome::Opens:
            EXPECT_EQ(menu()->getPage(), expected.page);
            EXPECT_EQ(menu()->getSelected(), 0);
            EXPECT_FALSE(menu()->isLeaving());
            break;
        case Outcome::Leaves:
            EXPECT_TRUE(fading);
            EXPECT_TRUE(menu()->isLeaving());
            EXPECT_EQ(game->isShuttingDown(), quitting);
            break;
        case Outcome::Quits:
            EXPECT_FALSE(fading);
            EXPECT_TRUE(menu()->isLeaving());
            EXPECT_TRUE(game->isShuttingDown());
            break;
        }
        EXPECT_EQ(game->topState(), menu());
    }
};

TEST_F(MenuTableTest, EveryPageIsInTheTableOnce)
{
    std::map<MenuPage, int> seen;
    for (const MenuPageSpec& spec : MenuState::pageTable())
        ++seen[spec.page];
    ASSERT_EQ(seen.size(), pageCases().size());
    for (const PageCase& c : pageCases())
        EXPECT_EQ(seen[c.page], 1) << "page " << c.page;
}

TEST_F(MenuTableTest, EveryPageIsBuiltAsItsEntrySays)
{
    for (const MenuPageSpec& spec : MenuState::pageTable())
    {
        SCOPED_TRACE("page " + std::to_string(spec.page));
        openAt(spec.page, 0);
        ASSERT_EQ(menu()->getItems().size(), spec.buttons.size());
        ASSERT_EQ(menu()->getTitle() != nullptr, spec.title != nullptr);
        if (spec.title)
        {
            EXPECT_EQ(menu()->getTitle()->getCaption(), spec.title);
        }
        for (size_t i = 0; i < spec.buttons.size(); ++i)
        {
            const MenuButtonSpec& row = spec.buttons[i];
            MenuButton* button = item(static_cast<int>(i));
            SCOPED_TRACE(button->getCaption());
            if (row.caption.fixed)
            {
                EXPECT_EQ(button->getCaption(), row.caption.fixed);
            }
            EXPECT_EQ(alignmentOf(button), row.alignment);
            EXPECT_EQ(button->getHasOptionText(), (row.features & MenuButton::WithValue) != 0);
            EXPECT_EQ(button->getShowArrows(), (row.features & MenuButton::WithArrows) != 0);
            EXPECT_TRUE(button->getCaptionArrowsPosition().positionEquals(Ogre::Vector2(row.x, row.y + 0.035f), 1e-5f));
            if (row.value.setting)
            {
                EXPECT_EQ(button->getOptionText(), GameConfig::getSingletonPtr()->text(*row.value.setting));
            }
            if (row.value.fixed)
            {
                EXPECT_EQ(button->getOptionText(), row.value.fixed);
            }
            EXPECT_EQ(!row.value.empty(), button->getHasOptionText()) << "a value button shows a value from the start";
        }
    }
}

TEST_F(MenuTableTest, EveryButtonAndEveryPageKeyDoesWhatTheTreeSays)
{
    for (const PageCase& c : pageCases())
    {
        openAt(c.page, 0);
        std::vector<std::string> expected;
        for (const ButtonCase& b : c.buttons)
            expected.push_back(b.caption);
        ASSERT_EQ(captions(), expected) << "page " << c.page;

        for (size_t i = 0; i < c.buttons.size(); ++i)
        {
            const int index = static_cast<int>(i);
            expectOutcome(c.page, index, OIS::KC_RETURN, c.buttons[i].onReturn);
            expectOutcome(c.page, index, OIS::KC_RIGHT, stays(c.buttons[i].onRight));
            expectOutcome(c.page, index, OIS::KC_ESCAPE, c.onEscape);
            expectOutcome(c.page, index, OIS::KC_R, c.onReplayKey);
        }
    }
}
