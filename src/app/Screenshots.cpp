#include "app/Screenshots.h"

#include "base/FileUtilities.h"
#include "base/GameLog.h"

#include <OgreDataStream.h>
#include <OgreImage.h>
#include <OgreRenderWindow.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace
{
const int kNameAttempts = 100;

std::string encodedPng(Ogre::Image image)
{
    Ogre::DataStreamPtr stream = image.encode("png");
    return stream->getAsString();
}

/// Writes a file that did not exist: 0, or the error (EEXIST when anything,
/// a link included, is at the path already).
int createNewFile(const std::string& path, const std::string& content)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    std::size_t done = 0;
    while (done < content.size())
    {
        ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            int why = n < 0 ? errno : EIO;
            close(fd);
            unlink(path.c_str());
            return why;
        }
        done += static_cast<std::size_t>(n);
    }
    return close(fd) == 0 ? 0 : errno;
}

bool isAbsolute(const char* path) { return path && path[0] == '/'; }

/// XDG_PICTURES_DIR from user-dirs.dirs: "$HOME/..." or an absolute path in
/// double quotes, as xdg-user-dirs writes it; "" when unset or unusable.
std::string picturesFromUserDirs(const std::string& home)
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::string file = isAbsolute(configHome) ? std::string(configHome) : home + "/.config";
    std::ifstream in(file + "/user-dirs.dirs");
    std::string found;
    for (std::string line; std::getline(in, line);)
    {
        const std::string key = "XDG_PICTURES_DIR=\"";
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0)
            continue;
        size_t end = line.find('"', start + key.size());
        if (end == std::string::npos)
            continue;
        std::string value = line.substr(start + key.size(), end - start - key.size());
        if (value == "$HOME" || value.compare(0, 6, "$HOME/") == 0)
            found = home + value.substr(5);
        else if (isAbsolute(value.c_str()))
            found = value;
        // The last assignment counts, as when the shell sources the file.
    }
    return found;
}
}

std::string Screenshots::folder(const std::string& configFolder)
{
    const char* home = std::getenv("HOME");
    if (!isAbsolute(home))
        return configFolder;
    std::string pictures = picturesFromUserDirs(home);
    if (pictures.empty())
        pictures = std::string(home) + "/Pictures";
    return pictures + "/Delvora";
}

std::string Screenshots::freshName(const std::string& folder, std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", &local);
    std::string base = folder + "/delvora-" + stamp;
    std::string name = base + ".png";
    // Anything at a name takes it: a folder, and a link even when it leads
    // nowhere, for a picture must never be written through a link.
    for (int n = 2; pathTaken(name); ++n)
        name = base + "-" + std::to_string(n) + ".png";
    return name;
}

std::string Screenshots::take(Ogre::RenderWindow* window, const std::string& configFolder)
{
    std::string dir = folder(configFolder);
    if (!makeDirectory(dir) || access(dir.c_str(), W_OK) != 0)
    {
        logLine("Screenshot not saved: cannot write to the folder " + dir);
        return "";
    }
    std::string png;
    try
    {
        png = encodedPng(picture(window));
    }
    catch (const Ogre::Exception& e)
    {
        logLine("Screenshot not saved: " + e.getDescription());
        return "";
    }
    // A name taken between the choice and the write is passed over, never replaced.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt)
    {
        std::string path = freshName(dir, std::time(nullptr));
        int why = createNewFile(path, png);
        if (why == EEXIST)
            continue;
        if (why != 0)
        {
            logLine("Screenshot not saved to " + path + ": " + std::strerror(why));
            return "";
        }
        logLine("Screenshot saved to " + path);
        return path;
    }
    logLine("Screenshot not saved: no free name in " + dir);
    return "";
}

Ogre::Image Screenshots::picture(Ogre::RenderWindow* window)
{
    // The engine leaves a window undrawn while another one covers it, and a
    // swap leaves the back buffer undefined: the scene of this frame is drawn
    // once more, unshown, and that picture is the one read.
    window->update(false);
    Ogre::Image image(Ogre::PF_BYTE_RGB, window->getWidth(), window->getHeight());
    window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()), image.getPixelBox(),
                                 Ogre::RenderTarget::FB_BACK);
    return image;
}

void Screenshots::writeWindow(Ogre::RenderWindow* window, const std::string& path) { picture(window).save(path); }
