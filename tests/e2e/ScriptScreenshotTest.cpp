// A script's "screenshot" line is the picture of the frame it names, also
// when another window covers the game's (as the suite's own windows do on a
// shared screen) and the engine would leave the covered window undrawn.
#include "support/DesktopSession.h"
#include "support/GameRun.h"
#include "support/PngFile.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace
{
bool nearWhite(const Ogre::ColourValue& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
}

TEST(ScriptScreenshot, ShowsTheFrameItNamesWhileTheWindowIsCovered)
{
    std::string dir = TestEngine::scratchDir("screenshot_covered");
    // The intro is skipped at once; while the fader's white veil still covers
    // the screen the window gets covered, and long after the menu shows.
    const char* script = R"SH(
printf '3 key ESCAPE\n20 log cover the window\n1200 screenshot shot.png\n1201 quit\n' > s.txt
start_game --frame-ms 20 --script s.txt
game_window >/dev/null
wait_for 1 600 "Script: cover the window" || echo "no marker" >&2
timeout 100 xmessage -geometry 1024x768+0+0 -name cover "Another window" &
cover=$!
timeout 30 xdotool search --sync --onlyvisible --classname cover >/dev/null 2>&1 && echo yes > covered
wait_for 1 900 "Script: screenshot shot.png" || echo "no screenshot" >&2
stop_game
kill $cover 2>/dev/null; wait $cover
)SH";
    ASSERT_EQ(0, DesktopSession::run(dir, script, false)) << readFile(dir + "/session.txt");
    std::string log = readFile(dir + "/cfg/delvora.log");
    ASSERT_EQ("yes\n", readFile(dir + "/covered")) << readFile(dir + "/session.txt");
    Ogre::Image shot = PngFile::read(dir + "/shot.png");
    ASSERT_EQ(640u, shot.getWidth()) << log;
    // The menu over its sky, not the white veil of the moment the cover came.
    int white = PngFile::count(shot, 0, 0, 1, 1, nearWhite);
    EXPECT_LT(white, 640 * 480 / 4) << "a stale picture, mostly white";
}
