// Closing the game's window the way a desktop does (WM_DELETE_WINDOW) ends
// the game like quitting does: the settings are saved and the status is 0.
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Searches the window tree depth first and returns the first window with exactly this title, or 0
// when there is none. The window passed in is tested before its children.
Window findWindow(Display* display, Window under, const char* title)
{
    char* name = nullptr;
    // Xlib allocates the name, so it is released with XFree, and only after the comparison has
    // used it.
    if (XFetchName(display, under, &name) && name)
    {
        bool found = std::strcmp(name, title) == 0;
        XFree(name);
        if (found)
            return under;
    }
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    Window result = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count))
    {
        for (unsigned int i = 0; i < count && !result; ++i)
            result = findWindow(display, children[i], title);
        // The child list belongs to the caller too, and it is null for a window without children.
        if (children)
            XFree(children);
    }
    return result;
}

// Sends the client message a window manager sends when the close button is pressed: type
// WM_PROTOCOLS, 32-bit data, the wanted protocol first and a timestamp second.
void askToClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the X server delivers the event to the client that created the
    // window, which is the game.
    XSendEvent(display, window, False, NoEventMask, &event);
    // Xlib buffers requests, and the test goes on to wait without another Xlib call, so without
    // the flush the message could stay here and the game would run on.
    XFlush(display);
}

/// How the window goes: the desktop asks the game to close it, or another
/// program destroys it outright (as `xdotool windowclose` does).
struct CloseCase
{
    const char* name;
    void (*close)(Display*, Window);
};

void destroy(Display* display, Window window)
{
    // The server destroys the window on this request without asking the game first, so the game
    // has to notice that its window is gone.
    XDestroyWindow(display, window);
    XFlush(display);
}
}

TEST(WindowClose, ClosingOrDestroyingTheWindowEndsTheGameAndSavesTheSettings)
{
    const CloseCase cases[] = {
        {"asked", askToClose},
        {"destroyed", destroy},
    };
    for (const CloseCase& c : cases)
    {
        std::string dir = TestEngine::scratchDir(std::string("windowclose_") + c.name);
        // The script only says when the game has drawn its first frames (its main loop runs).
        std::ofstream(dir + "/script.txt") << "5 log running\n1000000 quit\n";
        // The variables are set in the child alone, so the test process and later tests keep their
        // own environment.
        pid_t pid = fork();
        if (pid == 0)
        {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("DELVORA_NO_ERROR_BOX", "1", 1);
            std::string exe = TestEngine::buildDir() + "/delvora";
            std::string config = dir + "/config";
            std::string script = dir + "/script.txt";
            execl(exe.c_str(), exe.c_str(), "--config-dir", config.c_str(), "--script", script.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when execl failed. _exit leaves without running the copied test
            // process's exit handlers, and 127 then fails the status check below.
            _exit(127);
        }
        // Opened after the fork, so the child does not inherit this connection to the X server.
        Display* display = XOpenDisplay(nullptr);
        ASSERT_TRUE(display);
        Window window = 0;
        for (int i = 0; i < 1200 && !window; ++i) // a minute
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            window = findWindow(display, DefaultRootWindow(display), "Delvora v" DELVORA_VERSION);
        }
        ASSERT_NE(0u, window) << c.name << ": the game's window never appeared";
        std::string log = dir + "/config/delvora.log";
        // The window exists before the main loop runs, so a second wait of up to a minute (1200
        // times 50 ms) makes sure the close reaches a game that is drawing frames.
        for (int i = 0; i < 1200 && readFile(log).find("Script: running") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_NE(std::string::npos, readFile(log).find("Script: running")) << c.name << ": no frame drawn";
        c.close(display, window);

        // WIFEXITED is false for -1, so a game that has not ended within the minute goes into the
        // failure branch below.
        int status = -1;
        for (int i = 0; i < 1200; ++i)
        {
            // WNOHANG returns at once while the game still runs, which lets the loop give up after
            // a minute where a plain waitpid would hang.
            if (waitpid(pid, &status, WNOHANG) == pid)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        XCloseDisplay(display);
        if (!WIFEXITED(status))
        {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << c.name << ": the game kept running after its window was closed, or was killed ("
                          << (WIFSIGNALED(status) ? WTERMSIG(status) : -1) << ")";
            // Without a normal exit there is no status to judge, so the remaining checks are
            // skipped and the next way of closing still gets its turn.
            continue;
        }
        EXPECT_EQ(0, WEXITSTATUS(status)) << c.name;
        EXPECT_NE(std::string::npos, readFile(log).find("Everage FPS")) << c.name << ": shut down in order\n"
                                                                        << readFile(log);
        EXPECT_FALSE(readFile(dir + "/config/config.cfg").empty()) << c.name;
        EXPECT_FALSE(readFile(dir + "/config/highscores.xml").empty()) << c.name;
    }
}
