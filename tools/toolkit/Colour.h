#ifndef DELVORA_TOOLKIT_COLOUR_H
#define DELVORA_TOOLKIT_COLOUR_H

/// An RGBA colour of the generators' pictures, each channel 0..1.
struct Rgba
{
    double r, g, b, a = 1.0;

    Rgba scaled(double k) const { return Rgba{r * k, g * k, b * k, a}; }
    Rgba withAlpha(double alpha) const { return Rgba{r, g, b, alpha}; }
};

/// A colour written as 0xRRGGBB.
Rgba rgb(unsigned hex, double alpha = 1.0);
/// From `a` (t = 0) to `b` (t = 1), alpha included.
Rgba mix(const Rgba& a, const Rgba& b, double t);

#endif
