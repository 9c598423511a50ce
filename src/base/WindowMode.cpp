#include "base/WindowMode.h"

#include "base/DesktopWindow.h"
#include "base/GameConfig.h"
#include "base/VideoMode.h"

#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>

void WindowMode::apply(Ogre::Root& root)
{
    GameConfig* config = GameConfig::getSingletonPtr();
    VideoMode size;
    // The start-up rule: a mode the window system could not make leaves the window as it is.
    if (!VideoMode::fromSetting(config->resolution(), VideoMode::largestListed(root.getRenderSystem()), size))
        return;
    Ogre::RenderWindow* window = root.getAutoCreatedWindow();
    // Where the player left the window, before the engine moves it back to
    // where it first stood.
    DesktopWindow::Place place = DesktopWindow::placeOf(window);
    window->setFullscreen(config->fullscreen(), size.width, size.height);
    // For a window the engine changes only the size it draws at; the window
    // itself must be asked too, or the picture is cut off at the old size.
    if (!window->isFullScreen())
        DesktopWindow::requestSize(window, size.width, size.height, place);
}

bool WindowMode::toggleFullscreen(Ogre::Root& root)
{
    GameConfig* config = GameConfig::getSingletonPtr();
    config->setFullscreen(!config->fullscreen());
    Ogre::LogManager::getSingleton().logMessage(config->fullscreen() ? "Switching to full screen"
                                                                     : "Switching to a window");
    apply(root);
    return config->fullscreen();
}
