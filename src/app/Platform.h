#ifndef DELVORA_PLATFORM_H
#define DELVORA_PLATFORM_H

#include <string>

/// The few things the game needs from the desktop it runs on (Linux, X11).
class Platform
{
public:
    /// Opens a lasting X connection that interns WM_DELETE_WINDOW. On a fresh
    /// X server the atom does not exist yet when the GL window asks for it
    /// "only if it exists", and without it closing the window is never seen.
    /// Call before the engine root is created. Does nothing without a display.
    static void prepareDisplay();

    /// Whether the game's window has a display to open on; when not, `reason`
    /// says why in a player's words. Call after prepareDisplay().
    static bool displayReachable(std::string& reason);

    /// Loads a shared library so that it is never unloaded while the process
    /// runs (nothing happens when it cannot be loaded).
    static void pinLibrary(const std::string& path);

    /// The fatal-error box: always written to standard error, and shown as a
    /// modal dialog when a display is there, until the player closes it or
    /// SIGTERM or SIGINT asks the game to end.
    static void showErrorBox(const std::string& title, const std::string& text);

    /// $XDG_CONFIG_HOME/delvora, or ~/.config/delvora when that is unset or
    /// relative; empty when there is no home folder to be found.
    static std::string defaultConfigFolder();

    /// $HOME when it is an absolute path, else the account's home folder;
    /// empty when neither is known.
    static std::string homeFolder();

    /// The folder holding "default_config" and "media": the executable's own
    /// folder when it has them (run from the build), else the installed data
    /// folder as seen from the executable (bin/../share/delvora, or
    /// games/../share/games/delvora for the Debian package, so a moved
    /// installation still works), else the compiled-in installed data folder.
    static std::string defaultDataFolder();

    /// SIGINT and SIGTERM set a flag that pollShutdownSignal() reports, so the
    /// main loop can end the way it always does and save the player's files.
    static void installSignalHandlers();
    static bool pollShutdownSignal();

    /// Milliseconds since the kernel started this process (10 ms steps), or
    /// -1 when it cannot tell: start-up measured as a player waits for it.
    static double msSinceProcessStart();
};

#endif
