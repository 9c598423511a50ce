// The high-score browser: the mode and level cycles and the table they fill.
#include "MenuFixture.h"

#include "board/LevelLoader.h"
#include "scores/HighScoreManager.h"
#include "scores/HighScoreTable.h"
#include "widgets/MenuButton.h"

#include <OgreOverlayManager.h>

namespace
{
/// The table's rows as shown: its caption, codes taken out.
std::string shownTable()
{
    // This element exists only while the high-score page is open, so the helper must not be called
    // from another page.
    return Ogre::OverlayManager::getSingleton().getOverlayElement("HighScoreTable_table")->getCaption();
}

// Drops each caret that is followed by a digit, together with that digit: "^1Ada" becomes "Ada".
// The inner increment steps over the digit and the loop's own increment over the caret. A caret at
// the end of the text, or before something other than a digit, is kept.
std::string withoutCodes(const std::string& text)
{
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '^' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])))
            ++i;
        else
            shown += text[i];
    return shown;
}

// The expectation comes from the same caption builder that the table class offers, so comparing
// with it tells which table is shown, not whether the builder formats it well. That is why
// expectTable also looks for a planted name.
std::string expectedTable(const std::string& mode, const std::string& level)
{
    return withoutCodes(HighScoreTable::caption(mode, level));
}

/// One result in each table the tests look at, each under a name of its own.
class HighScoresTest : public MenuTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use the level catalogue and
        // the score store.
        MenuTest::SetUp();
        // Every table starts empty.
        HighScoreManager* scores = HighScoreManager::getSingletonPtr();
        // The tests need at least three levels. With two, place 0 of level 1 would be written
        // twice below and "AdaLast" would replace "Ada1".
        int count = levels()->getLevelCount();
        for (int place = 0; place < HighScoreManager::kPlaces; ++place)
        {
            for (int level = 0; level < count; ++level)
                for (const char* mode : {"Adventure", "Time Attack"})
                    scores->getEntry(mode, levels()->getLevelName(level), place) = HighScoreEntry();
            // Infinite tables are keyed by difficulty where the other two modes use a level name,
            // so they need a loop of their own.
            for (const char* difficulty : {"Easy", "Medium", "Hard"})
                scores->getEntry("Infinite", difficulty, place) = HighScoreEntry();
        }
        add("Adventure", levels()->getLevelName(0), "Ada0");
        add("Adventure", levels()->getLevelName(1), "Ada1");
        add("Adventure", levels()->getLevelName(count - 1), "AdaLast");
        add("Time Attack", levels()->getLevelName(0), "Tim0");
        add("Infinite", "Easy", "Eve");
        add("Infinite", "Medium", "Max");
        add("Infinite", "Hard", "Hal");
    }

    // Writes the result into the first place of one table, replacing what is there. The time,
    // lives and depth are the same in every table, so the name is what tells one table from
    // another.
    void add(const std::string& mode, const std::string& level, const std::string& name)
    {
        HighScoreEntry entry;
        entry.name = name;
        entry.time = 65;
        entry.lives = 2;
        entry.depth = 120;
        // Set in place: no game result enters a "Time Attack" table.
        HighScoreManager::getSingletonPtr()->getEntry(mode, level, 0) = entry;
    }

    // The whole caption must match and the planted name must be in it. The second check catches
    // the case where the shown and the expected text agree but both lack the result.
    void expectTable(const std::string& mode, const std::string& level, const std::string& name)
    {
        EXPECT_EQ(shownTable(), expectedTable(mode, level));
        EXPECT_NE(shownTable().find(name), std::string::npos) << shownTable();
    }
};
}

TEST_F(HighScoresTest, OpensOnAdventureAndTheFirstLevel)
{
    // Another level is chosen beforehand, so the level 0 found below must come from opening the
    // page and not from the fixture's start.
    levels()->selectLevel(2);
    openPage(PageHighScores);
    EXPECT_EQ(optionText(0), "Adventure");
    EXPECT_EQ(levels()->getCurrentLevel(), 0);
    EXPECT_EQ(optionText(1), levels()->getLongName());
    ASSERT_NE(menu()->getHighScoreTable(), nullptr);
    expectTable("Adventure", levels()->getLevelName(0), "Ada0");
    EXPECT_TRUE(menu()->getArrows()->isShown());
    // The first button is selected on opening, so the arrows are spaced by the width of the mode's
    // text, here "Adventure".
    EXPECT_FLOAT_EQ(menu()->getArrows()->getGap(), item(0)->getOptionTextWidth());
}

