// The 3D media generator as the build runs it: a file it cannot write fails
// the build with the file's name; a missing file is written again.
#include "support/ChildProcess.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sys/stat.h>

namespace
{
struct GeneratorRun
{
    int status;
    std::string output;
};

GeneratorRun runGenerator(const std::string& args)
{
    std::string output = TestEngine::buildDir() + "/test-output/meshgen_output.txt";
    std::string cmd = TestEngine::buildDir() + "/tools/meshgen/delvora_meshgen " + args + " >'" + output + "' 2>&1";
    GeneratorRun run{runShell(cmd, 300), ""};
    std::ifstream in(output);
    for (std::string line; std::getline(in, line);)
        run.output += line + "\n";
    return run;
}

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
    EXPECT_FALSE(exists(dir + "/list"));
}

TEST(MeshGenerator, WritesItsListAndRewritesOnlyWhatWentMissing)
{
    std::string dir = TestEngine::scratchDir("meshgen_missing");
    GeneratorRun first = runGenerator("'" + dir + "/media' '" + dir + "/list'");
    ASSERT_EQ(first.status, 0) << first.output;
    std::ifstream list(dir + "/list");
    std::string line;
    int files = 0;
    while (std::getline(list, line))
        ++files;
    EXPECT_GE(files, 40);
    // Nothing missing: nothing is done.
    GeneratorRun idle = runGenerator("--if-missing '" + dir + "/media' '" + dir + "/list'");
    EXPECT_EQ(idle.status, 0);
    EXPECT_EQ(idle.output, "");
    std::remove((dir + "/media/models/tux.skeleton").c_str());
    GeneratorRun again = runGenerator("--if-missing '" + dir + "/media' '" + dir + "/list'");
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_TRUE(exists(dir + "/media/models/tux.skeleton"));
}
}
