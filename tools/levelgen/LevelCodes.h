#ifndef DELVORA_LEVEL_CODES_H
#define DELVORA_LEVEL_CODES_H

#include "rules/BrickKinds.h"

/// The colour a layout character is stored as in a level image (8-bit RGB),
/// from the game's table of brick kinds, shared by the level generator and
/// the tests' level files. The level loader rounds each channel to one
/// decimal: 128 reads as 0.5.
inline bool cellColour(char cell, unsigned char rgb[3])
{
    const BrickKind* kind = BrickKinds::ofLetter(cell);
    if (!kind)
        return false;
    for (int i = 0; i < 3; ++i)
        rgb[i] = kind->pixel[i];
    return true;
}

#endif
