// The play screen as it fades out to the menu, after the two seconds of an
// ending or after "Quit" on the pause screen: the game stands still behind
// the veil, and no key, no click and no loss of focus pauses it or changes its
// result. Players press keys at the end of a game all the time.
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{
const char* kAdventure = "--play adventure:burrow --seed 1 --frame-ms 20";

/// The golden Adventure digging script up to `lastFrame`, with more lines of its own;
/// it finishes the level with a new record near frame 1550.
std::vector<std::string> digging(int lastFrame, const std::vector<std::string>& extra)
{
    std::vector<std::string> lines;
    for (const std::string& line : GameRun::diggingScript(36))
        if (std::atoi(line.c_str()) <= lastFrame && line.find(" quit") == std::string::npos)
            lines.push_back(line);
    lines.insert(lines.end(), extra.begin(), extra.end());
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& x, const std::string& y) {
        return std::atoi(x.c_str()) < std::atoi(y.c_str());
    });
    return lines;
}

struct FadeCase
{
    const char* name;
    const char* args;
    std::vector<std::string> script;
    bool record; // the game made a record in the level's table
    const char* ending; // of the game's replay
};
}

TEST(PlayFade, KeysWhileThePlayScreenFadesOutChangeNothing)
{
    const FadeCase cases[] = {
        // Quit from the pause screen, then Escape in the fade: the pause screen came back.
        {"escape_after_quit", "--play infinite:easy --seed 7 --frame-ms 20",
         {"50 key ESCAPE", "60 key DOWN", "64 key RETURN", "66 key DOWN", "68 key RETURN", "74 key ESCAPE", "150 dump", "200 quit"}, false, "quit"},
        // P in the fade after the end floor: the record was lost with the game.
        {"p_after_the_finish", kAdventure, digging(1800, {"1630 key P", "1700 dump", "1701 quit"}), true, "floor"},
        // Quit from the pause screen just before the end floor: the game fell on to it in the fade.
        {"quit_before_the_finish", kAdventure, digging(1502, {"1495 key P", "1500 key DOWN", "1502 key RETURN", "1504 key DOWN", "1506 key RETURN", "1600 dump", "1601 quit"}),
         false, "quit"},
    };
    for (const FadeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameRun r = GameRun::run(std::string("fade_") + c.name, c.args, c.script);
        EXPECT_EQ(0, r.status) << r.err;
        std::string log = r.log();
        EXPECT_FALSE(contains(log, "Can't create another viewport")) << log;
        std::vector<std::string> dumps = r.logLines({"DUMP "});
        EXPECT_TRUE(!dumps.empty() && dumps.back().find("DUMP menu ") == 0) << "the menu is on top, alone";
        std::string scores = r.file("highscores.xml");
        EXPECT_EQ(c.record, contains(scores, "<level name=\"burrow\">") &&
                                contains(scores, "<score name=\"player\" time=\"30\" lives=\"4\" depth=\"81\""))
            << scores;
        EXPECT_EQ(c.record, !r.logLines({"PlayState: result"}).empty());
        EXPECT_TRUE(contains(r.file("replays/last.replay"), std::string("\nresult ") + c.ending + " "))
            << r.file("replays/last.replay").substr(0, 300);
    }
}

namespace
{
/// The replay with a loss of focus added after the pass `fromEnd` passes before its last.
std::string withFocusLost(const std::string& replay, int fromEnd)
{
    std::istringstream in(replay);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    int passes = 0;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->compare(0, 2, "F ") == 0 && ++passes == fromEnd + 1)
        {
            lines.insert(it.base(), "L 0 0");
            break;
        }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}
}

// The window losing the focus as the game fades out pauses nothing either. A
// recorded game carries the loss of focus to the same pass every time.
TEST(PlayFade, LosingTheFocusWhileThePlayScreenFadesOutPausesNothing)
{
    GameRun game = GameRun::run("fade_focus_record", kAdventure, digging(1800, {"1750 quit"}));
    ASSERT_EQ(0, game.status) << game.err;
    std::string recorded = game.file("replays/last.replay");
    ASSERT_TRUE(contains(recorded, "\nresult floor 30 81 4 ")) << recorded.substr(0, 300);
    // The fade takes the last second of the game's 20 ms passes: 25 passes before its end is half-way.
    std::string path = game.configDir + "/focus.replay";
    std::ofstream(path) << withFocusLost(recorded, 25);
    ASSERT_NE(recorded, readFile(path));

    GameRun watch = GameRun::run("fade_focus_watch", "--replay '" + path + "'");
    EXPECT_EQ(0, watch.status) << watch.err;
    EXPECT_EQ(1u, watch.logLines({"Replay matches"}).size()) << watch.log();
    EXPECT_TRUE(watch.logLines({"Pausing the game"}).empty()) << watch.log();
}

// The menu's demo stands still too once a key has ended it: two dumps in the fade are one.
TEST(PlayFade, TheDemoStandsStillOnceAKeyEndedIt)
{
    // 30 s of nothing at 50 ms a frame brings the demo; the fade takes 20 frames.
    std::vector<std::string> script = {"3 key ESCAPE", "760 dump", "800 key SPACE", "805 dump", "812 dump", "880 quit"};
    GameRun r = GameRun::run("fade_demo", "--frame-ms 50 --seed 6", script);
    ASSERT_EQ(0, r.status) << r.err;
    std::vector<std::string> dumps = r.logLines({"DUMP player"});
    ASSERT_EQ(3u, dumps.size()) << r.log();
    EXPECT_EQ(dumps[1], dumps[2]);
}

