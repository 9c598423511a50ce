// What the play screen tells the player beyond the HUD's numbers, through the
// real binary: the controls hint for a new player.
#include "support/GameRun.h"
#include "support/LevelFiles.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <OgreDataStream.h>
#include <OgreImage.h>

#include <algorithm>
#include <fstream>

namespace
{
Ogre::Image loadPng(const std::string& path)
{
    HeadlessEngine::get();
    auto* file = new std::ifstream(path, std::ios::binary);
    Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(path, file, true));
    Ogre::Image image;
    image.load(stream, "png");
    return image;
}

/// Fractions of a rectangle (fractions of the picture) whose pixels pass a test.
template <typename Test>
double share(const Ogre::Image& image, float left, float top, float right, float bottom, Test test)
{
    size_t count = 0, total = 0;
    for (float y = top; y < bottom; y += 0.004f)
        for (float x = left; x < right; x += 0.003f, ++total)
            if (test(image.getColourAt(static_cast<Ogre::uint32>(x * (image.getWidth() - 1)),
                                       static_cast<Ogre::uint32>(y * (image.getHeight() - 1)), 0)))
                ++count;
    return total ? static_cast<double>(count) / total : 0;
}

bool dark(const Ogre::ColourValue& p) { return 0.3f * p.r + 0.59f * p.g + 0.11f * p.b < 0.3f; }
bool keyYellow(const Ogre::ColourValue& p) { return p.r > 0.75f && p.g > 0.75f && p.b < 0.3f; }

const char* const kHintShown = "Controls hint shown for a new player";
}

TEST(PlayFeedback, ANewPlayerSeesTheControlsOverTheSkyOfTheFirstBoards)
{
    // Seconds into the first board on the sky, whose bottom is bright blue and white.
    const std::vector<std::string> script = {"100 screenshot hint.png", "101 quit"};
    GameRun fresh = GameRun::run("hint_new", "--play adventure:burrow --frame-ms 20", script);
    ASSERT_EQ(0, fresh.status) << fresh.err;
    EXPECT_EQ(1u, fresh.logLines({kHintShown}).size());

    std::string dir = TestEngine::scratchDir("hint_veteran");
    std::string config = dir + "/config";
    ASSERT_EQ(0, std::system(("mkdir -p '" + config + "'").c_str()));
    std::ofstream(config + "/highscores.xml")
        << "<?xml version=\"1.0\" ?>\n<highscores>\n    <mode name=\"Infinite\">\n        <level name=\"Easy\">\n"
           "            <score name=\"Ada\" time=\"400\" lives=\"0\" depth=\"80\" />\n        </level>\n"
           "    </mode>\n</highscores>\n";
    GameRun veteran = GameRun::run("hint_veteran", "--play adventure:burrow --frame-ms 20", script, false);
    ASSERT_EQ(0, veteran.status) << veteran.err;
    EXPECT_TRUE(veteran.logLines({kHintShown}).empty()) << "a player with a result knows the keys";

    Ogre::Image shown = loadPng(dir + "/../hint_new/hint.png");
    Ogre::Image none = loadPng(dir + "/hint.png");
    // The hint's dark card stands under the clock, from 0.1 of the height
    // down, over the sky; the board's bottom rows, where the player digs, stay free.
    EXPECT_GT(share(shown, 0.22f, 0.11f, 0.78f, 0.23f, dark), 0.6);
    EXPECT_LT(share(none, 0.22f, 0.11f, 0.78f, 0.23f, dark), 0.3);
    EXPECT_GT(share(shown, 0.22f, 0.11f, 0.78f, 0.23f, keyYellow), 0.01) << "the keys in yellow";
    EXPECT_LT(share(shown, 0.12f, 0.87f, 0.84f, 0.955f, dark), 0.3) << "nothing over the bottom rows";

    // The demo shows how it is done: no hint, even for a new player.
    GameRun demo = GameRun::run("hint_demo", "--autoplay infinite:easy --frame-ms 20", {"50 quit"});
    ASSERT_EQ(0, demo.status) << demo.err;
    EXPECT_TRUE(demo.logLines({kHintShown}).empty());
}

