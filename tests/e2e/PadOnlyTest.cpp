// The whole game with a pad alone, through the real binary: from the intro
// to a name picked letter by letter, a game of Rabbit Burrow dug to its end
// floor, the result in the high-score table under that name, the browser's
// best game watched and left, the credits seen, and the quit question
// answered, all with the pad's buttons and not one key.
#include "support/GameRun.h"
#include "support/PngFile.h"
#include "support/ScopedEnv.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
enum Button
{
    A = 0,
    B = 1,
    Y = 3,
    Up = 11,
    Down = 12,
    Left = 13,
    Right = 14,
};

/// A script of pad presses, one after another: each press is a button down
/// for one frame, then a few frames for the screen to take it.
class PadScript
{
public:
    PadScript() { at(1, "pad 1 attach pad"); }
    PadScript& press(Button b, int times = 1)
    {
        for (int i = 0; i < times; ++i)
        {
            at(mFrame, "pad 1 button " + std::to_string(b) + " down");
            at(mFrame + 1, "pad 1 button " + std::to_string(b) + " up");
            mFrame += 4;
        }
        return *this;
    }
    PadScript& wait(int frames)
    {
        mFrame += frames;
        return *this;
    }
    PadScript& dump() { return line("dump"); }
    PadScript& screenshot(const std::string& file) { return line("screenshot " + file); }
    PadScript& line(const std::string& what)
    {
        at(mFrame, what);
        mFrame += 1;
        return *this;
    }
    /// Digs Rabbit Burrow to its end floor as GameRun::diggingScript does with
    /// the keys: the D-pad's down held, A struck, now and then a walk.
    PadScript& dig(int seconds)
    {
        const int first = mFrame;
        for (int f = 10; f < seconds * 50; f += 15)
        {
            at(first + f - 1, "pad 1 button " + std::to_string(Down) + " down");
            at(first + f, "pad 1 button " + std::to_string(A) + " down");
            at(first + f + 1, "pad 1 button " + std::to_string(A) + " up");
            at(first + f + 1, "pad 1 button " + std::to_string(Down) + " up");
        }
        for (int f = 200; f < seconds * 50; f += 400)
        {
            at(first + f - 1, "pad 1 button " + std::to_string(Left) + " down");
            at(first + f + 19, "pad 1 button " + std::to_string(Left) + " up");
            at(first + f + 199, "pad 1 button " + std::to_string(Right) + " down");
            at(first + f + 214, "pad 1 button " + std::to_string(Right) + " up");
        }
        for (int f = 50; f <= seconds * 50; f += 50)
            at(first + f, "dump");
        mFrame = first + seconds * 50 + 4;
        return *this;
    }
    std::vector<std::string> lines() const
    {
        std::vector<std::pair<int, std::string>> sorted = mLines;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<std::string> out;
        for (const auto& l : sorted)
            out.push_back(std::to_string(l.first) + " " + l.second);
        return out;
    }

private:
    void at(int frame, const std::string& what) { mLines.emplace_back(frame, what); }
    std::vector<std::pair<int, std::string>> mLines;
    int mFrame = 3;
};

std::string find(const std::vector<std::string>& lines, const std::string& needle)
{
    for (const std::string& line : lines)
        if (line.find(needle) != std::string::npos)
            return line;
    return "";
}
}

