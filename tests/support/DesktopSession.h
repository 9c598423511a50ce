#ifndef DELVORA_DESKTOP_SESSION_H
#define DELVORA_DESKTOP_SESSION_H

#include <string>
#include <vector>

/// A shell script run on an X server of its own (Xvfb, 1024 x 768), where no
/// other test's window can take the focus, optionally under a small window
/// manager (openbox), everything under a deadline. The script runs in `dir`
/// and finds these ready:
///   start_game ARGS   the build's game in the background, files in cfg/ and
///                     home/ (HOME), output in out.txt and err.txt
///   game_window       prints the game window's id once it is shown
///   wait_for N T TEXT waits up to T tenths of a second for N log lines with TEXT
///   stop_game         SIGTERM, then waits; the exit status goes to the file "status"
/// The game gets 300 s, the whole session `deadlineSeconds`: limits that tell a
    /// hung game from one on a machine busy with other work.
struct DesktopSession
{
    static int run(const std::string& dir, const std::string& script, bool windowManager, int deadlineSeconds = 600);

    /// The start of a shell command that runs the rest of it on an X server of
    /// its own: the server picks its own display number, so that any number of
    /// sessions start at once without racing for one (as `xvfb-run -a` does).
    static std::string onOwnDisplay();

    /// The paths of the game's "Screenshot saved to" log lines, in order.
    static std::vector<std::string> savedScreenshots(const std::string& log);
};

#endif
