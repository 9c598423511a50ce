// Full-screen backdrops: the cloudy sky behind the credits.
#include "Art.h"

#include <cmath>
#include <cstdint>

using namespace Palette;

namespace
{
// A small fixed-seed generator, so every build paints the same sky.
struct Dice
{
    // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
    uint32_t state;
    double next()
    {
        // Dropping the low 8 bits, the least random ones of such a generator, leaves 24 bits;
        // dividing by 2^24 gives 0 up to but not including 1.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
    double between(double a, double b) { return a + (b - a) * next(); }
};

// Draws two numbers per puff, 14 per cloud, from the shared dice, so adding or reordering clouds
// reshapes those painted later.
void cloud(Canvas& c, Dice& dice, double x, double y, double scale)
{
    cairo_t* cr = c.cr();
    const int puffs = 7;
    double px[puffs], py[puffs], pr[puffs];
    for (int i = 0; i < puffs; ++i)
    {
        // Runs from -1 at the left puff through 0 to 1 at the right. Before the random factor, the
        // radius falls from scale in the middle to 0.55 * scale at the ends.
        double t = (i - (puffs - 1) / 2.0) / ((puffs - 1) / 2.0);
        pr[i] = scale * (1.0 - 0.45 * t * t) * dice.between(0.8, 1.1);
        px[i] = x + t * scale * 2.1;
        py[i] = y - pr[i] * 0.5 + dice.between(-0.1, 0.1) * scale;
    }
    // Shaded underside, then the sunlit puffs, then a flat base.
    for (int i = 0; i < puffs; ++i)
        c.circle(px[i] + scale * 0.06, py[i] + scale * 0.12, pr[i]);
    c.roundedRect(x - scale * 2.4, y - scale * 0.2, scale * 4.8, scale * 0.75, scale * 0.35);
    c.setColour(rgb(0xb8d4ee));
    cairo_fill(cr);
    for (int i = 0; i < puffs; ++i)
        c.circle(px[i], py[i], pr[i] * 0.96);
    c.roundedRect(x - scale * 2.3, y - scale * 0.3, scale * 4.6, scale * 0.62, scale * 0.3);
    c.setVerticalGradient(y - scale * 1.3, white, y + scale * 0.4, rgb(0xe4f1fb));
    cairo_fill(cr);
}

void paintClouds(Media& media)
{
    Canvas c(1024, 768, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    c.setVerticalGradient(0, rgb(0x2b8cf0), 768, rgb(0xbff1ff));
    cairo_paint(cr);
    // Sun glow in the upper right.
    c.setRadialGradient(840, 140, 320, Rgba{1, 0.98, 0.8, 0.9}, Rgba{1, 0.95, 0.7, 0});
    cairo_paint(cr);
    c.circle(840, 140, 70);
    c.setRadialGradient(820, 120, 80, rgb(0xfffbe0), rgb(0xffe066));
    cairo_fill(cr);

    Dice dice{20260101u};
    const double far[][3] = {{120, 520, 38}, {430, 600, 30}, {760, 470, 34}, {980, 640, 28}, {300, 700, 32}};
    for (const auto& f : far)
    {
        // The group fades the finished cloud as one picture. Painting each layer at 0.6 would let
        // the shaded underside show through the puffs.
        cairo_push_group(cr);
        cloud(c, dice, f[0], f[1], f[2]);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.6);
    }
    const double near[][3] = {{180, 190, 62}, {620, 300, 70}, {900, 420, 52}, {330, 420, 48}, {80, 640, 56},
                              {700, 680, 64}, {460, 90, 40}};
    for (const auto& n : near)
        cloud(c, dice, n[0], n[1], n[2]);
    c.writePng(media.texture("backdrop_clouds.png"));
}
}

void paintBackdrops(Media& media, const Fonts&)
{
    paintClouds(media);
}
