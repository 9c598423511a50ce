/*
 * Drives the low-air warning frame by frame through update(), which takes the air as a fraction,
 * whether the player lives and the frame's milliseconds, and returns true in a frame where a beep
 * is due. The flash and the low state are read after the update that sets them.
 */
#include "play/AirWarning.h"

#include <gtest/gtest.h>

#include <vector>

TEST(AirWarning, BelowAFifthTheBottleFlashesAndTheWarningSoundsAtOnceThenOnceASecond)
{
    AirWarning warning;
    EXPECT_FALSE(warning.update(0.2f, true, 20)) << "a fifth left is not low yet";
    EXPECT_FALSE(warning.isFlashLit());

    std::vector<int> beeps;
    std::vector<bool> lit;
    // The 20 ms frame recorded as 0 is the one that goes low and beeps at once; the next beep
    // needs 50 more frames, which gives 1000.
    for (int ms = 0; ms <= 3000; ms += 20)
    {
        if (warning.update(0.19f, true, 20))
            beeps.push_back(ms);
        lit.push_back(warning.isFlashLit());
    }
    EXPECT_EQ((std::vector<int>{0, 1000, 2000, 3000}), beeps);
    // Lit for 200 ms, dark for 200 ms, from the moment the air went low.
    for (size_t frame = 0; frame < lit.size(); ++frame)
        EXPECT_EQ((frame * 20 / 200) % 2 == 0, lit[frame]) << frame * 20 << " ms";
}

TEST(AirWarning, TheDeadHearNoWarningAndNewAirStopsIt)
{
    const struct
    {
        const char* what;
        float air;
        bool alive;
        bool beeps, low;
    } cases[] = {{"plenty of air", 0.8f, true, false, false},
                 {"low and alive", 0.1f, true, true, true},
                 {"out of air and dead", 0.0f, false, false, true},
                 {"crushed with low air", 0.1f, false, false, true}};
    for (const auto& c : cases)
    {
        AirWarning warning;
        EXPECT_EQ(c.beeps, warning.update(c.air, c.alive, 20)) << c.what;
        EXPECT_EQ(c.low, warning.isLow()) << c.what;
        EXPECT_EQ(c.low, warning.isFlashLit()) << c.what;
    }

    // A capsule lifts the air above a fifth: quiet at once; low again: it sounds at once.
    AirWarning warning;
    EXPECT_TRUE(warning.update(0.1f, true, 20));
    EXPECT_FALSE(warning.update(0.3f, true, 20));
    EXPECT_FALSE(warning.isFlashLit());
    EXPECT_TRUE(warning.update(0.1f, true, 20));
    // These 980 ms follow the beep one line up, so the 20 ms after them complete the second.
    EXPECT_FALSE(warning.update(0.1f, true, 980)) << "at most once a second";
    EXPECT_TRUE(warning.update(0.1f, true, 20));
}
