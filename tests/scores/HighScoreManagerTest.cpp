#include "scores/HighScoreManager.h"

#include "board/LevelLoader.h"

#include "support/LogLines.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const std::vector<std::string> kLevels = {"cave", "lava", "sky"};

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

HighScoreEntry entry(const std::string& name, int time, int depth, int lives = 3)
{
    HighScoreEntry e;
    e.name = name;
    e.time = time;
    e.lives = lives;
    e.depth = depth;
    return e;
}

std::vector<HighScoreEntry> table(HighScoreManager& scores, const std::string& mode, const std::string& level)
{
    std::vector<HighScoreEntry> result;
    for (int p = 0; p < HighScoreManager::kPlaces; ++p)
        result.push_back(scores.getEntry(mode, level, p));
    return result;
}

std::vector<std::string> names(HighScoreManager& scores, const std::string& mode, const std::string& level)
{
    std::vector<std::string> result;
    for (const HighScoreEntry& e : table(scores, mode, level))
        result.push_back(e.name);
    return result;
}

/// A file holding the given score lines in one level of one mode.
std::string fileWith(const std::string& mode, const std::string& level, const std::string& scores)
{
    return "<?xml version=\"1.0\" ?>\n<highscores>\n<mode name=\"" + mode + "\">\n<level name=\"" + level + "\">\n" +
           scores + "</level>\n</mode>\n</highscores>\n";
}

std::string scoreLine(const std::string& name, int time, int lives, int depth)
{
    return "<score name=\"" + name + "\" time=\"" + std::to_string(time) + "\" lives=\"" + std::to_string(lives) +
           "\" depth=\"" + std::to_string(depth) + "\" />\n";
}

class HighScoreManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        TestEngine::get(); // the log
        dir = TestEngine::scratchDir(std::string("scores_") +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
        path = dir + "/highscores.xml";
    }

    /// Adds results p0, p1 ..., times 10, 20 ... 100 and depths 100, 90 ... 10.
    void fillLevel(HighScoreManager& scores, const std::string& mode, const std::string& level, int count = 10)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(scores.addScore(mode, level, entry("p" + std::to_string(i), (i + 1) * 10, (10 - i) * 10)));
    }

    std::string dir;
    std::string path;
};
}

TEST_F(HighScoreManagerTest, FirstRunWritesEveryTableFree)
{
    LogLines log;
    HighScoreManager scores(path, kLevels);
    EXPECT_EQ(1, scores.load());
    EXPECT_TRUE(log.has("ERROR: Failed to load highscores.xml"));
    EXPECT_EQ(0, log.containing("unreadable")); // nothing there to keep
    EXPECT_EQ(0, scores.save());

    std::string text = readText(path);
    EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" ?>\n<highscores>\n"
                            "    <!-- DO NOT EDIT. AUTOMATICALLY GENERATED -->\n"
                            "    <mode name=\"Adventure\">\n"
                            "        <level name=\"cave\">\n"
                            "            <score name=\"\" time=\"0\" lives=\"0\" depth=\"0\" />\n"))
        << text.substr(0, 400);

    TiXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(path));
    const TiXmlDeclaration* declaration = doc.FirstChild()->ToDeclaration();
    ASSERT_TRUE(declaration);
    EXPECT_STREQ("1.0", declaration->Version());
    EXPECT_STREQ("", declaration->Encoding());
    EXPECT_STREQ("", declaration->Standalone());
    const TiXmlElement* root = doc.RootElement();
    EXPECT_STREQ("highscores", root->Value());
    ASSERT_TRUE(root->FirstChild()->ToComment());
    EXPECT_STREQ(" DO NOT EDIT. AUTOMATICALLY GENERATED ", root->FirstChild()->Value());

    const std::vector<std::vector<std::string>> expected = {
        {"Adventure", "cave", "lava", "sky"}, {"Infinite", "Easy", "Medium", "Hard"}, {"Time Attack", "cave", "lava", "sky"}};
    int modes = 0;
    for (const TiXmlElement* mode = root->FirstChildElement(); mode; mode = mode->NextSiblingElement(), ++modes)
    {
        ASSERT_LT(modes, 3);
        EXPECT_STREQ("mode", mode->Value());
        EXPECT_EQ(expected[modes][0], *mode->Attribute(std::string("name")));
        EXPECT_EQ(mode->FirstAttribute(), mode->LastAttribute()); // the name only
        int levels = 0;
        for (const TiXmlElement* level = mode->FirstChildElement(); level; level = level->NextSiblingElement())
        {
            ++levels;
            ASSERT_LT(levels, 4);
            EXPECT_EQ(expected[modes][levels], *level->Attribute(std::string("name")));
            int places = 0;
            for (const TiXmlElement* score = level->FirstChildElement(); score; score = score->NextSiblingElement())
            {
                ++places;
                const TiXmlAttribute* a = score->FirstAttribute();
                for (const char* key : {"name", "time", "lives", "depth"})
                {
                    ASSERT_TRUE(a);
                    EXPECT_STREQ(key, a->Name());
                    EXPECT_STREQ(std::string(key) == "name" ? "" : "0", a->Value());
                    a = a->Next();
                }
                EXPECT_FALSE(a);
            }
            EXPECT_EQ(10, places);
        }
        EXPECT_EQ(3, levels);
    }
    EXPECT_EQ(3, modes);
}

