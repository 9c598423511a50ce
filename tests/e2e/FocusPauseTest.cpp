// Losing the keyboard focus to another window while playing opens the pause
// screen, as releasing P does; coming back finds the game still paused. The
// focus moves for real on an X server of the test's own: a second window
// (xmessage) takes it, with and without a window manager.
#include "support/DesktopSession.h"
#include "support/GameRun.h"
#include "support/PngFile.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace
{
// Pictures are taken with the screenshot key, once the game window has the
// focus again. Each step waits for what the game logs or the X server says,
// never for a time: the game reads its focus from the X events, in the order
// the server sent them.
const char* kFocusScript = R"SH(
printf '30 log frames running\n1000000 quit\n' > marker.txt
steal_focus() {
    xdotool windowfocus --sync "$thief" 2>>xdotool.txt
}
give_back_focus() {
    focus_window "$wid"
}
timeout 600 xmessage -name focusthief "I take the focus" &
xm=$!
thief=$(timeout 120 xdotool search --sync --onlyvisible --classname focusthief 2>/dev/null | head -1)
start_game $GAME_ARGS --seed 3 --frame-ms 16 --script marker.txt
wid=$(game_window)
echo "$wid" > window
give_back_focus
if wait_for 1 600 "Script: frames running"; then
    xdotool key F12; wait_for 1 100 "Screenshot saved" && echo yes > before_shot
    steal_focus
    wait_for 1 100 "lost the keyboard focus" && echo yes > lost_once
    give_back_focus
    xdotool key F12; wait_for 2 100 "Screenshot saved" && echo yes > after_shot
    # The pause screen keeps its place when the focus goes again.
    steal_focus
    wait_for 2 100 "lost the keyboard focus" && echo yes > lost_twice
fi
stop_game
kill $xm 2>/dev/null; wait $xm
)SH";

int count(const std::string& text, const std::string& needle)
{
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++n;
    return n;
}

/// The pause title's own colour, pure red. The lava cavern behind the game
/// glows red and orange but never this pure, and the pause screen blurs it.
bool titleRed(const Ogre::ColourValue& c) { return c.r > 0.85f && c.g < 0.1f && c.b < 0.1f; }

struct FocusCase
{
    const char* name;
    bool windowManager;
    const char* gameArgs;
};

class FocusPause : public ::testing::TestWithParam<FocusCase>
{
};
}

TEST_P(FocusPause, AnotherWindowTakingTheFocusPausesTheGame)
{
    const FocusCase& c = GetParam();
    std::string dir = TestEngine::scratchDir(std::string("focus_") + c.name);
    std::string script = std::string("GAME_ARGS='") + c.gameArgs + "'\n" + kFocusScript;
    ASSERT_EQ(0, DesktopSession::run(dir, script, c.windowManager)) << readFile(dir + "/session.txt");
    ASSERT_NE("\n", readFile(dir + "/window")) << "no game window: " << readFile(dir + "/err.txt");
    std::string log = readFile(dir + "/cfg/delvora.log");
    std::string why = readFile(dir + "/session.txt") + readFile(dir + "/xdotool.txt");
    EXPECT_EQ("yes\n", readFile(dir + "/before_shot")) << why;
    EXPECT_EQ("yes\n", readFile(dir + "/lost_once")) << why;
    EXPECT_EQ("yes\n", readFile(dir + "/after_shot")) << why;
    EXPECT_EQ("yes\n", readFile(dir + "/lost_twice")) << why;
    EXPECT_EQ("0\n", readFile(dir + "/status"));
    // Only the first loss, during play, pauses; on the pause screen nothing changes.
    EXPECT_EQ(1, count(log, "Pausing the game while the window has no focus")) << log;

    std::vector<std::string> shots = DesktopSession::savedScreenshots(readFile(dir + "/cfg/delvora.log"));
    ASSERT_EQ(2u, shots.size());
    Ogre::Image before = PngFile::read(shots[0]), after = PngFile::read(shots[1]);
    ASSERT_EQ(640u, after.getWidth());
    // The "Pause" title in its box at the top of the screen (some 600 pixels of
    // its red), only after the focus came back.
    EXPECT_GT(20, PngFile::count(before, 0.3f, 0.03f, 0.7f, 0.15f, titleRed)) << shots[0];
    EXPECT_LT(300, PngFile::count(after, 0.3f, 0.03f, 0.7f, 0.15f, titleRed)) << shots[1];
}

INSTANTIATE_TEST_SUITE_P(Desktops, FocusPause,
                         ::testing::Values(FocusCase{"bare", false, "--play infinite:easy"},
                                           FocusCase{"openbox", true, "--play infinite:easy"}),
                         [](const ::testing::TestParamInfo<FocusCase>& info) { return info.param.name; });

// On the other screens the game carries on: the intro still runs into the menu.
TEST(FocusPause, TheMenuCarriesOnWithoutTheFocus)
{
    std::string dir = TestEngine::scratchDir("focus_menu");
    const char* script = R"SH(
printf '30 log frames running\n1000000 quit\n' > marker.txt
timeout 600 xmessage -name focusthief "I take the focus" &
xm=$!
thief=$(timeout 120 xdotool search --sync --onlyvisible --classname focusthief 2>/dev/null | head -1)
start_game --frame-ms 16 --script marker.txt
wid=$(game_window)
xdotool windowfocus --sync "$wid"
wait_for 1 600 "Script: frames running" && xdotool windowfocus --sync "$thief"
wait_for 1 100 "lost the keyboard focus" && echo yes > lost
wait_for 1 600 "menu_music.ogg" && echo yes > menu
stop_game
kill $xm 2>/dev/null; wait $xm
)SH";
    ASSERT_EQ(0, DesktopSession::run(dir, script, false)) << readFile(dir + "/session.txt");
    std::string log = readFile(dir + "/cfg/delvora.log");
    EXPECT_EQ("yes\n", readFile(dir + "/lost")) << log;
    EXPECT_EQ("yes\n", readFile(dir + "/menu")) << log;
    EXPECT_EQ(std::string::npos, log.find("Pausing the game")) << log;
    EXPECT_EQ("0\n", readFile(dir + "/status"));
}
