/*
 * Checks how level definitions become numbered levels, board counts and brick cells. Most tests
 * write a catalogue, and images where needed, through a LevelFiles, and only then call open(),
 * which loads what is there and hands back the loader. From then on the loader carries state: the
 * current level, mode, difficulty and board index decide what loadBoard() puts in the cells that
 * getCell() reads back. A LogLines has to exist before the call whose messages it is asked about.
 * Two tests go round the files, one with a catalogue in memory and one with the static
 * randomCell().
 */
#include "support/LevelFiles.h"

#include "support/LogLines.h"
#include "support/TestEngine.h"

#include <OgreLogManager.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace
{
// The sections stand out of name order on purpose, so numbering by position in the file would
// fail. Only "b" has a background scene, and "c" has neither a board count nor a difficulty; the
// tests rely on these gaps.
const char* kCatalogue =
    "# levels, listed by the reader in order of name\n"
    "[b]\nnum_boards = 2\nlong_name = Second\ndifficulty = normal\nbackground_scene = cave\n"
    "[a]\nnum_boards = 5\nlong_name = First\ndifficulty = easy\n"
    "[c]\nlong_name = Third\n";
}

TEST(LevelLoader, NumbersLevelsByNameAndStartsOnTheLast)
{
    LevelFiles files("catalogue");
    files.writeCatalogue(kCatalogue);
    // Made before open(), because the lines checked below are logged while the catalogue loads.
    LogLines log;
    LevelLoader& levels = files.open();

    EXPECT_EQ(3, levels.getLevelCount());
    EXPECT_EQ("a", levels.getLevelName(0));
    EXPECT_EQ("b", levels.getLevelName(1));
    EXPECT_EQ("c", levels.getLevelName(2));
    // One past either end of the valid range 0 to 2 gives an empty name, not an error.
    EXPECT_EQ("", levels.getLevelName(3));
    EXPECT_EQ("", levels.getLevelName(-1));
    EXPECT_EQ(1, levels.findLevel("b"));
    EXPECT_EQ(-1, levels.findLevel("d"));
    EXPECT_EQ(&levels, LevelLoader::getSingletonPtr());

    EXPECT_TRUE(log.has("LevelLoader: Loaded levels.cfg. Number of Levels: 3"));
    EXPECT_TRUE(log.has("LevelLoader: Level 0 = a"));
    EXPECT_TRUE(log.has("LevelLoader: Level 2 = c"));

    // The last level is current, and it has no board count of its own.
    EXPECT_EQ(2, levels.getCurrentLevel());
    EXPECT_EQ("c", levels.getCurrentLevelName());
    EXPECT_EQ("Third", levels.getLongName());
    EXPECT_EQ(ModeInfinite, levels.getMode());
    EXPECT_EQ(DifficultyMedium, levels.getDifficulty());
}

TEST(LevelLoader, TheBoardCountFollowsTheModeEveryTime)
{
    LevelFiles files("mode_count");
    files.writeCatalogue(kCatalogue);
    LevelLoader& levels = files.open();
    levels.selectLevel(0);
    // The menu's way into an endless game, then back out to an Adventure.
    levels.setMode(ModeInfinite);
    levels.setDifficulty(DifficultyHard);
    // The repeated switch matters: a loader that put the current count aside at each switch would
    // now put aside 32766, and the way back to Adventure would no longer give 5.
    levels.setMode(ModeInfinite);
    EXPECT_EQ(32766, levels.getBoardCount());
    levels.setMode(ModeAdventure);
    EXPECT_EQ(5, levels.getBoardCount()) << "the level's own boards, not the endless count";
    levels.nextLevel();
    levels.setMode(ModeInfinite);
    levels.setMode(ModeAdventure);
    EXPECT_EQ(2, levels.getBoardCount());
    // A level without "num_boards" keeps the count of the level before it.
    levels.nextLevel();
    levels.setMode(ModeInfinite);
    levels.setMode(ModeAdventure);
    EXPECT_EQ(2, levels.getBoardCount());
}

