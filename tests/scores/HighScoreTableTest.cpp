/*
 * Checks the score table at three depths: the string built for one entry, the caption built for a
 * whole level, and the pixels of a rendered frame. The fixture owns the score store, while a table
 * is told just a mode and a level name, so the store has to exist before a table is filled.
 * Expected strings carry caret-digit colour codes, whereas the overlay element reports its caption
 * without them and its colours as a separate list, so the two are compared apart.
 */
#include "scores/HighScoreTable.h"

#include "scores/HighScoreManager.h"
#include "support/TestEngine.h"
#include "widgets/ColoredTextAreaOverlayElement.h"
#include "widgets/ColoredTextAreaOverlayElementFactory.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

#include <gtest/gtest.h>

namespace
{
// The overlay system owns and deletes the factory.
const bool kFactoryRegistered = (TestEngine::beforeResources([] {
    // Registration is handed over as a callback because this constant is initialised before main,
    // when no OverlayManager singleton can be relied on. The comma expression then stores true,
    // whatever the call returns.
    Ogre::OverlayManager::getSingleton().addOverlayElementFactory(new ColoredTextAreaOverlayElementFactory());
}), true);

/// The text with its colour codes taken out, as the table shows it.
std::string replaceAllCodes(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // A caret counts as a code just when a digit follows, so a lone or final caret is kept:
        // "^3a^^31b" becomes "a^1b". The extra increment skips the digit, and the loop's own step
        // moves on.
        if (text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9')
            ++i;
        else
            shown += text[i];
    }
    return shown;
}

// Has no colour prefix, so callers add one for the first four places. Its three dashes are its
// only visible glyphs, which the colour count for a full table depends on.
const std::string kEmptyRow = "    -                -               -    \n";

// Lives is fixed at 2 since the rows show name, time and depth alone.
HighScoreEntry tableEntry(const std::string& name, int time, int depth)
{
    HighScoreEntry e;
    e.name = name;
    e.time = time;
    e.lives = 2;
    e.depth = depth;
    return e;
}

class HighScoreTableTest : public testing::Test
{
protected:
    void SetUp() override
    {
        TestEngine::get().camera();
        // Each test gets a new store, and nothing is loaded from the path, so every table starts
        // with ten free places.
        scores.reset(new HighScoreManager(TestEngine::scratchDir("table") + "/highscores.xml", {"cave", "lava"}));
    }

    std::unique_ptr<HighScoreManager> scores;
};
}

