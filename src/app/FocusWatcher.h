#ifndef DELVORA_FOCUS_WATCHER_H
#define DELVORA_FOCUS_WATCHER_H

namespace Ogre
{
class RenderWindow;
}

/// Tells when the window has lost the keyboard focus to another window.
/// The engine's window events say only that "something" about the focus or
/// the visibility changed, so the X focus events are read here instead.
class FocusWatcher
{
public:
    /// Reads the window's pending focus events; true when the last of them
    /// says another window took the keyboard (not a passing grab by the
    /// window manager). Call before the engine pumps the window messages,
    /// which would swallow these events.
    static bool focusLost(Ogre::RenderWindow* window);
};

#endif