TEST(LevelLoader, SelectingLevelsWrapsAndKeepsBoardCounts)
{
    LevelFiles files("select");
    files.writeCatalogue(kCatalogue);
    LevelLoader& levels = files.open();

    levels.nextLevel(); // from the last back to the first
    EXPECT_EQ(0, levels.getCurrentLevel());
    EXPECT_EQ("First", levels.getLongName());
    EXPECT_EQ(5, levels.getBoardCount());
    // A board index other than zero, so that the zero expected after the next change of level
    // shows that the change resets it.
    levels.setBoardIndex(3);
    levels.nextLevel();
    EXPECT_EQ("b", levels.getCurrentLevelName());
    EXPECT_EQ(2, levels.getBoardCount());
    EXPECT_EQ(0, levels.getBoardIndex());
    levels.nextLevel(); // "c" has no "num_boards": the count of "b" stays
    EXPECT_EQ(2, levels.getBoardCount());
    // Starting on 2, the three steps back go 1, 0 and then round to 2 again.
    levels.previousLevel();
    levels.previousLevel();
    levels.previousLevel();
    EXPECT_EQ(2, levels.getCurrentLevel());

    levels.selectLevel(0);
    levels.setMode(ModeInfinite);
    EXPECT_EQ(32766, levels.getBoardCount());
    // Selecting a level brings its own count back at once, from 32766 to 2, with no setMode() in
    // between.
    levels.selectLevel(1);
    EXPECT_EQ(2, levels.getBoardCount());

    // Settings are looked up by level name, whichever level is current, and come back as the text
    // in the catalogue. A missing key and an unknown level both give an empty string, so a caller
    // cannot tell them apart.
    EXPECT_EQ("cave", levels.getLevelSetting("b", "background_scene"));
    EXPECT_EQ("normal", levels.getLevelSetting("b", "difficulty"));
    EXPECT_EQ("", levels.getLevelSetting("a", "background_scene"));
    EXPECT_EQ("", levels.getLevelSetting("nope", "long_name"));
}

TEST(LevelLoader, EmptyCatalogue)
{
    LevelFiles files("empty");
    files.writeCatalogue("# no levels yet\n");
    LevelLoader& levels = files.open();
    EXPECT_EQ(0, levels.getLevelCount());
    EXPECT_EQ(-1, levels.getCurrentLevel());
    EXPECT_EQ("", levels.getCurrentLevelName());
    // With no levels the wrapping still moves the number: it starts at count - 1 = -1, steps
    // forward to 0, and steps back to the "last" level, again -1. Neither number names a level, so
    // the level count has to be looked at first.
    levels.nextLevel();
    EXPECT_EQ(0, levels.getCurrentLevel());
    levels.previousLevel();
    EXPECT_EQ(-1, levels.getCurrentLevel());
}

TEST(LevelLoader, ReadsLevelImagesRowByRow)
{
    LevelFiles files("images");
    files.writeCatalogue("[cave]\nnum_boards = 2\n");
    // Each string is one row of pixels and each character one brick. The file name is the level's
    // name followed by the board index.
    files.writeLayout("cave0.png", {"grbyoah#.", ".........", "ggggggggg"});
    files.writeLayout("cave1.png", {"rr", "bb", "yy", "#."});
    LevelLoader& levels = files.open();
    // The mode decides where loadBoard() gets its bricks: Adventure reads the level's image, while
    // the infinite mode draws them at random.
    levels.setMode(ModeAdventure);
    levels.selectLevel(0);

    ASSERT_TRUE(levels.loadBoard());
    EXPECT_EQ(3, levels.getRows());
    EXPECT_EQ(9, levels.getColumns());
    // In the same order as the characters of the top row, "grbyoah#.".
    const int first[] = {BrickGreen, BrickRed, BrickBlue, BrickYellow, BrickRock,
                         BrickAir, BrickHeart, BrickFixed, BrickEmpty};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(first[i], levels.getCell(i)) << "cell " << i;
    // Cells are numbered row by row: 13 is 1 * 9 + 4, in the row of dots, and 26 is 2 * 9 + 8, the
    // last cell of the board.
    EXPECT_EQ(BrickEmpty, levels.getCell(13));
    EXPECT_EQ(BrickGreen, levels.getCell(26));

    // The second image is narrower and taller, so cell numbers must now use its width of 2: cell 4
    // is row 2, column 0, and cell 6 is row 3, column 0.
    levels.setBoardIndex(1);
    levels.loadBoard();
    EXPECT_EQ(4, levels.getRows());
    EXPECT_EQ(2, levels.getColumns());
    EXPECT_EQ(BrickRed, levels.getCell(1));
    EXPECT_EQ(BrickYellow, levels.getCell(4));
    EXPECT_EQ(BrickFixed, levels.getCell(6));
    EXPECT_EQ(BrickEmpty, levels.getCell(7));
}

