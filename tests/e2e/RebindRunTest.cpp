// Keys changed on the bindings page through the real game: the new key digs
// in the next game, still after a restart, and the game it recorded plays
// back the same under the default keys.
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/KeyScript.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> dumps(const GameRun& r) { return r.logLines({"DUMP menu"}); }

/// The recorded golden run's lines: the same seed and keys, dug with Space.
std::string goldenInfinite()
{
    return readFile(std::string(DELVORA_TEST_SOURCE_DIR) + "/e2e/golden/infinite_easy_seed7.txt");
}

std::string gameDumps(const GameRun& r)
{
    std::string text;
    for (const std::string& line : r.logLines({"DUMP ", "Script: "}))
        text += line + "\n";
    return text;
}

/// The settings file as a game before the bindings wrote it: no key_ or pad_ lines.
std::string withoutBindings(const std::string& config)
{
    return std::regex_replace(config, std::regex("(key|pad)_[a-z_]+ = [^\n]*\n"), "");
}
}

TEST(RebindRun, DigRemappedToDDigsAfterARestartAndItsReplayMatchesUnderTheDefaults)
{
    KeyScript s;
    s.toMenu()
        .key("DOWN").key("RETURN")    // Options
        .key("DOWN", 2).key("RETURN") // Controls
        .wait(4).dump().screenshot("controls_default.png")
        .key("RETURN").wait(4).dump() // the bindings page
        .key("DOWN", 5).key("RETURN") // Pause waits for a key
        .dump()
        .key("LEFT").dump()           // ... and takes walk left's: walk left gets P
        .key("DOWN", 3).key("RETURN").dump() // Defaults
        .key("UP", 4).key("RETURN")   // Dig waits ...
        .key("ESCAPE").dump()         // ... and Escape cancels, staying on the page
        .key("RETURN").key("D").wait(4).dump().screenshot("bindings.png") // Dig is D
        .key("ESCAPE").wait(4).screenshot("controls_d.png").dump() // the controls picture shows D
        .key("ESCAPE").key("ESCAPE").key("ESCAPE").key("DOWN").key("RETURN"); // quit
    // One folder for both runs, so the second starts with the first's settings.
    const std::string folder = TestEngine::scratchDir("rebind");
    GameRun menu = GameRun::run(folder, "--frame-ms 50 --seed 3", s.lines());
    ASSERT_EQ(0, menu.status) << menu.err;
    std::vector<std::string> d = dumps(menu);
    ASSERT_EQ(8u, d.size()) << menu.log();
    EXPECT_NE(std::string::npos, d[0].find("page=9 selected=0 title=\"Controls\" items=\"Change keys and buttons\""))
        << d[0];
    EXPECT_NE(std::string::npos, d[1].find("page=12 selected=0 title=\"Keys and Buttons\" items=\"Walk left\"=\"Left / "
                                           "D-pad left\",\"Walk right\"=\"Right / D-pad right\""))
        << d[1];
    EXPECT_NE(std::string::npos, d[1].find("\"Dig\"=\"Space / A\",\"Pause\"=\"P / Start\",\"Go back\"=\"Escape / B\","
                                           "\"Choose\"=\"Return / A\",\"Defaults\",\"Back\""))
        << d[1];
    EXPECT_NE(std::string::npos, d[2].find("\"Pause\"=\"press a key or button\"")) << d[2];
    EXPECT_NE(std::string::npos, d[3].find("\"Walk left\"=\"P / D-pad left\"")) << "swapped, never lost: " << d[3];
    EXPECT_NE(std::string::npos, d[3].find("\"Pause\"=\"Left / Start\"")) << d[3];
    EXPECT_NE(std::string::npos, d[4].find("\"Walk left\"=\"Left / D-pad left\"")) << "the defaults: " << d[4];
    EXPECT_NE(std::string::npos, d[4].find("\"Pause\"=\"P / Start\"")) << d[4];
    EXPECT_NE(std::string::npos, d[5].find("page=12 selected=4")) << "Escape only cancelled: " << d[5];
    EXPECT_NE(std::string::npos, d[5].find("\"Dig\"=\"Space / A\"")) << d[5];
    EXPECT_NE(std::string::npos, d[6].find("\"Dig\"=\"D / A\"")) << d[6];
    EXPECT_NE(std::string::npos, d[7].find("page=9")) << d[7];
    EXPECT_NE(std::string::npos, menu.file("config.cfg").find("\nkey_dig = D\n"));
    EXPECT_NE(std::string::npos, menu.file("config.cfg").find("\nkey_pause = P\nkey_walk_left = Left\n"));

    // A restart: the seeded game of the golden run, dug with D, plays exactly as dug with Space.
    std::vector<std::string> digging = GameRun::diggingScript(25);
    for (std::string& line : digging)
        line = std::regex_replace(line, std::regex(" key SPACE$"), " key D");
    GameRun play = GameRun::run(folder, "--play infinite:easy --seed 7 --frame-ms 20", digging, false);
    ASSERT_EQ(0, play.status) << play.err;
    EXPECT_EQ(goldenInfinite(), gameDumps(play));
    const std::string replay = play.file("replays/last.replay");
    EXPECT_NE(std::string::npos, replay.find("\nbindings key_dig=D\n")) << replay.substr(0, 300);

    // Watched by a player with the default keys, and a settings file from before the bindings.
    const std::string watcher = TestEngine::scratchDir("rebind_watcher");
    runShell("mkdir -p '" + watcher + "/config'", 10);
    std::ofstream(watcher + "/config/config.cfg") << withoutBindings(play.file("config.cfg"));
    std::ofstream(watcher + "/game.replay") << replay;
    GameRun watch = GameRun::run(watcher, "--replay '" + watcher + "/game.replay'", {}, false);
    EXPECT_EQ(0, watch.status) << watch.err;
    const std::string log = watch.log();
    EXPECT_NE(std::string::npos, log.find("Replay matches")) << log;
    EXPECT_EQ(std::string::npos, log.find("Unusable key_")) << "an older settings file needs no mending";
    EXPECT_NE(std::string::npos, watch.file("config.cfg").find("\nkey_dig = Space\n"))
        << "watching a game keeps the watcher's own keys";
}
