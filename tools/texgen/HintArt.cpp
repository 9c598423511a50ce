// The card under the controls hint of the play screen: dark and see-through,
// so its white and yellow words read over every backdrop, with a golden rim.
#include "Art.h"

using namespace Palette;

void paintHints(Media& media, const Fonts&)
{
    Canvas c(1024, 160, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    c.roundedRect(6, 6, 1012, 148, 40);
    c.setVerticalGradient(6, Rgba{0.18, 0.11, 0.31, 0.78}, 154, Rgba{0.10, 0.06, 0.20, 0.86});
    cairo_fill_preserve(cr);
    c.outline(Rgba{1.0, 0.83, 0.16, 0.9}, 5);
    c.roundedRect(14, 14, 996, 132, 33);
    c.outline(Rgba{1, 1, 1, 0.25}, 2);
    c.writePng(media.texture("hud_hint_card.png"));
}
