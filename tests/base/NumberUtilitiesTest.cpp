/*
 * Pins rounding that sends halves away from zero, and colour rounding to one decimal that leaves
 * alpha as it was.
 */
#include "base/NumberUtilities.h"

#include <gtest/gtest.h>

TEST(Utilities, Rounding)
{
    EXPECT_EQ(0.0f, roundHalfAway(0.45f));
    EXPECT_EQ(-1.0f, roundHalfAway(-0.5f));
    EXPECT_EQ(3.0f, roundHalfAway(2.5f));
    EXPECT_EQ(-3.0f, roundHalfAway(-2.5f));
    Ogre::ColourValue c(0.96f, 0.04f, 0.44f, 0.33f);
    roundColour(c);
    EXPECT_FLOAT_EQ(1.0f, c.r);
    EXPECT_FLOAT_EQ(0.0f, c.g);
    EXPECT_FLOAT_EQ(0.4f, c.b);
    EXPECT_FLOAT_EQ(0.33f, c.a);
}
