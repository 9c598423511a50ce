#ifndef DELVORA_MESHGEN_NOISE_H
#define DELVORA_MESHGEN_NOISE_H

#include <cmath>
#include <cstdint>

/// Smooth value noise, fixed by its seed, so the build always paints and
/// sculpts the same rocks.
class Noise
{
public:
    explicit Noise(uint32_t seed) : mSeed(seed) {}

    /// In -1..1, smooth in x, y, z; features about one unit apart.
    float at(float x, float y, float z) const
    {
        int xi = int(std::floor(x)), yi = int(std::floor(y)), zi = int(std::floor(z));
        float fx = fade(x - float(xi)), fy = fade(y - float(yi)), fz = fade(z - float(zi));
        auto l = [](float a, float b, float t) { return a + (b - a) * t; };
        float c00 = l(lattice(xi, yi, zi), lattice(xi + 1, yi, zi), fx);
        float c10 = l(lattice(xi, yi + 1, zi), lattice(xi + 1, yi + 1, zi), fx);
        float c01 = l(lattice(xi, yi, zi + 1), lattice(xi + 1, yi, zi + 1), fx);
        float c11 = l(lattice(xi, yi + 1, zi + 1), lattice(xi + 1, yi + 1, zi + 1), fx);
        return l(l(c00, c10, fy), l(c01, c11, fy), fz);
    }

    /// Several octaves, each twice as fine and half as strong.
    float fractal(float x, float y, float z, int octaves) const
    {
        float sum = 0.0f, amp = 1.0f, norm = 0.0f;
        for (int i = 0; i < octaves; ++i)
        {
            sum += amp * at(x, y, z);
            norm += amp;
            x *= 2.0f;
            y *= 2.0f;
            z *= 2.0f;
            amp *= 0.5f;
        }
        return sum / norm;
    }

private:
    static float fade(float t) { return t * t * (3.0f - 2.0f * t); }

    float lattice(int x, int y, int z) const
    {
        uint32_t h = mSeed;
        h ^= uint32_t(x) * 0x8da6b343u;
        h ^= uint32_t(y) * 0xd8163841u;
        h ^= uint32_t(z) * 0xcb1ab31fu;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return float(h & 0xffffu) / 32767.5f - 1.0f;
    }

    uint32_t mSeed;
};

/// A small fixed random sequence (the standard one differs between libraries).
class Dice
{
public:
    explicit Dice(uint32_t seed) : mState(seed ? seed : 1u) {}
    /// In 0..1.
    float next()
    {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return float(mState & 0xffffffu) / float(0x1000000);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t mState;
};

#endif
