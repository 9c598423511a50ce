// Particle sprites: the respawn stars, the extra-life hearts and the air
// pick-up's "+20". Particles tint them with their own colour, so they are
// painted light.
#include "Art.h"

#include <cmath>

using namespace Palette;

namespace
{
void paintStar(Media& media)
{
    Canvas c(64, 64, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    // The glow fades to zero alpha at radius 32, half the sprite's width, so it is gone by the
    // edges and the square never shows around the star.
    c.setRadialGradient(32, 32, 32, Rgba{1, 1, 0.85, 0.7}, Rgba{1, 0.9, 0.3, 0});
    cairo_paint(cr);
    c.starPath(32, 34, 27, 12);
    c.setRadialGradient(30, 30, 28, white, yellow);
    cairo_fill_preserve(cr);
    c.outline(orange, 3);
    c.writePng(media.texture("particle_star.png"));
}

void paintHeart(Media& media)
{
    Canvas c(64, 64, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    c.heartPath(32, 8, 54, 50);
    c.setVerticalGradient(8, rgb(0xffa0b4), 58, rgb(0xff2d55));
    cairo_fill_preserve(cr);
    // The gloss goes between fill and rim, so the heart is laid down a second time for the stroke
    // to follow.
    gloss(c, 10, 8, 22, 18, 0.9);
    c.heartPath(32, 8, 54, 50);
    c.outline(white, 3);
    c.writePng(media.texture("particle_heart.png"));
}

void paintPlus20(Media& media, const Fonts& fonts)
{
    Canvas c(128, 64, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    c.textPath(fonts.display, 50, "+20", 64, 48);
    // Stroking first lets the fill cover the inner half of the 9 wide line, which leaves 4.5
    // pixels of blue outside the digits.
    c.outline(rgb(0x0b4f8a), 9);
    c.textPath(fonts.display, 50, "+20", 64, 48);
    c.setVerticalGradient(10, white, 50, cyan);
    cairo_fill(cr);
    c.writePng(media.texture("particle_plus20.png"));
}
}

void paintParticles(Media& media, const Fonts& fonts)
{
    paintStar(media);
    paintHeart(media);
    paintPlus20(media, fonts);
}
