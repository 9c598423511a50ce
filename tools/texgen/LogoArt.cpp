// The game's logo "Delvora" and the studio's flat logo.
#include "Art.h"

#include <cmath>
#include <string>

using namespace Palette;

namespace
{
// One letter of the game's logo, turned by `angle` about its centre: a wide
// ink outline, a white rim, a colour fill and a gloss over its top half.
void logoLetter(Canvas& c, const std::string& font, double size, const std::string& letter, double cx,
                double baseline, double angle, const Rgba& colour)
{
    cairo_t* cr = c.cr();
    auto path = [&]() {
        cairo_save(cr);
        cairo_translate(cr, cx, baseline - size * 0.35);
        cairo_rotate(cr, angle);
        c.textPath(font, size, letter, 0, size * 0.35);
        cairo_restore(cr);
    };
    path();
    c.outline(ink, size * 0.16);
    path();
    c.outline(white, size * 0.08);
    path();
    c.setVerticalGradient(baseline - size * 0.75, mix(colour, white, 0.45), baseline, mix(colour, ink, 0.12));
    cairo_fill_preserve(cr);
    gloss(c, cx - size * 0.45, baseline - size * 0.85, size * 0.9, size * 0.5, 0.75);
}

void tinyBrick(Canvas& c, double x, double y, double s, double angle, const Rgba& colour)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    c.roundedRect(-s / 2, -s / 2, s, s, s * 0.2);
    cairo_restore(cr);
    c.setVerticalGradient(y - s / 2, mix(colour, white, 0.4), y + s / 2, colour);
    cairo_fill_preserve(cr);
    c.outline(ink, s * 0.12);
}

void paintGameLogo(Media& media, const Fonts& fonts)
{
    Canvas c(1024, 400, Canvas::Lines::Round);
    const std::string word = "Delvora";
    const Rgba colours[] = {red, orange, yellow, green, cyan, blue, pink};
    const double size = 250;
    double widths[7];
    double total = 0;
    for (int i = 0; i < 7; ++i)
    {
        widths[i] = c.textWidth(fonts.display, size, word.substr(i, 1)) * 0.98;
        total += widths[i];
    }
    // Bricks tumbling around the word.
    tinyBrick(c, 70, 80, 54, 0.3, green);
    tinyBrick(c, 955, 70, 48, -0.35, blue);
    tinyBrick(c, 930, 330, 40, 0.5, red);
    tinyBrick(c, 110, 335, 36, -0.2, yellow);

    double x = 512 - total / 2;
    for (int i = 0; i < 7; ++i)
    {
        double bounce = (i % 2 == 0) ? 0 : -14;
        double angle = ((i % 3) - 1) * 0.07;
        logoLetter(c, fonts.display, size, word.substr(i, 1), x + widths[i] / 2, 280 + bounce, angle, colours[i]);
        x += widths[i];
    }
    // A sparkle on the last letter.
    c.starPath(880, 120, 30, 10, 4, 0);
    c.fillAndOutline(white, ink, 5);

    cairo_t* cr = c.cr();
    c.textPath(fonts.display, 56, "dig deep!", 512, 372);
    c.outline(ink, 14);
    c.textPath(fonts.display, 56, "dig deep!", 512, 372);
    c.setColour(white);
    cairo_fill(cr);
    c.dropShadow(8, 12, 16, 0.55);
    c.writePng(media.texture("logo_delvora.png"));
}

void paintStudioLogo(Media& media, const Fonts& fonts)
{
    // Flat colours only: the intro fades this in over a white scene.
    Canvas c(1024, 232, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    const Rgba teal = rgb(0x0f6e64);
    const Rgba turf = rgb(0x52b848);
    const Rgba soil = rgb(0x8a5a36);
    // The emblem: a block of turf, grass on a slab of peat.
    const double ex = 40, ey = 28, es = 176;
    c.roundedRect(ex, ey, es, es, 34);
    c.setColour(teal);
    cairo_fill(cr);
    c.roundedRect(ex + 26, ey + 86, es - 52, 62, 12);
    c.setColour(soil);
    cairo_fill(cr);
    cairo_move_to(cr, ex + 26, ey + 96);
    for (int i = 0; i <= 6; ++i)
    {
        double bx = ex + 26 + i * (es - 52) / 6.0;
        cairo_line_to(cr, bx, ey + 96);
        if (i < 6)
            cairo_line_to(cr, bx + (es - 52) / 12.0, ey + 40 + (i % 2) * 14);
    }
    cairo_line_to(cr, ex + es - 26, ey + 104);
    cairo_line_to(cr, ex + 26, ey + 104);
    cairo_close_path(cr);
    c.setColour(turf);
    cairo_fill(cr);
    c.circle(ex + es - 40, ey + 38, 12);
    c.setColour(rgb(0xffc93c));
    cairo_fill(cr);

    double w = c.textWidth(fonts.sans, 170, "torv");
    c.textPath(fonts.sans, 170, "torv", 250 + w / 2, 166);
    c.setColour(teal);
    cairo_fill(cr);
    // "games" under a short bar, sitting on the wordmark's baseline.
    const std::string tag = "G A M E S";
    double tx = 250 + w + 36;
    double tw = c.textWidth(fonts.sans, 40, tag);
    cairo_rectangle(cr, tx, 112, tw, 12);
    c.setColour(rgb(0xffc93c));
    cairo_fill(cr);
    c.textPath(fonts.sans, 40, tag, tx + tw / 2, 166);
    c.setColour(turf);
    cairo_fill(cr);
    c.writePng(media.texture("logo_torv.png"));
}
}

void paintLogos(Media& media, const Fonts& fonts)
{
    paintGameLogo(media, fonts);
    paintStudioLogo(media, fonts);
}