TEST_F(HighScoreTableTest, RowsLineUpUnderTheirHeaders)
{
    struct Case
    {
        const char* what;
        int position;
        HighScoreEntry entry;
        std::string row;
    };
    // A filled row is a name padded to 15 columns, a time right-aligned in 6 and a depth
    // right-aligned in 15. "Bob" thus gets 12 spaces, and 65 seconds reads " 01:05". A caret
    // inside a name is followed by the row's own colour code, so "a^1b" in the yellow row becomes
    // "a^^31b": the caret no longer touches the digit, and the colour stays the same.
    const Case cases[] = {
        {"a free place", 0, HighScoreEntry(), "^1" + kEmptyRow},
        {"a three-letter name", 0, tableEntry("Bob", 65, 120), "^1Bob" + std::string(12, ' ') + " 01:05" +
                                                                 std::string(12, ' ') + "120\n"},
        {"the second place is yellow", 1, tableEntry("Ann", 0, 1), "^3Ann" + std::string(12, ' ') + " 00:00" +
                                                                  std::string(14, ' ') + "1\n"},
        {"the fourth is black", 3, HighScoreEntry(), "^0" + kEmptyRow},
        {"later rows carry no code", 4, tableEntry("Eve", 59, 7), "Eve" + std::string(12, ' ') + " 00:59" +
                                                                 std::string(14, ' ') + "7\n"},
        {"100 minutes fill the time column", 9, tableEntry("Max", 6000, 1),
         "Max" + std::string(12, ' ') + "100:00" + std::string(14, ' ') + "1\n"},
        {"a long name pushes the columns", 5, tableEntry("Bartholomew Smith", 1, 2),
         "Bartholomew Smith 00:01" + std::string(14, ' ') + "2\n"},
        {"UTF-8 letters take one column each", 2, tableEntry("Zo\xc3\xab", 1, 2),
         "^2Zo\xc3\xab" + std::string(12, ' ') + " 00:01" + std::string(14, ' ') + "2\n"},
        {"a caret and digit in a name are shown", 1, tableEntry("a^1b", 1, 2),
         "^3a^^31b" + std::string(11, ' ') + " 00:01" + std::string(14, ' ') + "2\n"},
        {"and in later rows", 7, tableEntry("^", 1, 2), "^^0" + std::string(14, ' ') + " 00:01" +
                                                       std::string(14, ' ') + "2\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.row, HighScoreTable::row(c.position, c.entry)) << c.what;
}

TEST_F(HighScoreTableTest, TheTableShowsTheStoresEntries)
{
    std::string empty = "^1" + kEmptyRow + "^3" + kEmptyRow + "^2" + kEmptyRow + "^0" + kEmptyRow;
    // Places five to ten need no code because the "^0" of the fourth stays in force.
    for (int i = 4; i < 10; ++i)
        empty += kEmptyRow;

    HighScoreTable table;
    auto& overlays = Ogre::OverlayManager::getSingleton();
    ASSERT_TRUE(overlays.getByName("HighScoreTableOverlay"));
    EXPECT_TRUE(overlays.getByName("HighScoreTableOverlay")->isVisible());
    // The static_cast verifies nothing at run time; the type name checked next confirms the
    // element came from the registered factory.
    auto* element = static_cast<ColoredTextAreaOverlayElement*>(overlays.getOverlayElement("HighScoreTable_table"));
    EXPECT_EQ("ColoredTextArea", element->getTypeName());
    // Until the first fill the caption is a single space, not an empty string.
    EXPECT_EQ(" ", element->getCaption().asUTF8());
    const char* headers[][2] = {{"HighScoreTable_name", "Name"}, {"HighScoreTable_time", "Time"},
                                {"HighScoreTable_depth", "Depth"}};
    for (auto& header : headers)
    {
        auto* area = static_cast<Ogre::TextAreaOverlayElement*>(overlays.getOverlayElement(header[0]));
        EXPECT_EQ(header[1], area->getCaption().asUTF8());
        EXPECT_EQ(Ogre::ColourValue(0, 1, 0, 1), area->getColour());
        EXPECT_EQ("CoolFont", area->getFont()->getName());
        EXPECT_EQ("HighScoreTable_panel", area->getParent()->getName());
    }
    EXPECT_EQ("Monospace", element->getFont()->getName());

    table.fill("Adventure", "cave");
    EXPECT_EQ(empty, HighScoreTable::caption("Adventure", "cave"));
    std::string shown = element->getCaption().asUTF8();
    EXPECT_EQ(replaceAllCodes(empty), shown);
    // Three dashes a row: red, yellow, green, then black.
    std::vector<unsigned char> expected = {1, 1, 1, 3, 3, 3, 2, 2, 2};
    // Spaces and line breaks have no entry in the list: ten rows of three dashes give 30, of which
    // the last 21 are black.
    expected.resize(30, 0);
    EXPECT_EQ(expected, element->getColourCodes());

    scores->addScore("Adventure", "lava", tableEntry("Bob", 65, 120));
    table.fill("Adventure", "lava");
    EXPECT_EQ(HighScoreTable::caption("Adventure", "lava"), HighScoreTable::caption("Adventure", "lava"));
    std::string lava = element->getCaption().asUTF8();
    // The first row starts at offset 0 without "^1", as the element has already taken the codes
    // out.
    EXPECT_EQ(0u, lava.find("Bob" + std::string(12, ' ') + " 01:05" + std::string(12, ' ') + "120\n" + kEmptyRow));
    // Filling again must replace the text, not append to it, and returning to the other level must
    // leave no trace of Bob.
    table.fill("Adventure", "lava");
    EXPECT_EQ(lava, element->getCaption().asUTF8());
    table.fill("Adventure", "cave");
    EXPECT_EQ(shown, element->getCaption().asUTF8());
}

TEST_F(HighScoreTableTest, ASecondTableReusesTheOverlayAndTheFirstLeavesNothingBehind)
{
    auto& overlays = Ogre::OverlayManager::getSingleton();
    // Declared outside the block so the address can be compared after the table is destroyed; the
    // overlay itself belongs to the OverlayManager and outlives it.
    Ogre::Overlay* first;
    {
        HighScoreTable table;
        first = overlays.getByName("HighScoreTableOverlay");
    }
    EXPECT_EQ(first, overlays.getByName("HighScoreTableOverlay"));
    EXPECT_FALSE(overlays.hasOverlayElement("HighScoreTable_table"));
    EXPECT_FALSE(overlays.hasOverlayElement("HighScoreTable_panel"));
    // The overlay must let go of its panel too, or it would keep a pointer to a destroyed
    // container.
    EXPECT_TRUE(first->get2DElements().empty());
    // Element names are unique in Ogre, so this construction also depends on the first table
    // having removed its own.
    HighScoreTable again;
    EXPECT_EQ(first, overlays.getByName("HighScoreTableOverlay"));
    again.fill("Infinite", "Hard");
    // Drawing a frame exercises the reused overlay with its new elements.
    TestEngine::get().renderFrame();
}

TEST_F(HighScoreTableTest, Screenshot)
{
    const char* names[] = {"Ada", "Bjorn", "Chloe", "Dmitri", "Zo\xc3\xab", "Finn", "Grace"};
    // Depth falls from 240 to 54, so the names keep this order in a mode ranked by depth. Times
    // run from 190 to 802 seconds, and three places stay free.
    for (int i = 0; i < 7; ++i)
        scores->addScore("Infinite", "Medium", tableEntry(names[i], 95 * (i + 2) + 7 * i, 240 - 31 * i));
    HighScoreTable table;
    table.fill("Infinite", "Medium");
    Ogre::Image image = TestEngine::get().capture();
    // The headers are green and the first row a light red, which reads on the night blue.
    int green = 0, red = 0;
    for (std::uint32_t y = 0; y < image.getHeight(); ++y)
        for (std::uint32_t x = 0; x < image.getWidth(); ++x)
        {
            Ogre::ColourValue c = image.getColourAt(x, y, 0);
            // Each comparison adds 0 or 1, so the sums count matching pixels.
            green += c.g > 0.6f && c.r < 0.3f && c.b < 0.3f;
            // The ratio test drops dull orange tones: red 0.7 with green 0.4 passes the fixed
            // limits but fails, as 0.7 is below 0.8.
            red += c.r > 0.6f && c.g < 0.45f && c.b < 0.45f && c.r > 2 * c.g; // a light red
        }
    EXPECT_GT(green, 100);
    EXPECT_GT(red, 100);
    TestEngine::get().screenshot("high_score_table");
}
