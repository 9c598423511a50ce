#include "app/Platform.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <pwd.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <climits>
#include <utility>

namespace
{
Display* gAtomKeeper = nullptr;
volatile std::sig_atomic_t gShutdownSignal = 0;

void onShutdownSignal(int) { gShutdownSignal = 1; }

const long kBoxPollMs = 20;
const long kBoxCloseMs = 2000; // a box that ignores SIGTERM this long is killed

void nap(long ms)
{
    timespec pause{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
}

/// In the child: ended by SIGTERM or SIGINT like any program, so is the
/// process the toolkit may start for the box, which is in the same group.
[[noreturn]] void showBoxAndExit(const std::string& title, const std::string& text)
{
    setpgid(0, 0);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    _exit(0);
}

/// True once the box's process has ended (and is reaped).
bool boxEnded(pid_t box)
{
    int status = 0;
    pid_t done = waitpid(box, &status, WNOHANG);
    return done == box || (done < 0 && errno != EINTR);
}

/// Until the player closes the box, or a signal asks the game to end: then
/// the box's whole group is closed.
void waitForBox(pid_t box)
{
    while (!boxEnded(box))
    {
        if (gShutdownSignal)
        {
            kill(-box, SIGTERM);
            for (long waited = 0; !boxEnded(box); waited += kBoxPollMs)
            {
                if (waited >= kBoxCloseMs)
                    kill(-box, SIGKILL);
                nap(kBoxPollMs);
            }
            return;
        }
        nap(kBoxPollMs);
    }
}

bool isDirectory(const std::string& path)
{
    return access((path + "/.").c_str(), F_OK) == 0;
}

/// The folder of the running executable, with links resolved; empty if unknown.
std::string executableFolder()
{
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0)
        return "";
    std::string path(exe, static_cast<size_t>(n));
    return path.substr(0, path.find_last_of('/'));
}

/// The path without "..", "." or links; empty when it does not exist.
std::string canonical(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}
}

void Platform::prepareDisplay()
{
    if (gAtomKeeper || !std::getenv("DISPLAY"))
        return;
    gAtomKeeper = XOpenDisplay(nullptr);
    if (gAtomKeeper)
    {
        XInternAtom(gAtomKeeper, "WM_DELETE_WINDOW", False);
        XFlush(gAtomKeeper);
    }
}

bool Platform::displayReachable(std::string& reason)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        reason = "DISPLAY is not set";
    else if (!gAtomKeeper)
        reason = std::string("cannot connect to the display \"") + display + "\"";
    else
        return true;
    return false;
}

void Platform::pinLibrary(const std::string& path)
{
    dlopen(path.c_str(), RTLD_LAZY | RTLD_NODELETE);
}

void Platform::showErrorBox(const std::string& title, const std::string& text)
{
    std::cerr << title << "\n" << text << std::endl;
    // A player who has already asked the game to end gets no box to close.
    if (!gAtomKeeper || std::getenv("DELVORA_NO_ERROR_BOX") || pollShutdownSignal())
        return;
    // The box lives in a process of its own, in a group of its own: the
    // toolkit waits for its box through every signal, so the game waits
    // beside it instead, and closes it on SIGTERM or SIGINT.
    pid_t box = fork();
    if (box < 0)
        return;
    if (box == 0)
        showBoxAndExit(title, text);
    setpgid(box, box);
    waitForBox(box);
}

std::string Platform::homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    // Without HOME the account's own entry says where home is.
    if (const passwd* account = getpwuid(getuid()))
        if (account->pw_dir && account->pw_dir[0] == '/')
            return account->pw_dir;
    return "";
}

std::string Platform::defaultConfigFolder()
{
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base directory rules say.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return std::string(xdg) + "/delvora";
    std::string home = homeFolder();
    return home.empty() ? "" : home + "/.config/delvora";
}

std::string Platform::defaultDataFolder()
{
    std::string exe = executableFolder();
    // Run from the build: the data lie beside the executable.
    if (!exe.empty() && isDirectory(exe + "/default_config"))
        return exe;
    // Installed: the data folder as seen from the executable's, wherever the
    // prefix was moved. `cmake --install` puts bin/ beside share/delvora; the
    // Debian package, games/ beside share/games/delvora. The layout the
    // executable sits in is asked first.
    if (!exe.empty())
    {
        bool inGames = exe.size() >= 6 && exe.compare(exe.size() - 6, 6, "/games") == 0;
        const char* fromBin[] = {DELVORA_INSTALL_DATA_FROM_BIN, DELVORA_DEB_DATA_FROM_BIN};
        if (inGames)
            std::swap(fromBin[0], fromBin[1]);
        for (const char* relative : fromBin)
        {
            std::string installed = canonical(exe + "/" + relative);
            if (!installed.empty() && isDirectory(installed + "/default_config"))
                return installed;
        }
    }
    return DELVORA_INSTALL_DATA_DIR;
}

void Platform::installSignalHandlers()
{
    std::signal(SIGINT, onShutdownSignal);
    std::signal(SIGTERM, onShutdownSignal);
}

bool Platform::pollShutdownSignal()
{
    return gShutdownSignal != 0;
}

double Platform::msSinceProcessStart()
{
    // Field 22 of /proc/self/stat: the start time in clock ticks since boot.
    // The command name (field 2) may hold spaces, so count from its ")".
    std::ifstream in("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i)
    {
    }
    unsigned long long startTicks = 0;
    timespec now{};
    if (!(fields >> startTicks) || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    double startMs = 1000.0 * static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6 - startMs;
}
