// The Debian packages as `make deb` builds them: read back with dpkg-deb and
// checked as a packager would (lintian, apt), then both unpacked into one
// folder of their own and played from there.
#include "InstalledFiles.h"
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/PngFile.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace
{
int shell(const std::string& cmd) { return runShell(cmd, 600); }

// Takes newlines and spaces off the end and leaves the front alone, so "amd64\n" becomes "amd64".
// The empty() test comes first because back() on an empty string is undefined.
std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

/// Whether the build under test has Debian's hardening flags (the sanitizer
/// build and -DDELVORA_HARDENING=OFF have not).
bool buildIsHardened()
{
    // CMake keeps one NAME:TYPE=VALUE entry per line in its cache. The newline on both sides makes
    // each search match a whole line, so the value must read exactly ON or OFF.
    std::string cache = readFile(TestEngine::buildDir() + "/CMakeCache.txt");
    return !contains(cache, "\nDELVORA_SANITIZE:BOOL=ON\n") && !contains(cache, "\nDELVORA_HARDENING:BOOL=OFF\n");
}

// Builds the packages once for the suite and shares the results through static members. The tests
// read the .deb files or the unpacked tree under root. The helpers reuse fixed file names in
// scratch, so two of these tests must not run at once in the same folder.
class PackageTest : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The order matters: the architecture is asked
    // first because it is part of two of the package names, and unpacking needs the packages that
    // cpack has written.
    static void SetUpTestSuite()
    {
        scratch = TestEngine::scratchDir("package");
        shell("dpkg --print-architecture > '" + scratch + "/arch.txt'");
        // dpkg ends its answer with a newline, which would otherwise land in the middle of the
        // file names built below.
        arch = trimmed(readFile(scratch + "/arch.txt"));
        // These names must match what CPack writes. The game and its symbols carry the machine's
        // architecture, for example "_amd64.deb", while the data package has "_all" because it
        // fits every architecture.
        game = scratch + "/delvora_" DELVORA_VERSION "_" + arch + ".deb";
        data = scratch + "/delvora-data_" DELVORA_VERSION "_all.deb";
        symbols = scratch + "/delvora-dbgsym_" DELVORA_VERSION "_" + arch + ".ddeb";
        // The same packages `make deb` writes into the build folder, here written beside the test.
        buildStatus = shell("cd '" + TestEngine::buildDir() + "' && timeout 600 cpack -G DEB -B '" + scratch +
                            "' >'" + scratch + "/cpack.txt' 2>&1");
        // Both packages go into the same root, as on an installed system, so that the game finds
        // the data package's files under its own usr/share.
        root = scratch + "/root";
        if (buildStatus == 0)
            for (const std::string& deb : {game, data})
                shell("timeout 120 dpkg-deb -x '" + deb + "' '" + root + "'");
    }
    // A fatal failure in SetUp makes gtest skip the test body, so after a failed build each test
    // reports cpack's output instead of a string of missing files.
    void SetUp() override { ASSERT_EQ(0, buildStatus) << readFile(scratch + "/cpack.txt"); }

    // Reads one control field as dpkg-deb prints it, without the field's name. A field the package
    // lacks gives an empty string. Error output goes into the same file, so a complaint from
    // dpkg-deb shows up in the failed comparison.
    static std::string field(const std::string& deb, const std::string& name)
    {
        std::string out = scratch + "/field.txt";
        shell("timeout 60 dpkg-deb -f '" + deb + "' " + name + " >'" + out + "' 2>&1");
        return trimmed(readFile(out));
    }

    /// The paths `dpkg -c` lists, as "./usr/...".
    static std::vector<std::string> contents(const std::string& deb)
    {
        // The listing looks like tar's: mode, owner, size, date, time, then the path as sixth
        // column. For a symbolic link awk thus keeps the link's own path and drops the arrow and
        // target. Folders keep their trailing slash, which the layout test relies on.
        std::string list = scratch + "/contents.txt";
        if (shell("timeout 60 dpkg -c '" + deb + "' | awk '{print $6}' >'" + list + "'") != 0)
            return {};
        return textLines(readFile(list));
    }

    /// What a command prints on both streams, and its status.
    static int run(const std::string& cmd, std::string& out)
    {
        std::string file = scratch + "/run.txt";
        // The redirection is appended to the text, so cmd has to be a single command; in a chain
        // joined with && just the last part would be captured.
        int status = shell(cmd + " >'" + file + "' 2>&1");
        // Filled in whatever the status is, so that callers can print the output when their
        // assertion fails.
        out = readFile(file);
        return status;
    }

    static std::string scratch, arch, game, data, symbols, root;
    static int buildStatus;
};
std::string PackageTest::scratch, PackageTest::arch, PackageTest::game, PackageTest::data, PackageTest::symbols,
    PackageTest::root;
