// Replays through the real binary: a game played at the real frame times is
// recorded as it ends, plays again to the same result, and an edited or
// damaged file is told apart.
#include "base/FileUtilities.h"
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <regex>
#include <thread>

#include <dirent.h>
#include <unistd.h>

namespace
{
/// Digs for a while, then quits from the pause screen; the game then fades to the menu.
std::vector<std::string> digThenQuitScript(int digFrames = 300)
{
    std::vector<std::string> lines;
    for (int frame = 10; frame < digFrames; frame += 15)
    {
        lines.push_back(std::to_string(frame) + " keydown DOWN");
        lines.push_back(std::to_string(frame + 1) + " key SPACE");
        lines.push_back(std::to_string(frame + 2) + " keyup DOWN");
    }
    for (const char* line : {"120 keydown LEFT", "140 keyup LEFT", "200 keydown RIGHT", "215 keyup RIGHT"})
        lines.push_back(line);
    const std::pair<int, const char*> pauseAndQuit[] = {{10, "key P"},       {20, "key DOWN"},   {25, "key RETURN"},
                                                        {30, "key DOWN"},    {35, "key RETURN"}, {190, "quit"}};
    for (const auto& step : pauseAndQuit)
        lines.push_back(std::to_string(digFrames + step.first) + " " + step.second);
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& x, const std::string& y) {
        return std::atoi(x.c_str()) < std::atoi(y.c_str());
    });
    return lines;
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

/// A data folder whose catalogue has Rabbit Burrow's boards under each name as well.
std::string dataWithLevels(const std::string& folder, const std::vector<std::string>& names)
{
    std::string data = linkedDataFolder(folder);
    std::string levels = data + "/media/levels/";
    std::string catalogue = "[burrow]\nnum_boards = 3\nlong_name = Rabbit Burrow\nbackground_scene = sky\n";
    for (const std::string& name : names)
    {
        catalogue += "[" + name + "]\nnum_boards = 3\nlong_name = Copy\nbackground_scene = sky\n";
        for (const char* board : {"0", "1", "2", ""})
            EXPECT_EQ(0, symlink((levels + "burrow" + board + ".png").c_str(), (levels + name + board + ".png").c_str()))
                << name << board;
    }
    replaceDataFile(data, "media/levels/levels.cfg", catalogue);
    return data;
}

/// The header line of a replay that begins so.
std::string headerLine(const std::string& replay, const std::string& key)
{
    size_t at = replay.find("\n" + key + " ");
    return at == std::string::npos ? "" : replay.substr(at + 1, replay.find('\n', at + 1) - at - 1);
}

/// Plays the script at the machine's own frame times until the game is back
/// on the menu (how many frames the fade there takes is the machine's), then
/// ends it as a desktop does, with SIGTERM. The script's own "quit" is moved
/// far away (the script's end would end the game too): at a fixed frame it
/// could come during that fade.
GameRun playUntilTheMenu(const std::string& name, const std::vector<std::string>& args,
                         const std::vector<std::string>& script)
{
    GameRun r;
    std::string dir = TestEngine::scratchDir(name);
    r.configDir = dir + "/config";
    {
        std::ofstream file(dir + "/script.txt");
        for (const std::string& line : script)
            if (line.find(" quit") == std::string::npos)
                file << line << "\n";
        file << "1000000 quit\n";
    }
    std::vector<std::string> argv = {TestEngine::buildDir() + "/delvora", "--config-dir", r.configDir, "--script",
                                     dir + "/script.txt"};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildProcess game(argv, dir, {"DELVORA_NO_ERROR_BOX=1", "SDL_AUDIODRIVER=dummy"}, dir + "/stdout.txt",
                      dir + "/stderr.txt");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(GameRun::kDeadlineSeconds);
    while (game.running() && r.log().find("menu_music.ogg") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    game.signal(SIGTERM);
    r.status = game.wait(GameRun::kDeadlineSeconds);
    r.out = readFile(dir + "/stdout.txt");
    r.err = readFile(dir + "/stderr.txt");
    if (r.log().find("menu_music.ogg") == std::string::npos)
        r.err += "\n[the game never came back to the menu]";
    return r;
}
}

