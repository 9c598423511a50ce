// Pictures shared by many materials.
#include "Art.h"
#include "Canvas.h"
#include "Media.h"

namespace
{
// A sphere map of a bright studio: one soft window up on the left and a faint
// floor bounce. Materials add it over their colour for a glossy sheen that
// follows the eye, which per-vertex lighting alone cannot give.
void paintGloss(Media& media)
{
    const double s = 128;
    Canvas c(128, 128);
    c.fill(Rgba{0.0, 0.0, 0.0});
    cairo_t* cr = c.cr();
    cairo_arc(cr, s * 0.34, s * 0.3, s * 0.24, 0, 2 * M_PI);
    c.setRadialGradient(s * 0.34, s * 0.3, s * 0.24, Rgba{0.62, 0.62, 0.62}, Rgba{0.0, 0.0, 0.0});
    cairo_fill(cr);
    cairo_arc(cr, s * 0.34, s * 0.3, s * 0.07, 0, 2 * M_PI);
    c.setRadialGradient(s * 0.34, s * 0.3, s * 0.07, Rgba{0.4, 0.4, 0.4}, Rgba{0.0, 0.0, 0.0, 0.0});
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_fill(cr);
    cairo_arc(cr, s * 0.68, s * 0.78, s * 0.2, 0, 2 * M_PI);
    c.setRadialGradient(s * 0.68, s * 0.78, s * 0.2, Rgba{0.14, 0.14, 0.16}, Rgba{0.0, 0.0, 0.0, 0.0});
    cairo_fill(cr);
    c.writePng(media.texture("gloss_env.png"));
}
}

namespace Art
{
void shared(Media& media)
{
    paintGloss(media);
}
}
