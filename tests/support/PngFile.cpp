/*
 * Decodes PNG files through the headless engine's codec and counts the pixels of an area that pass
 * a test.
 */
#include "support/PngFile.h"

#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <OgreDataStream.h>

Ogre::Image PngFile::read(const std::string& path)
{
    HeadlessEngine::get();
    Ogre::Image image;
    std::string data = readFile(path);
    // Bytes 1 to 3 of a PNG spell its name; other data never reaches the codec.
    if (data.size() < 8 || data.compare(1, 3, "PNG") != 0)
        return image;
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(&data[0], data.size(), false, true));
    image.load(stream, "png");
    return image;
}

int PngFile::count(const Ogre::Image& image, float left, float top, float right, float bottom,
                   const std::function<bool(const Ogre::ColourValue&)>& test)
{
    int found = 0;
    size_t w = image.getWidth(), h = image.getHeight();
    // Right and bottom are exclusive: 0.25 to 0.5 of 640 columns covers 160 to 319.
    for (size_t y = static_cast<size_t>(top * h); y < static_cast<size_t>(bottom * h); ++y)
        for (size_t x = static_cast<size_t>(left * w); x < static_cast<size_t>(right * w); ++x)
            if (test(image.getColourAt(x, y, 0)))
                ++found;
    return found;
}
