// What the player sees of the play screen, through the real binary: the view
// around the pause screen, the HUD's readability, the endings.
#include "support/GameRun.h"
#include "support/ScreenPicture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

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

/// Share of the pixels of an area that pass a test.
template <typename Test>
float share(const Ogre::Image& image, ScreenPicture::Area area, Test test)
{
    int count = 0, total = 0;
    for (float y = area.top; y < area.bottom; y += 0.005f)
        for (float x = area.left; x < area.right; x += 0.005f, ++total)
            count += test(image.getColourAt(static_cast<Ogre::uint32>(x * image.getWidth()),
                                            static_cast<Ogre::uint32>(y * image.getHeight()), 0));
    return total ? static_cast<float>(count) / total : 0;
}

bool isYellow(const Ogre::ColourValue& c) { return c.r > 0.8f && c.g > 0.75f && c.b < 0.35f; }

/// The result card's deep blue fills most of the card under its rows, whatever lies behind.
void expectResultCard(const Ogre::Image& image, const std::string& what)
{
    float night = share(image, {0.32f, 0.66f, 0.68f, 0.88f},
                        [](const Ogre::ColourValue& c) { return ScreenPicture::luminance(c) < 0.08f && c.b > c.r; });
    EXPECT_GT(night, 0.5f) << what;
}

/// "New record!" stands in yellow above the middle, where the skull and the end floor are.
void expectRecordAboveTheMiddle(const Ogre::Image& image, const std::string& what)
{
    EXPECT_GT(share(image, {0.15f, 0.15f, 0.85f, 0.38f}, isYellow), 0.05f) << what;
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

    // The top rows of bricks under the player (the air capsule further down
    // turns): the same to the pixel behind the pause menu and after it.
    const ScreenPicture::Area board{0.2f, 0.58f, 0.8f, 0.82f};
    EXPECT_EQ(0, ScreenPicture::differingPixels(before, paused, board));
    EXPECT_EQ(0, ScreenPicture::differingPixels(before, after, board));
}

TEST(PlayView, AGameOverShowsItsResultAndAnEmptyNameIsKeptUnderPlayer)
{
    // Nobody digs: three lives of air run out, the game is over at about 309 s.
    // The player stands on the top row, so the depth is 0.
    GameRun r = runWith("view_gameover", "player_name =\n", "--play infinite:hard --seed 5 --frame-ms 100",
                        {"3100 screenshot ending.png", "3101 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ((std::vector<std::string>{"PlayState: result Depth 0 Lives 0 Place 1st"}),
              r.logLines({"PlayState: result"}));
    Ogre::Image ending = picture("view_gameover", "ending.png");
    expectResultCard(ending, "game over");
    expectRecordAboveTheMiddle(ending, "game over");
    EXPECT_LT(share(ending, {0.43f, 0.41f, 0.57f, 0.59f}, isYellow), 0.01f) << "the skull stays clear";

    std::string scores = r.file("highscores.xml");
    size_t table = scores.find("<level name=\"Hard\">");
    ASSERT_NE(std::string::npos, table) << scores;
    EXPECT_EQ(table + scores.substr(table).find("<score name=\"Player\""), table + scores.substr(table).find("<score "))
        << "the result heads the Hard table under \"Player\"";
}

TEST(PlayView, TheClockReadsOverEveryBackdrop)
{
    // One level for every scene the catalogue names; a few moments of each, while the view drops.
    std::ifstream catalogue(TestEngine::buildDir() + "/media/levels/levels.cfg");
    std::vector<std::string> levels;
    std::set<std::string> scenes;
    std::string line, level;
    while (std::getline(catalogue, line))
        if (line.size() > 2 && line[0] == '[')
            level = line.substr(1, line.find(']') - 1);
        else if (line.rfind("background_scene = ", 0) == 0 && scenes.insert(line.substr(19)).second)
            levels.push_back(level);
    ASSERT_GE(levels.size(), 4u);
    for (const std::string& name : levels)
    {
        std::string run = "view_clock_" + name;
        GameRun r = GameRun::run(run, "--play adventure:" + name + " --seed 2 --frame-ms 40",
                                 {"60 screenshot a.png", "110 screenshot b.png", "160 screenshot c.png", "161 quit"});
        ASSERT_EQ(0, r.status) << r.err;
        for (const char* shot : {"a.png", "b.png", "c.png"})
        {
            Ogre::Image image = picture(run, shot);
            ASSERT_GT(image.getWidth(), 0u) << run << "/" << shot;
            // The clock's letters, right of its icon.
            float ratio = ScreenPicture::letterContrast(image, {0.45f, 0.0f, 0.64f, 0.09f});
            EXPECT_GE(ratio, 3.0f) << run << "/" << shot;
        }
    }
}

TEST(PlayView, TheLandingShowsItsResultAndTheRecordReadsOverTheEndFloor)
{
    // The digging run of the first level lands on the end floor at 30 s (frame 1500).
    std::vector<std::string> script = GameRun::diggingScript(32);
    script.insert(script.end() - 1, "1530 screenshot landing.png");
    std::stable_sort(script.begin(), script.end(), [](const std::string& x, const std::string& y) {
        return std::atoi(x.c_str()) < std::atoi(y.c_str());
    });
    GameRun r = GameRun::run("view_landing", "--play adventure:burrow --seed 1 --frame-ms 20", script);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ((std::vector<std::string>{"PlayState: result Time 00:30 Lives 4 Place 1st"}),
              r.logLines({"PlayState: result"}));
    Ogre::Image landing = picture("view_landing", "landing.png");
    expectResultCard(landing, "landing");
    expectRecordAboveTheMiddle(landing, "landing");
}
