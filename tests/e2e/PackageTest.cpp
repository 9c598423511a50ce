// The Debian package as `make deb` builds it: its fields and files read back
// with dpkg-deb, then unpacked into a folder of its own and played from there.
#include "InstalledFiles.h"
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/PngFile.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
int shell(const std::string& cmd) { return runShell(cmd, 600); }

// Command output ends in a newline, which would spoil comparisons and file names: "amd64\n"
// becomes "amd64". Leading blanks stay, and an empty text comes back empty.
std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Builds and unpacks the package once for all the tests. The steps depend on each other: the
// architecture completes the package's file name, and that file is what gets unpacked and queried.
class PackageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        scratch = TestEngine::scratchDir("package");
        shell("dpkg --print-architecture > '" + scratch + "/arch.txt'");
        arch = trimmed(readFile(scratch + "/arch.txt"));
        // This has to be the very name cpack gives the file, or the unpacking and every query
        // would miss it.
        deb = scratch + "/delvora_" DELVORA_VERSION "_" + arch + ".deb";
        // The same package `make deb` writes into the build folder, here written beside the test.
        buildStatus = shell("cd '" + TestEngine::buildDir() + "' && timeout 600 cpack -G DEB -B '" + scratch +
                            "' >'" + scratch + "/cpack.txt' 2>&1");
        root = scratch + "/root";
        // dpkg-deb -x only extracts the files: nothing is installed on the system, no package
        // scripts run and no root rights are needed.
        if (buildStatus == 0)
            shell("timeout 120 dpkg-deb -x '" + deb + "' '" + root + "'");
    }
    // Without a package every test stops here and shows what cpack printed.
    void SetUp() override { ASSERT_EQ(0, buildStatus) << readFile(scratch + "/cpack.txt"); }

    // Asked for a single field, dpkg-deb prints its value without the name. Error messages go into
    // the same file, so they turn up in the text of a failed comparison.
    static std::string field(const std::string& name)
    {
        std::string out = scratch + "/field.txt";
        shell("timeout 60 dpkg-deb -f '" + deb + "' " + name + " >'" + out + "' 2>&1");
        return trimmed(readFile(out));
    }

    static std::string scratch, arch, deb, root;
    static int buildStatus;
};
std::string PackageTest::scratch, PackageTest::arch, PackageTest::deb, PackageTest::root;
// Not 0, so that SetUp lets nothing through before cpack has succeeded.
int PackageTest::buildStatus = -1;
}

TEST_F(PackageTest, NamesTheGameItsVersionAndTheLibrariesItWasLinkedWith)
{
    EXPECT_EQ("delvora", field("Package"));
    EXPECT_EQ(DELVORA_VERSION, field("Version"));
    EXPECT_EQ(arch, field("Architecture"));
    EXPECT_EQ("games", field("Section"));
    EXPECT_NE("", field("Maintainer"));
    EXPECT_NE(std::string::npos, field("Description").find("dig down through walls of coloured bricks"));
    // dpkg-shlibdeps read these from the executable, each with the version it needs.
    std::string depends = field("Depends");
    // Entries ending in "(>= " also demand a version bound. The others are only the beginning or
    // the plain name of a package, leaving room for suffixes in the full name.
    for (const char* library : {"libc6 (>= ", "libogre1.12", "libois-", "libsdl2-mixer-2.0-0 (>= ", "libtinyxml",
                                "libx11-6"})
        EXPECT_NE(std::string::npos, depends.find(library)) << library << " in " << depends;
}

TEST_F(PackageTest, InstallsEverythingUnderUsr)
{
    std::string list = scratch + "/contents.txt";
    // The listing looks like that of tar, with mode, owner, size, date and time before the path,
    // so the path is the sixth column.
    ASSERT_EQ(0, shell("timeout 60 dpkg-deb -c '" + deb + "' | awk '{print $6}' >'" + list + "'"));
    std::string files = readFile(list);
    for (const std::string path :
         {"./usr/bin/delvora", "./usr/share/delvora/default_config/plugins.cfg",
          "./usr/share/delvora/default_config/config.cfg", "./usr/share/delvora/media/levels/levels.cfg",
          "./usr/share/applications/io.github.delvora.Delvora.desktop",
          "./usr/share/metainfo/io.github.delvora.Delvora.metainfo.xml", "./usr/share/man/man6/delvora.6",
          "./usr/share/icons/hicolor/256x256/apps/delvora.png", "./usr/share/icons/hicolor/32x32/apps/delvora.png",
          "./usr/share/doc/delvora/README.md"})
        EXPECT_NE(std::string::npos, files.find(path + "\n")) << path;
    // Nothing may land outside /usr. The archive's own root is listed as "./" and is the one
    // exception; a line such as "./etc/" fails.
    std::istringstream in(files);
    for (std::string line; std::getline(in, line);)
        EXPECT_TRUE(line == "./" || line.compare(0, 6, "./usr/") == 0) << line;
}

TEST_F(PackageTest, TheUnpackedFilesDescribeTheGameToTheDesktop)
{
    // The package's tree starts at the file system root, so the prefix the shared checks expect is
    // its usr folder.
    InstalledFiles::expectDesktopEntry(root + "/usr", scratch);
    InstalledFiles::expectMetainfo(root + "/usr", scratch);
    InstalledFiles::expectManPage(root + "/usr", scratch);
}

TEST_F(PackageTest, TheUnpackedGamePlaysAScriptedGame)
{
    std::string home = scratch + "/home";
    // RIGHT is held from frame 5 to frame 40, which at 16 ms a frame is 35 * 16 = 560 ms of game
    // time. The picture is asked for one frame before the game quits.
    std::ofstream(scratch + "/script.txt") << "5 keydown RIGHT\n40 keyup RIGHT\n45 key SPACE\n80 screenshot "
                                           << scratch << "/played.png\n81 quit\n";
    // With XDG_CONFIG_HOME removed, the settings and the log go under the HOME given here, where
    // the log is read afterwards. A game that hangs is ended after 120 seconds, and killed 5
    // seconds later if it ignores that; timeout then returns a status other than 0 and the test
    // fails.
    std::string cmd = "mkdir -p '" + home + "' && cd '" + home + "' && env -u XDG_CONFIG_HOME HOME='" + home +
                      "' DELVORA_NO_ERROR_BOX=1 SDL_AUDIODRIVER=dummy timeout -k 5 120 '" + root +
                      "/usr/bin/delvora' --play infinite:easy --seed 7 --frame-ms 16 --script '" + scratch +
                      "/script.txt' >'" + scratch + "/out.txt' 2>'" + scratch + "/err.txt'";
    ASSERT_EQ(0, shell(cmd)) << readFile(scratch + "/err.txt");
    std::string log = readFile(home + "/.config/delvora/delvora.log");
    // The media came from the unpacked package, not from the build.
    EXPECT_NE(std::string::npos, log.find(root + "/usr/share/delvora/media")) << log;
    // The build folder still exists while this runs, so a game that fell back on its media would
    // otherwise go unnoticed.
    EXPECT_EQ(std::string::npos, log.find(TestEngine::buildDir() + "/media"));
    EXPECT_NE(std::string::npos, log.find("Everage FPS"));
    // Decoding the picture shows that a complete image was written, which the exit status alone
    // would not tell.
    Ogre::Image played = PngFile::read(scratch + "/played.png");
    EXPECT_EQ(640u, played.getWidth());
    EXPECT_EQ(480u, played.getHeight());
}
