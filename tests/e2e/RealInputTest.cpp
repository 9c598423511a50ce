#include "support/ChildProcess.h"
#include "support/DesktopSession.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>

// The game as a player runs it: the real timer, no scripted input, and key
// presses and clicks that the X server delivers to its window like a
// keyboard's and a mouse's, so the whole way from the device through OIS to the
// screen is used. It runs on an X server of its own, where no other test's
// window can take the focus or lie under the pointer.
TEST(RealInput, AClickSkipsTheIntroAndKeysQuitFromTheMenu)
{
    ASSERT_EQ(0, runShell("command -v xdotool >/dev/null && command -v Xvfb >/dev/null", 30))
        << "xdotool and Xvfb are needed";
    std::string dir = TestEngine::scratchDir("real_input");
    std::ofstream(dir + "/play.sh") << R"SH(#!/bin/sh
# Waits for the log to hold $1 lines saying "$3": $2 polls of a tenth of a
# second, and never less than a minute of the clock, for a busy machine gets
# there late, not never.
wait_for() {
    i=0
    give_up=$(( $(date +%s) + 60 ))
    while [ "$(grep -c "$3" cfg/delvora.log 2>/dev/null)" -lt "$1" ]; do
        i=$((i + 1)); [ $i -gt "$2" ] && [ "$(date +%s)" -ge $give_up ] && return 1; sleep 0.1
    done
}
cd "$(dirname "$0")"
# The script only writes lines, once the game runs smoothly and then every
# five frames, so that the shell can count frames; the input is real.
{
    echo "30 log frames running"
    i=35; while [ $i -le 5000 ]; do echo "$i log tick"; i=$((i + 5)); done
    echo "1000000 quit"
} > marker.txt
# Waits for the game to play $1 more frames (in fives).
wait_frames() {
    n=$(grep -c "Script: tick" cfg/delvora.log 2>/dev/null)
    wait_for $((${n:-0} + $1 / 5)) 600 "Script: tick"
}
DELVORA_NO_ERROR_BOX=1 SDL_AUDIODRIVER=dummy "$1" --config-dir cfg --script marker.txt >out.txt 2>err.txt &
pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Delvora v)SH" DELVORA_VERSION R"SH($' | head -1)
echo "$wid" > window
if [ -n "$wid" ] && wait_for 1 600 "Script: frames running"; then
    # The pointer moved over the window and its button pressed, as with a mouse:
    # the intro waits for the release.
    xdotool mousemove --window "$wid" 320 240 mousedown 1 2>>xdotool.txt
    wait_frames 30
    grep -c "Skipping the intro" cfg/delvora.log > while_held
    xdotool mouseup 1 2>>xdotool.txt
    wait_for 1 300 "Skipping the intro" && echo yes > click_reached
    # Keys through the X test extension to the focused window, as from a
    # keyboard: on the menu, Escape asks whether to quit, Down and Return say yes.
    # The menu takes keys from the frame it starts its music in.
    if wait_for 1 300 "menu_music.ogg"; then
        xdotool windowfocus --sync "$wid" key --delay 150 Escape Down Return 2>>xdotool.txt
    fi
    # The game shuts down by itself, its last log line written before any signal.
    wait_for 1 300 "Everage FPS" && echo yes > quit_from_menu
fi
kill -TERM $pid
wait $pid
echo $? > status
)SH";
    std::string cmd = DesktopSession::onOwnDisplay() + " sh '" + dir + "/play.sh' '" + TestEngine::buildDir() +
                      "/delvora' >'" + dir + "/xvfb.txt' 2>&1";
    ASSERT_EQ(0, runShell(cmd, 300)) << readFile(dir + "/xvfb.txt");
    ASSERT_NE("\n", readFile(dir + "/window")) << "no game window: " << readFile(dir + "/err.txt");
    std::string xdotool = "; xdotool said: " + readFile(dir + "/xdotool.txt");
    EXPECT_EQ("0\n", readFile(dir + "/while_held")) << "a held button does nothing until it is released";
    EXPECT_EQ("yes\n", readFile(dir + "/click_reached")) << "the released button reached the intro" << xdotool;
    EXPECT_EQ("yes\n", readFile(dir + "/quit_from_menu")) << "the keys reached the menu" << xdotool;
    EXPECT_EQ("0\n", readFile(dir + "/status"));
    EXPECT_NE(std::string::npos, readFile(dir + "/cfg/delvora.log").find("Everage FPS"));
}