TEST(ReplayRun, AGameAtRealFrameTimesPlaysAgainToTheSameEnd)
{
    // No fixed step: the frame times are the machine's, and the file keeps them.
    GameRun game = playUntilTheMenu("replay_record", {"--play", "infinite:easy", "--seed", "3"}, digThenQuitScript());
    ASSERT_EQ(0, game.status) << game.err;
    std::string recorded = game.file("replays/last.replay");
    ASSERT_EQ(0u, recorded.find("delvora-replay 2\ngame ")) << recorded.substr(0, 200);
    EXPECT_NE(std::string::npos, recorded.find("\nplay infinite:easy\ntable Infinite Easy\nmodel tom\nseed 3\nresult quit "))
        << recorded.substr(0, 200);
    std::string replayPath = game.configDir + "/watched.replay";
    writeFile(replayPath, recorded);
    std::string config = game.file("config.cfg");

    GameRun watch = GameRun::run("replay_watch", "--replay '" + replayPath + "' --config-dir '" + game.configDir + "'");
    EXPECT_EQ(0, watch.status) << watch.err;
    // Both runs share the settings folder, and so the log: it is the latest run's.
    EXPECT_EQ(1u, game.logLines({"Replay matches"}).size()) << game.log();
    EXPECT_EQ(recorded, game.file("replays/last.replay")) << "watching a game records nothing";
    EXPECT_EQ(config, game.file("config.cfg")) << "watching a game changes no setting";

    // One input changed: the first look down becomes a released P, so the
    // game waits on the pause screen until the recorded P lets it go on,
    // digs nothing meanwhile and never reaches its Quit, at any frame times.
    std::string edited = recorded;
    size_t down = edited.find("\nK 208 0\n");
    ASSERT_NE(std::string::npos, down);
    edited.replace(down, 9, "\nU 25 112\n");
    writeFile(replayPath, edited);
    GameRun differs = GameRun::run("replay_differs", "--replay '" + replayPath + "' --config-dir '" + game.configDir + "'");
    EXPECT_EQ(3, differs.status) << differs.err;
    std::vector<std::string> lines = game.logLines({"Replay differs: "});
    ASSERT_EQ(1u, lines.size()) << game.log();
    EXPECT_NE(std::string::npos, lines[0].find(": recorded ")) << lines[0];
}

// A game recorded before Quit on the pause screen asked first (format 1: some
// digging, P, Down, Return, then the fade) ends as it did then: its Quit
// leaves at once, and no answer is waited for that the file never gives.
TEST(ReplayRun, AGameRecordedBeforeThePauseAskedStillEndsWithItsQuit)
{
    std::string path = std::string(DELVORA_TEST_SOURCE_DIR) + "/e2e/replays/pause_quit_format1.replay";
    ASSERT_EQ(0u, readFile(path).find("delvora-replay 1\n")) << path;
    GameRun watch = GameRun::run("replay_format1", "--replay '" + path + "'");
    EXPECT_EQ(0, watch.status) << watch.err;
    EXPECT_EQ(1u, watch.logLines({"Replay matches"}).size()) << watch.log();
    EXPECT_TRUE(watch.logLines({"Pause: asks"}).empty()) << watch.log();
}

