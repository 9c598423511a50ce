#include "app/DesktopWindow.h"

#include <OgreRenderWindow.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
/// The window's X connection and id; false for a closed or foreign window.
bool xWindow(Ogre::RenderWindow* window, Display*& display, Window& xid)
{
    display = nullptr;
    xid = 0;
    if (!window || window->isClosed())
        return false;
    window->getCustomAttribute("XDISPLAY", &display);
    window->getCustomAttribute("WINDOW", &xid);
    return display && xid;
}
}

bool DesktopWindow::focusLost(Ogre::RenderWindow* window)
{
    Display* display;
    Window xid;
    if (!xWindow(window, display, xid))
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

void DesktopWindow::requestSize(Ogre::RenderWindow* window, unsigned int width, unsigned int height)
{
    Display* display;
    Window xid;
    if (!xWindow(window, display, xid) || width == 0 || height == 0)
        return;
    XResizeWindow(display, xid, width, height);
    XFlush(display);
}

void DesktopWindow::setMinimumSize(Ogre::RenderWindow* window, unsigned int width, unsigned int height)
{
    Display* display;
    Window xid;
    if (!xWindow(window, display, xid))
        return;
    XSizeHints* hints = XAllocSizeHints();
    if (!hints)
        return;
    long supplied = 0;
    XGetWMNormalHints(display, xid, hints, &supplied); // keeps the engine's own hints
    hints->flags |= PMinSize;
    hints->min_width = static_cast<int>(width);
    hints->min_height = static_cast<int>(height);
    XSetWMNormalHints(display, xid, hints);
    XFree(hints);
    XFlush(display);
}
