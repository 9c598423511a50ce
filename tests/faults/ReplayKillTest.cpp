// A game killed at any moment after a new record leaves a high-score table
// whose best game is still the one the browser finds; a watch ended by a
// signal is no match.
#include "replay/ReplayStore.h"
#include "scores/HighScoreManager.h"
#include "KilledGame.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define DELVORA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DELVORA_SANITIZED 1
#endif
#endif

namespace
{
using Clock = std::chrono::steady_clock;
#ifdef DELVORA_SANITIZED
const int kAtOnce = 3, kBatches = 1; // each game is several times slower
#else
const int kAtOnce = 4, kBatches = 3;
#endif
using Ms = std::chrono::milliseconds;

using KilledGame::startGame;
using KilledGame::waitFor;

bool waitForLog(const std::string& dir, const std::string& needle, Ms deadline)
{
    auto end = Clock::now() + deadline;
    while (Clock::now() < end)
    {
        if (readFile(dir + "/config/delvora.log").find(needle) != std::string::npos)
            return true;
        std::this_thread::sleep_for(Ms(5));
    }
    return false;
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The table's best before the game: slower than the game that beats it.
const char* const kOldScores =
    "<?xml version=\"1.0\" ?><highscores><mode name=\"Adventure\"><level name=\"burrow\">"
    "<score name=\"Old digger\" time=\"900\" lives=\"1\" depth=\"10\"/></level></mode></highscores>";
const char* const kOldReplay = "delvora-replay 1\ngame 0.7.2\nplay adventure:burrow\ntable Adventure burrow\n"
                               "model tom\nseed 9\nresult floor 900 10 1 3\nframes 0\nend\n";

void resetConfig(const std::string& dir)
{
    std::string cmd = "rm -rf '" + dir + "/config' && mkdir -p '" + dir + "/config/replays'";
    ASSERT_EQ(0, std::system(cmd.c_str()));
    writeFile(dir + "/config/highscores.xml", kOldScores);
    writeFile(dir + "/config/replays/Adventure-burrow-1.replay", kOldReplay);
    writeTestConfig(dir + "/config");
}

struct Standing
{
    bool newBest = false;   // the table on disk has the new game first
    bool filesMoved = false; // the first file holds the new game
    std::string watched;    // the file the browser plays for the first place, "" for none
    bool paired = false;    // and it is the game of the table's first place
};

/// The table and the replays as a killed game left them.
Standing standingOf(const std::string& dir)
{
    Standing s;
    HighScoreManager scores(dir + "/config/highscores.xml", {"burrow"});
    scores.load();
    const HighScoreEntry& best = scores.getEntry("Adventure", "burrow", 0);
    s.newBest = best.time != 900;
    ReplayStore store(dir + "/config");
    Replay first;
    s.filesMoved = ReplayStore::loadHeader(store.tablePath("Adventure", "burrow", 0), first) &&
                   first.result.time != 900;
    ReplayResult entry;
    entry.time = best.time;
    entry.lives = best.lives;
    entry.depth = best.depth;
    s.watched = store.replayOf("Adventure", "burrow", 0, HighScoreManager::kPlaces, &entry);
    Replay watched;
    s.paired = !s.watched.empty() && ReplayStore::loadHeader(s.watched, watched) &&
               watched.result.time == best.time && watched.result.lives == best.lives &&
               watched.result.depth == best.depth;
    return s;
}
}

TEST(ReplayKill, SigkillAfterARecordLeavesTheBestGameWithItsTable)
{
    TestEngine::get(); // the log the high-score reader writes to
    std::string dir = TestEngine::scratchDir("replaykill");
    std::vector<std::string> script = GameRun::diggingScript(36);
    {
        std::ofstream file(dir + "/script.txt");
        for (const std::string& line : script)
            file << line << "\n";
    }
    const std::vector<std::string> args = {"--play", "adventure:burrow", "--seed", "1", "--frame-ms", "20",
                                           "--script", dir + "/script.txt"};
    const std::string recordLine = "PlayState: result";

    // A whole run tells how long the game goes on after the record: the
    // replays move as the play screen leaves, the table is saved by then.
    std::vector<std::string> dirs;
    for (int g = 0; g < kAtOnce; ++g)
    {
        dirs.push_back(dir + "/game" + std::to_string(g));
        ASSERT_EQ(0, std::system(("mkdir -p '" + dirs.back() + "'").c_str()));
        resetConfig(dirs.back());
    }
    pid_t whole = startGame(dirs[0], args);
    ASSERT_TRUE(waitForLog(dirs[0], recordLine, Ms(240000))) << readFile(dirs[0] + "/output.txt");
    auto recorded = Clock::now();
    ASSERT_EQ(0, waitFor(whole, Ms(120000))) << readFile(dirs[0] + "/output.txt");
    long after = std::chrono::duration_cast<Ms>(Clock::now() - recorded).count();
    Standing done = standingOf(dirs[0]);
    ASSERT_TRUE(done.newBest && done.filesMoved && done.paired) << "the game must beat the old best: "
                                                                << readFile(dirs[0] + "/config/highscores.xml");

    // Kills from the record to the end of the run, a few games at a time.
    std::mt19937 random(29);
    std::uniform_int_distribution<long> moment(0, after);
    int apart = 0, oldBoth = 0, newBoth = 0;
    for (int batch = 0; batch < kBatches; ++batch)
    {
        std::vector<pid_t> games;
        for (int g = 0; g < kAtOnce; ++g)
        {
            resetConfig(dirs[static_cast<size_t>(g)]);
            games.push_back(startGame(dirs[static_cast<size_t>(g)], args));
        }
        for (int g = 0; g < kAtOnce; ++g)
        {
            const std::string& d = dirs[static_cast<size_t>(g)];
            if (!waitForLog(d, recordLine, Ms(240000)))
            {
                for (pid_t pid : games)
                    kill(pid, SIGKILL);
                FAIL() << "no record in batch " << batch << ": " << readFile(d + "/output.txt");
            }
            std::this_thread::sleep_for(Ms(moment(random)));
            kill(games[static_cast<size_t>(g)], SIGKILL);
            waitFor(games[static_cast<size_t>(g)], Ms(60000));
            Standing s = standingOf(d);
            EXPECT_TRUE(s.paired) << "batch " << batch << ", game " << g << ": the best game "
                                  << (s.watched.empty() ? "is lost" : "is another") << "; the table has the "
                                  << (s.newBest ? "new" : "old") << " best, the first file the "
                                  << (s.filesMoved ? "new" : "old") << " game";
            apart += s.newBest != s.filesMoved;
            oldBoth += !s.newBest && !s.filesMoved;
            newBoth += s.newBest && s.filesMoved;
        }
    }
    std::cout << "killed before the replays moved " << oldBoth << " times, after the table followed " << newBoth
              << " times, in between " << apart << " times\n";
}

TEST(ReplayKill, ASignalDuringAWatchEndsItAsNoMatch)
{
    // A short game to watch: some digging, then Quit from the pause screen.
    GameRun game = GameRun::run("replaykill_record", "--play infinite:easy --seed 3 --frame-ms 20",
                                {"10 keydown DOWN", "11 key SPACE", "12 keyup DOWN", "200 key P", "210 key DOWN",
                                 "215 key RETURN", "220 key DOWN", "225 key RETURN", "410 quit"});
    ASSERT_EQ(0, game.status) << game.err;
    std::string dir = TestEngine::scratchDir("replaykill_watch");
    std::string replay = dir + "/game.replay";
    writeFile(replay, game.file("replays/last.replay"));
    writeFile(dir + "/script.txt", "20 log watching\n");
    for (int signal : {SIGTERM, SIGINT})
    {
        ASSERT_EQ(0, std::system(("rm -rf '" + dir + "/config'").c_str()));
        pid_t pid = startGame(dir, {"--replay", replay, "--script", dir + "/script.txt"});
        if (!waitForLog(dir, "Script: watching", Ms(60000)))
        {
            kill(pid, SIGKILL);
            waitFor(pid, Ms(10000));
            FAIL() << "signal " << signal << ": the watch never began\n" << readFile(dir + "/output.txt");
        }
        kill(pid, signal);
        EXPECT_EQ(3, waitFor(pid, Ms(60000))) << "signal " << signal << "\n" << readFile(dir + "/output.txt");
        std::string log = readFile(dir + "/config/delvora.log");
        EXPECT_NE(std::string::npos, log.find("Replay differs: ending: recorded quit, replayed shutdown"))
            << "signal " << signal << "\n" << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
        EXPECT_EQ(std::string::npos, log.find("Replay matches"));
    }
}
