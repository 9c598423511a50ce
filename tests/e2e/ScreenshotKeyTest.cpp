// F12 writes the window as a PNG into the player's pictures folder, on any
// screen, and logs where; a folder that cannot be written costs a log line only.
#include "app/Screenshots.h"
#include "base/FileUtilities.h"
#include "support/ChildProcess.h"
#include "support/DesktopSession.h"
#include "support/GameRun.h"
#include "support/PngFile.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
/// The game with HOME (and nothing else) telling where the player's folders are.
int runWithHome(const std::string& dir, const std::string& home, const std::string& args,
                const std::string& script)
{
    std::ofstream(dir + "/script.txt") << script;
    std::string cmd = "cd '" + dir + "' && env -u XDG_CONFIG_HOME HOME='" + home +
                      "' DELVORA_NO_ERROR_BOX=1 SDL_AUDIODRIVER=dummy timeout -k 5 120 '" + TestEngine::buildDir() +
                      "/delvora' --config-dir '" + dir + "/cfg' --frame-ms 16 --script '" + dir + "/script.txt' " +
                      args + " >'" + dir + "/out.txt' 2>'" + dir + "/err.txt'";
    return runShell(cmd, 150);
}

}

TEST(ScreenshotKey, WritesNumberedPicturesIntoTheDesktopsPicturesFolder)
{
    std::string dir = TestEngine::scratchDir("screenshot_key");
    std::string home = dir + "/home";
    runShell("mkdir -p '" + home + "/.config'", 10);
    std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                        "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // Three on the intro in consecutive frames, one in a game (on top of the HUD).
    ASSERT_EQ(0, runWithHome(dir, home, "", "3 key F12\n4 key F12\n5 key F12\n6 log after\n")) << readFile(dir + "/err.txt");
    std::string log = readFile(dir + "/cfg/delvora.log");
    std::vector<std::string> paths = DesktopSession::savedScreenshots(log);
    ASSERT_EQ(3u, paths.size()) << log;
    const std::regex name(".*/Bilder/Delvora/delvora-[0-9]{8}-[0-9]{6}(-[23])?\\.png");
    for (const std::string& path : paths)
    {
        EXPECT_TRUE(std::regex_match(path, name)) << path;
        Ogre::Image picture = PngFile::read(path);
        EXPECT_EQ(640u, picture.getWidth()) << path;
        EXPECT_EQ(480u, picture.getHeight()) << path;
    }
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_NE(paths[1], paths[2]);
    EXPECT_NE(paths[0], paths[2]);
    EXPECT_NE(std::string::npos, log.find("Script: after"));

    ASSERT_EQ(0, runWithHome(dir, home, "--play infinite:easy --seed 5", "40 key F12\n41 quit\n"));
    paths = DesktopSession::savedScreenshots(readFile(dir + "/cfg/delvora.log"));
    ASSERT_EQ(1u, paths.size());
    Ogre::Image game = PngFile::read(paths[0]);
    // The play screen: not the intro's dark backdrop, and the picture is whole.
    EXPECT_EQ(640u, game.getWidth());
    EXPECT_LT(10000, PngFile::count(game, 0, 0, 1, 1, [](const Ogre::ColourValue& c) {
        return c.r + c.g + c.b > 0.6f;
    }));
}

TEST(ScreenshotKey, WithoutAPicturesFolderSettingThePicturesGoToTheHomePicturesFolder)
{
    std::string dir = TestEngine::scratchDir("screenshot_home");
    ASSERT_EQ(0, runWithHome(dir, dir + "/home", "", "3 key F12\n4 quit\n"));
    std::vector<std::string> paths = DesktopSession::savedScreenshots(readFile(dir + "/cfg/delvora.log"));
    ASSERT_EQ(1u, paths.size());
    EXPECT_EQ(dir + "/home/Pictures/Delvora/", paths[0].substr(0, dir.size() + 23));
    EXPECT_EQ(640u, PngFile::read(paths[0]).getWidth());
}