// Any value but 0 fails SetUp, so the tests cannot pass before a build has set this.
int PackageTest::buildStatus = -1;
}

TEST_F(PackageTest, TheGameDependsOnItsDataOfTheSameVersionTheFontsAndTheLibrariesItWasLinkedWith)
{
    EXPECT_EQ("delvora", field(game, "Package"));
    EXPECT_EQ(DELVORA_VERSION, field(game, "Version"));
    EXPECT_EQ(arch, field(game, "Architecture"));
    EXPECT_EQ("games", field(game, "Section"));
    EXPECT_NE("", field(game, "Maintainer"));
    std::string depends = field(game, "Depends");
    // The data package is required at exactly this version, so the two cannot be upgraded apart.
    for (const char* package : {"delvora-data (= " DELVORA_VERSION ")", "fonts-dejavu-core", "fonts-cherrybomb"})
        EXPECT_TRUE(contains(depends, package)) << package << " in " << depends;
    // dpkg-shlibdeps read these from the executable, each with the version it needs.
    for (const char* library : {"libc6 (>= ", "libogre1.12", "libois-", "libsdl2-mixer-2.0-0 (>= ", "libtinyxml",
                                "libx11-6"})
        EXPECT_TRUE(contains(depends, library)) << library << " in " << depends;

    EXPECT_EQ("delvora-data", field(data, "Package"));
    EXPECT_EQ(DELVORA_VERSION, field(data, "Version"));
    EXPECT_EQ("all", field(data, "Architecture"));
    EXPECT_EQ("games", field(data, "Section"));
    EXPECT_EQ("", field(data, "Depends"));
}

TEST_F(PackageTest, EachPackageHasASynopsisOfItsOwnAndALongerDescription)
{
    // The first line of a Description is the synopsis and the lines after it are the long text.
    std::vector<std::string> gameText = textLines(field(game, "Description"));
    std::vector<std::string> dataText = textLines(field(data, "Description"));
    // At least three lines means a synopsis and two lines of long text. It must be an ASSERT,
    // since text[0] is read below.
    ASSERT_LE(3u, gameText.size());
    ASSERT_LE(3u, dataText.size());
    EXPECT_TRUE(contains(gameText[0], "dig down through walls of coloured bricks")) << gameText[0];
    EXPECT_NE(gameText[0], dataText[0]);
    for (const auto& text : {gameText, dataText})
    {
        // The expected bound comes first in these macros: the synopsis has to be shorter than 80
        // characters, so 79 is the longest that passes.
        EXPECT_GT(80u, text[0].size()) << text[0];
        for (size_t i = 1; i < text.size(); ++i)
        {
            EXPECT_FALSE(contains(text[i], text[0])) << "the synopsis again: " << text[i];
            // A continuation line in a control file begins with a space, so 81 allows 80
            // characters of text after it.
            EXPECT_GE(81u, text[i].size()) << text[i];
        }
    }
}

