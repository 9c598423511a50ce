#include "support/ScreenPicture.h"

#include <OgreDataStream.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace
{
struct Pixels
{
    Ogre::uint32 x0, y0, x1, y1;
};

Pixels pixels(const Ogre::Image& image, ScreenPicture::Area area)
{
    auto at = [](float f, Ogre::uint32 size) {
        return static_cast<Ogre::uint32>(std::min(std::max(f, 0.0f), 1.0f) * size);
    };
    return {at(area.left, image.getWidth()), at(area.top, image.getHeight()), at(area.right, image.getWidth()),
            at(area.bottom, image.getHeight())};
}

float channel(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
}

namespace ScreenPicture
{
Ogre::Image load(const std::string& path)
{
    Ogre::Image image;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return image;
    Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(path, &file, false));
    image.load(stream, "png");
    return image;
}

int differingPixels(const Ogre::Image& a, const Ogre::Image& b, Area area)
{
    Pixels p = pixels(a, area);
    int count = 0;
    for (Ogre::uint32 y = p.y0; y < p.y1; ++y)
        for (Ogre::uint32 x = p.x0; x < p.x1; ++x)
            if (a.getColourAt(x, y, 0) != b.getColourAt(x, y, 0))
                ++count;
    return count;
}

float blockDifference(const Ogre::Image& a, const Ogre::Image& b, Area area, int block)
{
    Pixels p = pixels(a, area);
    float worst = 0;
    for (Ogre::uint32 by = p.y0; by + block <= p.y1; by += block)
        for (Ogre::uint32 bx = p.x0; bx + block <= p.x1; bx += block)
        {
            Ogre::ColourValue sum = Ogre::ColourValue::ZERO;
            for (Ogre::uint32 y = by; y < by + block; ++y)
                for (Ogre::uint32 x = bx; x < bx + block; ++x)
                    sum += a.getColourAt(x, y, 0) - b.getColourAt(x, y, 0);
            sum /= static_cast<float>(block * block);
            worst = std::max(worst, std::abs(sum.r) + std::abs(sum.g) + std::abs(sum.b));
        }
    return worst;
}

float luminance(const Ogre::ColourValue& c)
{
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }
}