TEST_F(HighScoreManagerTest, FreePlacesTakeAnyResultThenOnlyStrictlyBetterOnes)
{
    HighScoreManager scores(path, kLevels);
    EXPECT_TRUE(scores.addScore("Adventure", "lava", entry("slow", 5000, 1)));
    EXPECT_EQ("slow", scores.getEntry("Adventure", "lava", 0).name);
    fillLevel(scores, "Adventure", "lava", 9); // "slow" ends in the tenth place
    std::vector<HighScoreEntry> full = table(scores, "Adventure", "lava");
    EXPECT_EQ("p8", full[8].name);
    EXPECT_EQ("slow", full[9].name);

    struct Case
    {
        const char* what;
        std::string mode;
        HighScoreEntry offered;
        bool accepted;
    };
    // The worst Adventure entry now is "slow" at 5000 s; the worst Infinite one is depth 10.
    fillLevel(scores, "Infinite", "Hard");
    const std::vector<Case> cases = {
        {"same time as the tenth", "Adventure", entry("tie", 5000, 999), false},
        {"slower than all", "Adventure", entry("late", 6000, 999), false},
        {"same depth as the tenth", "Infinite", entry("tie", 1, 10), false},
        {"not as deep", "Infinite", entry("shallow", 1, 5), false},
        {"time attack never takes results", "Time Attack", entry("any", 1, 1), false},
        {"an unknown mode", "Speedrun", entry("any", 1, 1), false},
    };
    for (const Case& c : cases)
    {
        std::string level = c.mode == "Infinite" ? "Hard" : "lava";
        std::vector<HighScoreEntry> before = table(scores, c.mode, level);
        EXPECT_EQ(c.accepted, scores.addScore(c.mode, level, c.offered)) << c.what;
        EXPECT_EQ(before, table(scores, c.mode, level)) << c.what;
    }

    EXPECT_TRUE(scores.addScore("Adventure", "lava", entry("quick", 4999, 1)));
    std::vector<std::string> expected = {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "quick"};
    EXPECT_EQ(expected, names(scores, "Adventure", "lava"));
    EXPECT_TRUE(scores.addScore("Adventure", "lava", entry("best", 1, 1)));
    expected = {"best", "p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"};
    EXPECT_EQ(expected, names(scores, "Adventure", "lava"));

    EXPECT_TRUE(scores.addScore("Infinite", "Hard", entry("deep", 1, 95)));
    expected = {"p0", "deep", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"};
    EXPECT_EQ(expected, names(scores, "Infinite", "Hard"));
    // The other tables never moved.
    EXPECT_TRUE(scores.getEntry("Adventure", "cave", 0).isFree());
    EXPECT_TRUE(scores.getEntry("Infinite", "Easy", 0).isFree());
}

TEST_F(HighScoreManagerTest, TiesStayBehindOlderResultsAndEmptyNamesCountAsFree)
{
    HighScoreManager scores(path, kLevels);
    EXPECT_TRUE(scores.addScore("Adventure", "cave", entry("first", 60, 1)));
    EXPECT_TRUE(scores.addScore("Adventure", "cave", entry("", 30, 1)));
    EXPECT_TRUE(scores.addScore("Adventure", "cave", entry("second", 60, 1)));
    EXPECT_TRUE(scores.addScore("Adventure", "cave", entry("third", 60, 1)));
    std::vector<std::string> expected = {"first", "second", "third", "", "", "", "", "", "", ""};
    EXPECT_EQ(expected, names(scores, "Adventure", "cave"));

    EXPECT_TRUE(scores.addScore("Infinite", "Medium", entry("a", 1, 50)));
    EXPECT_TRUE(scores.addScore("Infinite", "Medium", entry("b", 1, 50)));
    EXPECT_TRUE(scores.addScore("Infinite", "Medium", entry("c", 1, 70)));
    expected = {"c", "a", "b", "", "", "", "", "", "", ""};
    EXPECT_EQ(expected, names(scores, "Infinite", "Medium"));
}

TEST_F(HighScoreManagerTest, ResultsForLevelsOutsideTheTablesAreRefused)
{
    LogLines log;
    HighScoreManager scores(path, kLevels);
    EXPECT_FALSE(scores.addScore("Adventure", "atlantis", entry("x", 1, 1)));
    EXPECT_EQ(1, log.containing("atlantis"));
    // Any other difficulty name is taken as "Easy".
    EXPECT_TRUE(scores.addScore("Infinite", "Nightmare", entry("x", 1, 1)));
    EXPECT_EQ("x", scores.getEntry("Infinite", "Easy", 0).name);

    // Outside the tables, getEntry hands out a free entry and writing to it changes nothing.
    for (auto where : std::vector<std::pair<std::string, int>>{{"atlantis", 0}, {"cave", -1}, {"cave", 10}})
    {
        HighScoreEntry& e = scores.getEntry("Adventure", where.first, where.second);
        EXPECT_TRUE(e.isFree());
        e.name = "scribble";
    }
    EXPECT_TRUE(scores.getEntry("Time Attack", "cave", 0).isFree());
    EXPECT_TRUE(scores.getEntry("Nonsense", "cave", 0).isFree());
}

TEST_F(HighScoreManagerTest, LoadKeepsFileOrderAndSortsOnTheNextResult)
{
    writeText(path, fileWith("Adventure", "sky", scoreLine("slow", 300, 1, 5) + scoreLine("fast", 100, 2, 6)));
    HighScoreManager scores(path, kLevels);
    ASSERT_EQ(0, scores.load());
    std::vector<std::string> expected = {"slow", "fast", "", "", "", "", "", "", "", ""};
    EXPECT_EQ(expected, names(scores, "Adventure", "sky"));
    EXPECT_EQ(entry("fast", 100, 6, 2), scores.getEntry("Adventure", "sky", 1));

    EXPECT_TRUE(scores.addScore("Adventure", "sky", entry("mid", 200, 1)));
    expected = {"fast", "mid", "slow", "", "", "", "", "", "", ""};
    EXPECT_EQ(expected, names(scores, "Adventure", "sky"));

    // The two read scores come back as ten.
    ASSERT_EQ(0, scores.save());
    TiXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(path));
    int count = 0;
    for (const TiXmlElement* s = doc.RootElement()->FirstChildElement("mode")->FirstChildElement("level")
                                     ->NextSiblingElement()->NextSiblingElement()->FirstChildElement();
         s; s = s->NextSiblingElement())
        ++count;
    EXPECT_EQ(10, count);
}