// The steps run in one visit to the page, each starting from the mode the previous one left. Three
// rights go Adventure, Infinite, Time Attack, Adventure, and three lefts go back the same way
// round.
TEST_F(HighScoresTest, ModesCycleBothWaysAndRefillTheTable)
{
    openPage(PageHighScores);
    std::string first = levels()->getLevelName(0);
    struct Step
    {
        OIS::KeyCode key;
        const char* mode;
        const char* level; // nullptr: the current level's long name
        const char* tableLevel; // nullptr: the current level's section
        const char* name;
    };
    // Reordering or removing a row changes what the later rows should expect. In Infinite the
    // second button shows a difficulty, so those rows name it, while the null entries fall back to
    // the current level in the loop.
    const Step steps[] = {
        {OIS::KC_RIGHT, "Infinite", "Easy", "Easy", "Eve"},
        {OIS::KC_RIGHT, "Time Attack", nullptr, nullptr, "Tim0"},
        {OIS::KC_RIGHT, "Adventure", nullptr, nullptr, "Ada0"},
        {OIS::KC_LEFT, "Time Attack", nullptr, nullptr, "Tim0"},
        {OIS::KC_LEFT, "Infinite", "Easy", "Easy", "Eve"},
        {OIS::KC_LEFT, "Adventure", nullptr, nullptr, "Ada0"},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(std::string(s.mode) + (s.key == OIS::KC_LEFT ? " by left" : " by right"));
        EXPECT_EQ(soundsOfKey(s.key), std::set<SoundId>{SoundMenu3});
        EXPECT_EQ(optionText(0), s.mode);
        // The button shows the level's long name, while the table is looked up by the plain level
        // name taken from the catalogue, hence two separate fallbacks.
        EXPECT_EQ(optionText(1), s.level ? s.level : levels()->getLongName());
        expectTable(s.mode, s.tableLevel ? s.tableLevel : first, s.name);
        EXPECT_EQ(levels()->getCurrentLevel(), 0); // the mode alone never moves the level
    }
}

// The page opens on level 0, so one step left must wrap to the last level, and one step right from
// there must come back to 0.
TEST_F(HighScoresTest, LevelsStepThroughTheCatalogueAndWrap)
{
    openPage(PageHighScores);
    // Moves from "Mode" to "Level"; left and right act on the selected button.
    press(OIS::KC_DOWN);
    int last = levels()->getLevelCount() - 1;
    EXPECT_EQ(soundsOfKey(OIS::KC_LEFT), std::set<SoundId>{SoundMenu3});
    EXPECT_EQ(levels()->getCurrentLevel(), last);
    EXPECT_EQ(optionText(1), levels()->getLongName());
    expectTable("Adventure", levels()->getLevelName(last), "AdaLast");
    press(OIS::KC_RIGHT);
    EXPECT_EQ(levels()->getCurrentLevel(), 0);
    press(OIS::KC_RIGHT);
    EXPECT_EQ(levels()->getCurrentLevel(), 1);
    expectTable("Adventure", levels()->getLevelName(1), "Ada1");

    // The level stays chosen: the level page opens on it.
    press(OIS::KC_ESCAPE);
    // The front page has to be back before openPage can follow its route to the level page.
    EXPECT_EQ(menu()->getPage(), PageMain);
    openPage(PageLevel);
    EXPECT_EQ(levels()->getCurrentLevel(), 1);
    EXPECT_EQ(item(0)->getCaption(), levels()->getLongName());
}

// With Infinite chosen, the second button cycles Easy, Medium, Hard and round again. The six steps
// start from Easy and go once round in each direction, so both wraps are covered.
TEST_F(HighScoresTest, InfiniteStepsThroughTheDifficulties)
{
    openPage(PageHighScores);
    press(OIS::KC_RIGHT); // Infinite, Easy
    press(OIS::KC_DOWN);
    struct Step
    {
        OIS::KeyCode key;
        const char* shown;
        const char* name;
    };
    const Step steps[] = {{OIS::KC_RIGHT, "Medium", "Max"}, {OIS::KC_RIGHT, "Hard", "Hal"},
                          {OIS::KC_RIGHT, "Easy", "Eve"},   {OIS::KC_LEFT, "Hard", "Hal"},
                          {OIS::KC_LEFT, "Medium", "Max"},  {OIS::KC_LEFT, "Easy", "Eve"}};
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.shown);
        EXPECT_EQ(soundsOfKey(s.key), std::set<SoundId>{SoundMenu3});
        EXPECT_EQ(optionText(1), s.shown);
        expectTable("Infinite", s.shown, s.name);
        // Stepping the difficulty uses the same button that steps the level in the other modes, so
        // the chosen level must be seen to stay put.
        EXPECT_EQ(levels()->getCurrentLevel(), 0);
    }
}

