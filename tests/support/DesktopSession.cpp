/*
 * Runs a test's shell script on a display of its own, with helper functions put in front of it
 * and, if asked, a window manager around it. The pieces are joined into session.sh in the test's
 * folder, which runs under a deadline. Results come back mostly through files there: the game's
 * output, its exit status and the session's own messages.
 */
#include "support/DesktopSession.h"

#include "support/ChildProcess.h"
#include "support/TestEngine.h"

#include <fstream>
#include <sstream>

namespace
{
// The script calls start_game first, since stop_game relies on the $game it sets. That is the pid
// of timeout, which passes the TERM on to the game, and whose status is written to the file
// "status"; a game that runs for 300 s is ended by timeout itself. In wait_for both limits must
// pass: 100 polls still last a minute, while 1200 polls last at least two.
const char* kPrelude = R"SH(
start_game() {
    mkdir -p home
    HOME="$PWD/home" DELVORA_NO_ERROR_BOX=1 SDL_AUDIODRIVER=dummy timeout -k 5 300 "$DELVORA" --config-dir cfg "$@" \
        >out.txt 2>err.txt &
    game=$!
}
game_window() {
    timeout 120 xdotool search --sync --onlyvisible --name '^Delvora v' 2>/dev/null | head -1
}
# Waits until the log says "$3" at least $1 times; gives up after $2 polls
# of a tenth of a second, and never before a minute of the clock has passed,
# for on a busy machine the game gets there late, not never.
wait_for() {
    i=0
    give_up=$(( $(date +%s) + 60 ))
    while :; do
        # Before the game has written its log there is no count at all: that is 0.
        n=$(grep -c "$3" cfg/delvora.log 2>/dev/null)
        [ "${n:-0}" -ge "$1" ] && return 0
        i=$((i + 1)); [ $i -gt "$2" ] && [ "$(date +%s)" -ge $give_up ] && return 1; sleep 0.1
    done
}
# How many lines of the log say "$1" by now.
log_count() {
    n=$(grep -c "$1" cfg/delvora.log 2>/dev/null)
    echo "${n:-0}"
}
# Gives window $1 the keyboard focus and waits until the X server says it has
# it: a window manager hands the focus over after it calls the window active.
focus_window() {
    xdotool windowactivate --sync "$1" 2>>xdotool.txt || xdotool windowfocus --sync "$1" 2>>xdotool.txt
    give_up=$(( $(date +%s) + 60 ))
    until [ "$(xdotool getwindowfocus 2>>xdotool.txt)" = "$1" ]; do
        [ "$(date +%s)" -ge $give_up ] && { echo "window $1 never got the focus" >&2; return 1; }; sleep 0.1
    done
}
stop_game() {
    kill -TERM $game 2>/dev/null
    wait $game
    echo $? > status
}
)SH";

// openbox sets _NET_SUPPORTING_WM_CHECK on the root window once it manages the
// screen. The deadlines are in seconds of the clock, not in polls: on a busy
// machine a poll's own commands take longer than its nap.
const char* kWindowManager = R"SH(
openbox --sm-disable >openbox.txt 2>&1 &
wm=$!
give_up=$(( $(date +%s) + 60 ))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ "$(date +%s)" -ge $give_up ] && { echo "openbox did not start" >&2; exit 3; }; sleep 0.1
done
)SH";
}

int DesktopSession::run(const std::string& dir, const std::string& script, bool windowManager, int deadlineSeconds)
{
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the shell reads it. Paths stand in single quotes, so they may hold spaces but no
    // single quote. The closing "exit 0" hides the status of the script's last command; to report
    // a failure the script must exit by itself, as the window manager part does with 3.
    std::ofstream(dir + "/session.sh") << "cd '" << dir << "'\nDELVORA='" << TestEngine::buildDir() << "/delvora'\n"
                                       << kPrelude << (windowManager ? kWindowManager : "") << script
                                       << (windowManager ? "\nkill $wm 2>/dev/null; wait $wm\n" : "\n") << "exit 0\n";
    std::string cmd = onOwnDisplay() + " sh '" + dir + "/session.sh' >'" + dir +
                      "/session.txt' 2>&1";
    return runShell(cmd, deadlineSeconds);
}

std::string DesktopSession::onOwnDisplay() { return "sh '" DELVORA_TEST_SOURCE_DIR "/support/own-display.sh'"; }

// Takes the rest of each line behind the marker, so "x Screenshot saved to a/b.png" gives
// "a/b.png". Paths keep the order of the log, repeats included, and a log without the marker gives
// an empty list.
std::vector<std::string> DesktopSession::savedScreenshots(const std::string& log)
{
    std::vector<std::string> paths;
    std::istringstream in(log);
    const std::string marker = "Screenshot saved to ";
    for (std::string line; std::getline(in, line);)
        if (size_t at = line.find(marker); at != std::string::npos)
            paths.push_back(line.substr(at + marker.size()));
    return paths;
}
