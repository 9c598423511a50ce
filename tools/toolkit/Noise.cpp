/*
 * Hashes whole-number lattice points into fixed values and blends the eight around a position,
 * eased so that cells join smoothly. fractal() sums such layers, doubling the coordinates and
 * halving the strength each time. Nothing changes between calls, so equal input gives equal
 * output.
 */
#include "Noise.h"

#include <cmath>

namespace
{
float smooth(float t) { return t * t * (3.0f - 2.0f * t); }
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}

float Noise::fractal(float x, float y, float z, int octaves) const
{
    float sum = 0.0f, amp = 1.0f, norm = 0.0f;
    uint32_t seed = mSeed;
    int periodY = mOptions.periodY;
    for (int i = 0; i < octaves; ++i)
    {
        sum += amp * value(x, y, z, seed, periodY);
        norm += amp;
        x *= 2.0f;
        y *= 2.0f;
        z *= 2.0f;
        amp *= 0.5f;
        seed += mOptions.octaveSeedStep;
        // Coordinates double per octave, so the period in lattice steps must too, or the octaves
        // would not repeat together.
        periodY *= 2;
    }
    // Dividing by the summed strengths, 1.75 for three octaves, keeps the result in -1..1;
    // `octaves` must be at least 1.
    return sum / norm;
}

float Noise::value(float x, float y, float z, uint32_t seed, int periodY) const
{
    int xi = int(std::floor(x)), yi = int(std::floor(y)), zi = int(std::floor(z));
    float fx = smooth(x - float(xi)), fy = smooth(y - float(yi)), fz = smooth(z - float(zi));
    auto at = [&](int dx, int dy, int dz) { return lattice(xi + dx, yi + dy, zi + dz, seed, periodY); };
    float c00 = lerp(at(0, 0, 0), at(1, 0, 0), fx);
    float c10 = lerp(at(0, 1, 0), at(1, 1, 0), fx);
    float c01 = lerp(at(0, 0, 1), at(1, 0, 1), fx);
    float c11 = lerp(at(0, 1, 1), at(1, 1, 1), fx);
    return lerp(lerp(c00, c10, fy), lerp(c01, c11, fy), fz);
}

float Noise::lattice(int x, int y, int z, uint32_t seed, int periodY) const
{
    // The second modulo handles negative y: with period 4, -1 becomes 3.
    if (periodY > 0)
        y = ((y % periodY) + periodY) % periodY;
    uint32_t h = seed;
    h ^= uint32_t(x) * 0x8da6b343u;
    h ^= uint32_t(y) * 0xd8163841u;
    h ^= uint32_t(z) * 0xcb1ab31fu;
    h ^= h >> 13;
    if (mOptions.hash == NoiseOptions::Murmur2)
    {
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return float(h & 0xffffu) / 32767.5f - 1.0f;
    }
    h *= 0x85ebca6bu;
    h ^= h >> 16;
    return float(h & 0xffffffu) / float(0xffffff) * 2.0f - 1.0f;
}
