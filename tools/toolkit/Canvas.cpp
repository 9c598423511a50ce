/*
 * Wraps a cairo image surface and its context in a small painting kit, with a font cache and a
 * blur beside it. Shape calls add to the context's current path and colour calls set its source; a
 * fill or stroke then uses both, so those two can come in either order. Path, source, font and
 * line width live in that one context and carry over between calls. The shadow and modulate work
 * on raw bytes, four per pixel with alpha last, which means ARGB32 on a little-endian machine. A
 * shadow covers only what is drawn before it, so it comes just ahead of writing the file.
 */
#include "Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace
{
// Font faces live for the whole run: cairo keeps referring to them.
cairo_font_face_t* fontFace(const std::string& path)
{
    static FT_Library library = nullptr;
    static std::map<std::string, cairo_font_face_t*> faces;
    auto found = faces.find(path);
    if (found != faces.end())
        return found->second;
    if (!library && FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("cannot start FreeType");
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot open font " + path);
    // Cairo does not take over the FT_Face, which must outlive the cairo face made from it. Only a
    // successful load reaches the map, so a failed path is tried afresh next time.
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    faces[path] = cf;
    return cf;
}

// One box pass along a line of `count` values `step` apart from `first`.
void boxBlur(const std::vector<float>& from, std::vector<float>& to, int first, int step, int count, int radius)
{
    // Rows pass step 1 and columns pass the image width. The two buffers must differ, as later
    // sums still need the unblurred values. Neighbours past either end count as zero while the
    // divisor stays the same, so 3, 3, 3 with radius 1 becomes 2, 3, 2.
    for (int i = 0; i < count; ++i)
    {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k)
            if (i + k >= 0 && i + k < count)
                sum += from[first + (i + k) * step];
        to[first + i * step] = sum / (2 * radius + 1);
    }
}

// Three box passes approximate a gaussian; `radius` in pixels.
void blurAlpha(std::vector<float>& a, int w, int h, int radius)
{
    if (radius < 1)
        return;
    // Rows go from a to tmp and columns back from tmp to a, so after each pass the result is in a
    // again.
    std::vector<float> tmp(a.size());
    for (int pass = 0; pass < 3; ++pass)
    {
        for (int y = 0; y < h; ++y)
            boxBlur(a, tmp, y * w, 1, w, radius);
        for (int x = 0; x < w; ++x)
            boxBlur(tmp, a, x, w, h, radius);
    }
}
}

