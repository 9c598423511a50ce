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
    static void requestSize(Ogre::RenderWindow* window, unsigned int width, unsigned int height);

    /// Tells the window manager how small the player may make the window.
    static void setMinimumSize(Ogre::RenderWindow* window, unsigned int width, unsigned int height);
};

#endif
