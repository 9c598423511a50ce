// A settings folder the game cannot write to, because the disk is full or
// the folder is read-only: the game starts and plays, says once for each
// save that failed, and keeps the old files.
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace
{
const char* const kOldConfig = "#old settings\nplayer_name = Old digger\n";
const char* const kOldScores = "<?xml version=\"1.0\" ?><highscores/>";
const char* const kOldLog = "12:00:00: Delvora of the run before\n";

const std::string kGame = "--play infinite:easy --seed 3 --frame-ms 16 --script script.txt";


/// The game's command, with a deadline, run from the test's folder.
std::string gameCommand(const std::string& config)
{
    return "DELVORA_NO_ERROR_BOX=1 SDL_AUDIODRIVER=dummy timeout -k 5 120 " +
           shellQuoted(TestEngine::buildDir() + "/delvora") + " --config-dir " + shellQuoted(config) + " " + kGame;
}

int status(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

void prepare(const std::string& dir)
{
    std::ofstream(dir + "/script.txt") << "20 log playing\n40 quit\n";
    std::ofstream(dir + "/config.cfg") << kOldConfig;
    std::ofstream(dir + "/highscores.xml") << kOldScores;
    std::ofstream(dir + "/delvora.log") << kOldLog;
}

void expectOldFilesKept(const std::string& config)
{
    EXPECT_EQ(kOldConfig, readFile(config + "/config.cfg"));
    EXPECT_EQ(kOldScores, readFile(config + "/highscores.xml"));
}
}

TEST(ConfigFolder, AFullDiskKeepsTheOldFilesAndThePlayGoesOn)
{
    std::string dir = TestEngine::scratchDir("fullconfig");
    prepare(dir);
    // A small tmpfs of the test's own (a mount namespace, so nothing outlives
    // the test), holding the old files and then filled to the last block.
    std::string mnt = dir + "/config";
    std::string inner = "mkdir -p " + shellQuoted(mnt) + " && mount -t tmpfs -o size=1m tmpfs " + shellQuoted(mnt) +
                        " || exit 77; cd " + shellQuoted(dir) + " && cp config.cfg highscores.xml delvora.log config/ && "
                        "cp " + shellQuoted(TestEngine::buildDir() + "/default_config/plugins.cfg") + " " +
                        shellQuoted(TestEngine::buildDir() + "/default_config/resources.cfg") + " config/ && "
                        "(dd if=/dev/zero of=config/filler bs=4k 2>/dev/null; true) && " +
                        gameCommand(mnt) + " >out.txt 2>err.txt; echo $? >status; "
                        "cp config/config.cfg config/highscores.xml config/delvora.log . 2>/dev/null; ls -a config >files.txt";
    // The copies above replace the old files' originals with what the game left.
    int raw = std::system(("unshare -m sh -c " + shellQuoted(inner)).c_str());
    if (status(raw) == 77)
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root or a user namespace)";
    ASSERT_EQ(0, status(raw));
    EXPECT_EQ("0\n", readFile(dir + "/status")) << readFile(dir + "/err.txt");
    expectOldFilesKept(dir);
    std::string files = readFile(dir + "/files.txt");
    EXPECT_EQ(std::string::npos, files.find(".tmp")) << files;
    EXPECT_EQ(std::string::npos, files.find(".delvora-room")) << "the trial write leaves nothing: " << files;
    // The last run's log is worth more than an empty one.
    EXPECT_EQ(kOldLog, readFile(dir + "/delvora.log"));
    std::string err = readFile(dir + "/err.txt");
    const std::string told = "the log " + mnt + "/delvora.log cannot be written (the disk is full)";
    EXPECT_NE(std::string::npos, err.find(told)) << err;
    EXPECT_EQ(err.find(told), err.rfind(told)) << "said once: " << err;
}

TEST(ConfigFolder, AReadOnlyFolderKeepsTheOldFilesAndThePlayGoesOn)
{
    std::string dir = TestEngine::scratchDir("readonlyconfig");
    std::string config = dir + "/config";
    prepare(dir);
    std::string setup = "cd " + shellQuoted(dir) + " && mkdir config && cp config.cfg highscores.xml config/ && cp " +
                        shellQuoted(TestEngine::buildDir() + "/default_config/plugins.cfg") + " " +
                        shellQuoted(TestEngine::buildDir() + "/default_config/resources.cfg") +
                        " config/ && chmod 0555 config && chmod 0644 config/*";
    ASSERT_EQ(0, std::system(setup.c_str()));

    // Root writes anywhere: the game then runs as "nobody" (the tests' own
    // display lets any local client in).
    std::string run = "cd " + shellQuoted(dir) + " && ";
    if (geteuid() == 0)
    {
        run += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        if (std::system(("setpriv --reuid=65534 --regid=65534 --clear-groups test -x " +
                         shellQuoted(TestEngine::buildDir() + "/delvora")).c_str()) != 0)
            GTEST_SKIP() << "the build folder is closed to other users";
    }
    run += "env " + gameCommand(config) + " >out.txt 2>err.txt";
    int raw = std::system(run.c_str());
    std::system(("chmod 0755 " + shellQuoted(config)).c_str());
    EXPECT_EQ(0, status(raw)) << readFile(dir + "/err.txt");
    expectOldFilesKept(config);
}
