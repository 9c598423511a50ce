#ifndef DELVORA_WINDOW_MODE_H
#define DELVORA_WINDOW_MODE_H

namespace Ogre
{
class Root;
}

/// The window as the settings ask for it: full screen or not, at the chosen
/// size. The graphics page's "Apply" and the fullscreen key (F11, Alt+Enter,
/// on every screen) both go through here.
class WindowMode
{
public:
    /// Switches the engine's window to the settings' mode and size; a size
    /// the window system could not make leaves the window as it is.
    static void apply(Ogre::Root& root);
    /// Turns the "fullscreen" setting over and applies it; the new setting.
    static bool toggleFullscreen(Ogre::Root& root);
};

#endif