TEST(PadOnly, FromTheIntroToARecordedResultUnderANamePickedWithThePad)
{
    const std::string dir = TestEngine::scratchDir("pad_only");
    PadScript s;
    s.press(B).wait(110)                                // the intro, skipped
        .press(Down).press(A).press(Down, 3).press(A)  // Options, Player: the picker opens by itself
        .dump()
        .press(Up).press(Right).press(A, 6)            // Delete, six times: "player" is gone
        .press(Down).press(Down).press(Left, 3).press(A) // P
        .dump().screenshot(dir + "/picker.png")
        .press(Down).press(Left, 2).press(A)            // a
        .press(Right, 3).press(A)                       // d
        .press(Down, 3).press(Left).press(A)            // Done: the picker closes
        .dump()
        .press(B).press(B)                              // back to Options, then to the front page
        .press(A).press(Left).press(A).press(Right)     // Play Game, Adventure, round to the first level
        .dump().press(A)                                // Rabbit Burrow
        .dig(36).wait(150).dump()                       // the end floor, the result, back to the menu
        .press(Down, 3).press(A).dump()                 // High Scores, with the new row
        .press(Y).wait(60).press(B).wait(80).dump()     // its best game watched, then left
        .press(B).press(Down, 2).press(A).wait(120)     // the credits,
        .press(B).wait(120).dump()                      // and back to the front page
        .press(Down, 4).press(A).dump()                 // Exit: the question
        .press(Down).press(A)                           // "Yes, quit!"
        .wait(200).line("log the game was still running");
    // The whole game plays in the test's own (small) window, for its dumps;
    // the picker's picture is taken at the default size by a run of the same
    // presses that ends there, the same game up to that frame.
    std::vector<std::string> whole, upToPicture;
    int pictureFrame = -1;
    for (const std::string& line : s.lines())
        if (line.find(" screenshot ") != std::string::npos)
            pictureFrame = std::atoi(line.c_str());
    ASSERT_LT(0, pictureFrame);
    for (const std::string& line : s.lines())
    {
        if (line.find(" screenshot ") == std::string::npos)
            whole.push_back(line);
        if (std::atoi(line.c_str()) <= pictureFrame)
            upToPicture.push_back(line);
    }
    upToPicture.push_back(std::to_string(pictureFrame + 1) + " quit");
    {
        ScopedEnv defaultWindow("DELVORA_TEST_RESOLUTION", nullptr);
        GameRun picture = GameRun::run(TestEngine::scratchDir("pad_only_picker"), "--frame-ms 20 --seed 1", upToPicture);
        ASSERT_EQ(0, picture.status) << picture.err;
    }
    GameRun r = GameRun::run(dir, "--frame-ms 20 --seed 1", whole);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(r.logLines({"Script: the game was still running"}).empty()) << "the quit question was not answered";

    std::vector<std::string> menus = r.logLines({"DUMP menu"});
    ASSERT_EQ(9u, menus.size()) << r.log();
    EXPECT_NE(std::string::npos, menus[0].find("title=\"Player Options\" items=\"Player name\"=\"player\"")) << menus[0];
    EXPECT_NE(std::string::npos, menus[0].find("picker=\"A\"")) << menus[0];
    EXPECT_NE(std::string::npos, menus[1].find("\"Player name\"=\"P\"")) << menus[1];
    EXPECT_NE(std::string::npos, menus[1].find("picker=\"P\"")) << menus[1];
    EXPECT_NE(std::string::npos, menus[2].find("\"Player name\"=\"Pad\"")) << menus[2];
    EXPECT_EQ(std::string::npos, menus[2].find("picker=")) << "Done closes the picker: " << menus[2];
    EXPECT_NE(std::string::npos, menus[3].find("items=\"Rabbit Burrow\"")) << menus[3];
    EXPECT_NE(std::string::npos, menus[4].find("page=0 ")) << "back on the front page: " << menus[4];
    EXPECT_NE(std::string::npos, menus[5].find("title=\"HighScores\"")) << menus[5];
    EXPECT_NE(std::string::npos, menus[5].find("Pad")) << menus[5];
    EXPECT_EQ(menus[5], menus[6]) << "the watched game went back to the browser";
    EXPECT_NE(std::string::npos, r.log().find("credits_music.ogg")) << "the credits were never shown";
    EXPECT_NE(std::string::npos, menus[7].find("page=0 selected=0")) << "back from the credits: " << menus[7];
    EXPECT_NE(std::string::npos, menus[8].find("title=\"Are you sure you want to quit?\"")) << menus[8];

    EXPECT_FALSE(find(r.logLines({"DUMP player"}), "finished 1 depth 81").empty()) << r.log();
    EXPECT_NE(std::string::npos, r.file("config.cfg").find("player_name = Pad\n"));
    EXPECT_NE(std::string::npos, r.file("highscores.xml").find("<score name=\"Pad\" time=\"")) << r.file("highscores.xml");
    EXPECT_FALSE(r.file("replays/Adventure-burrow-1.replay").empty());
    // Not one key: everything the game heard came from the pad.
    EXPECT_EQ(std::string::npos, r.file("replays/Adventure-burrow-1.replay").find("\nK ")) << "keys in the replay";

    // The picker as drawn: the night card over the lower half, and the cream
    // tile under "P" (row 2, column 3 of the letters), not under "A".
    Ogre::Image shot = PngFile::read(dir + "/picker.png");
    ASSERT_LT(0u, shot.getWidth());
    auto night = [](const Ogre::ColourValue& c) { return c.b > 0.1f && c.b < 0.35f && c.r < 0.15f && c.g < 0.15f; };
    // The tile's cream over the card: warm, where the white letters are not.
    auto cream = [](const Ogre::ColourValue& c) { return c.r > 0.7f && c.b < 0.9f && c.r - c.b > 0.04f; };
    const float cell = 0.8f / 13;
    auto tile = [&](int row, int column) {
        float left = 0.1f + column * cell, top = 0.529f + row * 0.062f;
        return PngFile::count(shot, left, top, left + cell, top + 0.062f, cream);
    };
    EXPECT_LT(0.4f * shot.getWidth() * shot.getHeight() * 0.3f,
              static_cast<float>(PngFile::count(shot, 0.1f, 0.55f, 0.9f, 0.9f, night)));
    EXPECT_LT(200, tile(1, 2)) << "the tile under P";
    EXPECT_EQ(0, tile(0, 0)) << "no tile under A";
}
