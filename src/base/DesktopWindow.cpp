#include "base/DesktopWindow.h"

#include <OgreRenderWindow.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace
{
Window gWatched = 0;
bool gLost = false;
XErrorHandler gPreviousHandler = nullptr;

int onXError(Display* display, XErrorEvent* error)
{
    // A destroyed window fails every request that names it, from drawing to
    // the engine's own clean-up at shutdown.
    if (gLost || (gWatched && error->resourceid == gWatched))
    {
        gLost = true;
        return 0;
    }
    return gPreviousHandler ? gPreviousHandler(display, error) : 0;
}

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

/// The window's frame: the child of the root window that holds it (the
/// window manager's decorations, or the window itself without one).
Window frameOf(Display* display, Window xid)
{
    Window frame = xid;
    for (;;)
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, frame, &root, &parent, &children, &count))
            return xid;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return frame;
        frame = parent;
    }
}

/// Where the frame must go so the window, made `width` x `height`, stays on
/// the screen; false when it fits where it is. The position is the frame's
/// top-left corner, which is what a window manager takes from a move request
/// (north-west gravity) and what the window's own is without one.
bool placeOnScreen(const DesktopWindow::Place& from, unsigned int width, unsigned int height, int& x, int& y)
{
    if (!from.known)
        return false;
    // The decorations keep their size when the window grows.
    const int frameWidth = from.frameWidth + static_cast<int>(width) - from.windowWidth;
    const int frameHeight = from.frameHeight + static_cast<int>(height) - from.windowHeight;
    x = std::max(0, std::min(from.x, from.screenWidth - frameWidth));
    y = std::max(0, std::min(from.y, from.screenHeight - frameHeight));
    return true;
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

DesktopWindow::Place DesktopWindow::placeOf(Ogre::RenderWindow* window)
{
    Place place;
    Display* display;
    Window xid;
    XWindowAttributes own{}, frame{};
    if (!xWindow(window, display, xid) || !XGetWindowAttributes(display, xid, &own) ||
        !XGetWindowAttributes(display, frameOf(display, xid), &frame))
        return place;
    place.known = true;
    place.x = frame.x;
    place.y = frame.y;
    place.frameWidth = frame.width + 2 * frame.border_width;
    place.frameHeight = frame.height + 2 * frame.border_width;
    place.windowWidth = own.width;
    place.windowHeight = own.height;
    place.screenWidth = WidthOfScreen(own.screen);
    place.screenHeight = HeightOfScreen(own.screen);
    return place;
}

void DesktopWindow::requestSize(Ogre::RenderWindow* window, unsigned int width, unsigned int height,
                                const Place& from)
{
    Display* display;
    Window xid;
    if (!xWindow(window, display, xid) || width == 0 || height == 0)
        return;
    int x = 0, y = 0;
    if (placeOnScreen(from, width, height, x, y))
        XMoveResizeWindow(display, xid, x, y, width, height);
    else
        XResizeWindow(display, xid, width, height);
    XFlush(display);
}

void DesktopWindow::watchForLoss(Ogre::RenderWindow* window)
{
    Display* display;
    Window xid;
    if (!xWindow(window, display, xid))
        return;
    gWatched = xid;
    gLost = false;
    XErrorHandler previous = XSetErrorHandler(onXError);
    if (previous != onXError)
        gPreviousHandler = previous;
}

bool DesktopWindow::windowLost() { return gLost; }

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