TEST(LevelLoader, ColoursRoundToOneDecimalAndWrongOnesBecomeEmpty)
{
    struct Case
    {
        unsigned char r, g, b, a;
        int type; // -1: a wrong colour
    };
    // The values sit on both sides of the rounding limits. 115 / 255 = 0.451 and 140 / 255 = 0.549
    // both round to 0.5; 243 gives 0.953 and so 1, but 242 gives 0.949 and so 0.9, which is no
    // brick's red; 12 rounds to 0 and 13 to 0.1. Alpha is not rounded: 254 is already wrong.
    const Case cases[] = {
        {128, 128, 128, 255, BrickFixed}, {115, 140, 128, 255, BrickFixed}, {128, 128, 128, 254, -1},
        {140, 0, 12, 255, BrickHeart},    {243, 12, 0, 255, BrickRed},      {242, 0, 0, 255, -1},
        {0, 255, 13, 255, -1},            {255, 255, 255, 255, BrickAir},   {0, 0, 0, 255, BrickEmpty},
        {0, 0, 0, 0, -1},                 {64, 64, 64, 255, -1},            {255, 0, 255, 255, BrickRock},
    };
    const int n = sizeof(cases) / sizeof(cases[0]);
    // One row with a pixel for each case, so the case index is also the cell number and the x in
    // the log.
    Ogre::Image image(Ogre::PF_BYTE_RGBA, n, 1);
    for (int i = 0; i < n; ++i)
    {
        unsigned char* p = image.getData(i, 0);
        p[0] = cases[i].r, p[1] = cases[i].g, p[2] = cases[i].b, p[3] = cases[i].a;
    }
    LevelFiles files("colours");
    files.writeCatalogue("[pix]\nnum_boards = 1\n");
    files.writeImage("pix0.png", image);
    LevelLoader& levels = files.open();
    levels.setMode(ModeAdventure);
    levels.selectLevel(0);
    LogLines log;
    levels.loadBoard();

    ASSERT_EQ(n, levels.getColumns());
    int wrong = 0;
    for (int i = 0; i < n; ++i)
    {
        EXPECT_EQ(cases[i].type < 0 ? BrickEmpty : cases[i].type, levels.getCell(i)) << "pixel " << i;
        wrong += cases[i].type < 0;
    }
    // Five cases are wrong, few enough for each to get a line of its own.
    EXPECT_EQ(wrong, log.containing("LevelLoader: Wrong color at"));
    // The message shows the colour after rounding, 0.5 for 128, but alpha as it was read, 254 /
    // 255 = 0.996078.
    EXPECT_TRUE(log.has("LevelLoader: Wrong color at x=2 y=0 on level image pix : r = 0.5, g = 0.5, b = 0.5, a = 0.996078."));
    EXPECT_TRUE(log.has("LevelLoader: Wrong color at x=6 y=0 on level image pix : r = 0, g = 1, b = 0.1, a = 1."));
}

TEST(LevelLoader, APictureOfNoBrickColoursLogsTenPixelsAndACount)
{
    Ogre::Image image(Ogre::PF_BYTE_RGBA, 9, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 9; ++x)
        {
            unsigned char* p = image.getData(x, y);
            p[0] = 64, p[1] = 64, p[2] = 64, p[3] = 255;
        }
    std::string catalogue = "\n";
    // The stream reads the string's own memory and does not free it (the false), so the string is
    // declared first and outlives the loader.
    LevelLoader levels(Ogre::DataStreamPtr(new Ogre::MemoryDataStream(&catalogue[0], catalogue.size(), false, true)));
    LogLines log;
    levels.loadBoard(image);

    EXPECT_EQ(270u, static_cast<unsigned>(levels.getRows() * levels.getColumns()));
    EXPECT_EQ(LevelLoader::kWrongColourLines, log.containing("LevelLoader: Wrong color at"));
    // There is no level here, so the image's name is an empty level name followed by board index
    // 0.
    EXPECT_TRUE(log.has("LevelLoader: level image 0.png has 270 pixels of no brick colour in all; they are empty cells."));
}

TEST(LevelLoader, MissingFilesAreTheEnginesExceptionNamingThem)
{
    LevelFiles files("missing");
    try
    {
        files.open();
        // Reached only if open() did not throw; FAIL() also leaves the test at once.
        FAIL() << "a missing catalogue must not load";
    }
    catch (const Ogre::Exception& e)
    {
        EXPECT_NE(std::string::npos, e.getFullDescription().find("levels.cfg")) << e.getFullDescription();
    }

    files.writeCatalogue("[deep]\nnum_boards = 4\n");
    files.writeLayout("deep0.png", {"g"});
    LevelLoader& levels = files.open();
    levels.setMode(ModeAdventure);
    levels.selectLevel(0);
    // Index 3 is within the four boards the catalogue promises, but only deep0.png was written, so
    // the error must name deep3.png.
    levels.setBoardIndex(3);
    try
    {
        levels.loadBoard();
        FAIL() << "a missing level image must not load";
    }
    catch (const Ogre::Exception& e)
    {
        EXPECT_NE(std::string::npos, e.getFullDescription().find("deep3.png")) << e.getFullDescription();
    }
}

