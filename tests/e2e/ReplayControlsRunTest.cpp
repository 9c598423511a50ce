// The controls of a watched replay through the real binary: at N times the
// speed every drawn frame plays N recorded frames; pausing, stepping and
// speeding up change nothing in the watched game, whose keys are its own;
// Escape leaves.
#include "base/FileUtilities.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>

namespace
{
// The recorded game dumps itself after these passes; each pass of it is one recorded frame.
const int kDumpedFrames[] = {80, 99, 100, 102, 160, 182, 240};

std::vector<std::string> sortedByFrame(std::vector<std::string> lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& x, const std::string& y) {
        return std::atoi(x.c_str()) < std::atoi(y.c_str());
    });
    return lines;
}

/// Digs for 300 frames of 20 ms, walking left and right, then quits from the
/// pause screen (the game fades to the menu, and its replay is kept).
struct RecordedGame
{
    std::string path;
    std::map<int, std::string> dumps; // the player's line after that many frames
    int frames = 0;
};

RecordedGame recordGame()
{
    std::vector<std::string> script;
    for (int frame = 10; frame < 300; frame += 15)
        for (const char* step : {" keydown DOWN", " key SPACE", " keyup DOWN"})
            script.push_back(std::to_string(frame++) + step);
    for (const char* line : {"120 keydown LEFT", "140 keyup LEFT", "200 keydown RIGHT", "215 keyup RIGHT", "310 key P",
                             "320 key DOWN", "325 key RETURN", "330 key DOWN", "335 key RETURN", "490 quit"})
        script.push_back(line);
    for (int frame : kDumpedFrames)
        script.push_back(std::to_string(frame) + " dump");
    GameRun game = GameRun::run("replayctl_record", "--play infinite:easy --seed 3 --frame-ms 20", sortedByFrame(script));
    EXPECT_EQ(0, game.status) << game.err;
    RecordedGame recorded;
    std::vector<std::string> dumps = game.logLines({"DUMP player"});
    EXPECT_EQ(std::size(kDumpedFrames), dumps.size()) << game.log();
    for (size_t i = 0; i < dumps.size() && i < std::size(kDumpedFrames); ++i)
        recorded.dumps[kDumpedFrames[i]] = dumps[i];
    std::string text = game.file("replays/last.replay");
    std::smatch frames;
    EXPECT_TRUE(std::regex_search(text, frames, std::regex("\nframes (\\d+)\n"))) << text.substr(0, 300);
    recorded.frames = frames.empty() ? 0 : std::atoi(frames[1].str().c_str());
    recorded.path = game.configDir + "/../watched.replay";
    std::ofstream(recorded.path) << text;
    return recorded;
}

const RecordedGame& theGame()
{
    static const RecordedGame game = recordGame();
    return game;
}

std::string speedSign(int speed) { return speed == 1 ? "" : " \xc3\x97" + std::to_string(speed); }
}

TEST(ReplayControlsRun, AtNTimesTheSpeedEachDrawnFramePlaysNRecordedFramesAndStillMatches)
{
    const RecordedGame& game = theGame();
    ASSERT_GT(game.frames, 300);
    for (int speed : {1, 2, 4, 8})
    {
        // Dumped where the drawn frames have played the recorded game's dumped frames.
        std::vector<std::string> script = {"100000 quit"};
        std::vector<std::string> expected;
        for (int frame : kDumpedFrames)
            if (frame % speed == 0)
            {
                script.push_back(std::to_string(frame / speed) + " dump");
                expected.push_back(game.dumps.at(frame));
            }
        GameRun watch = GameRun::run("replayctl_speed", "--replay '" + game.path + "' --replay-speed " +
                                                            std::to_string(speed), sortedByFrame(script));
        SCOPED_TRACE(std::to_string(speed) + "x");
        EXPECT_EQ(0, watch.status) << watch.err;
        EXPECT_EQ(expected, watch.logLines({"DUMP player"})) << watch.log();
        EXPECT_EQ(1u, watch.logLines({"Replay matches"}).size()) << watch.log();
        // A game quit half-way is in no table: the caption names only the speed.
        EXPECT_EQ(std::vector<std::string>{"Replay: caption \"Replay" + speedSign(speed) + "\""},
                  watch.logLines({"Replay: caption "}));
    }
}