TEST_F(HighScoreManagerTest, LoadTakesOnlyWhatFitsTheTables)
{
    struct Case
    {
        const char* what;
        std::string file;
        std::string logged; // a line holding this is written, once
        std::vector<std::string> easyNames;
    };
    std::string tenPlus;
    for (int i = 0; i < 13; ++i)
        tenPlus += scoreLine("n" + std::to_string(i), i, 1, 100 - i);
    std::vector<std::string> firstTen = {"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9"};
    std::vector<std::string> okOnly = {"ok", "", "", "", "", "", "", "", "", ""};
    std::string ok = scoreLine("ok", 1, 1, 1);
    const std::vector<Case> cases = {
        {"more than ten scores", fileWith("Infinite", "Easy", tenPlus), "more than ten scores", firstTen},
        {"a score without a name", fileWith("Infinite", "Easy", "<score time=\"1\" lives=\"1\" depth=\"1\" />\n" + ok),
         "has no name", okOnly},
        {"a missing number", fileWith("Infinite", "Easy", "<score name=\"x\" time=\"1\" depth=\"1\" />\n" + ok),
         "lives is not a whole number", okOnly},
        {"text for a number", fileWith("Infinite", "Easy", "<score name=\"x\" time=\"1abc\" lives=\"1\" depth=\"1\" />\n" + ok),
         "time is not a whole number", okOnly},
        {"an empty number", fileWith("Infinite", "Easy", "<score name=\"x\" time=\"\" lives=\"1\" depth=\"1\" />\n" + ok),
         "time is not a whole number", okOnly},
        {"a number past 32 bits",
         fileWith("Infinite", "Easy", "<score name=\"x\" time=\"1\" lives=\"1\" depth=\"4294967296\" />\n" + ok),
         "depth is not a whole number", okOnly},
        {"an unknown mode",
         "<highscores><mode name=\"Speedrun\"><level name=\"Easy\">" + scoreLine("fast", 1, 1, 1) +
             "</level></mode><mode name=\"Infinite\"><level name=\"Easy\">" + ok + "</level></mode></highscores>",
         "unknown mode \"Speedrun\"", okOnly},
        {"a mode without a name",
         "<highscores><mode><level name=\"Easy\">" + ok + "</level></mode></highscores>", "unknown mode \"\"",
         std::vector<std::string>(10, "")},
        {"a level the catalogue lacks", fileWith("Adventure", "atlantis", ok), "unknown level \"atlantis\"",
         std::vector<std::string>(10, "")},
        {"an unknown difficulty reads into Easy", fileWith("Infinite", "Nightmare", ok), "", okOnly},
    };
    for (const Case& c : cases)
    {
        writeText(path, c.file);
        LogLines log;
        HighScoreManager scores(path, kLevels);
        EXPECT_EQ(0, scores.load()) << c.what;
        if (!c.logged.empty())
        {
            EXPECT_EQ(1, log.containing(c.logged)) << c.what;
        }
        EXPECT_EQ(c.easyNames, names(scores, "Infinite", "Easy")) << c.what;
        for (const std::string& level : kLevels)
            EXPECT_TRUE(scores.getEntry("Adventure", level, 0).isFree()) << c.what;
    }
    // Negative numbers are numbers.
    writeText(path, fileWith("Infinite", "Hard", scoreLine("neg", -5, -1, -2147483647 - 1)));
    HighScoreManager scores(path, kLevels);
    ASSERT_EQ(0, scores.load());
    EXPECT_EQ(entry("neg", -5, -2147483647 - 1, -1), scores.getEntry("Infinite", "Hard", 0));
}

