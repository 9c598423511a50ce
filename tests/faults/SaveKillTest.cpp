// The player's files survive the game being killed at any moment: each is
// always either the old or the new complete file, never torn.
#include "KilledGame.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

/// The settings before the game saves; in the test run's window size, as
/// nothing here looks at a picture.
std::string oldConfig()
{
    return "#old settings\nplayer_name=Old digger\nmusic_volume = 7\nresolution = " + testResolution() + "\n";
}
const char* const kOldScores =
    "<?xml version=\"1.0\" ?><highscores><mode name=\"Infinite\"><level name=\"Easy\">"
    "<score name=\"Old digger\" time=\"70\" lives=\"1\" depth=\"42\"/></level></mode></highscores>";

using KilledGame::startGame;
using KilledGame::waitFor;

// The temporary stream closes at the end of the statement, so the text is written out before a
// game is started.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

void resetConfig(const std::string& dir)
{
    std::string cmd = "rm -rf '" + dir + "/config' && mkdir -p '" + dir + "/config'";
    ASSERT_EQ(0, std::system(cmd.c_str()));
    writeFile(dir + "/config/config.cfg", oldConfig());
    writeFile(dir + "/config/highscores.xml", kOldScores);
}

bool waitForLog(const std::string& dir, const std::string& needle, Ms deadline)
{
    auto end = Clock::now() + deadline;
    while (Clock::now() < end)
    {
        if (readFile(dir + "/config/delvora.log").find(needle) != std::string::npos)
            return true;
        std::this_thread::sleep_for(Ms(20));
    }
    return false;
}

/// Both files as a complete save leaves them: every setting, every mode.
void expectComplete(const std::string& dir)
{
    std::string config = readFile(dir + "/config/config.cfg");
    // Position 0 means the file starts with this header. kOldConfig starts differently, so a file
    // the game never saved fails here.
    EXPECT_EQ(0u, config.find("#delvora config file\n\n"));
    EXPECT_NE(std::string::npos, config.find("\nsound_volume = ")) << config;
    TiXmlDocument scores;
    ASSERT_TRUE(scores.Parse(readFile(dir + "/config/highscores.xml").c_str())) << scores.ErrorDesc();
    ASSERT_TRUE(scores.RootElement());
    int modes = 0;
    for (TiXmlElement* m = scores.RootElement()->FirstChildElement("mode"); m; m = m->NextSiblingElement("mode"))
        ++modes;
    // kOldScores holds a single mode, so an untouched old file counts 1 and fails.
    EXPECT_EQ(3, modes);
}

// The byte comparisons in the first test need every run with these arguments to save the same
// files.
const std::vector<std::string> kPlay = {"--play", "infinite:easy", "--seed", "3", "--frame-ms", "16"};
}

