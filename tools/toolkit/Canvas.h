#ifndef DELVORA_TOOLKIT_CANVAS_H
#define DELVORA_TOOLKIT_CANVAS_H

#include "Colour.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

/// A colour at a place along a gradient, 0 at its start and 1 at its end.
struct GradientStop
{
    double offset;
    Rgba colour;
};

/// A picture painted with cairo and written as one PNG of the media: a
/// texture, a sky face, a level picture or the desktop icon. The helpers hold
/// the game's house style: chunky dark outlines, glossy highlights and soft
/// drop shadows; anything else is drawn with cairo on cr().
class Canvas
{
public:
    /// How strokes end and turn: cairo's own sharp corners, or the round ends
    /// of the 2D art's chunky outlines.
    enum class Lines
    {
        Sharp,
        Round
    };

    /// A transparent picture; CAIRO_FORMAT_RGB24 makes an opaque one.
    Canvas(int width, int height, Lines lines = Lines::Sharp, cairo_format_t format = CAIRO_FORMAT_ARGB32);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return mCr; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    void setColour(const Rgba& c);
    /// Covers the whole picture with `c`, replacing what was there.
    void fill(const Rgba& c);
    /// A gradient through `stops` from (x0, y0) to (x1, y1) as the source.
    void setLinearGradient(double x0, double y0, double x1, double y1, const std::vector<GradientStop>& stops);
    /// A vertical gradient from `top` at y0 to `bottom` at y1 as the source.
    void setVerticalGradient(double y0, const Rgba& top, double y1, const Rgba& bottom);
    /// A gradient through `stops` from the circle (x0, y0, r0) to the circle
    /// (x1, y1, r1) as the source.
    void setRadialGradient(double x0, double y0, double r0, double x1, double y1, double r1,
                           const std::vector<GradientStop>& stops);
    /// A radial gradient around (x, y) from `inner` to `outer` at radius r.
    void setRadialGradient(double x, double y, double r, const Rgba& inner, const Rgba& outer);

    void roundedRect(double x, double y, double w, double h, double radius);
    void circle(double x, double y, double r);
    /// A heart with its widest point `w` across, centred on x, from y to y + h.
    void heartPath(double cx, double y, double w, double h);
    /// A five-pointed star.
    void starPath(double cx, double cy, double outer, double inner, int points = 5, double turn = 0);

    /// Fills the current path with the source, then outlines it; keeps nothing.
    void fillAndOutline(const Rgba& fill, const Rgba& outline, double lineWidth);
    void outline(const Rgba& colour, double lineWidth);

    /// A blurred copy of the picture's alpha, darkened and offset, painted under it.
    void dropShadow(double dx, double dy, double radius, double alpha);

    /// Lets `edit` change the pixels in place: rows of `stride` bytes, a pixel
    /// a native-endian 32-bit word with blue in the low byte.
    void editPixels(const std::function<void(unsigned char* data, int stride)>& edit);
    /// Multiplies every pixel's colour by f(x, y) (grain, noise).
    void modulate(const std::function<double(int x, int y)>& f);

    /// The advance width of `text` in the font file at `fontPath`.
    double textWidth(const std::string& fontPath, double size, const std::string& text);
    /// `text` as the current path, its baseline centred at (cx, baseline).
    void textPath(const std::string& fontPath, double size, const std::string& text, double cx, double baseline);
    /// Bold sans-serif text from the system's fonts, centred on (x, y).
    void centredText(const std::string& text, double x, double y, double size, const Rgba& c);

    /// Writes the PNG; throws std::runtime_error naming the file when it cannot.
    void writePng(const std::string& path) const;

private:
    /// Makes `pattern` the source, with `stops`, and lets go of it.
    void setGradient(cairo_pattern_t* pattern, const std::vector<GradientStop>& stops);
    void selectFont(const std::string& fontPath, double size);

    int mWidth;
    int mHeight;
    cairo_surface_t* mSurface;
    cairo_t* mCr;
};

#endif
