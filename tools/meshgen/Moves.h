#ifndef DELVORA_MESHGEN_MOVES_H
#define DELVORA_MESHGEN_MOVES_H

#include "Rig.h"

/// The player characters' animations, shared by both models (their bones have
/// the same names). The style tunes them to the body: the penguin waddles on
/// short legs and flaps, the boy strides and swings his pick with both hands.
struct MoveStyle
{
    bool penguin;
};

namespace Moves
{
/// Bones of a player character, children after their parents.
extern const char* const kBones[];

/// Adds "Idle", "Walk", "Falling" (looping), "Break_up", "Break_down",
/// "Front_break", "Bored_1", "Bored_2", "Bored_3" and "Dye".
void addPlayerAnimations(Rig& rig, const MoveStyle& style);
}

#endif
