/*
 * Loads screenshots and measures them. pixels() turns a fractional area into a pixel range, and
 * the measures walk that range for exact differences, block means or letter contrast. Both
 * comparisons take the range from the first picture, so the second must be at least as large.
 */
#include "support/ScreenPicture.h"

#include <OgreDataStream.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace
{
struct Pixels
{
    // Left and top are included, right and bottom are not.
    Ogre::uint32 x0, y0, x1, y1;
};

Pixels pixels(const Ogre::Image& image, ScreenPicture::Area area)
{
    auto at = [](float f, Ogre::uint32 size) {
        // Clamped, then truncated: 0.5 of 480 rows gives 240, and 1.2 gives 480.
        return static_cast<Ogre::uint32>(std::min(std::max(f, 0.0f), 1.0f) * size);
    };
    return {at(area.left, image.getWidth()), at(area.top, image.getHeight()), at(area.right, image.getWidth()),
            at(area.bottom, image.getHeight())};
}

// Turns an sRGB channel into linear light, so 0.5 becomes about 0.21.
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
    // The stream must not delete the file, which is a local variable here.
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
    // Only whole blocks count: 100 pixels with blocks of 32 give three blocks and leave four
    // pixels out. The block size must be above zero, or the loop would not advance.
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

float letterContrast(const Ogre::Image& image, Area area)
{
    Pixels p = pixels(image, area);
    const int w = static_cast<int>(p.x1 - p.x0), h = static_cast<int>(p.y1 - p.y0);
    auto at = [&](int x, int y) { return image.getColourAt(p.x0 + x, p.y0 + y, 0); };
    std::vector<char> letter(static_cast<size_t>(w * h));
    float letters = 0;
    int count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            Ogre::ColourValue c = at(x, y);
            if (std::min(c.r, std::min(c.g, c.b)) > 0.92f)
            {
                letter[y * w + x] = 1;
                letters += luminance(c);
                ++count;
            }
        }
    std::vector<float> around;
    // The two-pixel margin keeps the 5 x 5 neighbourhood inside the mask.
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x)
        {
            if (letter[y * w + x])
                continue;
            bool near = false, touching = false; // two steps away, not one
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                {
                    bool l = letter[(y + dy) * w + x + dx];
                    if (std::max(std::abs(dx), std::abs(dy)) == 1)
                        touching = touching || l;
                    else
                        near = near || l;
                }
            // Pixels right beside a letter are left out because smoothed edges mix letter and
            // background.
            if (near && !touching)
                around.push_back(luminance(at(x, y)));
        }
    // A real ratio is at least 1, so 0 clearly means that nothing was measured.
    if (!count || around.empty())
        return 0;
    std::nth_element(around.begin(), around.begin() + around.size() / 2, around.end());
    return contrast(letters / count, around[around.size() / 2]);
}

float luminance(const Ogre::ColourValue& c)
{
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

// The order of the arguments does not matter; white on black gives 1.05 / 0.05 = 21.
float contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }
}
