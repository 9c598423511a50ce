// A data folder with one file missing, through the real game: where it can
// go on it says what is missing in its log and plays; where it cannot, it
// says so in one clear line naming the file and ends with status 1. Never a
// crash, never a hang.
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace
{
struct Case
{
    const char* file;   // inside the media folder, or a font of the system's font folders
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


bool isFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

/// The folder outside the data folder that the build's resource list names
/// and that holds the file (the fonts of Debian's font packages); "" if none.
std::string systemLocationOf(const std::string& build, const std::string& file)
{
    std::string name = file.substr(file.find_last_of('/') + 1);
    std::istringstream list(readFile(build + "/default_config/resources.cfg"));
    for (std::string line; std::getline(list, line);)
    {
        const std::string key = "FileSystem=/";
        if (line.compare(0, key.size(), key) == 0 && isFile(line.substr(key.size() - 1) + "/" + name))
            return line.substr(key.size() - 1);
    }
    return "";
}

/// Shell commands that take the file away from a data folder of links to the
/// build's: from its media, or from a linked copy of the system folder that
/// holds it, which the data folder's resource list then names instead.
std::string removeCommand(const std::string& build, const std::string& data, const std::string& file)
{
    if (isFile(build + "/media/" + file))
        return "rm " + shellQuoted(data + "/media/" + file);
    std::string system = systemLocationOf(build, file);
    if (system.empty())
        return "false";
    std::string name = file.substr(file.find_last_of('/') + 1);
    std::string resources = data + "/default_config/resources.cfg";
    return "cp -rs " + shellQuoted(system) + " " + shellQuoted(data + "/system") + " && rm " +
           shellQuoted(data + "/system/" + name) + " && sed -i " + shellQuoted("s|^FileSystem=" + system + "$|FileSystem=system|") +
           " " + shellQuoted(resources) + " && grep -qx FileSystem=system " + shellQuoted(resources);
}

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
                           " && " + removeCommand(build, data, c.file);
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
