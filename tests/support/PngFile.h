#ifndef DELVORA_PNG_FILE_H
#define DELVORA_PNG_FILE_H

#include <OgreColourValue.h>
#include <OgreImage.h>

#include <functional>
#include <string>

/// A PNG the game wrote, read back through the engine's image codec with no
/// render system (programs that do not bring the engine up themselves).
struct PngFile
{
    /// The picture; an empty image (0 x 0) when the file is missing or no PNG.
    static Ogre::Image read(const std::string& path);

    /// How many pixels of the picture, in the given fractions of its width and
    /// height, pass the test.
    static int count(const Ogre::Image& image, float left, float top, float right, float bottom,
                     const std::function<bool(const Ogre::ColourValue&)>& test);
};

#endif