TEST(PlayFeedback, InfernoDepthsIsPlayedInTheLavaCavern)
{
    GameRun r = GameRun::run("inferno", "--play adventure:inferno --frame-ms 20",
                             {"60 screenshot inferno.png", "61 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.file("config.cfg").find("last_bg_scene = lava"));
    EXPECT_TRUE(r.logLines({"[dotSceneLoader]"}).empty()) << r.log();
    // Above the board: the warm glow of the cavern, red well over blue.
    Ogre::Image shot = loadPng(TestEngine::buildDir() + "/test-output/inferno/inferno.png");
    EXPECT_GT(share(shot, 0.2f, 0.1f, 0.8f, 0.6f, [](const Ogre::ColourValue& p) { return p.r > p.b + 0.3f; }), 0.6);
}

TEST(PlayFeedback, ALostLifeLeavesTheRowOfHeartsAtOnce)
{
    // Nobody digs and the air runs out after 100 s; the player comes back 3 s later.
    GameRun r = GameRun::run("life_lost", "--play infinite:hard --seed 5 --frame-ms 100",
                             {"995 screenshot alive.png", "995 dump", "1010 screenshot dead.png", "1010 dump",
                              "1011 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    std::vector<std::string> dumps = r.logLines({"DUMP player"});
    ASSERT_EQ(2u, dumps.size());
    ASSERT_NE(std::string::npos, dumps[0].find("lives 3 alive 1")) << dumps[0];
    ASSERT_NE(std::string::npos, dumps[1].find("lives 2 alive 0")) << dumps[1];
    // The hearts stand in the top right corner: two thirds of their rosy red is left
    // (rosy: the backdrop's lava reds have next to no blue).
    auto red = [](const Ogre::ColourValue& p) { return p.r > 0.75f && p.g < 0.45f && p.b > 0.2f && p.b < 0.55f; };
    std::string dir = TestEngine::buildDir() + "/test-output/life_lost/";
    double before = share(loadPng(dir + "alive.png"), 0.6f, 0.0f, 1.0f, 0.1f, red);
    double after = share(loadPng(dir + "dead.png"), 0.6f, 0.0f, 1.0f, 0.1f, red);
    ASSERT_GT(before, 0.01);
    EXPECT_NEAR(2.0 / 3, after / before, 0.12);
}

TEST(PlayFeedback, BelowAFifthOfTheAirTheBottleFlashesRed)
{
    // Nobody digs: the air falls below a fifth 80 s in.
    std::vector<std::string> script = {"700 screenshot air_70s.png"};
    for (int frame = 900; frame < 904; ++frame)
        script.push_back(std::to_string(frame) + " screenshot air_" + std::to_string(frame) + ".png");
    script.push_back("904 quit");
    GameRun r = GameRun::run("air_low", "--play infinite:hard --seed 5 --frame-ms 100", script);
    ASSERT_EQ(0, r.status) << r.err;
    auto red = [](const Ogre::ColourValue& p) { return p.r > 0.8f && p.g < 0.45f && p.b < 0.4f; };
    std::string dir = TestEngine::buildDir() + "/test-output/air_low/";
    // The bottle stands in the bottom right corner.
    auto glow = [&](const std::string& name) { return share(loadPng(dir + name), 0.8f, 0.6f, 1.0f, 1.0f, red); };
    double plenty = glow("air_70s.png");
    double lit = 0, dark = 1;
    for (int frame = 900; frame < 904; ++frame)
    {
        double g = glow("air_" + std::to_string(frame) + ".png");
        lit = std::max(lit, g);
        dark = std::min(dark, g);
    }
    EXPECT_GT(lit, dark + 0.03) << "lit and dark in turn, 200 ms each";
    EXPECT_NEAR(plenty, dark, 0.01) << "with air to spare the bottle only shows its own red cap";
}

TEST(PlayFeedback, AChainShowsItsLinksCountedFromTheBlow)
{
    // The first board of the burrow, made for a chain: the player lands on the
    // yellow brick in the middle, and one blow down breaks the whole yellow
    // group. The red pair falls onto the reds and joins (the second link); the
    // blue pair riding on it falls further once they break and joins the blues
    // (the third). The same happens on the right at the same time: links of the same rank.
    std::string dir = TestEngine::scratchDir("chain");
    std::string data = linkedDataFolder(dir);
    HeadlessEngine::get();
    std::string image = data + "/media/levels/burrow0.png";
    std::remove(image.c_str());
    layoutImage({"bb..y..bb", "rr..y..rr", "yyyyyyyyy", "rr.....rr", "bb.....bb", "ggggggggg", "ggggggggg"})
        .save(image);
    std::vector<std::string> script = {"100 key SPACE"};
    for (int frame = 150; frame <= 250; frame += 10)
        script.push_back(std::to_string(frame) + " screenshot chain_" + std::to_string(frame) + ".png");
    script.push_back("320 quit");
    GameRun r = GameRun::run("chain", "--play adventure:burrow --frame-ms 20 --data-dir '" + data + "'", script, false);
    ASSERT_EQ(0, r.status) << r.err;
    std::vector<std::string> chains = r.logLines({"Play: Chain"});
    ASSERT_EQ(4u, chains.size()) << r.log();
    auto link = [](const std::string& line) { return line.substr(0, line.find(" at ")); };
    // The reds on both sides, then the blues on both sides.
    EXPECT_EQ("Play: Chain \u00d72", link(chains[0]));
    EXPECT_EQ("Play: Chain \u00d72", link(chains[1]));
    EXPECT_EQ("Play: Chain \u00d73", link(chains[2]));
    EXPECT_EQ("Play: Chain \u00d73", link(chains[3]));
}
