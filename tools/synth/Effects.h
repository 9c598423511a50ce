#ifndef DELVORA_SYNTH_EFFECTS_H
#define DELVORA_SYNTH_EFFECTS_H

#include "Signal.h"

#include <string>
#include <vector>

/// One sound effect of the game and the file it is written to.
struct Effect
{
    std::string fileName;
    Signal signal;
};

/// The fifteen effects, mastered to one loudness, in the order of the game's effect table.
std::vector<Effect> makeEffects();

#endif
