#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>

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
