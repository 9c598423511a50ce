/*
 * Unpacks hex colours into 0..1 channels and blends two colours linearly, without clamping t to
 * 0..1.
 */
#include "Colour.h"

Rgba rgb(unsigned hex, double alpha)
{
    return Rgba{((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

Rgba mix(const Rgba& a, const Rgba& b, double t)
{
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