TEST(ReplayRun, AGameSteeredByTheStickPlaysAgainTheSameWay)
{
    // The stick faces down and walks left, then right; pad button 0 digs.
    std::vector<std::string> script;
    for (int frame = 10; frame < 300; frame += 15)
        for (const char* step : {" joyaxis 1 32767", " joybutton 0 down", " joybutton 0 up"})
            script.push_back(std::to_string(frame++) + step);
    const char* steps[] = {"100 dump", "120 joyaxis 0 -32767", "140 joyaxis 0 -2000", "150 dump",
                           "200 joyaxis 0 25000", "215 joyaxis 0 0", "230 dump", "300 joyaxis 1 0",
                           "310 key P", "320 key DOWN", "325 key RETURN", "330 key DOWN", "335 key RETURN", "490 quit"};
    script.insert(script.end(), std::begin(steps), std::end(steps));
    std::stable_sort(script.begin(), script.end(), [](const std::string& x, const std::string& y) {
        return std::atoi(x.c_str()) < std::atoi(y.c_str());
    });
    GameRun game = GameRun::run("replay_stick", "--play infinite:easy --seed 5 --frame-ms 20", script);
    ASSERT_EQ(0, game.status) << game.err;
    std::vector<std::string> played = game.logLines({"DUMP player"});
    ASSERT_EQ(3u, played.size()) << game.log();
    auto across = [](const std::string& dump) { return std::atof(dump.c_str() + dump.find(" x ") + 3); };
    EXPECT_LT(across(played[1]), across(played[0]) - 0.1) << "the stick walks the player left: " << played[1];
    EXPECT_GT(across(played[2]), across(played[1]) + 0.1) << "and right: " << played[2];
    std::string recorded = game.file("replays/last.replay");
    EXPECT_NE(std::string::npos, recorded.find("\nA 0 -32767\n")) << recorded.substr(0, 400);

    // Watched with the same dumps: the recorded stick, not the script's, steers it.
    std::string replayPath = game.configDir + "/stick.replay";
    writeFile(replayPath, recorded);
    std::vector<std::string> dumps;
    for (const std::string& line : script)
        if (line.find(" dump") != std::string::npos)
            dumps.push_back(line);
    dumps.push_back("600 quit");
    GameRun watch = GameRun::run("replay_stick_watch", "--replay '" + replayPath + "' --config-dir '" + game.configDir + "'",
                                 dumps);
    EXPECT_EQ(0, watch.status) << watch.err;
    EXPECT_EQ(1u, game.logLines({"Replay matches"}).size()) << game.log();
    EXPECT_EQ(played, game.logLines({"DUMP player"})) << game.log();
}

TEST(ReplayRun, AnyLevelNameOfTheCatalogueRecordsAndPlaysBack)
{
    GameRun probe = GameRun::run("replay_names_probe", "--version");
    const std::string longName = std::string(190, 'd') + " burrow 2";
    std::string data = dataWithLevels(probe.configDir, {"deep burrow", "deep_burrow", longName});
    std::string own = " --data-dir '" + data + "' --config-dir '" + probe.configDir + "'";

    // A short game of each, quit from the pause screen, plays back.
    for (const std::string& name : {longName, std::string("deep burrow")})
    {
        GameRun game = GameRun::run("replay_odd_name", "--play 'adventure:" + name + "' --seed 3 --frame-ms 20" + own,
                                    digThenQuitScript(100));
        ASSERT_EQ(0, game.status) << game.err;
        std::string recorded = probe.file("replays/last.replay");
        EXPECT_EQ("table Adventure " + name, headerLine(recorded, "table")) << recorded.substr(0, 300);
        writeFile(probe.configDir + "/odd.replay", recorded);
        GameRun watch = GameRun::run("replay_odd_name_watch", "--replay '" + probe.configDir + "/odd.replay'" + own);
        EXPECT_EQ(0, watch.status) << name.substr(0, 20) << ": " << watch.err;
        EXPECT_EQ(1u, probe.logLines({"Replay matches"}).size()) << probe.log();
    }

    // Two names that once shared a file each win their table and keep their own game.
    for (const std::string name : {"deep burrow", "deep_burrow"})
    {
        GameRun won = GameRun::run("replay_won_" + name, "--play 'adventure:" + name + "' --seed 1 --frame-ms 20" + own,
                                   GameRun::diggingScript(36));
        ASSERT_EQ(0, won.status) << won.err;
        std::vector<std::string> result = probe.logLines({"PlayState: result"});
        ASSERT_EQ(1u, result.size()) << probe.log();
        EXPECT_NE(std::string::npos, result[0].find("Place 1st")) << result[0];
    }
    std::string plainFile = probe.configDir + "/replays/Adventure-deep_burrow-1.replay";
    EXPECT_EQ("table Adventure deep_burrow", headerLine(readFile(plainFile), "table"));
    std::string spacedFile;
    if (DIR* folder = opendir((probe.configDir + "/replays").c_str()))
    {
        while (dirent* entry = readdir(folder))
            if (std::string(entry->d_name).compare(0, 22, "Adventure-deep_burrow.") == 0 &&
                std::string(entry->d_name).find("-1.replay") != std::string::npos)
                spacedFile = probe.configDir + "/replays/" + entry->d_name;
        closedir(folder);
    }
    ASSERT_NE("", spacedFile) << "the spaced name's table has a file of its own";
    EXPECT_EQ("table Adventure deep burrow", headerLine(readFile(spacedFile), "table"));
    EXPECT_EQ(headerLine(readFile(spacedFile), "result"), headerLine(readFile(plainFile), "result"))
        << "the same digging wins both";
}

