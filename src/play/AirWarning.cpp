#include "play/AirWarning.h"

bool AirWarning::update(float air, bool alive, unsigned long elapsedMs)
{
    bool wasLow = mLow;
    mLow = air < kLowAir;
    if (!mLow)
    {
        mLowMs = 0;
        mSinceBeepMs = kBeepEveryMs; // the next time it goes low, it sounds at once
        return false;
    }
    if (wasLow)
    {
        mLowMs += static_cast<int>(elapsedMs);
        mSinceBeepMs += static_cast<int>(elapsedMs);
    }
    if (!alive || mSinceBeepMs < kBeepEveryMs)
        return false;
    mSinceBeepMs = 0;
    return true;
}
