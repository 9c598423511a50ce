// The window takes the size the window manager (or "Apply") gives it, and the
// picture follows at once: checked with xwininfo, the screenshot key and the
// settings file, on X servers of the test's own.
#include "support/DesktopSession.h"
#include "support/GameRun.h"
#include "support/PngFile.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace
{
/// Takes a picture with the real F12 key once the window has the focus.
const char* kShot = R"SH(
shot() {
    n=$1
    focus_window "$wid"
    xdotool key F12
    wait_for "$n" 100 "Screenshot saved"
}
size_of() {
    xwininfo -id "$wid" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w " x " h}' > "$1"
}
place_of() {
    xwininfo -id "$wid" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}' > "$1"
}
)SH";

std::string setting(const std::string& configFile, const std::string& key)
{
    std::smatch m;
    std::string text = readFile(configFile);
    return std::regex_search(text, m, std::regex("\n" + key + " = ([^\n]*)\n")) ? m[1].str() : "";
}

bool lit(const Ogre::ColourValue& c) { return c.r + c.g + c.b > 0.15f; }
/// The pause title's own pure red, which the lava cavern behind never shows.
bool titleRed(const Ogre::ColourValue& c) { return c.r > 0.85f && c.g < 0.1f && c.b < 0.1f; }
bool heart(const Ogre::ColourValue& c) { return c.r > 0.75f && c.g < 0.4f && c.b < 0.55f; }

/// The share of the picture's pixels in the box that are drawn (not black).
float litShare(const Ogre::Image& image, float left, float top, float right, float bottom)
{
    float all = (right - left) * image.getWidth() * (bottom - top) * image.getHeight();
    return PngFile::count(image, left, top, right, bottom, lit) / all;
}
}

TEST(Resize, TheWindowManagerResizesTheWindowAndThePictureFollows)
{
    std::string dir = TestEngine::scratchDir("resize_wm");
    std::string script = std::string(kShot) + R"SH(
printf '30 log frames running\n1000000 quit\n' > marker.txt
start_game --play infinite:easy --seed 3 --frame-ms 16 --script marker.txt
wid=$(game_window)
echo "$wid" > window
focus_window "$wid"
if wait_for 1 600 "Script: frames running"; then
    shot 1; size_of before_size
    xdotool windowsize --sync "$wid" 960 540 2>>xdotool.txt
    wait_for 1 100 "The window is now 960 x 540" && echo yes > resized
    shot 2; size_of wide_size
    # The window manager keeps the window at least as large as the screens are laid out for.
    xdotool windowsize "$wid" 300 200 2>>xdotool.txt
    wait_for 1 100 "The window is now 640 x 480"
    size_of small_size
    # Paused, then made smaller: the frozen game and its blur fill the new size.
    # The game reads its keys in order, so the picture F12 takes shows the pause screen.
    xdotool key p
    shot 3
    xdotool windowsize --sync "$wid" 800 600 2>>xdotool.txt
    wait_for 1 100 "The window is now 800 x 600" && echo yes > resized_paused
    shot 4; size_of paused_size
fi
stop_game
cp cfg/delvora.log first.log
cp cfg/config.cfg first.cfg
# The next start opens the window at the size it was left at.
printf '20 log started again\n1000000 quit\n' > marker.txt
start_game --frame-ms 16 --script marker.txt
wid=$(game_window)
wait_for 1 600 "Script: started again" && size_of next_size
stop_game
)SH";
    ASSERT_EQ(0, DesktopSession::run(dir, script, true)) << readFile(dir + "/session.txt");
    ASSERT_NE("\n", readFile(dir + "/window")) << "no game window: " << readFile(dir + "/err.txt");
    std::string why = readFile(dir + "/session.txt") + readFile(dir + "/xdotool.txt");
    EXPECT_EQ("yes\n", readFile(dir + "/resized")) << why;
    EXPECT_EQ("yes\n", readFile(dir + "/resized_paused")) << why;
    EXPECT_EQ("0\n", readFile(dir + "/status"));
    // The X window and the picture agree at every step.
    EXPECT_EQ("640 x 480\n", readFile(dir + "/before_size"));
    EXPECT_EQ("960 x 540\n", readFile(dir + "/wide_size"));
    EXPECT_EQ("640 x 480\n", readFile(dir + "/small_size"));
    EXPECT_EQ("800 x 600\n", readFile(dir + "/paused_size"));
    std::vector<std::string> shots = DesktopSession::savedScreenshots(readFile(dir + "/first.log"));
    ASSERT_EQ(4u, shots.size());
    Ogre::Image before = PngFile::read(shots[0]), wide = PngFile::read(shots[1]), paused = PngFile::read(shots[3]);
    ASSERT_EQ(960u, wide.getWidth());
    ASSERT_EQ(540u, wide.getHeight());
    ASSERT_EQ(800u, paused.getWidth());
    ASSERT_EQ(600u, paused.getHeight());
    // The scene reaches the new right and bottom edges, beyond the old 640 x 480.
    EXPECT_LT(0.9f, litShare(wide, 0.7f, 0.1f, 1.0f, 0.85f)) << shots[1];
    EXPECT_LT(0.9f, litShare(paused, 0.82f, 0.82f, 1.0f, 1.0f)) << shots[3];
    // The HUD keeps its places: the hearts in the top right corner.
    EXPECT_LT(100, PngFile::count(before, 0.85f, 0.0f, 1.0f, 0.08f, heart));
    EXPECT_LT(100, PngFile::count(wide, 0.85f, 0.0f, 1.0f, 0.08f, heart)) << shots[1];
    // The pause title at the top of the window, before and after it was made smaller.
    EXPECT_LT(200, PngFile::count(PngFile::read(shots[2]), 0.3f, 0.03f, 0.7f, 0.15f, titleRed)) << shots[2];
    EXPECT_LT(200, PngFile::count(paused, 0.3f, 0.03f, 0.7f, 0.15f, titleRed)) << shots[3];
    // The size the player gave the window is the one the next start opens.
    EXPECT_EQ("800 x 600", setting(dir + "/first.cfg", "resolution"));
    EXPECT_EQ("800 x 600\n", readFile(dir + "/next_size"));
}

