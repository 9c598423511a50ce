#ifndef DELVORA_TOOLKIT_NOISE_H
#define DELVORA_TOOLKIT_NOISE_H

#include <cstdint>

/// How a noise's lattice is laid out; the defaults suit a single texture.
struct NoiseOptions
{
    /// Two hashes give two unrelated families of noise for the same seeds: the
    /// 3D art's rocks and metal were tuned on the first, the scenery on the second.
    enum Hash
    {
        Murmur2,
        Murmur3
    };
    Hash hash = Murmur2;
    /// Above 0 the noise repeats every periodY units in y (each octave twice as
    /// often), so that pieces of wall stack without seams.
    int periodY = 0;
    /// Each octave's lattice is seeded this much after the one before; 0 keeps
    /// one lattice for every octave.
    uint32_t octaveSeedStep = 0;
};

/// Smooth value noise, fixed by its seed, so the build always paints and
/// sculpts the same rocks, skies and walls.
class Noise
{
public:
    explicit Noise(uint32_t seed, const NoiseOptions& options = NoiseOptions()) : mSeed(seed), mOptions(options) {}

    /// In -1..1, smooth in x, y, z; features about one unit apart.
    float at(float x, float y, float z) const { return value(x, y, z, mSeed, mOptions.periodY); }

    /// Several octaves, each twice as fine and half as strong, in -1..1.
    float fractal(float x, float y, float z, int octaves) const;

private:
    float value(float x, float y, float z, uint32_t seed, int periodY) const;
    float lattice(int x, int y, int z, uint32_t seed, int periodY) const;

    uint32_t mSeed;
    NoiseOptions mOptions;
};

#endif