TEST(ReplayRun, AWatchThatEndsBeforeTheRecordingIsNoMatch)
{
    GameRun game = GameRun::run("replay_short", "--play infinite:easy --seed 3 --frame-ms 20", digThenQuitScript(100));
    ASSERT_EQ(0, game.status) << game.err;
    std::string replayPath = game.configDir + "/short.replay";
    writeFile(replayPath, game.file("replays/last.replay"));
    const struct
    {
        const char* quitAt;
        int status;
        const char* logged;
    } cases[] = {
        {"30 quit", 3, "Replay differs: ending: recorded quit, replayed shutdown"},
        {"3 quit", 3, "Replay differs: "},
        {"100000 quit", 0, "Replay matches"}, // the watch ends first and closes the game
    };
    for (const auto& c : cases)
    {
        GameRun watch = GameRun::run("replay_short_watch", "--replay '" + replayPath + "' --config-dir '" +
                                                               game.configDir + "'", {c.quitAt});
        EXPECT_EQ(c.status, watch.status) << c.quitAt << ": " << watch.err;
        EXPECT_EQ(1u, game.logLines({c.logged}).size()) << c.quitAt << ": " << game.log();
    }
}

TEST(ReplayRun, ADamagedOrForeignFileGetsOneLineAndStatusTwo)
{
    GameRun probe = GameRun::run("replay_bad_probe", "--version");
    makeDirectory(probe.configDir);
    const struct
    {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"truncated", "delvora-replay 1\ngame 0.7.2\nplay infinite:easy\ntable Infinite Easy\nmodel tom\nseed 1\n"
                      "result quit 1 2 3 0\nframes 5\nF 20\nF 20\n", "truncated"},
        {"foreign", "<?xml version=\"1.0\"?><highscores/>", "not a Delvora replay"},
        {"newer", "delvora-replay 9\n", "is not one this game plays (1 to 2)"},
        {"unknown_level", "delvora-replay 1\ngame 0.7.2\nplay adventure:nowhere\ntable Adventure nowhere\n"
                          "model tom\nseed 1\nresult quit 1 2 3 0\nframes 0\nend\n", "unknown level"},
        {"unknown_model", "delvora-replay 1\ngame 0.7.2\nplay infinite:easy\ntable Infinite Easy\n"
                          "model nosuch\nseed 1\nresult quit 1 2 3 0\nframes 0\nend\n", "unknown player model \"nosuch\""},
    };
    for (const auto& c : cases)
    {
        std::string path = probe.configDir + "/" + c.name + ".replay";
        writeFile(path, c.text);
        GameRun r = GameRun::run(std::string("replay_bad_") + c.name, "--replay '" + path + "'");
        EXPECT_EQ(2, r.status) << c.name << ": " << r.err;
        EXPECT_NE(std::string::npos, r.err.find(c.message)) << c.name << ": " << r.err;
        EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
    }
}

