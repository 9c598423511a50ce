// The play screen through the real binary: pause and resume, quitting to the
// menu, and the longest step a frame may take.
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
/// The play time of every "DUMP player" line, in order.
std::vector<int> playTimes(const GameRun& r)
{
    std::vector<int> times;
    for (const std::string& line : r.logLines({"DUMP player"}))
        times.push_back(std::atoi(line.substr(line.find(" time ") + 6).c_str()));
    return times;
}
}

TEST(PlayScreen, PPausesOnReleaseTheGameStandsStillAndContinueGoesOn)
{
    GameRun r = GameRun::run("pause", "--play infinite:medium --seed 3 --frame-ms 20",
                             {"50 dump", "60 keydown P", "61 dump", "70 keyup P", "71 dump", "120 dump",
                              "120 screenshot paused.png", "130 key RETURN", "140 dump", "141 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    // Held P plays on; the release pauses from the next frame; Continue resumes.
    EXPECT_EQ((std::vector<int>{1000, 1220, 1400, 1400, 1620}), playTimes(r));
    // The music plays at a third while paused (40 in the default settings).
    std::vector<std::string> dumps = r.logLines({"DUMP player"});
    ASSERT_EQ(5u, dumps.size());
    EXPECT_NE(std::string::npos, dumps[1].find(" music 40"));
    EXPECT_NE(std::string::npos, dumps[3].find(" music 13")) << dumps[3];
    EXPECT_NE(std::string::npos, dumps[4].find(" music 40")) << dumps[4];
}

TEST(PlayScreen, QuitOnThePauseScreenFadesBackToTheMenu)
{
    GameRun r = GameRun::run("quit", "--play adventure:burrow --frame-ms 20",
                             {"40 keyup ESCAPE", "45 key DOWN", "50 key RETURN", "60 dump", "120 dump", "121 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    std::vector<std::string> dumps = r.logLines({"DUMP player", "DUMP menu"});
    ASSERT_EQ(2u, dumps.size());
    EXPECT_EQ(0u, dumps[0].find("DUMP player")) << "still behind the veil";
    EXPECT_EQ(0u, dumps[1].find("DUMP menu page=0")) << dumps[1];
}

TEST(PlayScreen, AFrameNeverAdvancesTheGameMoreThanATenthOfASecond)
{
    GameRun r = GameRun::run("longframe", "--play infinite:easy --seed 1 --frame-ms 250", {"10 dump", "11 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ((std::vector<int>{1000}), playTimes(r));
}

TEST(PlayScreen, APadWorksThePauseScreenLikeTheKeys)
{
    // Stick down selects "Quit", button 1 is Return: back to the menu.
    GameRun r = GameRun::run("padquit", "--play infinite:easy --seed 2 --frame-ms 20",
                             {"40 keyup P", "45 joyaxis 1 30000", "46 joyaxis 1 0", "50 joybutton 1 down",
                              "51 joybutton 1 up", "120 dump", "121 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    std::vector<std::string> dumps = r.logLines({"DUMP player", "DUMP menu"});
    ASSERT_EQ(1u, dumps.size());
    EXPECT_EQ(0u, dumps[0].find("DUMP menu page=0")) << dumps[0];
}

TEST(PlayScreen, AnInfiniteGameEndsWhenTheLastAirRunsOutAndIsRecordedByDepth)
{
    // Nobody digs: three lives of 100 s of air each, three seconds between them.
    GameRun r = GameRun::run("gameover", "--play infinite:hard --seed 5 --frame-ms 100",
                             {"1000 dump", "3085 dump", "3095 dump", "3140 dump", "3141 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    std::vector<std::string> dumps = r.logLines({"DUMP player", "DUMP menu"});
    ASSERT_EQ(4u, dumps.size());
    EXPECT_NE(std::string::npos, dumps[0].find("lives 3 alive 1 finished 0")) << dumps[0];
    EXPECT_NE(std::string::npos, dumps[1].find("lives 0 alive 0 finished 0")) << dumps[1];
    EXPECT_NE(std::string::npos, dumps[2].find("lives 0 alive 0 finished 1")) << dumps[2];
    EXPECT_EQ(0u, dumps[3].find("DUMP menu page=0")) << dumps[3];
    std::string scores = r.file("highscores.xml");
    size_t table = scores.find("<level name=\"Hard\">");
    ASSERT_NE(std::string::npos, table);
    EXPECT_EQ(table + scores.substr(table).find("<score name=\"player\""),
              table + scores.substr(table).find("<score ")) << "the result heads the Hard table";
}