TEST_F(PackageTest, LaysTheFilesOutAsDebiansGamesDo)
{
    std::vector<std::string> gameFiles = contents(game), dataFiles = contents(data);
    // As sets, a path can be looked up with count(), which gives 1 when the package has it and 0
    // when not.
    std::set<std::string> inGame(gameFiles.begin(), gameFiles.end()), inData(dataFiles.begin(), dataFiles.end());
    for (const char* path :
         {"./usr/games/delvora", "./usr/share/games/delvora/default_config/plugins.cfg",
          "./usr/share/applications/io.github.delvora.Delvora.desktop",
          "./usr/share/metainfo/io.github.delvora.Delvora.metainfo.xml", "./usr/share/man/man6/delvora.6.gz",
          "./usr/share/icons/hicolor/256x256/apps/delvora.png", "./usr/share/icons/hicolor/32x32/apps/delvora.png",
          "./usr/share/doc/delvora/README.md", "./usr/share/doc/delvora/copyright",
          "./usr/share/doc/delvora/changelog.gz"})
        EXPECT_EQ(1u, inGame.count(path)) << path;
    for (const char* path :
         {"./usr/share/games/delvora/default_config/config.cfg",
          "./usr/share/games/delvora/default_config/resources.cfg",
          "./usr/share/games/delvora/media/levels/levels.cfg", "./usr/share/games/delvora/media/fonts/delvora.fontdef",
          "./usr/share/doc/delvora-data/copyright", "./usr/share/doc/delvora-data/changelog.gz"})
        EXPECT_EQ(1u, inData.count(path)) << path;

    for (const std::string& path : gameFiles)
    {
        // The listing includes the archive's own top folder, "./", which is shorter than the
        // prefix and so has to be allowed by itself.
        EXPECT_TRUE(path == "./" || path.compare(0, 6, "./usr/") == 0) << path;
        EXPECT_FALSE(contains(path, "/usr/bin/")) << path;
        EXPECT_FALSE(contains(path, "/media/")) << "media belong to delvora-data: " << path;
        // Folders such as ./usr/share/ may belong to both packages. A file may not, because dpkg
        // refuses to install a package that overwrites another package's file.
        if (path.back() != '/')
        {
            EXPECT_EQ(0u, inData.count(path)) << "in both packages: " << path;
        }
    }
    for (const std::string& path : dataFiles)
    {
        // "./usr/" is a parent of the allowed folder and too short to match its 12 characters, so
        // it is named separately.
        EXPECT_TRUE(path == "./" || path.compare(0, 12, "./usr/share/") == 0 || path == "./usr/") << path;
        // The fonts are read from Debian's font packages, never shipped again.
        EXPECT_FALSE(contains(path, ".ttf") || contains(path, ".otf")) << path;
    }
}

TEST_F(PackageTest, LintianFindsNoErrorAndNoWarning)
{
    std::string report;
    // With -I lintian also prints its informational tags, which help in the report but do not fail
    // the test; errors and warnings do.
    int status =
        run("timeout 600 lintian -I --fail-on error,warning '" + game + "' '" + data + "' '" + symbols + "'", report);
    EXPECT_EQ(0, status) << report;
    // Looks at the tags line by line as well, so that a failure names each offending one.
    for (const std::string& line : textLines(report))
        EXPECT_TRUE(line.compare(0, 3, "E: ") != 0 && line.compare(0, 3, "W: ") != 0) << line;
}

TEST_F(PackageTest, AptFindsEveryDependencyInDebian)
{
    std::string report;
    // With --simulate apt resolves the dependencies and prints its plan without installing
    // anything. It answers from the package lists on this machine, so those must be present.
    EXPECT_EQ(0, run("timeout 300 apt-get install --simulate --no-install-recommends '" + game + "' '" + data + "'",
                     report))
        << report;
    EXPECT_TRUE(contains(report, "Inst delvora-data (" DELVORA_VERSION)) << report;
    EXPECT_TRUE(contains(report, "Inst delvora (" DELVORA_VERSION)) << report;
}