TEST_F(HighScoreManagerTest, UnreadableFilesAreReportedAndKept)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"cut off", fileWith("Infinite", "Easy", scoreLine("a", 1, 1, 1)).substr(0, 90),
         "ERROR: Failed to load highscores.xml"},
        {"empty", "", "ERROR: Failed to load highscores.xml"},
        {"no element", "<?xml version=\"1.0\" ?>\n<!-- nothing -->\n", "ERROR: Failed to load highscores: File Corrupted."},
    };
    for (const Case& c : cases)
    {
        writeText(path, c.text);
        std::remove((path + ".unreadable").c_str());
        LogLines log;
        HighScoreManager scores(path, kLevels);
        EXPECT_EQ(1, scores.load()) << c.what;
        EXPECT_TRUE(log.has(c.logged)) << c.what;
        if (c.logged == "ERROR: Failed to load highscores.xml")
        {
            EXPECT_EQ(c.text, readText(path + ".unreadable")) << c.what;
        }
        EXPECT_TRUE(scores.getEntry("Infinite", "Easy", 0).isFree()) << c.what;
    }

    // A folder where the file should be.
    std::remove(path.c_str());
    ASSERT_EQ(0, mkdir(path.c_str(), 0755));
    LogLines log;
    HighScoreManager scores(path, kLevels);
    EXPECT_EQ(1, scores.load());
    EXPECT_TRUE(log.has("ERROR: Failed to load highscores.xml"));
}

