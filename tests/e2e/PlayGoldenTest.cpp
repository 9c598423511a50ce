// Whole games through the real binary, compared line by line with recorded
// runs: a seeded Infinite game and the first Adventure boards. Set
// DELVORA_UPDATE_GOLDEN=1 to record them again after a deliberate change.
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{
// Joins the log's dump and script lines, each closed by a newline, into the text that is recorded
// and compared. Other log lines stay out, so they can change without breaking a recording.
std::string dumps(const GameRun& r)
{
    std::string text;
    for (const std::string& line : r.logLines({"DUMP ", "Script: "}))
        text += line + "\n";
    return text;
}

// Checks a run against its recording from first line to last and stops at the first difference,
// since later lines would mostly repeat it. A fatal failure only leaves this helper; the calling
// test goes on with its next statement.
void compareWithGolden(const std::string& name, const std::string& actual)
{
    std::string path = std::string(DELVORA_TEST_SOURCE_DIR) + "/e2e/golden/" + name + ".txt";
    // Any value of the variable counts, even 0. The new recording is read back below, so an empty
    // run still fails.
    if (std::getenv("DELVORA_UPDATE_GOLDEN"))
        std::ofstream(path) << actual;
    std::string expected = readFile(path);
    ASSERT_FALSE(expected.empty()) << "no recorded run at " << path;
    std::istringstream a(actual), e(expected);
    std::string la, le;
    for (int line = 1; std::getline(e, le); ++line)
    {
        // The recording leads the loop, so a run that stops early fails here, naming the first
        // line it lacks.
        ASSERT_TRUE(std::getline(a, la)) << name << ": the run ended before line " << line << ": " << le;
        ASSERT_EQ(le, la) << name << ": line " << line;
    }
    // The loop ends with the recording; whatever the run still has is surplus.
    EXPECT_FALSE(std::getline(a, la)) << name << ": more lines than recorded: " << la;
}
}

TEST(PlayGolden, ASeededInfiniteGamePlaysTheSameEveryTime)
{
    GameRun r =
        GameRun::run("golden_infinite", "--play infinite:easy --seed 7 --frame-ms 20", GameRun::diggingScript(25));
    ASSERT_EQ(0, r.status) << r.err;
    compareWithGolden("infinite_easy_seed7", dumps(r));
}

TEST(PlayGolden, TheFirstAdventureBoardsPlayTheSameEveryTime)
{
    GameRun r =
        GameRun::run("golden_adventure", "--play adventure:burrow --seed 1 --frame-ms 20", GameRun::diggingScript(36));
    ASSERT_EQ(0, r.status) << r.err;
    compareWithGolden("adventure_burrow", dumps(r));
    // The end floor sounds its own fanfare, and the new record its own after it.
    EXPECT_EQ((std::vector<std::string>{"PlayState: the ending plays goal.ogg",
                                        "PlayState: the ending plays record.ogg"}),
              r.logLines({"PlayState: the ending plays "}));
    // The landing on the end floor entered the level's table, fastest first.
    std::string scores = r.file("highscores.xml");
    size_t level = scores.find("<level name=\"burrow\">");
    ASSERT_NE(std::string::npos, level);
    EXPECT_EQ(level, scores.find("<level name=\"burrow\">"));
    EXPECT_NE(std::string::npos, scores.find("<score name=\"player\" time=\"30\" lives=\"4\" depth=\"81\""))
        << scores.substr(level, 300);
    // Its replay stands beside the entry, and the last game's too.
    EXPECT_NE(std::string::npos, r.file("replays/Adventure-burrow-1.replay").find("\nresult floor 30 81 4 "));
    EXPECT_EQ(r.file("replays/last.replay"), r.file("replays/Adventure-burrow-1.replay"));
}

TEST(PlayGolden, UnknownModesAndLevelsNameTheValidOnes)
{
    struct Case { const char* mode; const char* message; };
    const Case cases[] = {
        {"infinite:extreme", "use easy, medium or hard"},
        {"adventure:nowhere", "the levels are burrow"},
        {"sideways", "use infinite:easy|medium|hard or adventure:LEVEL"},
    };
    for (const Case& c : cases)
    {
        GameRun r = GameRun::run("badplay", std::string("--play ") + c.mode, {"5 quit"});
        EXPECT_EQ(2, r.status) << c.mode;
        EXPECT_NE(std::string::npos, r.err.find(c.message)) << r.err;
        // Exactly one newline: the message is a single line.
        EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
    }
}
