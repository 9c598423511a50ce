#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <set>
#include <sstream>

using Lines = std::vector<std::string>;

namespace
{
/// The number after "name=" in a dump line.
double value(const std::string& dump, const std::string& name)
{
    size_t at = dump.find(" " + name + "=");
    return at == std::string::npos ? -1000 : std::atof(dump.c_str() + at + name.size() + 2);
}
}

// The game opens on the intro, frame by frame as its 20 ms steps say.
TEST(ScreensRun, TheGameOpensOnTheIntroWhichRunsItsCourseAndCanBeSkipped)
{
    GameRun r = GameRun::run("intro_run", "--frame-ms 20 --seed 3",
                             {"1 dump", "100 dump", "180 dump", "206 dump", "206 screenshot intro.png",
                              "230 dump", "231 dump", "240 dump", "241 keydown ESCAPE", "250 keyup ESCAPE",
                              "251 dump", "252 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    Lines dumps = r.logLines({"DUMP "});
    ASSERT_EQ(8u, dumps.size()) << r.log();
    EXPECT_EQ("DUMP intro logo_z=35.8 panel_alpha=0 overlay=hidden fader=idle", dumps[0]);
    EXPECT_NEAR(16, value(dumps[1], "logo_z"), 1e-3) << dumps[1];
    EXPECT_EQ("DUMP intro logo_z=0 panel_alpha=0 overlay=hidden fader=idle", dumps[2]) << "landed after 3.6 s";
    EXPECT_NEAR(0.52, value(dumps[3], "panel_alpha"), 1e-4) << dumps[3];
    // Full after fifty frames of fading in; the frame after asks for the menu.
    EXPECT_EQ("DUMP intro logo_z=0 panel_alpha=1 overlay=shown fader=idle", dumps[4]);
    EXPECT_EQ("DUMP intro logo_z=0 panel_alpha=1 overlay=shown fader=out", dumps[5]);
    EXPECT_EQ("DUMP intro logo_z=0 panel_alpha=1 overlay=shown fader=out", dumps[6]);
    EXPECT_EQ(1u, r.logLines({"Skipping the intro"}).size()) << "on the release only";
    EXPECT_EQ(1u, r.logLines({"Script: screenshot intro.png"}).size());
    EXPECT_EQ(1u, r.logLines({"Loading music "}).size());
}

// A player who deletes part of the media gets the engine's message and a
// failure status, and the game still shuts down in order.
TEST(ScreensRun, AMissingLogoIsAClearFatalErrorNotACrash)
{
    GameRun first = GameRun::run("no_logo", "", {"1 quit"});
    ASSERT_EQ(0, first.status) << first.err;
    std::string resources = readFile(first.configDir + "/resources.cfg");
    size_t models = resources.find("FileSystem=media/models\n");
    ASSERT_NE(std::string::npos, models);
    resources.erase(models, std::string("FileSystem=media/models\n").size());
    std::ofstream(first.configDir + "/resources.cfg") << resources;

    GameRun r = GameRun::run("no_logo", "", {"1 quit"}, false);
    EXPECT_EQ(1, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("logotorv3d.mesh")) << r.err;
    EXPECT_NE(std::string::npos, r.log().find("Everage FPS"));
}

// Every screen's camera draws with the shape of the window it was opened in:
// a menu whose camera kept the 4:3 shape drew its stopwatch as an ellipse in
// a wide window. One run a shape through the intro, the menu, a game, its
// pause screen and the credits.
TEST(ScreensRun, EveryCameraHasTheShapeOfTheWindowAtEveryWindowShape)
{
    const char* shapes[] = {"800 x 600", "1024 x 640", "1024 x 576", "960 x 768"}; // 4:3, 16:10, 16:9, 5:4
    const Lines script = {
        "3 cameras",                                       // the intro
        "4 key ESCAPE", "60 cameras",                      // the menu's front page
        "61 key RETURN", "81 key RETURN", "101 key RETURN", // Play Game, Infinite, Easy
        "160 cameras", "161 key P", "175 cameras",         // the game, then its pause screen
        "176 key DOWN", "178 key RETURN",                   // Quit
        "180 key DOWN", "182 key RETURN",                   // and yes
        "240 key DOWN", "242 key DOWN", "244 key RETURN",   // the credits
        "300 cameras", "301 quit"};
    for (const char* shape : shapes)
    {
        std::string dir = TestEngine::scratchDir("camera_shapes");
        mkdir((dir + "/config").c_str(), 0755);
        std::ofstream(dir + "/config/config.cfg") << "resolution = " << shape << "\n";
        GameRun r = GameRun::run("camera_shapes", "--frame-ms 50 --seed 3", script, false);
        ASSERT_EQ(0, r.status) << shape << ": " << r.err;
        Lines cameras = r.logLines({"Script: camera "});
        std::set<std::string> names;
        for (const std::string& line : cameras)
        {
            std::istringstream words(line.substr(std::string("Script: camera ").size()));
            std::string name, aspectWord, pictureWord;
            double aspect = 0, picture = 0;
            words >> name >> aspectWord >> aspect >> pictureWord >> picture;
            names.insert(name);
            EXPECT_NEAR(picture, aspect, 0.002) << shape << ": " << line;
        }
        const std::set<std::string> expected = {"IntroCamera", "MenuCamera", "Camera", "CreditsCamera"};
        EXPECT_EQ(expected, names) << shape << ":\n" << r.log();
    }
}