TEST_F(PackageTest, ChangelogAndCopyrightAreDebiansOwnFormats)
{
    for (const std::string package : {"delvora", "delvora-data"})
    {
        SCOPED_TRACE(package);
        std::string doc = root + "/usr/share/doc/" + package;
        std::string parsed;
        ASSERT_EQ(0, run("timeout 60 dpkg-parsechangelog -l '" + doc + "/changelog.gz'", parsed)) << parsed;
        // The leading newline ties the match to the start of a field, and the trailing one rejects
        // a longer version that merely begins with this one.
        EXPECT_TRUE(contains(parsed, "\nVersion: " DELVORA_VERSION "\n")) << parsed;
        EXPECT_TRUE(contains(parsed, "\nDistribution: unstable\n")) << parsed;
        std::string copyright = readFile(doc + "/copyright");
        EXPECT_EQ(0u, copyright.find("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
        for (const char* licence : {"\nLicense: Expat\n", "\nLicense: OFL-1.1\n", "\nLicense: bitstream-vera\n"})
            EXPECT_TRUE(contains(copyright, licence)) << licence;
    }
}

TEST_F(PackageTest, TheGameIsHardenedAndStrippedWithItsSymbolsApart)
{
    std::string exe = root + "/usr/games/delvora";
    std::string header, dynamic, sections, symbolsUsed, notes, debug;
    ASSERT_EQ(0, run("readelf -h '" + exe + "'", header));
    ASSERT_EQ(0, run("readelf -d '" + exe + "'", dynamic));
    ASSERT_EQ(0, run("readelf -S -W '" + exe + "'", sections));
    ASSERT_EQ(0, run("readelf --dyn-syms -W '" + exe + "'", symbolsUsed));
    ASSERT_EQ(0, run("readelf -n '" + exe + "'", notes));
    // Shared libraries have type DYN too; the words in brackets are what tell an executable apart.
    EXPECT_TRUE(contains(header, "DYN (Position-Independent Executable")) << header;
    if (buildIsHardened())
    {
        // With BIND_NOW the loader resolves symbols at start, so the tables it fills can be made
        // read-only afterwards.
        EXPECT_TRUE(contains(dynamic, "BIND_NOW")) << dynamic;
        EXPECT_TRUE(contains(sections, ".data.rel.ro")) << "relro";
        EXPECT_TRUE(contains(symbolsUsed, "__stack_chk_fail")) << "stack protector";
        // The "@" starts the symbol's version, so this matches names ending in _chk, such as
        // __memcpy_chk, and not __stack_chk_fail from the check above.
        EXPECT_TRUE(contains(symbolsUsed, "_chk@")) << "fortified functions";
    }
    for (const char* gone : {".symtab", ".debug_info", ".comment"})
        EXPECT_FALSE(contains(sections, gone)) << gone;
    // This section stays in the stripped executable and names the separate debug file.
    EXPECT_TRUE(contains(sections, ".gnu_debuglink"));

    // The symbols are in the -dbgsym package, under the executable's build id.
    size_t at = notes.find("Build ID: ");
    ASSERT_NE(std::string::npos, at) << notes;
    // "Build ID: " is 10 characters long, so the id runs from at + 10 to the end of that line.
    std::string id = notes.substr(at + 10, notes.find('\n', at) - at - 10);
    // The first two characters become a folder and the rest the file name, so an id of ab12cd
    // gives .build-id/ab/12cd.debug. Both parts have to be non-empty.
    ASSERT_LT(2u, id.size());
    std::string file = "./usr/lib/debug/.build-id/" + id.substr(0, 2) + "/" + id.substr(2) + ".debug";
    std::vector<std::string> symbolFiles = contents(symbols);
    EXPECT_EQ(1u, std::set<std::string>(symbolFiles.begin(), symbolFiles.end()).count(file)) << file;
    EXPECT_EQ("delvora (= " DELVORA_VERSION ")", field(symbols, "Depends"));
    ASSERT_EQ(0, shell("timeout 120 dpkg-deb -x '" + symbols + "' '" + scratch + "/symbols'"));
    ASSERT_EQ(0, run("readelf -S -W '" + scratch + "/symbols/" + file + "'", debug));
    EXPECT_TRUE(contains(debug, ".debug_info")) << debug;
    // Its checksums name the file as installed, not where CPack staged it.
    std::string sums;
    ASSERT_EQ(0, run("timeout 60 dpkg-deb -I '" + symbols + "' md5sums", sums));
    // An md5sums line is the hash, two spaces and the path without a leading "./", hence
    // substr(2).
    EXPECT_TRUE(contains(sums, "  " + file.substr(2) + "\n")) << sums;
}

TEST_F(PackageTest, TheUnpackedFilesDescribeTheGameToTheDesktop)
{
    // The unpacked usr folder takes the place of the install prefix in these shared checks.
    InstalledFiles::expectDesktopEntry(root + "/usr", scratch);
    InstalledFiles::expectMetainfo(root + "/usr", scratch);
    InstalledFiles::expectManPage(root + "/usr/share/man/man6/delvora.6.gz", root + "/usr/games/delvora", scratch);
}

TEST_F(PackageTest, BothPackagesUnpackedTogetherPlayAScriptedGame)
{
    // A home of its own keeps the player's settings out of the run. XDG_CONFIG_HOME is unset in
    // the command because it would take precedence over HOME/.config, where the log is read below.
    std::string home = scratch + "/home";
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before the game starts. The quit comes one frame after the screenshot.
    std::ofstream(scratch + "/script.txt") << "5 keydown RIGHT\n40 keyup RIGHT\n45 key SPACE\n80 screenshot "
                                           << scratch << "/played.png\n81 quit\n";
    // The dummy audio driver lets the game run without a sound device. A game that hangs gets
    // SIGTERM after 120 seconds and SIGKILL 5 seconds later.
    std::string cmd = "mkdir -p '" + home + "' && cd '" + home + "' && env -u XDG_CONFIG_HOME HOME='" + home +
                      "' DELVORA_NO_ERROR_BOX=1 SDL_AUDIODRIVER=dummy timeout -k 5 120 '" + root +
                      "/usr/games/delvora' --play infinite:easy --seed 7 --frame-ms 16 --script '" + scratch +
                      "/script.txt' >'" + scratch + "/out.txt' 2>'" + scratch + "/err.txt'";
    ASSERT_EQ(0, shell(cmd)) << readFile(scratch + "/err.txt");
    std::string log = readFile(home + "/.config/delvora/delvora.log");
    // The media came from the unpacked data package, not from the build, and
    // the fonts from Debian's font packages.
    EXPECT_TRUE(contains(log, root + "/usr/share/games/delvora/media")) << log;
    EXPECT_FALSE(contains(log, TestEngine::buildDir() + "/media"));
    EXPECT_TRUE(contains(log, "'/usr/share/fonts/truetype/dejavu'")) << log;
    EXPECT_TRUE(contains(log, "'/usr/share/fonts/opentype/cherrybomb'")) << log;
    EXPECT_TRUE(contains(log, "Everage FPS"));
    Ogre::Image played = PngFile::read(scratch + "/played.png");
    EXPECT_EQ(640u, played.getWidth());
    EXPECT_EQ(480u, played.getHeight());
}

// A system without Debian's font packages: the fonts are given to the build,
// which then copies them into its media, leaves them out of the resource list's
// system folders and does not make the package depend on the font packages.
TEST(PackageFonts, ABuildWithoutTheSystemFontsShipsItsOwnCopies)
{
    std::string scratch = TestEngine::scratchDir("own_fonts");
    std::string build = scratch + "/build", given = scratch + "/given";
    std::string options;
    // Each pair is the ending of a DELVORA_FONT_ option and the font's usual place in Debian. The
    // originals must exist on the test machine, as they are copied from here and compared with at
    // the end.
    const char* fonts[][2] = {{"CHERRYBOMB_REGULAR", "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"},
                              {"DEJAVU_SANS_BOLD", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
                              {"DEJAVU_SANS_MONO_BOLD", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"}};
    ASSERT_EQ(0, shell("mkdir -p '" + given + "'"));
    for (const auto& font : fonts)
    {
        // Copying to a folder outside /usr/share/fonts makes them look like fonts supplied by
        // hand, even though the system fonts are installed here.
        ASSERT_EQ(0, shell(std::string("cp '") + font[1] + "' '" + given + "/'"));
        std::string name = std::string(font[1]).substr(std::string(font[1]).find_last_of('/') + 1);
        options += std::string(" -DDELVORA_FONT_") + font[0] + "='" + given + "/" + name + "'";
    }
    std::string out;
    // Configures the whole project but builds just the media_fonts target, which is enough for the
    // files checked below and spares compiling the game.
    ASSERT_EQ(0, shell("timeout 300 '" DELVORA_CMAKE_COMMAND "' -S '" DELVORA_TEST_SOURCE_DIR "/..' -B '" + build +
                       "'" + options + " >'" + scratch + "/configure.txt' 2>&1 && timeout 300 '" DELVORA_CMAKE_COMMAND
                       "' --build '" + build + "' --target media_fonts >'" + scratch + "/build.txt' 2>&1"))
        << readFile(scratch + "/configure.txt") << readFile(scratch + "/build.txt");

    std::string resources = readFile(build + "/default_config/resources.cfg");
    EXPECT_TRUE(contains(resources, "\nFileSystem=media/fonts\n")) << resources;
    EXPECT_FALSE(contains(resources, "/usr/share/fonts")) << resources;
    for (const auto& font : fonts)
    {
        std::string name = std::string(font[1]).substr(std::string(font[1]).find_last_of('/') + 1);
        // Compares the contents byte for byte, so an empty or altered copy fails too.
        EXPECT_EQ(readFile(font[1]), readFile(build + "/media/fonts/" + name)) << name;
    }
    std::string cpack = readFile(build + "/CPackConfig.cmake");
    // The quote and bracket straight after the version are part of the match: they show that the
    // list ends there, with no further dependency behind delvora-data.
    EXPECT_TRUE(contains(cpack, "CPACK_DEBIAN_GAME_PACKAGE_DEPENDS \"delvora-data (= " DELVORA_VERSION ")\")"))
        << "no font package among the Depends";
}
