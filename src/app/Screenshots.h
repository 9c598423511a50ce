#ifndef DELVORA_SCREENSHOTS_H
#define DELVORA_SCREENSHOTS_H

#include <ctime>
#include <string>

#include <OgreImage.h>

namespace Ogre
{
class RenderWindow;
}

/// The screenshot key: the window as a PNG in the player's pictures folder.
class Screenshots
{
public:
    /// Where the pictures go: "Delvora" in the pictures folder that the desktop's
    /// user-dirs.dirs names, else ~/Pictures/Delvora, else the configuration
    /// folder itself when there is no usable home folder.
    static std::string folder(const std::string& configFolder);

    /// folder/delvora-YYYYMMDD-HHMMSS.png in local time; when anything lies at
    /// that name already (a file, a folder, a link even to nothing), the first
    /// free of -2, -3, ... before ".png".
    static std::string freshName(const std::string& folder, std::time_t when);

    /// Writes the window's picture to a fresh name in folder(configFolder),
    /// as a new file and never through a link, and logs the path, or logs why
    /// it could not; returns the path or "".
    static std::string take(Ogre::RenderWindow* window, const std::string& configFolder);

    /// The picture of the frame just drawn.
    static Ogre::Image picture(Ogre::RenderWindow* window);
    /// The picture of the frame just drawn as a PNG at a path the script
    /// names; the engine's exception on failure.
    static void writeWindow(Ogre::RenderWindow* window, const std::string& path);
};

#endif
