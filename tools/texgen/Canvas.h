#ifndef DELVORA_TEXGEN_CANVAS_H
#define DELVORA_TEXGEN_CANVAS_H

#include <cairo.h>

#include <string>

/// An RGBA colour, each channel 0..1.
struct Rgba
{
    double r, g, b, a;
};

Rgba rgb(unsigned hex, double alpha = 1.0);
Rgba mix(const Rgba& a, const Rgba& b, double t);

/// A transparent ARGB picture painted with cairo and written as PNG. The
/// helpers hold the game's house style: chunky dark outlines, glossy
/// highlights and soft drop shadows.
class Canvas
{
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return mCr; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    void setColour(const Rgba& c);
    /// A vertical gradient from `top` at y0 to `bottom` at y1 as the source.
    void setVerticalGradient(double y0, const Rgba& top, double y1, const Rgba& bottom);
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

    /// Draws `text` with the font file at `fontPath`, its baseline centred at (cx, baseline).
    /// Returns the advance width.
    double textWidth(const std::string& fontPath, double size, const std::string& text);
    void textPath(const std::string& fontPath, double size, const std::string& text, double cx, double baseline);

    void writePng(const std::string& path) const;

private:
    void selectFont(const std::string& fontPath, double size);

    int mWidth;
    int mHeight;
    cairo_surface_t* mSurface;
    cairo_t* mCr;
};

#endif
