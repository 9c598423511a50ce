// A data folder with one file missing, through the real game: where it can
// go on it says what is missing in its log and plays; where it cannot, it
// says so in one clear line naming the file and ends with status 1. Never a
// crash, never a hang.
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    const char* file;  // inside the media folder
    const char* play;  // the game started at once
    bool goesOn;       // plays on with a log line instead of ending
};

const Case kCases[] = {
    {"models/cube.mesh", "infinite:easy", false},
    {"models/quimbel.mesh", "infinite:easy", false},
    {"materials/bricks.material", "infinite:easy", false},
    {"textures/brick_rojo.png", "infinite:easy", false},
    {"fonts/DejaVuSans-Bold.ttf", "infinite:easy", false},
    {"fonts/delvora.fontdef", "infinite:easy", false},
    {"levels/burrow0.png", "adventure:burrow", false},
    {"materials/gaussian_blur.compositor", "infinite:easy", false},
    {"sounds/break.ogg", "infinite:easy", true},
    {"sounds/music.ogg", "infinite:easy", true},
    {"scenes/sky.scene", "infinite:easy", true},
};

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }
}

TEST(MissingData, EachMissingFileIsNamedAndNeverCrashes)
{
    const std::string build = TestEngine::buildDir();
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.file);
        std::string name = "missing_" + baseName(c.file);
        std::string dir = TestEngine::scratchDir(name);
        // A data folder of links to the build's, less the one file.
        std::string data = dir + "/data";
        std::string make = "mkdir -p " + quoted(data) + " && cp -r " + quoted(build + "/default_config") + " " +
                           quoted(data) + " && cp -rs " + quoted(build + "/media") + " " + quoted(data) +
                           " && rm " + quoted(data + "/media/" + c.file);
        ASSERT_EQ(0, std::system(make.c_str()));

        GameRun r = GameRun::run(name, "--data-dir " + quoted(data) + " --play " + c.play +
                                           " --seed 3 --frame-ms 16", {"20 log playing", "40 quit"}, false);
        std::string file = baseName(c.file);
        if (c.goesOn)
        {
            EXPECT_EQ(0, r.status) << r.err;
            EXPECT_NE(std::string::npos, r.log().find(file)) << r.log();
            EXPECT_EQ(1u, r.logLines({"Script: playing"}).size());
        }
        else
        {
            EXPECT_EQ(1, r.status) << r.err;
            EXPECT_NE(std::string::npos, r.err.find(file)) << r.err;
        }
    }
}
