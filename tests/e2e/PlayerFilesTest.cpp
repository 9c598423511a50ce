// The files a player (or anyone with the folder) can change, through the real
// binary: whatever lies at their names, the game says what is wrong, never
// hangs, never writes through a link, and never replaces a file it could not
// read.
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/OtherUser.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

mode_t modeOf(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

/// A scratch folder with a settings folder the first run filled: a name
/// under the build's scratch folder, or a folder of its own.
std::string preparedFolder(const std::string& name)
{
    if (name.empty() || name[0] != '/')
        TestEngine::scratchDir(name);
    GameRun first = GameRun::run(name, "", {"2 quit"}, false);
    EXPECT_EQ(0, first.status) << first.err;
    return first.configDir;
}

const std::string kPrecious = "a file elsewhere that the game must not touch\n";
}

// The engine's reader reads a folder forever: each of the three files the
// engine reads is refused with a clear message instead.
TEST(PlayerFiles, AFolderWhereTheEnginesFilesBelongIsRefused)
{
    for (const char* name : {"config.cfg", "plugins.cfg", "resources.cfg"})
    {
        SCOPED_TRACE(name);
        std::string config = preparedFolder("folder_file");
        std::remove((config + "/" + name).c_str());
        ASSERT_EQ(0, mkdir((config + "/" + name).c_str(), 0755));
        GameRun r = GameRun::run("folder_file", "", {"2 quit"}, false, "", 60);
        EXPECT_EQ(1, r.status) << r.err;
        EXPECT_TRUE(contains(r.err, "Cannot read " + config + "/" + name + ": it is a folder, not a file")) << r.err;
        EXPECT_FALSE(contains(r.err, "Can't open")) << "nothing is copied over it";
    }
}

// A file that could not be read is never replaced by what the game has instead.
TEST(PlayerFiles, AnUnreadableFileIsKeptAndTheReasonSaid)
{
    OtherUser user("unreadable");
    std::string config = preparedFolder(user.folder());
    std::string player = user.handOver();
    const std::string settings = "player_name = Ada\n";
    writeText(config + "/config.cfg", settings);
    chmod((config + "/config.cfg").c_str(), 0);
    GameRun r = GameRun::run(user.folder(), "", {"2 quit"}, false, player);
    EXPECT_EQ(1, r.status) << r.err;
    EXPECT_TRUE(contains(r.err, "Cannot read " + config + "/config.cfg: Permission denied")) << r.err;
    EXPECT_EQ(settings, readFile(config + "/config.cfg")) << "the settings file is as it was";

    chmod((config + "/config.cfg").c_str(), 0644);
    std::string scores = readFile(config + "/highscores.xml");
    ASSERT_TRUE(contains(scores, "<highscores>"));
    chmod((config + "/highscores.xml").c_str(), 0);
    r = GameRun::run(user.folder(), "", {"2 quit"}, false, player);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(contains(r.log(), "highscores.xml: Permission denied")) << r.log();
    EXPECT_TRUE(contains(r.log(), "The unreadable file is kept as " + config + "/highscores.xml.unreadable"));
    chmod((config + "/highscores.xml.unreadable").c_str(), 0644);
    EXPECT_EQ(scores, readFile(config + "/highscores.xml.unreadable"));
    EXPECT_TRUE(contains(readFile(config + "/highscores.xml"), "<highscores>")) << "a new file for the new scores";
}

// Scores of a level the current catalogue lacks (another data folder, a
// renamed section) go back into the file as they were read.
TEST(PlayerFiles, ScoresOfAnUnknownLevelAreKept)
{
    std::string config = preparedFolder("unknown_level");
    std::string scores = readFile(config + "/highscores.xml");
    const std::string atlantis = "<level name=\"atlantis\">\n"
                                 "            <score name=\"Ada\" time=\"61\" lives=\"2\" depth=\"40\" />\n"
                                 "        </level>";
    size_t end = scores.find("</mode>");
    ASSERT_NE(std::string::npos, end);
    scores.insert(end, "    " + atlantis + "\n    ");
    writeText(config + "/highscores.xml", scores);
    GameRun r = GameRun::run("unknown_level", "", {"2 quit"}, false);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(contains(r.file("highscores.xml"), atlantis)) << r.file("highscores.xml");
}

