// The controls picture: the fixed keys of the game on a white card.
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

// The same, starting at x instead of centred on it.
void leftLabel(Canvas& c, const std::string& font, double size, const std::string& text, double x, double baseline,
               const Rgba& fill)
{
    label(c, font, size, text, x + c.textWidth(font, size, text) / 2, baseline, fill, 0);
}

void swatch(Canvas& c, double x, double y, const Rgba& colour)
{
    c.roundedRect(x, y, 30, 30, 8);
    c.fillAndOutline(colour, ink, 4);
}
}

void paintKeyboard(const std::string& dir, const Fonts& fonts)
{
    Canvas c(1024, 256);
    cairo_t* cr = c.cr();
    c.roundedRect(10, 10, 1004, 236, 30);
    c.setVerticalGradient(10, white, 246, rgb(0xe6f4ff));
    cairo_fill_preserve(cr);
    c.outline(ink, 7);

    // Arrow keys: green walks, blue faces up or down and turns the view.
    const double k = 70, top = 34, bottom = 120;
    keyCap(c, 104, top, k, 74, blue);
    keyCap(c, 28, bottom, k, 74, green);
    keyCap(c, 104, bottom, k, 74, blue);
    keyCap(c, 180, bottom, k, 74, green);
    keyArrow(c, 139, top + 34, 0);
    keyArrow(c, 139, bottom + 34, M_PI);
    keyArrow(c, 63, bottom + 34, -M_PI / 2);
    keyArrow(c, 215, bottom + 34, M_PI / 2);

    const std::string& f = fonts.display;
    swatch(c, 276, 52, green);
    leftLabel(c, f, 40, "walk", 322, 80, ink);
    swatch(c, 276, 118, blue);
    leftLabel(c, f, 36, "face up / down", 322, 146, ink);
    leftLabel(c, f, 30, "and turn the view", 322, 192, rgb(0x2e86de));

    keyCap(c, 618, 84, 200, 74, yellow);
    label(c, f, 34, "SPACE", 718, 132, white, 7);
    label(c, f, 40, "dig!", 718, 218, red, 8);

    keyCap(c, 842, 84, 58, 74, orange);
    label(c, f, 40, "P", 871, 134, white, 7);
    keyCap(c, 944, 84, 58, 74, orange);
    label(c, f, 26, "Esc", 973, 130, white, 6);
    label(c, f, 40, "pause", 922, 218, rgb(0xff7f00), 8);
    label(c, f, 26, "or", 922, 130, ink, 0);

    c.dropShadow(5, 7, 12, 0.5);
    c.writePng(dir + "/menu_keyboard.png");
}
