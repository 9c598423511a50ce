// What the player sees of the play screen, through the real binary: the view
// around the pause screen, the HUD's readability, the endings.
#include "support/GameRun.h"
#include "support/ScreenPicture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace
{
/// A run whose settings folder starts with these lines in "config.cfg".
GameRun runWith(const std::string& name, const std::string& settings, const std::string& args,
                const std::vector<std::string>& script)
{
    std::string dir = TestEngine::scratchDir(name);
    mkdir((dir + "/config").c_str(), 0755);
    std::ofstream(dir + "/config/config.cfg") << settings;
    return GameRun::run(name, args, script, false);
}

Ogre::Image picture(const std::string& run, const std::string& file)
{
    HeadlessEngine::get();
    return ScreenPicture::load(TestEngine::buildDir() + "/test-output/" + run + "/" + file);
}
}

TEST(PlayView, ThePauseScreenLeavesTheViewAsItWas)
{
    // 20 s in, the camera has settled and nothing falls; without the blur the
    // game shows through the pause menu.
    GameRun r = runWith("view_pause", "compositors = 0\n", "--play infinite:easy --seed 3 --frame-ms 100",
                        {"200 screenshot before.png", "201 keyup P", "215 screenshot paused.png", "220 key RETURN",
                         "230 screenshot after.png", "231 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    Ogre::Image before = picture("view_pause", "before.png");
    Ogre::Image paused = picture("view_pause", "paused.png");
    Ogre::Image after = picture("view_pause", "after.png");
    ASSERT_EQ(640u, before.getWidth());
    ASSERT_EQ(640u, after.getWidth());

    // The bricks under the player, left of the bottle: the same to the pixel
    // behind the pause menu and after it.
    const ScreenPicture::Area board{0.0f, 0.6f, 0.88f, 1.0f};
    EXPECT_EQ(0, ScreenPicture::differingPixels(before, paused, board));
    EXPECT_EQ(0, ScreenPicture::differingPixels(before, after, board));
}

TEST(PlayView, AResultOfAnEmptyNameIsKeptUnderPlayer)
{
    // Nobody digs: three lives of air run out, the game is over at about 306 s.
    GameRun r = runWith("view_noname", "player_name =\n", "--play infinite:hard --seed 5 --frame-ms 100",
                        {"3085 dump", "3100 screenshot ending.png", "3101 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    std::string scores = r.file("highscores.xml");
    size_t table = scores.find("<level name=\"Hard\">");
    ASSERT_NE(std::string::npos, table) << scores;
    EXPECT_EQ(table + scores.substr(table).find("<score name=\"Player\""), table + scores.substr(table).find("<score "))
        << "the result heads the Hard table under \"Player\"";
}