TEST(LevelLoader, AnOversizedImagePlaysItsTopRows)
{
    LevelFiles files("oversized");
    files.writeCatalogue("[huge]\nnum_boards = 1\n");
    // All rows are alike and end in the only '#', so a fixed brick in the last cell kept shows
    // that whole rows were kept. That cell is 6666 * 9 - 1 = 59993; the one after it lies off the
    // board and reads as empty.
    files.writeLayout("huge0.png", Layout(7000, "rrrrgggg#"));
    LevelLoader& levels = files.open();
    levels.setMode(ModeAdventure);
    levels.selectLevel(0);
    LogLines log;
    levels.loadBoard();
    EXPECT_EQ(9, levels.getColumns());
    EXPECT_EQ(6666, levels.getRows());
    EXPECT_EQ(BrickFixed, levels.getCell(6666 * 9 - 1));
    EXPECT_EQ(BrickEmpty, levels.getCell(6666 * 9));
    EXPECT_EQ(1, log.containing("LevelLoader: level image huge0.png is too large; only its top 6666 rows"));
}

TEST(LevelLoader, RandomOddsFollowTheDifficultyTables)
{
    struct Case
    {
        int difficulty, draw, type;
    };
    // Draws run from 0 to 999, and many cases come in pairs around a limit: at difficulty 0, 99 is
    // still red and 100 already green. Some bands are narrow: at difficulty 1 the heart has the
    // single draw 984, between air and fixed. At difficulty 2 air at 978 is followed directly by
    // fixed at 979, with no heart between. A change to the odds moves these limits.
    const Case cases[] = {
        {0, 0, BrickRed},    {0, 99, BrickRed},     {0, 100, BrickGreen},  {0, 499, BrickGreen},
        {0, 500, BrickBlue}, {0, 799, BrickBlue},   {0, 800, BrickYellow}, {0, 969, BrickYellow},
        {0, 970, BrickRock}, {0, 989, BrickRock},   {0, 990, BrickAir},    {0, 996, BrickAir},
        {0, 997, BrickHeart}, {0, 999, BrickHeart},
        {1, 199, BrickRed},  {1, 200, BrickGreen},  {1, 300, BrickBlue},   {1, 600, BrickYellow},
        {1, 850, BrickRock}, {1, 978, BrickRock},   {1, 979, BrickAir},    {1, 984, BrickHeart},
        {1, 985, BrickFixed}, {1, 999, BrickFixed},
        {2, 399, BrickGreen}, {2, 400, BrickBlue},  {2, 799, BrickYellow}, {2, 969, BrickRock},
        {2, 970, BrickAir},  {2, 978, BrickAir},    {2, 979, BrickFixed},  {2, 999, BrickFixed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.type, LevelLoader::randomCell(c.difficulty, c.draw))
            << "difficulty " << c.difficulty << " draw " << c.draw;
}

TEST(LevelLoader, RandomBoardsAreFullTenByNine)
{
    LevelFiles files("random");
    files.writeCatalogue("[a]\nnum_boards = 1\n");
    LevelLoader& levels = files.open();
    levels.setMode(ModeInfinite);
    // Counted over the boards of all difficulties together, 270 cells; the checks at the end ask
    // only that green and red turn up, as the exact odds are tested above.
    std::map<int, int> seen;
    for (int difficulty = DifficultyEasy; difficulty <= DifficultyHard; ++difficulty)
    {
        levels.setDifficulty(difficulty);
        // The bricks are drawn from the C library's generator, so seeding it just before
        // loadBoard() makes the board repeatable.
        std::srand(7);
        ASSERT_TRUE(levels.loadBoard());
        ASSERT_EQ(10, levels.getRows());
        ASSERT_EQ(9, levels.getColumns());
        std::vector<int> first;
        for (int i = 0; i < 90; ++i)
        {
            EXPECT_NE(BrickEmpty, levels.getCell(i));
            first.push_back(levels.getCell(i));
            ++seen[levels.getCell(i)];
        }
        // The same seed gives the same board.
        std::srand(7);
        levels.loadBoard();
        for (int i = 0; i < 90; ++i)
            EXPECT_EQ(first[i], levels.getCell(i));
    }
    EXPECT_GT(seen[BrickGreen], 0);
    EXPECT_GT(seen[BrickRed], 0);
}
