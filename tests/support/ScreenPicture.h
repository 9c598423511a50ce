#ifndef DELVORA_SCREEN_PICTURE_H
#define DELVORA_SCREEN_PICTURE_H

#include <OgreColourValue.h>
#include <OgreImage.h>

#include <string>

/// Screenshots the game wrote, read back for pixel checks. Areas are given in
/// fractions of the picture (left, top, right, bottom).
namespace ScreenPicture
{
/// Reads a PNG file; an empty image when there is none. Needs an engine with
/// the image codec (TestEngine or HeadlessEngine).
Ogre::Image load(const std::string& path);

struct Area
{
    float left, top, right, bottom;
};

/// Pixels in the area whose colours differ at all between the two pictures.
int differingPixels(const Ogre::Image& a, const Ogre::Image& b, Area area);

/// The largest difference of the blocks' mean colours (0..1 per channel,
/// summed over red, green and blue), for blocks of `block` pixels square.
float blockDifference(const Ogre::Image& a, const Ogre::Image& b, Area area, int block);

/// Contrast of white letters against what lies around them: the letters are
/// the near-white pixels of the area, their surround the pixels two steps
/// from them; the ratio of the letters' mean luminance to the surround's
/// median, so a stray bright speck nearby cannot decide it.
float letterContrast(const Ogre::Image& image, Area area);

/// Relative luminance of a colour as the web's contrast rules define it.
float luminance(const Ogre::ColourValue& c);
/// Contrast ratio of two luminances, 1 to 21.
float contrast(float a, float b);
}

#endif
