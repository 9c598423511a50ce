/*
 * Checks which folder screenshots go to and what names they get. The folder test writes
 * user-dirs.dirs files below scratch home folders, points HOME and XDG_CONFIG_HOME at them and
 * compares what Screenshots::folder returns. The name tests put files, links and a directory at
 * the names already used and ask Screenshots::freshName for the next one. The environment belongs
 * to the whole process, so each case sets its variables through ScopedEnv objects of its own.
 */
#include "app/Screenshots.h"
#include "base/FileUtilities.h"
#include "support/ScopedEnv.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct FolderCase
{
    const char* what;
    const char* userDirsLine; // written to user-dirs.dirs; null: no file
    bool xdgConfigHome;        // the file lies in $XDG_CONFIG_HOME, not ~/.config
    const char* expected;      // below HOME; "CONFIG" for the configuration folder
};
}

TEST(Screenshots, TheFolderFollowsTheDesktopsPicturesFolder)
{
    std::string dir = TestEngine::scratchDir("screenshots_folder");
    const FolderCase cases[] = {
        {"the usual line", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", false, "/Bilder/Delvora"},
        {"an absolute path", "XDG_PICTURES_DIR=\"/srv/shots\"", false, "ABS/srv/shots/Delvora"},
        {"in XDG_CONFIG_HOME", "  XDG_PICTURES_DIR=\"$HOME/Fotos\"", true, "/Fotos/Delvora"},
        {"set to the home folder", "XDG_PICTURES_DIR=\"$HOME\"", false, "/Delvora"},
        {"a relative path", "XDG_PICTURES_DIR=\"Bilder\"", false, "/Pictures/Delvora"},
        {"commented out", "# XDG_PICTURES_DIR=\"$HOME/Bilder\"", false, "/Pictures/Delvora"},
        {"another folder only", "XDG_MUSIC_DIR=\"$HOME/Musik\"", false, "/Pictures/Delvora"},
        {"no file", nullptr, false, "/Pictures/Delvora"},
    };
    for (const FolderCase& c : cases)
    {
        // The row's index names its home folder, so no case sees another's file. This needs c to
        // be a reference into the array; a copy would have an unrelated address.
        std::string home = dir + "/" + std::to_string(&c - cases);
        std::string configHome = c.xdgConfigHome ? home + "/xdg" : home + "/.config";
        makeDirectory(configHome);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the folder is looked up.
        if (c.userDirsLine)
            std::ofstream(configHome + "/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                           << c.userDirsLine << "\n";
        ScopedEnv h("HOME", home.c_str());
        ScopedEnv x("XDG_CONFIG_HOME", c.xdgConfigHome ? configHome.c_str() : nullptr);
        std::string expected = c.expected;
        // "ABS/srv/shots/Delvora" becomes "/srv/shots/Delvora"; the other expectations are put
        // below this case's home folder.
        expected = expected.compare(0, 3, "ABS") == 0 ? expected.substr(3) : home + expected;
        EXPECT_EQ(expected, Screenshots::folder("/cfg")) << c.what;
    }
    {
        ScopedEnv h("HOME", nullptr);
        EXPECT_EQ("/cfg", Screenshots::folder("/cfg")) << "no home folder";
    }
    {
        ScopedEnv h("HOME", "relative/home");
        EXPECT_EQ("/cfg", Screenshots::folder("/cfg")) << "a relative home folder";
    }
    {
        // A relative XDG_CONFIG_HOME is ignored: the file in ~/.config counts.
        std::string home = dir + "/0";
        // Home 0 still holds the first case's file with its "Bilder" line, so getting
        // "/Pictures/Delvora" here would mean that file was not read.
        ScopedEnv h("HOME", home.c_str());
        ScopedEnv x("XDG_CONFIG_HOME", "xdg");
        EXPECT_EQ(home + "/Bilder/Delvora", Screenshots::folder("/cfg"));
    }
}

TEST(Screenshots, TwoPicturesInOneSecondGetTheirOwnNames)
{
    std::string dir = TestEngine::scratchDir("screenshots_names");
    ScopedEnv tz("TZ", "UTC");
    // The expected names are in UTC, and tzset makes the C library take up the changed TZ, so the
    // result doesn't depend on the machine's time zone.
    tzset();
    std::time_t when = 1797303845; // 2026-12-15 03:04:05 UTC
    std::string first = Screenshots::freshName(dir, when);
    EXPECT_EQ(dir + "/delvora-20261215-030405.png", first);
    // With a file at the plain name the same second must give "-2", and with that one taken too,
    // "-3"; the numbering starts at 2.
    std::ofstream(first) << "x";
    EXPECT_EQ(dir + "/delvora-20261215-030405-2.png", Screenshots::freshName(dir, when));
    std::ofstream(dir + "/delvora-20261215-030405-2.png") << "x";
    EXPECT_EQ(dir + "/delvora-20261215-030405-3.png", Screenshots::freshName(dir, when));
    // The next second has a stamp of its own, so it needs no number.
    EXPECT_EQ(dir + "/delvora-20261215-030406.png", Screenshots::freshName(dir, when + 1));
}

// A picture is never written through a link: anything at a name takes it.
TEST(Screenshots, ALinkOrAFolderAtANameTakesIt)
{
    std::string dir = TestEngine::scratchDir("screenshots_taken");
    ScopedEnv tz("TZ", "UTC");
    tzset();
    std::time_t when = 1797303845; // 2026-12-15 03:04:05 UTC
    const std::string base = dir + "/delvora-20261215-030405";
    // The link's target doesn't exist, so a test that follows links would report this name as
    // free.
    ASSERT_EQ(0, symlink((dir + "/nowhere.png").c_str(), (base + ".png").c_str()));
    ASSERT_TRUE(makeDirectory(base + "-2.png"));
    std::ofstream(dir + "/read-only.png") << "x";
    // This link leads to a file that does exist and is made read-only below. With the dangling
    // link and the directory it fills the first three names, which leaves "-4".
    ASSERT_EQ(0, symlink((dir + "/read-only.png").c_str(), (base + "-3.png").c_str()));
    chmod((dir + "/read-only.png").c_str(), 0444);
    EXPECT_EQ(base + "-4.png", Screenshots::freshName(dir, when));
}
