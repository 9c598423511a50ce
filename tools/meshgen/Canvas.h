#ifndef DELVORA_MESHGEN_CANVAS_H
#define DELVORA_MESHGEN_CANVAS_H

#include <cairo.h>

#include <functional>
#include <string>

/// An RGB(A) colour with components in 0..1.
struct Rgb
{
    double r, g, b, a = 1.0;
    Rgb scaled(double k) const { return Rgb{r * k, g * k, b * k, a}; }
    Rgb mixed(const Rgb& o, double t) const
    {
        return Rgb{r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Rgb withAlpha(double alpha) const { return Rgb{r, g, b, alpha}; }
};

/// A cairo picture that becomes one texture file of the media folder.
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

    void colour(const Rgb& c);
    void fill(const Rgb& c);
    void roundedRect(double x, double y, double w, double h, double r);
    /// A vertical gradient from `top` to `bottom` as the current source.
    void verticalGradient(double y0, double y1, const Rgb& top, const Rgb& bottom);
    /// A radial gradient from `inner` at (x, y) to `outer` at radius r.
    void radialGradient(double x, double y, double r, const Rgb& inner, const Rgb& outer);
    /// Multiplies every pixel's colour by f(x, y) (grain, noise).
    void modulate(const std::function<double(int x, int y)>& f);
    /// Bold sans-serif text centred on (x, y).
    void centredText(const std::string& text, double x, double y, double size, const Rgb& c);

    /// Writes a PNG; throws naming the file when it cannot.
    void save(const std::string& path);

private:
    int mWidth, mHeight;
    cairo_surface_t* mSurface;
    cairo_t* mCr;
};

#endif
