#ifndef DELVORA_TOOLKIT_DICE_H
#define DELVORA_TOOLKIT_DICE_H

#include <cstdint>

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