// Links planted at the names the game writes never lead it to write
// elsewhere, and a linked settings file stays private.
TEST(PlayerFiles, SavingNeverFollowsALink)
{
    std::string config = preparedFolder("links");
    std::string outside = config + "/../outside";
    mkdir(outside.c_str(), 0755);
    const char* planted[] = {"config.cfg.tmp", "highscores.xml.tmp", "highscores.xml.unreadable", "delvora.log"};
    for (const char* name : planted)
    {
        writeText(outside + "/" + name, kPrecious);
        std::remove((config + "/" + name).c_str());
        ASSERT_EQ(0, symlink((outside + "/" + name).c_str(), (config + "/" + name).c_str()));
    }
    writeText(config + "/highscores.xml", "<highscores><mode"); // damaged: a copy goes to .unreadable
    writeText(outside + "/private.cfg", "player_name = Ada\n");
    chmod((outside + "/private.cfg").c_str(), 0600);
    std::remove((config + "/config.cfg").c_str());
    ASSERT_EQ(0, symlink((outside + "/private.cfg").c_str(), (config + "/config.cfg").c_str()));

    GameRun r = GameRun::run("links", "", {"2 quit"}, false);
    ASSERT_EQ(0, r.status) << r.err;
    for (const char* name : planted)
        EXPECT_EQ(kPrecious, readFile(outside + "/" + name)) << name;
    EXPECT_TRUE(S_ISREG(modeOf(config + "/delvora.log")));
    EXPECT_TRUE(contains(r.log(), "Everage FPS"));
    EXPECT_EQ("<highscores><mode", readFile(config + "/highscores.xml.unreadable"));
    EXPECT_TRUE(S_ISREG(modeOf(config + "/config.cfg")));
    EXPECT_EQ(0600u, modeOf(config + "/config.cfg") & 0777) << "the settings keep their permissions";
    EXPECT_TRUE(contains(r.file("config.cfg"), "player_name = Ada\n"));

    // A default file whose name is a link to nowhere: nothing is made where it leads.
    std::remove((config + "/plugins.cfg").c_str());
    ASSERT_EQ(0, symlink((outside + "/nowhere.cfg").c_str(), (config + "/plugins.cfg").c_str()));
    r = GameRun::run("links", "", {"2 quit"}, false);
    EXPECT_EQ(1, r.status);
    EXPECT_TRUE(contains(r.err, "plugins.cfg: it is a link to a file that does not exist")) << r.err;
    EXPECT_EQ(0u, modeOf(outside + "/nowhere.cfg"));
}

// Files far beyond any real one, nested or long, are refused or cut with a
// line in the log, and the game plays on.
TEST(PlayerFiles, HugeAndDeeplyNestedFilesAreRefusedOrCut)
{
    std::string config = preparedFolder("huge");
    std::string deep = "<highscores>";
    for (int i = 0; i < 50000; ++i)
        deep += "<mode>";
    writeText(config + "/highscores.xml", deep);
    GameRun r = GameRun::run("huge", "", {"2 quit"}, false, "", 120);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(contains(r.log(), "highscores.xml: its elements nest deeper than"));
    EXPECT_EQ(deep, readFile(config + "/highscores.xml.unreadable"));

    // A name of a megabyte, in the high scores and in the settings.
    std::string scores = r.file("highscores.xml");
    std::string longName(1 << 20, 'N');
    size_t free = scores.find("<score name=\"\"");
    ASSERT_NE(std::string::npos, free);
    scores.insert(free + 13, longName);
    writeText(config + "/highscores.xml", scores);
    writeText(config + "/config.cfg", "player_name = " + longName + "\n");
    r = GameRun::run("huge", "", {"2 quit"}, false, "", 120);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_LT(r.file("highscores.xml").size(), scores.size() - 1000000);
    EXPECT_TRUE(contains(r.file("highscores.xml"), "<score name=\"" + std::string(512, 'N') + "\""));
    EXPECT_LT(r.file("config.cfg").size(), 4096u);
}

// A settings folder the player cannot write to: the game plays, says once
// for each file that it could not be saved, and claims nothing false.
TEST(PlayerFiles, AReadOnlySettingsFolderIsPlayedInAndTold)
{
    OtherUser user("read_only");
    std::string config = preparedFolder(user.folder());
    std::string player = user.handOver();
    std::string settings = readFile(config + "/config.cfg"), scores = readFile(config + "/highscores.xml");
    chmod(config.c_str(), 0555);
    GameRun r = GameRun::run(user.folder(), "", {"2 quit"}, false, player);
    chmod(config.c_str(), 0755);
    if (player.empty() && geteuid() == 0)
        GTEST_SKIP() << "root writes anywhere";
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_FALSE(contains(r.err, "Can't open")) << r.err;
    auto count = [&r](const std::string& text) {
        size_t n = 0;
        for (size_t at = r.err.find(text); at != std::string::npos; at = r.err.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(1u, count("Could not save settings to " + config + "/config.cfg")) << r.err;
    EXPECT_EQ(1u, count("Could not write " + config + "/highscores.xml")) << r.err;
    EXPECT_EQ(settings, readFile(config + "/config.cfg"));
    EXPECT_EQ(scores, readFile(config + "/highscores.xml"));
}
