#ifndef DELVORA_RUMBLE_MANAGER_H
#define DELVORA_RUMBLE_MANAGER_H

#include "base/Singleton.h"

/// Force feedback for pads that have it. No pad we support rumbles yet, so
/// every effect is refused; the sound manager already asks at the right moments.
class RumbleManager : public Singleton<RumbleManager>
{
public:
    RumbleManager();

    /// Starts an effect (0 air and life, 1 kick, 2 resurrect, 3 squash); false when not played.
    bool rumble(int effect);

private:
};

#endif