TEST(ReplayRun, TheBrowserPlaysTheBestGameOfTheTableShownAndComesBack)
{
    GameRun game = GameRun::run("replay_browser", "--play infinite:easy --seed 4 --frame-ms 20", digThenQuitScript(100));
    ASSERT_EQ(0, game.status) << game.err;
    // As if that game had taken first place of Infinite on Easy.
    writeFile(game.configDir + "/replays/Infinite-Easy-1.replay", game.file("replays/last.replay"));
    // Ada's first place is that game: its time, depth and lives as the replay's result line tells them.
    std::smatch result;
    std::string recorded = game.file("replays/last.replay");
    ASSERT_TRUE(std::regex_search(recorded, result, std::regex("\nresult \\S+ (\\d+) (\\d+) (\\d+)")));
    writeFile(game.configDir + "/highscores.xml",
              "<?xml version=\"1.0\" ?>\n<highscores>\n    <mode name=\"Infinite\">\n        <level name=\"Easy\">\n"
              "            <score name=\"Ada\" time=\"" + result[1].str() + "\" lives=\"" + result[3].str() +
                  "\" depth=\"" + result[2].str() + "\" />\n        </level>\n    </mode>\n</highscores>\n");

    std::vector<std::string> menu;
    int frame = 1;
    auto at = [&](int wait, const std::string& command) {
        frame += wait;
        menu.push_back(std::to_string(frame) + " " + command);
    };
    at(3, "key ESCAPE");                     // the intro
    at(60, "key DOWN"), at(2, "key DOWN"), at(2, "key DOWN"), at(2, "key RETURN"); // High Scores
    at(10, "key RIGHT");                     // Infinite, Easy
    at(5, "screenshot watch_hint.png"), at(1, "key R");
    at(120, "screenshot watching.png");
    at(330, "dump"), at(20, "screenshot watched.png"), at(1, "quit");
    GameRun watch = GameRun::run("replay_browser_watch", "--frame-ms 50 --seed 3 --config-dir '" + game.configDir + "'", menu);
    ASSERT_EQ(0, watch.status) << watch.err;
    EXPECT_EQ(1u, game.logLines({"Replay matches"}).size()) << game.log();
    // Under the clock, as the demo's caption: whose game this is.
    EXPECT_EQ(std::vector<std::string>{"Replay: caption \"Replay \xe2\x80\x94 1st, Ada\""},
              game.logLines({"PlayState: caption ", "Replay: caption "}));
    std::vector<std::string> dumps = game.logLines({"DUMP menu"});
    ASSERT_EQ(1u, dumps.size()) << game.log();
    EXPECT_EQ(0u, dumps[0].find("DUMP menu page=10 selected=0 title=\"HighScores\" items=\"Mode\"=\"Infinite\",\"Level\"=\"Easy\""))
        << dumps[0];
}

