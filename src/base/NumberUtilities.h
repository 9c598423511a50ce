#ifndef DELVORA_NUMBER_UTILITIES_H
#define DELVORA_NUMBER_UTILITIES_H

#include <OgreColourValue.h>

// Rounding, as the game compares numbers and colours read from files.

/// Rounds halves away from zero: 2.5 -> 3, -2.5 -> -3.
float roundHalfAway(float x);

/// Rounds red, green and blue to one decimal, so colours read from images
/// (0.498 for a stored 127) compare equal to constants such as 0.5.
void roundColour(Ogre::ColourValue& colour);

#endif