TEST_F(HighScoreManagerTest, NamesRoundTripUnchanged)
{
    const std::vector<std::string> tricky = {
        "<b>&amp;\"'", "&#x41;", "&#x", "a&#x;b", "Zoë 山田 🐉", "  spaced  ", "tab\there", "two\nlines\r\n",
        "]]>", std::string(300, 'W') + "…", "^1red^", "\x01\x1f"};
    {
        HighScoreManager scores(path, kLevels);
        for (std::size_t i = 0; i < tricky.size() && i < 10; ++i)
            ASSERT_TRUE(scores.addScore("Adventure", "cave", entry(tricky[i], static_cast<int>(i), 1)));
        for (std::size_t i = 10; i < tricky.size(); ++i)
            ASSERT_TRUE(scores.addScore("Infinite", "Hard", entry(tricky[i], 1, static_cast<int>(100 - i))));
        ASSERT_EQ(0, scores.save());
    }
    HighScoreManager again(path, kLevels);
    ASSERT_EQ(0, again.load());
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(tricky[i], again.getEntry("Adventure", "cave", static_cast<int>(i)).name);
    for (std::size_t i = 10; i < tricky.size(); ++i)
        EXPECT_EQ(tricky[i], again.getEntry("Infinite", "Hard", static_cast<int>(i - 10)).name);
    // Written the way it was read, byte for byte.
    std::string first = readText(path);
    ASSERT_EQ(0, again.save());
    EXPECT_EQ(first, readText(path));
}

TEST_F(HighScoreManagerTest, AKeptTableOfAnUnknownLevelReadsBackTheSameOnEverySave)
{
    // What a hand-edited file may hold between a kept table's scores: the
    // scores stay, and every save after the first writes the same bytes.
    const std::string ada = scoreLine("Ada", 61, 2, 40);
    const struct
    {
        const char* what;
        std::string inside;
    } cases[] = {
        {"spaces written as references", "stray&#32;&#32;text " + ada + " tail&#10;"},
        {"text inside a score", "<score name=\"Ada\" time=\"61\" lives=\"2\" depth=\"40\">&#9; more </score>"},
        {"a CDATA section", ada + "<![CDATA[  kept  ]]>"},
        {"a byte-order mark in an attribute's name",
         "<score name=\"Ada\" time=\"61\" lives=\"2\"\xef\xbb\xbf depth=\"40\" />"},
        {"a foreign attribute", "<score name=\"Ada\" time=\"61\" lives=\"2\" depth=\"40\" colour=\" red  \" />"},
    };
    for (const auto& c : cases)
    {
        writeText(path, fileWith("Adventure", "atlantis", c.inside));
        std::string saves[3];
        for (std::string& saved : saves)
        {
            HighScoreManager scores(path, kLevels);
            ASSERT_EQ(0, scores.load()) << c.what;
            ASSERT_EQ(0, scores.save()) << c.what;
            saved = readText(path);
        }
        EXPECT_EQ(saves[0], saves[1]) << c.what;
        EXPECT_EQ(saves[1], saves[2]) << c.what;
        EXPECT_NE(std::string::npos, saves[2].find("<level name=\"atlantis\">\n            <score name=\"Ada\" time=\"61\" "
                                                    "lives=\"2\" depth=\"40\" />\n        </level>"))
            << c.what << ": " << saves[2];
    }
}

