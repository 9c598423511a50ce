#ifndef DELVORA_DESKTOP_WINDOW_H
#define DELVORA_DESKTOP_WINDOW_H

namespace Ogre
{
class RenderWindow;
}

/// What the game's window needs from the X server beyond what the engine does.
class DesktopWindow
{
public:
    /// Reads the window's pending focus events; true when the last of them
    /// says another window took the keyboard (not a passing grab by the window
    /// manager). The engine's window events say only that "something" about
    /// the focus or the visibility changed, hence the X events themselves.
    /// Call before the engine pumps the window messages, which would swallow them.
    static bool focusLost(Ogre::RenderWindow* window);

    /// Asks the X server (through the window manager, when there is one) for
    /// a new size of the window. The engine only resizes its picture for a
    /// top-level window; the window itself follows this request, and the
    /// picture follows the window when the server reports the new size.
    /// Where a window's frame (its decorations, or the window itself without
    /// a window manager) stands on the screen, and its size.
    struct Place
    {
        bool known = false;
        int x = 0, y = 0;
        int frameWidth = 0, frameHeight = 0;   // with the decorations
        int windowWidth = 0, windowHeight = 0; // without them
        int screenWidth = 0, screenHeight = 0;
    };
    static Place placeOf(Ogre::RenderWindow* window);

    /// The same, and the window grown or shrunk as little as it takes from
    /// `from` to stay on the screen.
    static void requestSize(Ogre::RenderWindow* window, unsigned int width, unsigned int height, const Place& from);

    /// From now on an X error about the window (another program destroyed
    /// it) marks it lost instead of ending the process the way the X
    /// library's own handler does; every later error is expected and ignored
    /// too. Other errors go to the handler that was there before.
    static void watchForLoss(Ogre::RenderWindow* window);
    /// True once the window was found destroyed from outside.
    static bool windowLost();

    /// Tells the window manager how small the player may make the window.
    static void setMinimumSize(Ogre::RenderWindow* window, unsigned int width, unsigned int height);
};

#endif
