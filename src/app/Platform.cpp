#include "app/Platform.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <unistd.h>
#include <climits>

namespace
{
Display* gAtomKeeper = nullptr;
volatile std::sig_atomic_t gShutdownSignal = 0;

void onShutdownSignal(int) { gShutdownSignal = 1; }

bool isDirectory(const std::string& path)
{
    return access((path + "/.").c_str(), F_OK) == 0;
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

void Platform::showErrorBox(const std::string& title, const std::string& text)
{
    std::cerr << title << "\n" << text << std::endl;
    if (!std::getenv("DISPLAY") || std::getenv("DELVORA_NO_ERROR_BOX"))
        return;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Platform::defaultConfigFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg)
        return std::string(xdg) + "/delvora";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/delvora";
}

std::string Platform::defaultDataFolder()
{
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n > 0)
    {
        std::string dir(exe, static_cast<size_t>(n));
        dir = dir.substr(0, dir.find_last_of('/'));
        if (isDirectory(dir + "/default_config"))
            return dir;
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
