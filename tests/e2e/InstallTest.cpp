/*
 * Installs the build into a scratch prefix with cmake --install, then checks the files that arrive
 * there and starts the installed game from other folders. The installation runs once for the whole
 * suite, and its status is kept in static members; each test first checks that status and stops
 * with the installer's output if it failed. The tests share the prefix and leave it as installed,
 * so the one about a moved prefix works on a copy. Runs of the game go through runInstalled, which
 * controls the environment and collects the output, while the desktop entry, metainfo and manual
 * are left to InstalledFiles.
 */
#include "InstalledFiles.h"
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace
{
bool isFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

/// Relative paths of every file under the folder, sorted.
std::set<std::string> filesUnder(const std::string& folder)
{
    // The list is written outside the folder being listed, or it could list itself. Paths come out
    // relative, as "./name", so the sets of two different roots can be compared.
    std::string list = TestEngine::buildDir() + "/test-output/files.list";
    shell("cd '" + folder + "' && find . -type f | sort > '" + list + "'");
    std::set<std::string> files;
    std::istringstream in(readFile(list));
    for (std::string line; std::getline(in, line);)
        files.insert(line);
    return files;
}

/// Width and height from a PNG file's header; 0 x 0 when it is not a PNG.
std::pair<int, int> pngSize(const std::string& path)
{
    std::string data = readFile(path);
    // A PNG starts with an 8-byte signature holding "PNG" at offset 1, then the IHDR chunk's
    // length and type, then the width at 16 and the height at 20. That makes 24 bytes the least
    // that can be read.
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0)
        return {0, 0};
    // PNG numbers are big-endian: the bytes 00 00 02 80 give 2 * 256 + 128 = 640. The casts matter
    // where char is signed, as a byte of 0x80 or more would turn negative and spoil the bits above
    // it.
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(data[at]) << 24) | (static_cast<unsigned char>(data[at + 1]) << 16) |
               (static_cast<unsigned char>(data[at + 2]) << 8) | static_cast<unsigned char>(data[at + 3]);
    };
    return {be32(16), be32(20)};
}

/// The installed game as a player starts it: from the menu's working folder,
/// with only HOME (and maybe XDG_CONFIG_HOME) to say where its files go.
struct InstalledRun
{
    int status;
    std::string out, err;
};

InstalledRun runInstalled(const std::string& exe, const std::string& cwd, const std::string& env,
                          const std::string& args)
{
    shell("mkdir -p '" + cwd + "'");
    // XDG_CONFIG_HOME is removed first, so the tester's own value cannot leak in, and `env` may
    // then set it again. The dummy audio driver needs no sound device. Output goes beside the
    // working folder, not into it, because a test expects that folder to stay empty.
    std::string cmd = "cd '" + cwd + "' && env -u XDG_CONFIG_HOME DELVORA_NO_ERROR_BOX=1 SDL_AUDIODRIVER=dummy " + env +
                      " '" + exe + "' " + args + " >'" + cwd + "/../out.txt' 2>'" + cwd + "/../err.txt'";
    // Braced initialisers are evaluated from left to right, so the command has finished before its
    // two output files are read.
    InstalledRun r{shell(cmd), readFile(cwd + "/../out.txt"), readFile(cwd + "/../err.txt")};
    return r;
}

class InstallTest : public ::testing::Test
{
protected:
    // Runs once, before the first test. The status is only stored here, so that SetUp can report a
    // failure in each test.
    static void SetUpTestSuite()
    {
        scratch = TestEngine::scratchDir("install");
        prefix = scratch + "/prefix";
        std::string cmd = "'" DELVORA_CMAKE_COMMAND "' --install '" + TestEngine::buildDir() + "' --prefix '" +
                          prefix + "' >'" + scratch + "/install.txt' 2>&1";
        installStatus = shell(cmd);
    }
    void SetUp() override { ASSERT_EQ(0, installStatus) << readFile(scratch + "/install.txt"); }

    // Static because GoogleTest makes a new fixture object for each test, while the installation
    // is shared.
    static std::string scratch, prefix;
    static int installStatus;
};
std::string InstallTest::scratch, InstallTest::prefix;
// Not zero, so SetUp fails unless an installation has really succeeded.
int InstallTest::installStatus = -1;
}