TEST(SaveKill, SigkillAroundTheShutdownSaveLeavesTheOldOrTheNewFiles)
{
    std::string dir = TestEngine::scratchDir("savekill");
    writeFile(dir + "/script.txt", "20 log playing\n40 quit\n");
    std::vector<std::string> args = kPlay;
    args.insert(args.end(), {"--script", dir + "/script.txt"});

    // Whole runs, as many at once as are killed below, give the new files and
    // how long a run takes.
    const int kRuns = 50, kAtOnce = 5;
    std::vector<std::string> dirs;
    for (int g = 0; g < kAtOnce; ++g)
    {
        dirs.push_back(dir + "/game" + std::to_string(g));
        ASSERT_EQ(0, std::system(("mkdir -p '" + dirs.back() + "'").c_str()));
        resetConfig(dirs.back());
    }
    auto start = Clock::now();
    std::vector<pid_t> games;
    for (const std::string& d : dirs)
        games.push_back(startGame(d, args));
    for (size_t g = 0; g < games.size(); ++g)
        ASSERT_EQ(0, waitFor(games[g], Ms(120000))) << readFile(dirs[g] + "/output.txt");
    auto whole = std::chrono::duration_cast<Ms>(Clock::now() - start);
    const std::string newConfig = readFile(dirs[0] + "/config/config.cfg");
    const std::string newScores = readFile(dirs[0] + "/config/highscores.xml");
    const std::string kOldConfig = oldConfig();
    ASSERT_NE(kOldConfig, newConfig);
    ASSERT_NE(kOldScores, newScores);
    for (const std::string& d : dirs)
        ASSERT_EQ(newConfig + newScores, readFile(d + "/config/config.cfg") + readFile(d + "/config/highscores.xml"));

    // Kills from the middle of the run to just past its end, where the save
    // is; a few games at a time, each in a folder of its own.
    std::mt19937 random(17);
    std::uniform_int_distribution<long> moment(whole.count() / 2, whole.count() * 11 / 10);
    int oldSeen = 0, newSeen = 0;
    for (int batch = 0; batch < kRuns / kAtOnce; ++batch)
    {
        std::vector<std::pair<long, int>> kills; // moment, game
        for (int g = 0; g < kAtOnce; ++g)
        {
            resetConfig(dirs[static_cast<size_t>(g)]);
            kills.emplace_back(moment(random), g);
        }
        std::sort(kills.begin(), kills.end());
        games.clear();
        start = Clock::now();
        for (int g = 0; g < kAtOnce; ++g)
            games.push_back(startGame(dirs[static_cast<size_t>(g)], args));
        for (const auto& k : kills)
        {
            std::this_thread::sleep_until(start + Ms(k.first));
            kill(games[static_cast<size_t>(k.second)], SIGKILL);
        }
        for (int g = 0; g < kAtOnce; ++g)
        {
            waitFor(games[static_cast<size_t>(g)], Ms(60000));
            std::string config = readFile(dirs[static_cast<size_t>(g)] + "/config/config.cfg");
            std::string scores = readFile(dirs[static_cast<size_t>(g)] + "/config/highscores.xml");
            EXPECT_TRUE(config == kOldConfig || config == newConfig) << "batch " << batch << ": " << config;
            EXPECT_TRUE(scores == kOldScores || scores == newScores) << "batch " << batch << ": " << scores;
            oldSeen += config == kOldConfig;
            newSeen += config == newConfig;
        }
    }
    std::cout << "killed before the save " << oldSeen << " times, after it " << newSeen << " times\n";

    // Whatever a kill left behind (a temporary file), the next run saves.
    ASSERT_EQ(0, waitFor(startGame(dirs[0], args), Ms(120000))) << readFile(dirs[0] + "/output.txt");
    EXPECT_EQ(newConfig, readFile(dirs[0] + "/config/config.cfg"));
    EXPECT_EQ(newScores, readFile(dirs[0] + "/config/highscores.xml"));
}

TEST(SaveKill, SigtermDuringPlayEndsCleanlyWithCompleteFiles)
{
    std::string dir = TestEngine::scratchDir("saveterm");
    // The script keeps the game playing far longer than the test waits.
    writeFile(dir + "/script.txt", "10 log playing\n1000000 quit\n");
    std::vector<std::string> args = kPlay;
    args.insert(args.end(), {"--script", dir + "/script.txt"});
    std::mt19937 random(23);
    std::uniform_int_distribution<int> moment(0, 1500);
    for (int run = 0; run < 8; ++run)
    {
        resetConfig(dir);
        pid_t pid = startGame(dir, args);
        if (!waitForLog(dir, "Script: playing", Ms(60000)))
        {
            // FAIL returns from the test, so the game is killed and reaped first; its long script
            // could otherwise keep it running.
            kill(pid, SIGKILL);
            waitFor(pid, Ms(10000));
            FAIL() << "run " << run << ": the game never started playing\n" << readFile(dir + "/output.txt");
        }
        std::this_thread::sleep_for(Ms(moment(random)));
        kill(pid, SIGTERM);
        // Zero means the game caught the signal and exited by itself; dying from it would give
        // 143.
        ASSERT_EQ(0, waitFor(pid, Ms(60000))) << "run " << run << "\n" << readFile(dir + "/output.txt");
        expectComplete(dir);
    }
}
