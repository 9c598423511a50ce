/*
 * Wraps a cairo image surface and its drawing context for painting textures. Colour and gradient
 * calls only set the context's current source; the caller then fills or strokes a path with it.
 * The modulate method bypasses the context and edits the finished pixels, so it affects only what
 * has been drawn before it.
 */
#include "Canvas.h"

#include <OgreException.h>

#include <algorithm>
#include <cmath>

Canvas::Canvas(int width, int height)
    : mWidth(width), mHeight(height), mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      mCr(cairo_create(mSurface))
{
}

Canvas::~Canvas()
{
    cairo_destroy(mCr);
    cairo_surface_destroy(mSurface);
}

void Canvas::colour(const Rgb& c)
{
    cairo_set_source_rgba(mCr, c.r, c.g, c.b, c.a);
}

void Canvas::fill(const Rgb& c)
{
    cairo_save(mCr);
    // SOURCE replaces the pixels, alpha included, instead of blending over them. The save and
    // restore pair also brings back the caller's operator and source.
    cairo_set_operator(mCr, CAIRO_OPERATOR_SOURCE);
    colour(c);
    cairo_paint(mCr);
    cairo_restore(mCr);
}

void Canvas::roundedRect(double x, double y, double w, double h, double r)
{
    // Starting a sub-path keeps cairo from joining an earlier point to the first arc. The radius
    // should not exceed half of either side.
    cairo_new_sub_path(mCr);
    cairo_arc(mCr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(mCr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(mCr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(mCr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(mCr);
}

void Canvas::verticalGradient(double y0, double y1, const Rgb& top, const Rgb& bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(mCr, p);
    // The context holds its own reference to the pattern, so this one can be dropped.
    cairo_pattern_destroy(p);
}

void Canvas::radialGradient(double x, double y, double r, const Rgb& inner, const Rgb& outer)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(mCr, p);
    cairo_pattern_destroy(p);
}

void Canvas::modulate(const std::function<double(int x, int y)>& f)
{
    // Direct pixel access needs a flush before it and a dirty mark after it, or cairo may work
    // from stale data.
    cairo_surface_flush(mSurface);
    unsigned char* data = cairo_image_surface_get_data(mSurface);
    int stride = cairo_image_surface_get_stride(mSurface);
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
        {
            unsigned char* px = data + y * stride + x * 4;
            double k = f(x, y);
            // Pixels are premultiplied, so a colour byte may not exceed alpha: 200 times 1.2 under
            // alpha 210 is held at 210.
            for (int c = 0; c < 3; ++c)
                px[c] = (unsigned char)std::clamp(std::lround(px[c] * k), 0L, long(px[3]));
        }
    cairo_surface_mark_dirty(mSurface);
}

void Canvas::centredText(const std::string& text, double x, double y, double size, const Rgb& c)
{
    cairo_select_font_face(mCr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(mCr, size);
    cairo_text_extents_t e;
    cairo_text_extents(mCr, text.c_str(), &e);
    // Centres the inked box rather than the baseline; the bearings are the offsets from the pen
    // position to that box.
    cairo_move_to(mCr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    colour(c);
    cairo_show_text(mCr, text.c_str());
}

void Canvas::save(const std::string& path)
{
    cairo_surface_flush(mSurface);
    if (cairo_surface_write_to_png(mSurface, path.c_str()) != CAIRO_STATUS_SUCCESS)
        OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE, "cannot write " + path, "Canvas::save");
}
