/*
 * Gives repeatable smooth noise by hashing whole-number grid points to values and blending the
 * eight around a position. value yields one layer, and fbm sums several layers of rising frequency
 * and falling weight. No state changes between calls, so the result depends only on seed, period
 * and position.
 */
#ifndef SCENEGEN_NOISE_H
#define SCENEGEN_NOISE_H

#include <cmath>
#include <cstdint>

/// Smooth value noise in three dimensions, repeatable from its seed. A period
/// in y makes the noise tile vertically, so wall pieces stack without seams.
class Noise
{
public:
    // The period counts grid cells, in the units of y passed to value; 0 means no tiling.
    explicit Noise(uint32_t seed, int periodY = 0) : mSeed(seed), mPeriodY(periodY) {}

    float value(float x, float y, float z) const
    {
        int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y)), zi = static_cast<int>(std::floor(z));
        // Eased fractions flatten the slope at grid points, so neighbouring cells meet without a
        // visible crease.
        float fx = smooth(x - xi), fy = smooth(y - yi), fz = smooth(z - zi);
        float c[2][2][2];
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy)
                for (int dz = 0; dz < 2; ++dz)
                    c[dx][dy][dz] = lattice(xi + dx, yi + dy, zi + dz);
        auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
        float x00 = lerp(c[0][0][0], c[1][0][0], fx), x10 = lerp(c[0][1][0], c[1][1][0], fx);
        float x01 = lerp(c[0][0][1], c[1][0][1], fx), x11 = lerp(c[0][1][1], c[1][1][1], fx);
        return lerp(lerp(x00, x10, fy), lerp(x01, x11, fy), fz);
    }

    /// Octaves of noise in -1..1 (roughly); the y period scales with each octave.
    float fbm(float x, float y, float z, int octaves = 4) const
    {
        float sum = 0, amp = 0.5f, total = 0;
        Noise octave = *this;
        for (int i = 0; i < octaves; ++i)
        {
            sum += amp * octave.value(x, y, z);
            total += amp;
            x *= 2; y *= 2; z *= 2; amp *= 0.5f;
            // A seed of its own for each octave; otherwise all of them would hash the same grid
            // point at the origin and peak there together.
            octave.mSeed = mSeed + 101u * (i + 1);
            // y has doubled, so the period must as well: a tile of 4 cells becomes 8 cells of half
            // the size, and the seam stays put.
            octave.mPeriodY *= 2;
        }
        // Dividing by the summed weights (0.9375 for four octaves) keeps the range independent of
        // the octave count, which must be at least 1.
        return sum / total;
    }

private:
    static float smooth(float t) { return t * t * (3 - 2 * t); }

    float lattice(int x, int y, int z) const
    {
        // The remainder of a negative number is negative in C++, hence the second step: with
        // period 4, y = -1 gives -1, then 3.
        if (mPeriodY > 0)
            y = ((y % mPeriodY) + mPeriodY) % mPeriodY;
        uint32_t h = mSeed;
        h ^= static_cast<uint32_t>(x) * 0x8da6b343u;
        h ^= static_cast<uint32_t>(y) * 0xd8163841u;
        h ^= static_cast<uint32_t>(z) * 0xcb1ab31fu;
        h = (h ^ (h >> 13)) * 0x85ebca6bu;
        h ^= h >> 16;
        // The low 24 bits fit a float exactly and map to -1..1, both ends included.
        return (h & 0xffffff) / float(0xffffff) * 2.0f - 1.0f;
    }

    uint32_t mSeed;
    int mPeriodY;
};

#endif
