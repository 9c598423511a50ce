/*
 * Small helpers for files, rounding, text and paths that keep no state between calls. File
 * failures come back as false, while a missing font in textWidth() throws an engine exception.
 */
#include "app/Utilities.h"

#include <OgreFontManager.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

bool fileExists(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

bool copyFile(const std::string& source, const std::string& destination)
{
    std::ifstream in(source, std::ios::binary);
    if (!in)
    {
        std::cerr << "Can't open " << source << std::endl;
        return false;
    }
    std::ofstream out(destination, std::ios::binary | std::ios::trunc);
    if (!out)
    {
        std::cerr << "Can't open " << destination << std::endl;
        return false;
    }
    out << in.rdbuf();
    return true;
}

bool makeDirectory(const std::string& path)
{
    // The search starts at 1 so that a leading slash yields no empty part. "a/b/c" makes "a", then
    // "a/b", then the whole path, when find() returns npos.
    for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1))
    {
        std::string part = path.substr(0, slash);
        // EEXIST also comes back when a plain file has the name, which is why the stat() below has
        // the last word.
        if (!part.empty() && mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

float roundHalfAway(float x)
{
    return x >= 0 ? std::floor(x + 0.5f) : std::ceil(x - 0.5f);
}

void roundColour(Ogre::ColourValue& colour)
{
    // A red of 0.498 becomes 4.98, rounds to 5 and ends as 0.5; alpha is left alone.
    colour.r = roundHalfAway(colour.r * 10) / 10;
    colour.g = roundHalfAway(colour.g * 10) / 10;
    colour.b = roundHalfAway(colour.b * 10) / 10;
}

std::string replaceAll(std::string text, const std::string& search, const std::string& replacement)
{
    // An empty search text is found at position 0 every time, so the loop below would never end.
    if (search.empty())
        return text;
    for (size_t at = text.find(search); at != std::string::npos; at = text.find(search))
        text.replace(at, search.size(), replacement);
    return text;
}

float textWidth(const std::string& text, const std::string& fontName, float charHeight)
{
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(fontName);
    if (!font)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Could not find font " + fontName, "textWidth");
    font->load();
    float width = 0;
    // A space is measured as wide as the digit 0. The unsigned type keeps bytes above 127 from
    // turning into negative character codes.
    for (unsigned char c : text)
        width += 0.75f * font->getGlyphAspectRatio(c == ' ' ? '0' : c);
    return width * charHeight;
}

std::string formatTime(int seconds)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

bool writeFileAtomically(const std::string& path, const std::string& content)
{
    std::string temp = path + ".tmp";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    size_t done = 0;
    while (done < content.size())
    {
        // One write() may take only part of the content, so the loop goes on from what is done,
        // and an interrupted call is simply tried again.
        ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == content.size() && fsync(fd) == 0;
    // close() stands on the left so that it runs even after a failed flush; its own failure also
    // keeps the temporary file from replacing the old one.
    ok = close(fd) == 0 && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temp.c_str());
    return false;
}

std::string resolvePath(const std::string& folder, const std::string& path)
{
    if (path.empty() || path[0] == '/' || folder.empty() || folder == ".")
        return path.empty() ? folder : path;
    return folder + "/" + path;
}
