// The media generators as the build runs them: a file the 3D one cannot write
// fails the build with the file's name; a file any of them wrote that went
// missing is written again by the next build.
#include "support/ChildProcess.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace
{
// What one run of the generator left behind: the status from runShell, where 0 means success, and
// its two output streams joined as text.
struct GeneratorRun
{
    int status;
    std::string output;
};

// Runs the generator through the shell with its output sent to a file, then reads that file back.
// The text of args goes into the command line as it is, which is why callers put their paths in
// single quotes.
GeneratorRun runGenerator(const std::string& args)
{
    // The name is the same for every run and the shell empties the file first, so the text has to
    // be read before the next run starts.
    std::string output = TestEngine::buildDir() + "/test-output/meshgen_output.txt";
    // The order of the redirections matters: 2>&1 after the file sends errors there too, while the
    // other way round they would miss it.
    std::string cmd = TestEngine::buildDir() + "/tools/meshgen/delvora_meshgen " + args + " >'" + output + "' 2>&1";
    GeneratorRun run{runShell(cmd, 300), ""};
    std::ifstream in(output);
    // getline drops the line ends, so they are put back. A file that cannot be opened gives an
    // empty output.
    for (std::string line; std::getline(in, line);)
        run.output += line + "\n";
    return run;
}

// True for folders as well as files, as stat succeeds on both.
bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

TEST(MeshGenerator, AFileItCannotWriteFailsNamingTheFile)
{
    std::string dir = TestEngine::scratchDir("meshgen_blocked");
    // A folder where the cube's mesh should go: the export cannot create it.
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/media/models/cube.mesh'").c_str()), 0);
    GeneratorRun run = runGenerator("'" + dir + "/media' '" + dir + "/list'");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("cube.mesh"), std::string::npos) << run.output;
    // A failed run must leave no list, since the list is the record of the files that were
    // written.
    EXPECT_FALSE(exists(dir + "/list"));
}

TEST(MeshGenerator, WritesItsListAndRewritesOnlyWhatWentMissing)
{
    std::string dir = TestEngine::scratchDir("meshgen_missing");
    GeneratorRun first = runGenerator("'" + dir + "/media' '" + dir + "/list'");
    // An assert, because the rest of the test compares against this complete first run.
    ASSERT_EQ(first.status, 0) << first.output;
    std::ifstream list(dir + "/list");
    std::string line;
    int files = 0;
    while (std::getline(list, line))
        ++files;
    // One line counts as one file. The check is a lower bound, so new media do not break it.
    EXPECT_GE(files, 40);
    // Nothing missing: nothing is done.
    GeneratorRun idle = runGenerator("--if-missing '" + dir + "/media' '" + dir + "/list'");
    EXPECT_EQ(idle.status, 0);
    // Both streams are in the output, so even a warning from an idle run fails here.
    EXPECT_EQ(idle.output, "");
    // One file goes while the list still names it: that difference is what the next run has to
    // notice.
    std::remove((dir + "/media/models/tux.skeleton").c_str());
    GeneratorRun again = runGenerator("--if-missing '" + dir + "/media' '" + dir + "/list'");
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_TRUE(exists(dir + "/media/models/tux.skeleton"));
}

/// A shell command's output, with a deadline as for every process a test starts.
std::string shell(const std::string& cmd)
{
    std::string output = TestEngine::buildDir() + "/test-output/stamped_generator_output.txt";
    // The status is dropped, so callers judge by the text and by the files. The redirection binds
    // to the last command only, so cmd should be a single one.
    runShell(cmd + " >'" + output + "' 2>&1", 300);
    std::ifstream in(output);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The whole file as one string, or an empty one if it cannot be opened; a search in it then fails
// the test that asked.
std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(StampedGenerators, TheNextBuildWritesAgainAFileThatWentMissing)
{
    // A generator of two files behind one stamp, built the way the game's are.
    std::string dir = TestEngine::scratchDir("stamped_generator");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before cmake reads it. The echoed word "writing" is the marker that tells the checks below
    // whether the command ran.
    std::ofstream(dir + "/CMakeLists.txt") << "cmake_minimum_required(VERSION 3.16)\nproject(stamped NONE)\n"
        "include(" DELVORA_TEST_SOURCE_DIR "/../tools/GeneratedFiles.cmake)\n"
        "set(out ${CMAKE_BINARY_DIR}/out)\nset(stamp ${CMAKE_BINARY_DIR}/gen.stamp)\n"
        "delvora_generated_files(GEN ${stamp} ${out})\n"
        "add_custom_command(OUTPUT ${stamp} COMMAND ${CMAKE_COMMAND} -E make_directory ${out}\n"
        "    COMMAND ${GEN_START} COMMAND ${CMAKE_COMMAND} -E echo writing\n"
        "    COMMAND ${CMAKE_COMMAND} -E touch ${out}/a.png ${out}/sub/b.png\n"
        "    COMMAND ${GEN_RECORD} COMMAND ${CMAKE_COMMAND} -E touch ${stamp})\n"
        "add_custom_target(gen ALL DEPENDS ${stamp})\ndelvora_check_generated_files(gen ${stamp})\n";
    // The generator's touch creates files but no folders, and its make_directory step makes only
    // out, so sub has to exist beforehand.
    ASSERT_EQ(0, std::system(("mkdir -p '" + dir + "/build/out/sub'").c_str()));
    const std::string cmake = DELVORA_CMAKE_COMMAND;
    std::string configure = shell("'" + cmake + "' -S '" + dir + "' -B '" + dir + "/build'");
    ASSERT_TRUE(exists(dir + "/build/Makefile")) << configure;
    const std::string build = "'" + cmake + "' --build '" + dir + "/build'";
    EXPECT_NE(std::string::npos, shell(build).find("writing"));
    EXPECT_TRUE(exists(dir + "/build/out/sub/b.png"));
    EXPECT_EQ(std::string::npos, shell(build).find("writing")) << "nothing missing, nothing done";

    // The rule names only the stamp as its output, and the stamp is still there. Its date alone
    // would not start the command again, so this needs the check for generated files.
    std::remove((dir + "/build/out/sub/b.png").c_str());
    std::string again = shell(build);
    EXPECT_NE(std::string::npos, again.find("b.png is missing: generating again")) << again;
    EXPECT_NE(std::string::npos, again.find("writing")) << again;
    EXPECT_TRUE(exists(dir + "/build/out/sub/b.png"));
}

// Reads the lists that the real build left in the tools folder, so the game's media must have been
// generated before this test runs.
TEST(StampedGenerators, TheGamesOwnListWhatTheyWrote)
{
    const std::string tools = TestEngine::buildDir() + "/tools";
    struct Case
    {
        const char* list;
        // Text expected in the list right after the build folder's path. With a line end it must
        // match an entry to its end, as for burrow0.png; without one it is a prefix that many
        // files can satisfy.
        const char* file;
    };
    for (const Case& c : {Case{"/levelgen/levelgen.stamp.files", "/media/levels/burrow0.png\n"},
                          Case{"/scenegen/scenegen.stamp.files", "/media/models/scenery_"},
                          Case{"/texgen/texgen.stamp.files", "/media/textures/"}})
        EXPECT_NE(std::string::npos, readAll(tools + c.list).find(TestEngine::buildDir() + c.file)) << c.list;
}
}
