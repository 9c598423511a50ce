// The play screen through the real binary: pause and resume, quitting to the
// menu, and the longest step a frame may take.
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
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
                             {"40 keyup ESCAPE", "45 key DOWN", "50 key RETURN", "52 key DOWN", "54 key RETURN", "60 dump", "120 dump", "121 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    std::vector<std::string> dumps = r.logLines({"DUMP player", "DUMP menu"});
    ASSERT_EQ(2u, dumps.size());
    EXPECT_EQ(0u, dumps[0].find("DUMP player")) << "still behind the veil";
    EXPECT_EQ(0u, dumps[1].find("DUMP menu page=0")) << dumps[1];
}

// Quit asks "Quit this game?" with "No" selected. Yes (by Down or round by Up)
// fades to the menu; No, Escape and P come back to the pause screen, where
// the game still stands still and Escape then lets it go on.
TEST(PlayScreen, QuitOnThePauseScreenAsksFirst)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> answer; // from frame 55, the question being shown
        int asked;
        bool quits;
    };
    const Case cases[] = {
        {"yes", {"55 key DOWN", "60 key RETURN"}, 1, true},
        {"up_round_to_yes", {"55 key UP", "60 key RETURN"}, 1, true},
        {"no", {"60 key RETURN"}, 1, false},
        {"no_then_quit_and_no_again", {"56 key RETURN", "58 key RETURN", "60 key RETURN"}, 2, false},
        {"escape", {"60 key ESCAPE"}, 1, false},
        {"p", {"60 key P"}, 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::string> script = {"40 keyup P", "45 key DOWN", "50 key RETURN"};
        script.insert(script.end(), c.answer.begin(), c.answer.end());
        for (const char* line : {"70 dump", "90 dump", "130 dump", "131 quit"})
            script.push_back(line);
        if (!c.quits)
            script.push_back("95 key ESCAPE");
        std::stable_sort(script.begin(), script.end(), [](const std::string& x, const std::string& y) {
            return std::atoi(x.c_str()) < std::atoi(y.c_str());
        });
        GameRun r = GameRun::run(std::string("pause_question_") + c.name, "--play infinite:easy --seed 2 --frame-ms 20",
                                 script);
        ASSERT_EQ(0, r.status) << r.err;
        EXPECT_EQ(static_cast<size_t>(c.asked), r.logLines({"Pause: asks \"Quit this game?\""}).size()) << r.log();
        EXPECT_EQ(static_cast<size_t>(c.asked) - (c.quits ? 1 : 0), r.logLines({"Pause: back to the pause menu"}).size());
        std::vector<std::string> dumps = r.logLines({"DUMP player", "DUMP menu"});
        ASSERT_EQ(3u, dumps.size()) << r.log();
        if (c.quits)
        {
            EXPECT_EQ(0u, dumps[2].find("DUMP menu page=0")) << dumps[2];
            EXPECT_NE(std::string::npos, r.file("replays/last.replay").find("\nresult quit ")) << "given up";
            continue;
        }
        std::vector<int> times = playTimes(r);
        ASSERT_EQ(3u, times.size());
        EXPECT_EQ(times[0], times[1]) << "back on the pause screen, the game stands still";
        EXPECT_GT(times[2], times[1]) << "and Escape there lets it go on";
    }
}

// The looks of a game are drawn a stage a frame after the first; at the
// longest frames (a tenth of a second of game time each) and with a blow
// downward every frame from the first, every level's last stage still comes
// before the board first moves.
TEST(PlayScreen, EveryLookIsDrawnBeforeTheEarliestBlowOnEveryLevel)
{
    std::vector<std::string> script;
    for (int frame = 1; frame < 80; frame += 2)
    {
        script.push_back(std::to_string(frame) + " keydown DOWN");
        script.push_back(std::to_string(frame) + " key SPACE");
    }
    script.push_back("80 dump");
    script.push_back("81 quit");
    for (const char* level : {"adventure:burrow", "adventure:cavern", "adventure:dunes", "adventure:glacier",
                              "adventure:inferno", "infinite:easy", "infinite:hard"})
    {
        SCOPED_TRACE(level);
        GameRun r = GameRun::run("looks_before_blow", std::string("--play ") + level + " --seed 4 --frame-ms 100", script);
        ASSERT_EQ(0, r.status) << r.err;
        EXPECT_EQ(1u, r.logLines({"Play: every look of the game drawn"}).size()) << r.log();
        EXPECT_TRUE(r.logLines({"Play: the board moves before every look was drawn"}).empty());
        std::vector<std::string> player = r.logLines({"DUMP player"});
        ASSERT_EQ(1u, player.size()) << r.log();
        EXPECT_GT(std::atoi(player[0].c_str() + player[0].find(" depth ") + 7), 0) << "the blows dug: " << player[0];
    }
}

TEST(PlayScreen, AFrameNeverAdvancesTheGameMoreThanATenthOfASecond)
{
    GameRun r = GameRun::run("longframe", "--play infinite:easy --seed 1 --frame-ms 250", {"10 dump", "11 quit"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ((std::vector<int>{1000}), playTimes(r));
}

TEST(PlayScreen, APadWorksThePauseScreenLikeTheKeys)
{
    // Stick down selects "Quit", button 1 is Return; again for "Yes": back to the menu.
    GameRun r = GameRun::run("padquit", "--play infinite:easy --seed 2 --frame-ms 20",
                             {"40 keyup P", "45 joyaxis 1 30000", "46 joyaxis 1 0", "50 joybutton 1 down",
                              "51 joybutton 1 up", "55 joyaxis 1 30000", "56 joyaxis 1 0", "60 joybutton 1 down",
                              "61 joybutton 1 up", "120 dump", "121 quit"});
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
