#ifndef DELVORA_RUMBLE_MANAGER_H
#define DELVORA_RUMBLE_MANAGER_H

#include "base/Singleton.h"

/// Shakes the pads that can, through the game-controller layer, at the
/// moments the sound manager asks for.
class RumbleManager : public Singleton<RumbleManager>
{
public:
    RumbleManager();

    /// How each effect shakes: the low and the high motor (0 to 1) and how long.
    struct Effect
    {
        float low;
        float high;
        unsigned int ms;
    };
    static const Effect kEffects[4];

    /// Starts an effect (0 air and life, 1 kick, 2 resurrect, 3 squash) on
    /// every pad; false when no pad played it.
    bool rumble(int effect);
};

#endif