TEST(ScreenshotKey, AFolderThatCannotBeWrittenIsLoggedAndTheGameGoesOn)
{
    std::string dir = TestEngine::scratchDir("screenshot_blocked");
    // A file where the pictures folder should be: no folder can be made there.
    runShell("mkdir -p '" + dir + "/home' && echo x > '" + dir + "/home/Pictures'", 10);
    ASSERT_EQ(0, runWithHome(dir, dir + "/home", "", "3 key F12\n4 key F12\n6 log still running\n"))
        << readFile(dir + "/err.txt");
    std::string log = readFile(dir + "/cfg/delvora.log");
    EXPECT_TRUE(DesktopSession::savedScreenshots(log).empty());
    std::string why = "Screenshot not saved: cannot write to the folder " + dir + "/home/Pictures/Delvora";
    EXPECT_NE(std::string::npos, log.find(why)) << log;
    EXPECT_NE(std::string::npos, log.find("Script: still running"));
    EXPECT_NE(std::string::npos, log.find("Everage FPS"));
}

// F12 answers on screen: a small "Saved delvora-….png" line in the bottom
// left corner that fades away within a few seconds.
TEST(ScreenshotKey, ASmallLineNamesThePictureAndFades)
{
    std::string dir = TestEngine::scratchDir("screenshot_notice");
    std::string home = dir + "/home";
    // At 16 ms a frame: the line is full 0.16 s after the key, gone after 3.2 s.
    ASSERT_EQ(0, runWithHome(dir, home, "--play infinite:easy --seed 5",
                             "30 screenshot before.png\n40 key F12\n50 screenshot shown.png\n"
                             "250 screenshot faded.png\n251 quit\n"))
        << readFile(dir + "/err.txt");
    std::string log = readFile(dir + "/cfg/delvora.log");
    ASSERT_EQ(1u, DesktopSession::savedScreenshots(log).size()) << log;
    auto light = [](const Ogre::ColourValue& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
    // The corner under the line, left of the air bottle.
    auto inCorner = [&](const char* name) {
        return PngFile::count(PngFile::read(dir + "/" + name), 0.0f, 0.93f, 0.5f, 0.99f, light);
    };
    int before = inCorner("before.png"), shown = inCorner("shown.png"), faded = inCorner("faded.png");
    EXPECT_GT(shown, before + 150) << "the line shows";
    EXPECT_LT(faded, before + 20) << "and fades away";
}

// The picture's name may already be a link, to a file that does not exist
// yet, or a folder: F12 passes over both and writes a new file of its own.
TEST(ScreenshotKey, NeverWritesThroughALinkOrIntoAFolderAtItsName)
{
    std::string dir = TestEngine::scratchDir("screenshot_link");
    std::string home = dir + "/home";
    std::string pictures = home + "/Pictures/Delvora";
    runShell("mkdir -p '" + pictures + "'", 10);
    // Every name the next two minutes can give: a link to nowhere, and a
    // folder at the second choice.
    std::time_t now = std::time(nullptr);
    for (std::time_t when = now - 2; when < now + 120; ++when)
    {
        std::string name = Screenshots::freshName(pictures, when);
        std::string base = name.substr(0, name.size() - 4);
        ASSERT_EQ(0, symlink((dir + "/through-" + std::to_string(when) + ".png").c_str(), name.c_str()));
        ASSERT_TRUE(makeDirectory(base + "-2.png"));
    }
    ASSERT_EQ(0, runWithHome(dir, home, "", "3 key F12\n4 quit\n")) << readFile(dir + "/err.txt");
    std::vector<std::string> paths = DesktopSession::savedScreenshots(readFile(dir + "/cfg/delvora.log"));
    ASSERT_EQ(1u, paths.size()) << readFile(dir + "/cfg/delvora.log");
    EXPECT_TRUE(std::regex_match(paths[0], std::regex(".*/delvora-[0-9]{8}-[0-9]{6}-3\\.png"))) << paths[0];
    struct stat st;
    ASSERT_EQ(0, lstat(paths[0].c_str(), &st));
    EXPECT_TRUE(S_ISREG(st.st_mode)) << "a file of its own";
    EXPECT_EQ(640u, PngFile::read(paths[0]).getWidth());
    EXPECT_EQ(0, runShell("! ls '" + dir + "'/through-* 2>/dev/null | grep -q .", 10)) << "nothing written through a link";
}