TEST(ReplayRun, TheBrowserRefusesABestGameItCannotPlayAndStaysOnItsTable)
{
    GameRun probe = GameRun::run("replay_browser_bad_probe", "--version");
    const struct
    {
        const char* name;
        std::string replay;
        const char* message;
        std::string scores;
    } cases[] = {
        {"unknown_model", "delvora-replay 1\ngame 0.7.2\nplay infinite:easy\ntable Infinite Easy\nmodel nosuch\nseed 1\n"
                          "result over 1 2 0 0\nframes 0\nend\n", "unknown player model \"nosuch\"", ""},
        // The table says 999 deep; the file holds a game that went 2 deep: a
        // kill between moving the files and saving the table leaves such a pair.
        {"another_game", "delvora-replay 1\ngame 0.7.2\nplay infinite:easy\ntable Infinite Easy\nmodel tom\nseed 1\n"
                         "result over 1 2 0 0\nframes 0\nend\n", "no replay kept is of the table's first result",
         "<?xml version=\"1.0\" ?><highscores><mode name=\"Infinite\"><level name=\"Easy\">"
         "<score name=\"Old digger\" time=\"70\" lives=\"0\" depth=\"999\"/></level></mode></highscores>"},
    };
    for (const auto& c : cases)
    {
        std::string config = probe.configDir + "/" + c.name;
        makeDirectory(config);
        makeDirectory(config + "/replays");
        writeFile(config + "/replays/Infinite-Easy-1.replay", c.replay);
        if (!c.scores.empty())
            writeFile(config + "/highscores.xml", c.scores);
        std::vector<std::string> menu = {"4 key ESCAPE", "64 key DOWN", "66 key DOWN", "68 key DOWN", "70 key RETURN",
                                         "80 key RIGHT", "85 key R", "120 dump", "121 quit"};
        GameRun watch = GameRun::run(std::string("replay_browser_bad_") + c.name,
                                     "--frame-ms 50 --seed 3 --config-dir '" + config + "'", menu);
        EXPECT_EQ(0, watch.status) << c.name << ": " << watch.err;
        GameRun at;
        at.configDir = config;
        std::vector<std::string> refused = at.logLines({"Cannot watch the best game: "});
        ASSERT_EQ(1u, refused.size()) << c.name << ": " << at.log();
        EXPECT_NE(std::string::npos, refused[0].find(c.message)) << refused[0];
        std::vector<std::string> dumps = at.logLines({"DUMP menu"});
        ASSERT_EQ(1u, dumps.size()) << at.log();
        EXPECT_EQ(0u, dumps[0].find("DUMP menu page=10 selected=0 title=\"HighScores\" items=\"Mode\"=\"Infinite\""))
            << c.name << ": " << dumps[0];
    }
}

TEST(ReplayRun, AnIdleFrontPageShowsTheDemoUntilAKeyBringsTheMenuBack)
{
    const char* args = "--frame-ms 50 --seed 6";
    // This run leaves behind a folder with scores and settings already written; the demo run
    // shares it, so comparing the files afterwards shows whether the demo touched them.
    GameRun first = GameRun::run("demo_before", args, {"3 key ESCAPE", "70 quit"});
    ASSERT_EQ(0, first.status) << first.err;
    std::string scores = first.file("highscores.xml"), config = first.file("config.cfg");

    // 30 s of nothing at 50 ms a frame is 600 frames after the menu came.
    std::vector<std::string> script = {"3 key ESCAPE", "60 dump", "600 dump", "760 dump", "761 screenshot demo.png",
                                       "800 key SPACE", "870 dump", "871 screenshot back.png", "880 quit"};
    // At 50 ms a frame, 600 is 27 s after the dump at 60 and 760 is 35 s after it, on either side
    // of the 30 s wait. The key at 800 leaves 70 frames, 3.5 s, for the menu to return before the
    // last dump.
    GameRun demo = GameRun::run("demo", std::string(args) + " --config-dir '" + first.configDir + "'", script);
    ASSERT_EQ(0, demo.status) << demo.err;
    std::vector<std::string> dumps = first.logLines({"DUMP menu", "DUMP player"});
    ASSERT_EQ(4u, dumps.size()) << first.log();
    EXPECT_EQ(0u, dumps[0].find("DUMP menu page=0")) << dumps[0];
    EXPECT_EQ(0u, dumps[1].find("DUMP menu page=0")) << "not yet at 27 s: " << dumps[1];
    EXPECT_EQ(0u, dumps[2].find("DUMP player")) << "the demo plays: " << dumps[2];
    EXPECT_EQ(0u, dumps[3].find("DUMP menu page=0")) << "a key brings the front page back: " << dumps[3];
    EXPECT_EQ(scores, first.file("highscores.xml"));
    EXPECT_EQ(config, first.file("config.cfg"));
    EXPECT_EQ("", first.file("replays/last.replay")) << "a demo is not recorded";
}
