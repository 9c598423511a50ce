#ifndef DELVORA_SCENEGEN_SCENERY_NOISE_H
#define DELVORA_SCENEGEN_SCENERY_NOISE_H

#include "Noise.h"

/// The noise the skies and walls are shaped with: a family of its own, with
/// a fresh lattice for every octave; a period in y tiles it vertically.
inline Noise sceneryNoise(uint32_t seed, int periodY = 0)
{
    NoiseOptions options;
    options.hash = NoiseOptions::Murmur3;
    options.periodY = periodY;
    options.octaveSeedStep = 101;
    return Noise(seed, options);
}

#endif
