// Menu pictures: the selection arrows, the frame behind the level preview
// and the preview shown before a level's own picture is chosen.
#include "Art.h"

#include <cmath>

using namespace Palette;

namespace
{
void arrowPath(cairo_t* cr, bool right)
{
    // A chunky rounded triangle, drawn pointing right and mirrored for the left one.
    cairo_save(cr);
    if (!right)
    {
        cairo_translate(cr, 128, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 30, 18);
    cairo_curve_to(cr, 30, 8, 38, 4, 48, 10);
    cairo_line_to(cr, 110, 52);
    cairo_curve_to(cr, 120, 58, 120, 70, 110, 76);
    cairo_line_to(cr, 48, 118);
    cairo_curve_to(cr, 38, 124, 30, 120, 30, 110);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void paintArrow(Media& media, bool right)
{
    Canvas c(128, 128, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    arrowPath(cr, right);
    c.setVerticalGradient(6, rgb(0xfff27a), 122, orange);
    cairo_fill_preserve(cr);
    gloss(c, right ? 24 : 34, 0, 70, 60, 0.7);
    arrowPath(cr, right);
    c.outline(ink, 8);
    c.dropShadow(2, 4, 6, 0.5);
    c.writePng(media.texture(right ? "menu_arrow_right.png" : "menu_arrow_left.png"));
}

void paintPreviewFrame(Media& media)
{
    // The preview covers all but a 4.5 % (sides) and 6.5 % (top, bottom) rim, that
    // is x 23.3 to 488.7 and y 26.1 to 373.9 of this picture. The bevel stays clear
    // of it, and a dark margin of 7 (sides) and 10 (top, bottom) texels shows all
    // round, so the preview reads as set into the frame even at 640 x 480.
    Canvas c(512, 400, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    c.roundedRect(4, 4, 504, 392, 22);
    c.setVerticalGradient(4, rgb(0xfff27a), 396, orange);
    cairo_fill_preserve(cr);
    c.outline(ink, 5);
    c.roundedRect(8.5, 8.5, 495, 383, 18);
    c.outline(Rgba{1, 1, 1, 0.8}, 2);
    c.roundedRect(16, 16, 480, 368, 8);
    c.setColour(ink);
    cairo_fill(cr);
    // Rivets in the corners of the bevel.
    const double rivets[][2] = {{11, 11}, {501, 11}, {11, 389}, {501, 389}};
    for (const auto& r : rivets)
    {
        c.circle(r[0], r[1], 5);
        c.fillAndOutline(white, ink, 2.5);
    }
    c.writePng(media.texture("menu_preview_frame.png"));
}

void brick(Canvas& c, double x, double y, double s, const Rgba& colour)
{
    cairo_t* cr = c.cr();
    c.roundedRect(x, y, s, s, s * 0.18);
    c.setVerticalGradient(y, mix(colour, white, 0.35), y + s, colour);
    cairo_fill_preserve(cr);
    gloss(c, x + s * 0.1, y + s * 0.05, s * 0.8, s * 0.45, 0.6);
    c.roundedRect(x, y, s, s, s * 0.18);
    c.outline(ink, s * 0.08);
}

void paintPreviewPlaceholder(Media& media, const Fonts& fonts)
{
    Canvas c(256, 256, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    c.setVerticalGradient(0, rgb(0x7fd3ff), 256, rgb(0x2e86de));
    cairo_paint(cr);
    const Rgba colours[] = {green, red, blue, yellow};
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 3; ++row)
            if ((col * 7 + row * 3) % 5 != 0)
                brick(c, 4 + col * 28, 172 + row * 28, 26, colours[(col + row * 2) % 4]);
    c.textPath(fonts.display, 130, "?", 128, 140);
    c.setColour(white);
    cairo_fill_preserve(cr);
    c.outline(ink, 8);
    c.writePng(media.texture("menu_preview_none.png"));
}
}

void paintMenu(Media& media, const Fonts& fonts)
{
    paintArrow(media, false);
    paintArrow(media, true);
    paintPreviewFrame(media);
    paintPreviewPlaceholder(media, fonts);
}
