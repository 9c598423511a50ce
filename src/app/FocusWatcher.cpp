#include "app/FocusWatcher.h"

#include <OgreRenderWindow.h>
#include <X11/Xlib.h>

bool FocusWatcher::focusLost(Ogre::RenderWindow* window)
{
    if (!window || window->isClosed())
        return false;
    Display* display = nullptr;
    Window xid = 0;
    window->getCustomAttribute("XDISPLAY", &display);
    window->getCustomAttribute("WINDOW", &xid);
    if (!display || !xid)
        return false;
    // The events come in the order the server sent them, and the last one
    // tells where the focus went. Taking the focus from a desktop without
    // focus management sends "out" (the pointer was over us) and "in" at once.
    bool lost = false;
    XEvent event;
    while (XCheckWindowEvent(display, xid, FocusChangeMask, &event))
    {
        const XFocusChangeEvent& focus = event.xfocus;
        // A window manager grabs the keyboard for a moment during Alt+Tab and
        // the like; the real change of focus follows as its own event. Focus
        // moving into a child window of ours stays with us.
        if (focus.mode == NotifyGrab || focus.mode == NotifyUngrab || focus.detail == NotifyInferior)
            continue;
        lost = event.type == FocusOut;
    }
    return lost;
}
