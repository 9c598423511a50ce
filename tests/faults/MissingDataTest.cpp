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
    const char* file;   // inside the media folder
    const char* play;   // the game started at once
    bool goesOn;        // plays on with a log line instead of ending with status 1
    const char* named;  // what the line says is missing
};

const Case kCases[] = {
    {"models/cube.mesh", "infinite:easy", false, "cube.mesh"},
    {"fonts/delvora.fontdef", "infinite:easy", false, "delvora.fontdef"},
    {"fonts/DejaVuSans-Bold.ttf", "infinite:easy", false, "DejaVuSans-Bold.ttf"},
    {"materials/hud.material", "infinite:easy", false, "hud.material"},
    {"materials/bricks.material", "infinite:easy", true, "Missing media file bricks.material"},
    {"materials/gaussian_blur.compositor", "infinite:easy", true, "Missing media file gaussian_blur.compositor"},
    {"levels/burrow0.png", "adventure:burrow", false, "burrow0.png"},
    {"textures/brick_rojo.png", "infinite:easy", true, "brick_rojo.png"},
    {"sounds/break.ogg", "infinite:easy", true, "break.ogg"},
    {"sounds/music.ogg", "infinite:easy", true, "music.ogg"},
    {"scenes/sky.scene", "adventure:burrow", true, "sky.scene"},
};

std::string shellQuoted(const std::string& s) { return "'" + s + "'"; }

}

TEST(MissingData, EachMissingFileIsNamedAndNeverCrashes)
{
    const std::string build = TestEngine::buildDir();
    int index = 0;
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.file);
        std::string name = "missing" + std::to_string(index++);
        std::string dir = TestEngine::scratchDir(name);
        // A data folder of links to the build's, less the one file.
        std::string data = dir + "/data";
        std::string make = "mkdir -p " + shellQuoted(data) + " && cp -r " + shellQuoted(build + "/default_config") + " " +
                           shellQuoted(data) + " && cp -rs " + shellQuoted(build + "/media") + " " + shellQuoted(data) +
                           " && rm " + shellQuoted(data + "/media/" + c.file);
        ASSERT_EQ(0, std::system(make.c_str()));

        GameRun r = GameRun::run(name, "--data-dir " + shellQuoted(data) + " --play " + c.play +
                                           " --seed 3 --frame-ms 16", {"20 log playing", "40 quit"}, false);
        if (c.goesOn)
        {
            EXPECT_EQ(0, r.status) << r.err;
            EXPECT_NE(std::string::npos, r.log().find(c.named)) << r.log();
            EXPECT_EQ(1u, r.logLines({"Script: playing"}).size());
        }
        else
        {
            EXPECT_EQ(1, r.status) << r.err;
            EXPECT_NE(std::string::npos, r.err.find(c.named)) << r.err;
        }
    }
}
