// A brick's own motion: settling onto a row and falling.
#include "rules/BrickState.h"

#include <gtest/gtest.h>

TEST(BrickMotion, AStillBrickEndsTheFrameOnAWholeRow)
{
    struct Case
    {
        float row;
        unsigned long ms;
        float endRow;
    };
    const Case cases[] = {
        {3.6f, 16, 3.0f},  // stopped past halfway, but the step does not reach row 4
        {3.97f, 8, 4.0f},  // a step of 0.032 crosses onto row 4
        {3.97f, 5, 3.0f},  // a step of 0.02 does not
        {3.2f, 16, 3.0f},  // less than halfway: straight back up
        {3.5f, 200, 4.0f}, // halfway counts as past it
        {0.0f, 16, 0.0f},
    };
    for (const Case& c : cases)
    {
        float velocity = BrickRules::kFallSpeed;
        float end = BrickRules::settle(-c.row, velocity, c.ms);
        EXPECT_FLOAT_EQ(-c.endRow, end) << "from row " << c.row << " in " << c.ms << " ms";
    }
}

TEST(BrickMotion, FallingReachesFourCellsASecondAtOnce)
{
    float velocity = 0.0f;
    float y = BrickRules::fall(-2.0f, velocity, 16);
    EXPECT_FLOAT_EQ(-0.004f, velocity);
    EXPECT_FLOAT_EQ(-2.064f, y);
    for (int i = 0; i < 10; ++i)
        y = BrickRules::fall(y, velocity, 25);
    EXPECT_NEAR(-3.064f, y, 1e-4f);
}
