// A game that outlives its deadline in a test is killed, but first the test's
// output says what it was doing: its log's last lines, each process and
// thread, and where gdb is installed, every thread's backtrace.
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{
bool gdbInstalled() { return runShell("command -v gdb >/dev/null", 60) == 0; }

size_t occurrences(const std::string& text, const std::string& needle)
{
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}
}

TEST(GameDeadline, AGameStillRunningAtItsDeadlineIsReportedThreadByThreadThenKilled)
{
    const std::string dir = TestEngine::scratchDir("deadline_report");
    runShell("printf '3 log in the menu for good\\n5184000 quit\\n' > '" + dir + "/script.txt'", 60);
    ChildProcess game({TestEngine::buildDir() + "/delvora", "--config-dir", dir + "/config", "--script",
                       dir + "/script.txt", "--frame-ms", "50"},
                      dir, {"DELVORA_NO_ERROR_BOX=1", "SDL_AUDIODRIVER=dummy"}, dir + "/stdout.txt",
                      dir + "/stderr.txt");
    // The script quits a day of frames later: once its first has run,
    // the game is in its main loop for good.
    const std::string log = dir + "/config/delvora.log";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(GameRun::kDeadlineSeconds);
    while (game.running() && readFile(log).find("Script: in the menu for good") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(std::string::npos, readFile(log).find("Script: in the menu for good")) << readFile(dir + "/stderr.txt");

    const std::string pid = std::to_string(game.pid());
    ASSERT_EQ(ChildProcess::kTimedOut, game.wait(0));
    EXPECT_FALSE(game.running());
    const std::string& report = game.hangReport();
    EXPECT_NE(std::string::npos, report.find("process " + pid + " (delvora) state ")) << report;
    EXPECT_NE(std::string::npos, report.find("  thread " + pid + " (delvora) state ")) << report;
    // The engine draws, and the mixer plays, on threads of their own.
    EXPECT_GE(occurrences(report, "  thread "), 2u) << report;
    if (!gdbInstalled())
        return;
    EXPECT_NE(std::string::npos, report.find("backtrace of process " + pid + " (delvora)")) << report;
    if (report.find("ptrace: Operation not permitted") != std::string::npos)
        return;
    // Every thread the report lists has a backtrace, the main thread first
    // among them. Its frames are named only when gdb caught it in the game's
    // code: caught inside the software renderer's generated code it has no
    // names to give, so the names are not asked for.
    const size_t backtraceStart = report.find("backtrace of process " + pid);
    const std::string backtraces = report.substr(backtraceStart);
    EXPECT_NE(std::string::npos, backtraces.find("(LWP " + pid + ")")) << report;
    EXPECT_EQ(occurrences(report.substr(0, backtraceStart), "  thread "), occurrences(backtraces, "    #0  "))
        << report;
}

TEST(GameDeadline, AGameRunPastItsDeadlineEndsWithItsLogsLastLinesAndTheReport)
{
    // This game quits a day of frames later: two seconds are its deadline on any machine.
    GameRun r = GameRun::run("deadline_run", "--frame-ms 50", {"3 log still going", "5184000 quit"}, true, "", 2);
    EXPECT_EQ(ChildProcess::kTimedOut, r.status);
    EXPECT_NE(std::string::npos, r.err.find("[the game was still running after 2 s and was killed]")) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("The end of its log:\n")) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("What the processes of group ")) << r.err;
}
