// The controls picture: the game's actions on a white card, their key caps
// blank: the menu writes the keys and buttons as they are bound onto them.
#include "Art.h"

#include <cmath>

using namespace Palette;

namespace
{
// A key cap: a darker base under a lighter top face.
void keyCap(Canvas& c, double x, double y, double w, double h, const Rgba& colour)
{
    cairo_t* cr = c.cr();
    c.roundedRect(x, y + 6, w, h, 12);
    c.setColour(mix(colour, ink, 0.45));
    cairo_fill_preserve(cr);
    c.outline(ink, 5);
    c.roundedRect(x, y, w, h - 4, 12);
    c.setVerticalGradient(y, mix(colour, white, 0.45), y + h, colour);
    cairo_fill_preserve(cr);
    gloss(c, x + 6, y + 2, w - 12, h * 0.5, 0.55);
    c.roundedRect(x, y, w, h - 4, 12);
    c.outline(ink, 5);
}

// A small solid triangle pointing at `angle` (0 = up), centred on (x, y).
void keyArrow(Canvas& c, double x, double y, double angle)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, -15);
    cairo_line_to(cr, 15, 10);
    cairo_line_to(cr, -15, 10);
    cairo_close_path(cr);
    cairo_restore(cr);
    c.setColour(white);
    cairo_fill_preserve(cr);
    c.outline(ink, 4);
}

// Outlined text: the ink stroke first, so the outline never eats into the letters.
void label(Canvas& c, const std::string& font, double size, const std::string& text, double cx, double baseline,
           const Rgba& fill, double line)
{
    cairo_t* cr = c.cr();
    if (line > 0)
    {
        c.textPath(font, size, text, cx, baseline);
        c.outline(ink, line);
    }
    c.textPath(font, size, text, cx, baseline);
    c.setColour(fill);
    cairo_fill(cr);
}

// Starting at x instead of centred on it, shrunk when it would run past `width`.
void leftLabel(Canvas& c, const std::string& font, double size, const std::string& text, double x, double baseline,
               const Rgba& fill, double width = 1e9)
{
    while (size > 10 && c.textWidth(font, size, text) > width)
        size -= 1;
    label(c, font, size, text, x + c.textWidth(font, size, text) / 2, baseline, fill, 0);
}

// Two walking keys or two facing keys side by side, with a small arrow over
// each for the way it goes.
void keyPair(Canvas& c, double x, double y, const Rgba& colour, double first, double second)
{
    const double w = 110, h = 80;
    keyCap(c, x, y, w, h, colour);
    keyCap(c, x + w + 10, y, w, h, colour);
    keyArrow(c, x + 12, y - 4, first);
    keyArrow(c, x + w + 22, y - 4, second);
}

// A little step of two bricks and a hop onto it: pushing into a step climbs it.
void climbPicture(Canvas& c, double x, double floor)
{
    cairo_t* cr = c.cr();
    c.roundedRect(x + 44, floor - 40, 40, 40, 7);
    c.fillAndOutline(red, ink, 4);
    c.roundedRect(x + 84, floor - 40, 40, 40, 7);
    c.fillAndOutline(yellow, ink, 4);
    cairo_move_to(cr, x + 8, floor - 12);
    cairo_curve_to(cr, x + 14, floor - 80, x + 56, floor - 84, x + 66, floor - 50);
    c.outline(ink, 11);
    cairo_move_to(cr, x + 8, floor - 12);
    cairo_curve_to(cr, x + 14, floor - 80, x + 56, floor - 84, x + 66, floor - 50);
    c.outline(white, 5);
    // The arrow head where the hop lands.
    cairo_move_to(cr, x + 54, floor - 58);
    cairo_line_to(cr, x + 68, floor - 44);
    cairo_line_to(cr, x + 76, floor - 62);
    cairo_close_path(cr);
    c.fillAndOutline(white, ink, 3);
}
}

// Four cells, each a key or two with a big word and a short note: walk (and
// climb), dig, face up or down, pause. Drawn for 0.9 x 0.42 of the screen, so
// the big words stand about 19 pixels tall at 640 x 480 and the notes 13.
void paintKeyboard(Media& media, const Fonts& fonts)
{
    Canvas c(1024, 360, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    c.roundedRect(8, 8, 1008, 344, 30);
    c.setVerticalGradient(8, white, 352, rgb(0xe6f4ff));
    cairo_fill_preserve(cr);
    c.outline(ink, 7);
    cairo_move_to(cr, 40, 180);
    cairo_line_to(cr, 984, 180);
    cairo_move_to(cr, 560, 30);
    cairo_line_to(cr, 560, 330);
    c.outline(rgb(0xb8d8f0), 4);

    const std::string& f = fonts.display;
    const double top = 30, bottom = 196;

    // Walk, and climb by pushing into a step.
    keyPair(c, 34, top, green, -M_PI / 2, M_PI / 2);
    leftLabel(c, f, 58, "walk", 280, top + 58, ink, 115);
    climbPicture(c, 400, top + 86);
    leftLabel(c, f, 36, "push into a step to climb", 36, top + 136, rgb(0x1f9e3a), 500);

    // Dig the way you face.
    keyCap(c, 584, top, 220, 80, yellow);
    label(c, f, 64, "dig!", 900, top + 62, red, 9);
    leftLabel(c, f, 36, "the way you face", 590, top + 136, rgb(0xd63031), 400);

    // Face up or down, which also turns the view.
    keyPair(c, 34, bottom, blue, 0, M_PI);
    leftLabel(c, f, 46, "face up / down", 280, bottom + 54, ink, 270);
    leftLabel(c, f, 36, "to dig up or down, and look", 36, bottom + 124, rgb(0x2e86de), 500);

    // Pause.
    keyCap(c, 584, bottom, 84, 80, orange);
    label(c, f, 30, "or", 690, bottom + 50, ink, 0);
    keyCap(c, 712, bottom, 96, 80, orange);
    label(c, f, 60, "pause", 910, bottom + 60, rgb(0xff7f00), 9);
    leftLabel(c, f, 36, "and carry on", 590, bottom + 124, rgb(0xe17000), 400);

    c.dropShadow(5, 7, 12, 0.5);
    c.writePng(media.texture("menu_keyboard.png"));
}