TEST_F(HighScoreManagerTest, NamesThatAreNotUtf8AreReadAsLatin1)
{
    writeText(path, fileWith("Infinite", "Easy", scoreLine("Ren\xe9", 1, 1, 1)));
    LogLines log;
    HighScoreManager scores(path, kLevels);
    ASSERT_EQ(0, scores.load());
    EXPECT_EQ("Ren\xc3\xa9", scores.getEntry("Infinite", "Easy", 0).name);
    EXPECT_EQ(1, log.containing("not UTF-8"));
    EXPECT_TRUE(scores.addScore("Infinite", "Easy", entry("Andr\xe9", 1, 5)));
    EXPECT_EQ("Andr\xc3\xa9", scores.getEntry("Infinite", "Easy", 0).name);
}

TEST_F(HighScoreManagerTest, ASaveThatCannotCompleteKeepsTheOldFile)
{
    HighScoreManager scores(path, kLevels);
    ASSERT_TRUE(scores.addScore("Adventure", "cave", entry("kept", 42, 7)));
    ASSERT_EQ(0, scores.save());
    const std::string saved = readText(path);
    ASSERT_TRUE(scores.addScore("Adventure", "cave", entry("lost", 1, 7)));

    struct Case
    {
        const char* what;
        std::function<void()> prepare;
    };
    const std::string temp = path + ".tmp";
    rlimit fileSizeLimit{};
    getrlimit(RLIMIT_FSIZE, &fileSizeLimit);
    const std::vector<Case> cases = {
        {"the disk is full", [&] {
             // Writes past a few bytes fail as on a full disk.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit limit = fileSizeLimit;
             limit.rlim_cur = 64;
             ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &limit));
         }},
        {"the new file cannot be created", [&] { ASSERT_EQ(0, mkdir(temp.c_str(), 0755)); }},
    };
    for (const Case& c : cases)
    {
        c.prepare();
        LogLines log;
        EXPECT_EQ(1, scores.save()) << c.what;
        setrlimit(RLIMIT_FSIZE, &fileSizeLimit);
        EXPECT_EQ(1, log.containing("Could not write " + path)) << c.what;
        EXPECT_EQ(saved, readText(path)) << c.what;
        rmdir(temp.c_str());
        std::remove(temp.c_str());
    }
    HighScoreManager reread(path, kLevels);
    ASSERT_EQ(0, reread.load());
    EXPECT_EQ("kept", reread.getEntry("Adventure", "cave", 0).name);
}

TEST_F(HighScoreManagerTest, TheLevelListCanBeEmpty)
{
    HighScoreManager scores(path, {});
    EXPECT_FALSE(scores.addScore("Adventure", "cave", entry("x", 1, 1)));
    EXPECT_TRUE(scores.addScore("Infinite", "Easy", entry("x", 1, 1)));
    ASSERT_EQ(0, scores.save());
    HighScoreManager again(path, {});
    EXPECT_EQ(0, again.load());
    EXPECT_EQ("x", again.getEntry("Infinite", "Easy", 0).name);
}

TEST_F(HighScoreManagerTest, TheTablesFollowTheLevelCatalogue)
{
    LevelLoader levels;
    ASSERT_GT(levels.getLevelCount(), 0);
    HighScoreManager scores(path);
    EXPECT_EQ(&scores, HighScoreManager::getSingletonPtr());
    std::string last = levels.getLevelName(levels.getLevelCount() - 1);
    EXPECT_TRUE(scores.addScore("Adventure", last, entry("x", 1, 1)));
    EXPECT_FALSE(scores.addScore("Adventure", "no such level", entry("x", 1, 1)));
    ASSERT_EQ(0, scores.save());

    TiXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(path));
    for (const TiXmlElement* mode = doc.RootElement()->FirstChildElement("mode"); mode;
         mode = mode->NextSiblingElement())
    {
        if (*mode->Attribute(std::string("name")) == "Infinite")
            continue;
        int i = 0;
        for (const TiXmlElement* level = mode->FirstChildElement(); level; level = level->NextSiblingElement(), ++i)
            EXPECT_EQ(levels.getLevelName(i), *level->Attribute(std::string("name")));
        EXPECT_EQ(levels.getLevelCount(), i);
    }
}