TEST(ReplayControlsRun, PausedSteppedAndSpedUpAWatchStillMatchesAndTheWatchersKeysNeverReachTheGame)
{
    const RecordedGame& game = theGame();
    ASSERT_GT(game.frames, 300);
    // Pass 100 pauses after 99 recorded frames; two dumps 40 passes apart
    // find the game standing still; single steps play frames 100, 101 and
    // 102; Right twice makes it 4x while paused, Space goes on. Left is held
    // down meanwhile, and P (the game's pause) pressed: keys that would walk
    // and pause the watched game if they reached it.
    std::vector<std::string> script = {
        "100 key SPACE", "101 dump", "140 dump", "141 key PERIOD", "142 dump", "150 key PERIOD", "151 key PERIOD",
        "152 dump", "155 keydown LEFT", "160 key P", "170 key RIGHT", "172 key RIGHT", "180 key SPACE", "199 dump",
        "210 key P", "240 keyup LEFT", "100000 quit"};
    GameRun watch = GameRun::run("replayctl_pause", "--replay '" + game.path + "'", script);
    EXPECT_EQ(0, watch.status) << watch.err;
    std::vector<std::string> expected = {game.dumps.at(99), game.dumps.at(99), game.dumps.at(100), game.dumps.at(102),
                                         game.dumps.at(182)};
    EXPECT_EQ(expected, watch.logLines({"DUMP player"})) << watch.log();
    EXPECT_EQ(1u, watch.logLines({"Replay matches"}).size()) << watch.log();
    const std::string of = " of " + std::to_string(game.frames);
    std::vector<std::string> controls = {
        "Replay: paused at frame 99" + of,      "Replay: one frame on at frame 99" + of,
        "Replay: one frame on at frame 100" + of, "Replay: one frame on at frame 101" + of,
        "Replay: speed 2x at frame 102" + of,   "Replay: speed 4x at frame 102" + of,
        "Replay: goes on at frame 102" + of};
    EXPECT_EQ(controls, watch.logLines({"Replay: paused", "Replay: one frame", "Replay: speed", "Replay: goes on",
                                        "Replay: left"}))
        << "Left at 1x and P change nothing";
    EXPECT_EQ((std::vector<std::string>{"Replay: caption \"Replay\"", "Replay: caption \"Replay \xc3\x97" "2\"",
                                        "Replay: caption \"Replay \xc3\x97" "4\""}),
              watch.logLines({"Replay: caption "}));
}

TEST(ReplayControlsRun, EscapeLeavesAWatchAsNoMatchOrBackToTheBrowser)
{
    const RecordedGame& game = theGame();
    GameRun left = GameRun::run("replayctl_escape", "--replay '" + game.path + "'", {"50 key ESCAPE", "100000 quit"});
    EXPECT_EQ(3, left.status) << "a file from the command line left early cannot match: " << left.err;
    EXPECT_EQ(std::vector<std::string>{"Replay: left at frame 49 of " + std::to_string(game.frames)},
              left.logLines({"Replay: left"}));
    EXPECT_EQ(1u, left.logLines({"Replay differs: "}).size()) << left.log();

    // The same game as Ada's first place of Infinite on Easy, watched from the
    // browser at twice the speed and left there: the browser comes back.
    GameRun browser = GameRun::run("replayctl_browser", "--version");
    makeDirectory(browser.configDir);
    makeDirectory(browser.configDir + "/replays");
    std::string replay = readFile(game.path);
    std::ofstream(browser.configDir + "/replays/Infinite-Easy-1.replay") << replay;
    std::smatch result;
    ASSERT_TRUE(std::regex_search(replay, result, std::regex("\nresult \\S+ (\\d+) (\\d+) (\\d+)")));
    std::ofstream(browser.configDir + "/highscores.xml")
        << "<?xml version=\"1.0\" ?>\n<highscores><mode name=\"Infinite\"><level name=\"Easy\"><score name=\"Ada\" time=\""
        << result[1].str() << "\" lives=\"" << result[3].str() << "\" depth=\"" << result[2].str()
        << "\"/></level></mode></highscores>\n";
    std::vector<std::string> menu = {"4 key ESCAPE", "64 key DOWN", "66 key DOWN", "68 key DOWN", "70 key RETURN",
                                     "80 key RIGHT", "85 key R", "150 key ESCAPE", "230 dump", "231 quit"};
    GameRun watch = GameRun::run(browser.configDir + "/..", "--frame-ms 50 --seed 3 --replay-speed 2", menu, false);
    EXPECT_EQ(0, watch.status) << watch.err;
    EXPECT_EQ(std::vector<std::string>{"Replay: caption \"Replay \xc3\x97" "2 \xe2\x80\x94 1st, Ada\""},
              watch.logLines({"Replay: caption "}));
    EXPECT_EQ(1u, watch.logLines({"Replay: left at frame "}).size()) << watch.log();
    EXPECT_EQ(0u, watch.logLines({"Replay matches", "Replay differs"}).size()) << "leaving the browser's watch is no verdict";
    std::vector<std::string> dumps = watch.logLines({"DUMP "});
    ASSERT_FALSE(dumps.empty()) << watch.log();
    EXPECT_EQ(0u, dumps[0].find("DUMP menu page=10 selected=0 title=\"HighScores\" items=\"Mode\"=\"Infinite\",\"Level\"=\"Easy\""))
        << dumps[0];
}
