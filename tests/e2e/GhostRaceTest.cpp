// The best game of an Adventure table races beside the player's next game of
// that level: two games in a row through the real binary, the second one's
// dumps following the first one's player frame for frame, and a game raced
// that way still plays back the same.
#include "support/GameRun.h"
#include "support/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace
{
const char* const kArgs = "--play adventure:burrow --seed 1 --frame-ms 20";
const int kSeconds = 36;       // the digging script's: the end floor, a record and the menu
const int kLastFrame = 2000;   // dumped up to here
const int kQuitFrame = 2400;   // back on the menu after every game below: a game cut short in its
                               // ending is recorded as finished, and its replay would not match
const int kShotFrame = 150;    // the ghost digs down the middle of the first board, the player right of it

/// The digging script from `first` on, a dump at every frame, and `extra` lines.
std::vector<std::string> everyFrame(int first, const std::vector<std::string>& extra)
{
    std::vector<std::string> script = GameRun::diggingScript(kSeconds, first);
    script.pop_back(); // its quit: ours comes after the last dump
    script.erase(std::remove_if(script.begin(), script.end(),
                                [](const std::string& l) { return l.find(" dump") != std::string::npos; }),
                 script.end());
    for (int frame = 1; frame <= kLastFrame; ++frame)
        script.push_back(std::to_string(frame) + " dump");
    script.insert(script.end(), extra.begin(), extra.end());
    std::stable_sort(script.begin(), script.end(), [](const std::string& x, const std::string& y) {
        return std::atoi(x.c_str()) < std::atoi(y.c_str());
    });
    script.push_back(std::to_string(kQuitFrame) + " quit");
    return script;
}

/// A dump's value after `field` (" x ", " time ", " ghost "), to the next space or two.
std::string field(const std::string& line, const std::string& name, int words = 1)
{
    size_t at = line.find(" " + name + " ");
    if (at == std::string::npos)
        return "";
    std::istringstream in(line.substr(at + name.size() + 2));
    std::string out, word;
    for (int i = 0; i < words && in >> word; ++i)
        out += (i ? " " : "") + word;
    return out;
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

void setGhost(const GameRun& run, const std::string& value)
{
    std::string config = run.file("config.cfg");
    size_t at = config.find("ghost = ");
    ASSERT_NE(std::string::npos, at) << config;
    config.replace(at, config.find('\n', at) - at, "ghost = " + value);
    writeFile(run.configDir + "/config.cfg", config);
}

/// The picture at kShotFrame of the game `script` plays, taken at the default
/// window size in a run of the same script that ends there: the whole game
/// is played in the test's own (small) window, for its dumps. Up to that
/// frame the two runs are the same game, and a game left before its end
/// changes neither the table nor its best game.
void takePicture(const GameRun& folder, const std::vector<std::string>& script, const std::string& shot)
{
    std::vector<std::string> upToShot;
    for (const std::string& line : script)
        if (std::atoi(line.c_str()) <= kShotFrame)
            upToShot.push_back(line);
    upToShot.push_back(std::to_string(kShotFrame) + " screenshot " + shot);
    upToShot.push_back(std::to_string(kShotFrame + 1) + " quit");
    setResolution(folder.configDir, defaultResolution());
    GameRun r = GameRun::run("ghost_first", kArgs, upToShot, false);
    setResolution(folder.configDir, testResolution());
    ASSERT_EQ(0, r.status) << r.err;
    ASSERT_FALSE(readFile(shot).empty()) << shot;
}

int differentPixels(const std::string& a, const std::string& b)
{
    Ogre::Image x = PngFile::read(a), y = PngFile::read(b);
    if (x.getWidth() == 0 || x.getWidth() != y.getWidth() || x.getHeight() != y.getHeight())
        return -1;
    int count = 0;
    for (Ogre::uint32 j = 0; j < x.getHeight(); ++j)
        for (Ogre::uint32 i = 0; i < x.getWidth(); ++i)
        {
            Ogre::ColourValue p = x.getColourAt(i, j, 0), q = y.getColourAt(i, j, 0);
            count += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.1f;
        }
    return count;
}
}

TEST(GhostRace, TheSecondGameOfALevelRacesTheFirstFrameForFrame)
{
    // The first game pauses as it begins, and sets the table's best time.
    GameRun first = GameRun::run("ghost_first", kArgs, everyFrame(60, {"20 key P", "50 key P"}));
    ASSERT_EQ(0, first.status) << first.err;
    ASSERT_NE(std::string::npos, first.file("replays/Adventure-burrow-1.replay").find("\nresult floor "));
    std::map<int, std::string> player; // play time -> "x y"
    for (const std::string& line : first.logLines({"DUMP player "}))
    {
        EXPECT_EQ("none", field(line, "ghost")) << "no ghost in a table without a best game: " << line;
        player[std::atoi(field(line, "time").c_str())] = field(line, "x") + " " + field(line, "y");
    }

    // The second game walks off first and pauses later, the digging going on
    // into the pause screen (whose selection it moves): the ghost goes its own way.
    std::string shot = first.configDir + "/../ghost_beside.png";
    const std::vector<std::string> racing =
        everyFrame(60, {"5 keydown RIGHT", "50 keyup RIGHT", "900 key P", "960 key P"});
    takePicture(first, racing, shot);
    GameRun second = GameRun::run("ghost_first", kArgs, racing, false);
    ASSERT_EQ(0, second.status) << second.err;
    EXPECT_EQ((std::vector<std::string>{"Ghost: racing the best game of burrow, 34 s"}), second.logLines({"Ghost: "}));
    size_t compared = 0, apart = 0;
    for (const std::string& line : second.logLines({"DUMP player "}))
    {
        std::string ghost = field(line, "ghost", 2);
        // Past the end of the first game the ghost stays where that game ended.
        int time = std::min(std::atoi(field(line, "time").c_str()), player.rbegin()->first);
        ASSERT_EQ(1u, player.count(time)) << "the first game never stood at " << time << " ms: " << line;
        ASSERT_EQ(player[time], ghost) << "at " << time << " ms of play: " << line;
        ++compared;
        apart += ghost != field(line, "x") + " " + field(line, "y");
    }
    EXPECT_GT(compared, 1500u);
    EXPECT_GT(apart, compared / 2) << "the two games went different ways";
    // Each board reached, and the end floor, says how the player stands against the ghost.
    EXPECT_EQ(3u, second.logLines({"PlayState: against the ghost "}).size()) << second.log();

    // The raced game was recorded as any other and plays back the same, without a ghost.
    std::string raced = second.configDir + "/raced.replay";
    writeFile(raced, second.file("replays/last.replay"));
    GameRun watch = GameRun::run(
        "ghost_watch", "--replay '" + raced + "' --replay-speed 8 --config-dir '" + second.configDir + "'", {});
    EXPECT_EQ(0, watch.status) << watch.err;
    EXPECT_EQ(1u, second.logLines({"Replay matches"}).size()) << second.log();

    // Turned off, there is no ghost; the picture at the same frame lacks it.
    setGhost(second, "off");
    std::string without = first.configDir + "/../ghost_off.png";
    const std::vector<std::string> alone = everyFrame(60, {"5 keydown RIGHT", "50 keyup RIGHT"});
    takePicture(second, alone, without);
    GameRun off = GameRun::run("ghost_first", kArgs, alone, false);
    ASSERT_EQ(0, off.status) << off.err;
    for (const std::string& line : off.logLines({"DUMP player "}))
        ASSERT_EQ("none", field(line, "ghost")) << line;
    int drawn = differentPixels(shot, without);
    EXPECT_GT(drawn, 50) << "the ghost shows in " << shot;
    EXPECT_LT(drawn, 20000) << "and only the ghost: " << shot << " against " << without;
}

TEST(GhostRace, AGhostSettingTheGameCannotTakeIsRepairedToOn)
{
    GameRun first = GameRun::run("ghost_setting", kArgs, everyFrame(0, {}));
    ASSERT_EQ(0, first.status) << first.err;
    setGhost(first, "sometimes");
    GameRun again = GameRun::run("ghost_setting", kArgs, {"10 dump", "11 quit"}, false);
    ASSERT_EQ(0, again.status) << again.err;
    EXPECT_EQ(1u, again.logLines({"Unusable ghost \"sometimes\""}).size()) << again.log();
    EXPECT_NE(std::string::npos, again.file("config.cfg").find("\nghost = on\n"));
    std::vector<std::string> dumps = again.logLines({"DUMP player "});
    ASSERT_EQ(1u, dumps.size());
    EXPECT_NE("none", field(dumps[0], "ghost")) << dumps[0];
}