TEST_F(InstallTest, PutsEveryPieceInItsUsualPlace)
{
    EXPECT_EQ(0, shell("test -x '" + prefix + "/bin/delvora'"));
    for (const char* name : {"plugins.cfg", "resources.cfg", "config.cfg"})
        EXPECT_EQ(readFile(TestEngine::buildDir() + "/default_config/" + name),
                  readFile(prefix + "/share/delvora/default_config/" + name))
            << name;
    // Compares the names only, in both directions: a media file missing from the installation
    // fails, and so does an extra one.
    EXPECT_EQ(filesUnder(TestEngine::buildDir() + "/media"), filesUnder(prefix + "/share/delvora/media"));
    EXPECT_TRUE(isFile(prefix + "/share/doc/delvora/README.md"));
    EXPECT_TRUE(isFile(prefix + "/share/man/man6/delvora.6"));
    // The Debian package's layout is the package's alone.
    for (const char* debian : {"games", "share/games", "share/man/man6/delvora.6.gz", "share/doc/delvora/copyright"})
        EXPECT_NE(0, shell("test -e '" + prefix + "/" + debian + "'")) << debian;
    // The folder name and the picture must agree: the icon under 48x48 has to be 48 by 48 pixels
    // by its own header.
    for (int size : {32, 48, 64, 128, 256})
    {
        std::string icon = prefix + "/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                           "/apps/delvora.png";
        EXPECT_EQ(std::make_pair(size, size), pngSize(icon)) << icon;
    }
}

TEST_F(InstallTest, TheDesktopEntryStartsTheGameWithItsIcon)
{
    InstalledFiles::expectDesktopEntry(prefix, scratch);
}

TEST_F(InstallTest, TheMetainfoAndTheManualPageDescribeThisVersion)
{
    InstalledFiles::expectMetainfo(prefix, scratch);
    InstalledFiles::expectManPage(prefix + "/share/man/man6/delvora.6", prefix + "/bin/delvora", scratch);
}

TEST_F(InstallTest, RunsFromAnyFolderWithItsFilesInTheHomeConfigFolder)
{
    std::string exe = prefix + "/bin/delvora";
    InstalledRun version = runInstalled(exe, scratch + "/elsewhere", "HOME='" + scratch + "/home'", "--version");
    EXPECT_EQ(0, version.status) << version.err;
    EXPECT_EQ("Delvora v" DELVORA_VERSION "\n", version.out);

    std::string shot = scratch + "/installed.png";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the game reads it.
    std::ofstream(scratch + "/script.txt") << "2 log installed\n3 screenshot " << shot << "\n4 quit\n";
    InstalledRun r = runInstalled(exe, scratch + "/elsewhere", "HOME='" + scratch + "/home'",
                                  "--frame-ms 16 --script '" + scratch + "/script.txt'");
    ASSERT_EQ(0, r.status) << r.err;
    // With XDG_CONFIG_HOME unset, the settings belong under .config in HOME.
    std::string config = scratch + "/home/.config/delvora";
    for (const char* name : {"delvora.log", "config.cfg", "plugins.cfg", "resources.cfg"})
        EXPECT_TRUE(isFile(config + "/" + name)) << name;
    std::string log = readFile(config + "/delvora.log");
    EXPECT_NE(std::string::npos, log.find("Script: installed"));
    EXPECT_NE(std::string::npos, log.find("Everage FPS"));
    // The first screen was drawn from the installed media.
    EXPECT_EQ(std::make_pair(640, 480), pngSize(shot)) << log;
    // Nothing lands in the folder the game was started from.
    EXPECT_TRUE(filesUnder(scratch + "/elsewhere").empty());
}

TEST_F(InstallTest, HonoursXdgConfigHomeAndSurvivesAMovedPrefix)
{
    std::string moved = scratch + "/moved";
    // The old copy is removed first, since cp -a into an existing folder would put the prefix
    // inside it.
    ASSERT_EQ(0, shell("rm -rf '" + moved + "' && cp -a '" + prefix + "' '" + moved + "'"));
    std::ofstream(scratch + "/script.txt") << "2 quit\n";
    // HOME and XDG_CONFIG_HOME point to different folders, so the place of the log shows which one
    // the game followed.
    InstalledRun r = runInstalled(moved + "/bin/delvora", scratch + "/cwd",
                                  "HOME='" + scratch + "/nohome' XDG_CONFIG_HOME='" + scratch + "/xdg'",
                                  "--frame-ms 16 --script '" + scratch + "/script.txt'");
    ASSERT_EQ(0, r.status) << r.err;
    std::string log = readFile(scratch + "/xdg/delvora/delvora.log");
    EXPECT_NE(std::string::npos, log.find("Delvora v" DELVORA_VERSION));
    EXPECT_FALSE(isFile(scratch + "/nohome/.config/delvora/delvora.log"));
}