// The context is made from mSurface, so mSurface has to be declared ahead of mCr in the class.
// Without Round, cairo keeps its mitred joins and butt caps.
Canvas::Canvas(int width, int height, Lines lines, cairo_format_t format)
    : mWidth(width), mHeight(height), mSurface(cairo_image_surface_create(format, width, height)),
      mCr(cairo_create(mSurface))
{
    if (lines == Lines::Round)
    {
        cairo_set_line_join(mCr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(mCr, CAIRO_LINE_CAP_ROUND);
    }
}

Canvas::~Canvas()
{
    cairo_destroy(mCr);
    cairo_surface_destroy(mSurface);
}

void Canvas::setColour(const Rgba& c)
{
    cairo_set_source_rgba(mCr, c.r, c.g, c.b, c.a);
}

void Canvas::fill(const Rgba& c)
{
    cairo_save(mCr);
    // SOURCE replaces pixels instead of blending, so a transparent colour clears the canvas. The
    // restore brings back the previous operator and source.
    cairo_set_operator(mCr, CAIRO_OPERATOR_SOURCE);
    setColour(c);
    cairo_paint(mCr);
    cairo_restore(mCr);
}

// Takes over the caller's reference to the pattern: the context holds its own once the source is
// set, so the pattern must not be used or destroyed again afterwards.
void Canvas::setGradient(cairo_pattern_t* pattern, const std::vector<GradientStop>& stops)
{
    for (const GradientStop& s : stops)
        cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
    cairo_set_source(mCr, pattern);
    cairo_pattern_destroy(pattern);
}

void Canvas::setLinearGradient(double x0, double y0, double x1, double y1, const std::vector<GradientStop>& stops)
{
    setGradient(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void Canvas::setVerticalGradient(double y0, const Rgba& top, double y1, const Rgba& bottom)
{
    // Above y0 and below y1 the end colours simply continue.
    setLinearGradient(0, y0, 0, y1, {{0, top}, {1, bottom}});
}

void Canvas::setRadialGradient(double x0, double y0, double r0, double x1, double y1, double r1,
                               const std::vector<GradientStop>& stops)
{
    setGradient(cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops);
}

void Canvas::setRadialGradient(double x, double y, double r, const Rgba& inner, const Rgba& outer)
{
    setRadialGradient(x, y, 0, x, y, r, {{0, inner}, {1, outer}});
}

void Canvas::roundedRect(double x, double y, double w, double h, double radius)
{
    // Capping the radius at half the shorter side keeps the corners from overlapping: a 20 by 8
    // box asked for 12 gets 4. Cairo joins the arcs with straight lines, which form the sides.
    double r = std::min(radius, std::min(w, h) / 2);
    cairo_new_sub_path(mCr);
    cairo_arc(mCr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(mCr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(mCr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(mCr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(mCr);
}

void Canvas::circle(double x, double y, double r)
{
    cairo_new_sub_path(mCr);
    cairo_arc(mCr, x, y, r, 0, 2 * M_PI);
    cairo_close_path(mCr);
}

void Canvas::heartPath(double cx, double y, double w, double h)
{
    // Runs from the bottom tip up the left side to the notch at a fifth of the height, then
    // mirrors back down the right.
    double hw = w / 2;
    cairo_new_sub_path(mCr);
    cairo_move_to(mCr, cx, y + h);
    cairo_curve_to(mCr, cx - hw * 0.35, y + h * 0.78, cx - hw * 1.02, y + h * 0.58, cx - hw, y + h * 0.3);
    cairo_curve_to(mCr, cx - hw * 0.98, y - h * 0.02, cx - hw * 0.2, y - h * 0.1, cx, y + h * 0.2);
    cairo_curve_to(mCr, cx + hw * 0.2, y - h * 0.1, cx + hw * 0.98, y - h * 0.02, cx + hw, y + h * 0.3);
    cairo_curve_to(mCr, cx + hw * 1.02, y + h * 0.58, cx + hw * 0.35, y + h * 0.78, cx, y + h);
    cairo_close_path(mCr);
}

void Canvas::starPath(double cx, double cy, double outer, double inner, int points, double turn)
{
    cairo_new_sub_path(mCr);
    for (int i = 0; i < points * 2; ++i)
    {
        double r = (i % 2 == 0) ? outer : inner;
        // Angles start straight up and go clockwise, since y grows downwards. Four points give
        // eight corners 45 degrees apart, alternating between the outer and inner radius.
        double a = -M_PI / 2 + turn + i * M_PI / points;
        double x = cx + r * std::cos(a);
        double y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(mCr, x, y);
        else
            cairo_line_to(mCr, x, y);
    }
    cairo_close_path(mCr);
}

void Canvas::fillAndOutline(const Rgba& fill, const Rgba& outlineColour, double lineWidth)
{
    setColour(fill);
    cairo_fill_preserve(mCr);
    outline(outlineColour, lineWidth);
}

// The stroke uses up the path, so a caller that wants to paint the same shape again must rebuild
// it. Half the line width falls inside the shape.
void Canvas::outline(const Rgba& colour, double lineWidth)
{
    setColour(colour);
    cairo_set_line_width(mCr, lineWidth);
    cairo_stroke(mCr);
}

void Canvas::dropShadow(double dx, double dy, double radius, double alpha)
{
    // Pending drawing has to reach the pixels before they are read directly.
    cairo_surface_flush(mSurface);
    const unsigned char* data = cairo_image_surface_get_data(mSurface);
    int stride = cairo_image_surface_get_stride(mSurface);
    std::vector<float> a(mWidth * mHeight, 0.0f);
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
        {
            // Offsets lose their fraction here, and pixels whose source lies outside the picture
            // stay at zero.
            int sx = x - static_cast<int>(dx), sy = y - static_cast<int>(dy);
            if (sx >= 0 && sy >= 0 && sx < mWidth && sy < mHeight)
                a[y * mWidth + x] = data[sy * stride + sx * 4 + 3] / 255.0f;
        }
    // A radius of 12 blurs with 6, so three passes spread the shadow up to 18 pixels; whatever
    // would pass the canvas edge is cut off.
    blurAlpha(a, mWidth, mHeight, static_cast<int>(radius / 2));

    cairo_surface_t* shadow = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mWidth, mHeight);
    unsigned char* sd = cairo_image_surface_get_data(shadow);
    int ss = cairo_image_surface_get_stride(shadow);
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
        {
            // Full coverage at alpha 0.5 gives 127, and the colour bytes are scaled from that,
            // blue to 27, so none exceeds its alpha.
            unsigned char v = static_cast<unsigned char>(std::min(1.0, a[y * mWidth + x] * alpha) * 255);
            // Premultiplied dark violet-black.
            sd[y * ss + x * 4 + 0] = static_cast<unsigned char>(v * 0.22);
            sd[y * ss + x * 4 + 1] = static_cast<unsigned char>(v * 0.08);
            sd[y * ss + x * 4 + 2] = static_cast<unsigned char>(v * 0.12);
            sd[y * ss + x * 4 + 3] = v;
        }
    cairo_surface_mark_dirty(shadow);

    cairo_save(mCr);
    // DEST_OVER slips the shadow beneath what is already painted.
    cairo_set_operator(mCr, CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_surface(mCr, shadow, 0, 0);
    cairo_paint(mCr);
    cairo_restore(mCr);
    cairo_surface_destroy(shadow);
}

void Canvas::editPixels(const std::function<void(unsigned char* data, int stride)>& edit)
{
    // Cairo must finish its drawing before the callback touches the bytes, and be told afterwards
    // that they changed.
    cairo_surface_flush(mSurface);
    edit(cairo_image_surface_get_data(mSurface), cairo_image_surface_get_stride(mSurface));
    cairo_surface_mark_dirty(mSurface);
}

void Canvas::modulate(const std::function<double(int x, int y)>& f)
{
    editPixels([&](unsigned char* data, int stride) {
        for (int y = 0; y < mHeight; ++y)
            for (int x = 0; x < mWidth; ++x)
            {
                unsigned char* px = data + y * stride + x * 4;
                double k = f(x, y);
                // Alpha is left alone and caps the colours, as premultiplied pixels require: 100
                // times 1.5 under an alpha of 128 stops at 128.
                for (int c = 0; c < 3; ++c)
                    px[c] = (unsigned char)std::clamp(std::lround(px[c] * k), 0L, long(px[3]));
            }
    });
}

void Canvas::selectFont(const std::string& fontPath, double size)
{
    cairo_set_font_face(mCr, fontFace(fontPath));
    cairo_set_font_size(mCr, size);
}

double Canvas::textWidth(const std::string& fontPath, double size, const std::string& text)
{
    selectFont(fontPath, size);
    cairo_text_extents_t ext;
    cairo_text_extents(mCr, text.c_str(), &ext);
    // The advance includes the space around the glyphs, so strings set side by side by this width
    // keep their natural spacing.
    return ext.x_advance;
}

void Canvas::textPath(const std::string& fontPath, double size, const std::string& text, double cx, double baseline)
{
    // Measuring also selects the font that the path below is built with.
    double w = textWidth(fontPath, size, text);
    cairo_move_to(mCr, cx - w / 2, baseline);
    cairo_text_path(mCr, text.c_str());
}

void Canvas::centredText(const std::string& text, double x, double y, double size, const Rgba& c)
{
    cairo_select_font_face(mCr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(mCr, size);
    cairo_text_extents_t e;
    cairo_text_extents(mCr, text.c_str(), &e);
    // Centres the inked box on both axes, not the advance and baseline. With a height of 10 and a
    // y bearing of -10, y 50 puts the baseline at 55.
    cairo_move_to(mCr, x - e.width / 2 - e.x_bearing, y - e.height / 2 - e.y_bearing);
    setColour(c);
    cairo_show_text(mCr, text.c_str());
}

void Canvas::writePng(const std::string& path) const
{
    cairo_surface_flush(mSurface);
    cairo_status_t status = cairo_surface_write_to_png(mSurface, path.c_str());
    // The exception carries the path and cairo's reason up to the caller.
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
}