namespace
{
struct ApplyCase
{
    const char* name;
    bool windowManager;
};

class ApplyResize : public ::testing::TestWithParam<ApplyCase>
{
};
}

// "Apply" with 800 x 600 windowed: the X window grows too, and nothing is cut off.
TEST_P(ApplyResize, TheWindowAndThePictureAgreeAfterApply)
{
    std::string dir = TestEngine::scratchDir(std::string("apply_") + GetParam().name);
    // Intro skipped, Options, Graphic Options, Resolution to 800 x 600, Apply.
    std::string script = std::string(kShot) + R"SH(
printf '3 key ESCAPE\n80 log menu ready\n' > marker.txt
# What the page shows, every few frames from then on.
i=110; while [ $i -lt 20000 ]; do echo "$i dump"; i=$((i + 10)); done >> marker.txt
echo "1000000 quit" >> marker.txt
start_game --frame-ms 16 --script marker.txt
wid=$(game_window)
echo "$wid" > window
focus_window "$wid"
if wait_for 1 600 "Script: menu ready"; then
    # Low on the screen, where 800 x 600 no longer fits below it.
    xdotool windowmove --sync "$wid" 300 250 2>>xdotool.txt
    focus_window "$wid"
    # Options, Graphic Options, Resolution to 800 x 600, Apply.
    xdotool key --delay 150 Down Return Return Right Down Down Down Return 2>>xdotool.txt
    wait_for 1 100 "The window is now 800 x 600" && echo yes > resized
    # Three more pictures of the page, thirty frames, at the new size.
    n=$(log_count '"Resolution"="800 x 600"')
    wait_for $((n + 3)) 300 '"Resolution"="800 x 600"'
    shot 1; size_of applied_size; place_of applied_place
    # Resized by hand afterwards, the page shows the new size at once.
    xdotool windowsize --sync "$wid" 900 700 2>>xdotool.txt
    wait_for 1 100 '"Resolution"="900 x 700"' && echo yes > page_follows
fi
stop_game
)SH";
    ASSERT_EQ(0, DesktopSession::run(dir, script, GetParam().windowManager)) << readFile(dir + "/session.txt");
    ASSERT_NE("\n", readFile(dir + "/window")) << "no game window: " << readFile(dir + "/err.txt");
    EXPECT_EQ("yes\n", readFile(dir + "/resized")) << readFile(dir + "/session.txt");
    EXPECT_EQ("800 x 600\n", readFile(dir + "/applied_size")) << "xwininfo";
    // The grown window stays inside the 1024 x 768 screen, moved from where
    // the player left it (300, 250) only as far as that takes (the window
    // manager's frame may add a few pixels at the sides and its title bar).
    int x = -1, y = -1, w = 0, h = 0;
    std::istringstream(readFile(dir + "/applied_place")) >> x >> y >> w >> h;
    EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= 1024 && y + h <= 768) << "window at " << x << ", " << y << ", " << w
                                                                   << " x " << h;
    EXPECT_TRUE(x + w >= 1024 - 12 && y + h >= 768 - 12) << "window at " << x << ", " << y << ", " << w << " x "
                                                          << h;
    std::vector<std::string> shots = DesktopSession::savedScreenshots(readFile(dir + "/cfg/delvora.log"));
    ASSERT_EQ(1u, shots.size()) << readFile(dir + "/session.txt");
    Ogre::Image applied = PngFile::read(shots[0]);
    EXPECT_EQ(800u, applied.getWidth());
    EXPECT_EQ(600u, applied.getHeight());
    // The menu's backdrop fills the whole window, its far corner included.
    EXPECT_LT(0.9f, litShare(applied, 0.82f, 0.82f, 1.0f, 1.0f)) << shots[0];
    EXPECT_EQ("yes\n", readFile(dir + "/page_follows"));
    EXPECT_EQ("900 x 700", setting(dir + "/cfg/config.cfg", "resolution"));
    EXPECT_EQ("0\n", readFile(dir + "/status"));
}

INSTANTIATE_TEST_SUITE_P(Desktops, ApplyResize,
                         ::testing::Values(ApplyCase{"bare", false}, ApplyCase{"openbox", true}),
                         [](const ::testing::TestParamInfo<ApplyCase>& info) { return info.param.name; });