TEST_F(HighScoresTest, TimeAttackTablesAreBrowsedPerLevel)
{
    openPage(PageHighScores);
    // One step left from Adventure wraps straight to the last mode.
    press(OIS::KC_LEFT); // Time Attack
    ASSERT_EQ(optionText(0), "Time Attack");
    expectTable("Time Attack", levels()->getLevelName(0), "Tim0");
    press(OIS::KC_DOWN);
    press(OIS::KC_RIGHT);
    EXPECT_EQ(levels()->getCurrentLevel(), 1);
    // Set-up left this level's Time Attack table without a result, so there is no name for
    // expectTable to find. The caption is compared directly, and the absence of "Tim0" shows that
    // the first level's rows are gone.
    EXPECT_EQ(shownTable(), expectedTable("Time Attack", levels()->getLevelName(1)));
    EXPECT_EQ(shownTable().find("Tim0"), std::string::npos);
}

TEST_F(HighScoresTest, LeavingThePageTakesTheTableAway)
{
    openPage(PageHighScores);
    // Finding the overlay while the page is open shows that the table was really built before its
    // removal is checked.
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName("HighScoreTableOverlay");
    ASSERT_NE(overlay, nullptr);
    press(OIS::KC_ESCAPE);
    EXPECT_EQ(menu()->getHighScoreTable(), nullptr);
    EXPECT_FALSE(Ogre::OverlayManager::getSingleton().hasOverlayElement("HighScoreTable_table"));
    // Coming back starts again on Adventure and the first level.
    press(OIS::KC_DOWN);
    // With the press before it and the one after, this makes three steps down from "Play Game" to
    // "High Scores", the fourth button.
    press(OIS::KC_DOWN);
    press(OIS::KC_DOWN);
    press(OIS::KC_RETURN);
    EXPECT_EQ(optionText(0), "Adventure");
    expectTable("Adventure", levels()->getLevelName(0), "Ada0");
}

TEST_F(HighScoresTest, TheCardAndTheShadowFollowTheTableAndLeaveWithIt)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // Builds the text the shadow should hold: the table's first three rows, then seven empty ones,
    // so ten line ends in all. The first two rows must end in a newline. Without one, find gives
    // npos, start wraps round to 0, and the next row would be read from the top of the table
    // again.
    auto firstRows = [](const std::string& table) {
        std::string rows;
        size_t start = 0;
        for (int line = 0; line < 10; ++line)
        {
            size_t end = table.find('\n', start);
            rows += (line < 3 ? table.substr(start, end - start) : std::string()) + "\n";
            start = end + 1;
        }
        return rows;
    };
    openPage(PageHighScores);
    Ogre::OverlayElement* shadow = overlays.getOverlayElement("HighScoreCard_shadow");
    // Leaving the page destroys this element, so the pointer must not be used after the Escape
    // below.
    Ogre::OverlayElement* table = overlays.getOverlayElement("HighScoreTable_table");
    EXPECT_TRUE(overlays.getOverlayElement("HighScoreCard")->isVisible());
    EXPECT_TRUE(overlays.getOverlayElement("HighScoreCard_shadowPanel")->isVisible());
    EXPECT_EQ(shadow->getCaption(), firstRows(shownTable()));
    EXPECT_NE(shadow->getCaption().find("Ada0"), std::string::npos);
    // Under the table, never over it.
    EXPECT_LT(overlays.getByName("MenuCardOverlay")->getZOrder(),
              overlays.getByName("HighScoreTableOverlay")->getZOrder());
    // Overlay coordinates grow to the right and downwards, so larger values put the shadow to the
    // lower right of the table.
    EXPECT_GT(shadow->getLeft(), table->getLeft());
    EXPECT_GT(shadow->getTop(), table->getTop());

    // Changing the mode refills the table, and the shadow must take the new rows in the same step,
    // with no pass of the game loop between.
    press(OIS::KC_RIGHT); // Infinite, Easy
    EXPECT_EQ(shadow->getCaption(), firstRows(shownTable()));
    EXPECT_NE(shadow->getCaption().find("Eve"), std::string::npos);

    press(OIS::KC_ESCAPE);
    // Unlike the table's element, the card and its shadow panel can still be looked up by name
    // after leaving; they are hidden, not destroyed.
    EXPECT_FALSE(overlays.getOverlayElement("HighScoreCard")->isVisible());
    EXPECT_FALSE(overlays.getOverlayElement("HighScoreCard_shadowPanel")->isVisible());
}
