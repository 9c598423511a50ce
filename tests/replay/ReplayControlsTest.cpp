// The watcher's controls of a replay: what each key does to the speed, the
// pause and the frames the next drawn frame plays, and what they show.
#include "replay/ReplayControls.h"

#include <gtest/gtest.h>

namespace
{
/// Plays the keys: '>' Right, '<' Left, ' ' Space, '.' the full stop.
ReplayControls pressed(const std::string& keys, int speed = 1)
{
    ReplayControls controls(speed);
    for (char key : keys)
        controls.act(ReplayControls::actionOf(key == '>' ? OIS::KC_RIGHT : key == '<' ? OIS::KC_LEFT
                                              : key == ' ' ? OIS::KC_SPACE : OIS::KC_PERIOD));
    return controls;
}
}

TEST(ReplayControls, KeysSetTheSpeedThePauseAndTheFramesOfTheNextDrawnFrame)
{
    const struct
    {
        const char* keys;
        int startSpeed;
        int speed;
        bool paused;
        int frames; // of the next drawn frame
    } cases[] = {
        {"", 1, 1, false, 1},
        {">", 1, 2, false, 2},
        {">>>", 1, 8, false, 8},
        {">>>>>", 1, 8, false, 8}, // no faster than 8x
        {"<", 1, 1, false, 1},     // nor slower than 1x
        {">><", 1, 2, false, 2},
        {"", 4, 4, false, 4},
        {"", 3, 1, false, 1},     // no such speed: the game's own pace
        {".", 1, 1, false, 1},    // a step while playing does nothing
        {" ", 8, 8, true, 0},     // paused: nothing plays
        {" .", 8, 8, true, 1},    // one recorded frame, at any speed
        {" ...", 2, 2, true, 3},
        {" .>", 1, 2, true, 1},   // the speed changes while paused too
        {" . ", 4, 4, false, 4},  // going on drops the steps not yet played
    };
    for (const auto& c : cases)
    {
        ReplayControls controls = pressed(c.keys, c.startSpeed);
        SCOPED_TRACE(std::string("\"") + c.keys + "\" from " + std::to_string(c.startSpeed) + "x");
        EXPECT_EQ(c.speed, controls.speed());
        EXPECT_EQ(c.paused, controls.isPaused());
        EXPECT_EQ(c.frames, controls.takeFrames());
        EXPECT_EQ(c.paused ? 0 : c.speed, controls.takeFrames()) << "the steps are played once";
        EXPECT_FALSE(controls.wantsToLeave());
    }
}

TEST(ReplayControls, OnlyItsOwnKeysAreControlsAndEscapeLeaves)
{
    const std::pair<OIS::KeyCode, ReplayControls::Action> keys[] = {
        {OIS::KC_SPACE, ReplayControls::TogglePause}, {OIS::KC_RIGHT, ReplayControls::Faster},
        {OIS::KC_LEFT, ReplayControls::Slower},       {OIS::KC_PERIOD, ReplayControls::Step},
        {OIS::KC_ESCAPE, ReplayControls::Leave},      {OIS::KC_P, ReplayControls::None},
        {OIS::KC_DOWN, ReplayControls::None},         {OIS::KC_RETURN, ReplayControls::None},
    };
    for (const auto& k : keys)
        EXPECT_EQ(k.second, ReplayControls::actionOf(k.first)) << k.first;
    ReplayControls controls;
    EXPECT_FALSE(controls.act(ReplayControls::None));
    EXPECT_TRUE(controls.act(ReplayControls::Leave));
    EXPECT_TRUE(controls.wantsToLeave());
    for (unsigned long speed : {0ul, 3ul, 16ul})
        EXPECT_FALSE(ReplayControls::isSpeed(speed)) << speed;
}

TEST(ReplayControls, TheCaptionNamesTheSpeedAndTheProgressTheTimes)
{
    EXPECT_EQ("Replay \xe2\x80\x94 1st, Ada", ReplayControls::caption(1, "1st, Ada")) << "at 1x as it always was";
    EXPECT_EQ("Replay \xc3\x97" "4 \xe2\x80\x94 1st, Ada", ReplayControls::caption(4, "1st, Ada"));
    EXPECT_EQ("Replay \xc3\x97" "8", ReplayControls::caption(8, ""));
    EXPECT_EQ("Replay", ReplayControls::caption(1, ""));
    EXPECT_EQ("00:42 / 01:30", ReplayControls::progressText(42999, 90000, false));
    EXPECT_EQ("Paused  00:00 / 00:00", ReplayControls::progressText(0, 0, true));
    EXPECT_EQ("125:00 / 125:00", ReplayControls::progressText(7500000, 7500000, false)) << "hours in minutes";
}
