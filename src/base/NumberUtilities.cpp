/*
 * Rounds by moving half a unit away from zero, then cutting back towards it.
 */
#include "base/NumberUtilities.h"

#include <cmath>

float roundHalfAway(float x)
{
    return x >= 0 ? std::floor(x + 0.5f) : std::ceil(x - 0.5f);
}

void roundColour(Ogre::ColourValue& colour)
{
    // 0.498 becomes 4.98, then 5, then 0.5.
    colour.r = roundHalfAway(colour.r * 10) / 10;
    colour.g = roundHalfAway(colour.g * 10) / 10;
    colour.b = roundHalfAway(colour.b * 10) / 10;
}
