#ifndef DELVORA_AIR_WARNING_H
#define DELVORA_AIR_WARNING_H

/// When the player's air runs low: the bottle flashes, and a short warning
/// sounds at once and then once a second while the player lives. It keeps its
/// own time, so a pause leaves it where it was.
class AirWarning
{
public:
    static constexpr float kLowAir = 0.2f; // a fifth of the bottle
    static constexpr int kBeepEveryMs = 1000;
    static constexpr int kFlashMs = 200; // lit, then dark, for as long again

    /// One frame of `elapsedMs`; true when the warning should sound now.
    bool update(float air, bool alive, unsigned long elapsedMs);
    /// Whether the bottle shows its warning glow in this frame.
    bool isFlashLit() const { return mLow && (mLowMs / kFlashMs) % 2 == 0; }
    bool isLow() const { return mLow; }

private:
    bool mLow = false;
    int mLowMs = 0; // time since the air went low
    int mSinceBeepMs = kBeepEveryMs;
};

#endif
