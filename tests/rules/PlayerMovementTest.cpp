// The player walking, hopping and falling on the board's rules.
#include "RulesBoard.h"

using PlayerTest = RulesPlayerTest;


#include <algorithm>
#include <cmath>

namespace
{
// Three rows: a floor of fixed blocks with a red post near each border.
const Rows kWalls = {
    ".........",
    ".r.....r.",
    "#########",
};

// Passed as the per-frame input of run and runUntil. A side has to be held anew each frame, as
// friction slows a player who gets no input.
void holdLeft(RulesPlayer& p) { p.moveLeft(1); }
void holdRight(RulesPlayer& p) { p.moveRight(1); }
}

// Positions are compared exactly, not nearly: 3.2 seconds of gravity and floor contact must not
// shift the player by even a rounding error.
TEST_F(PlayerTest, WithoutInputThePlayerStandsStill)
{
    makeBoard(kWalls);
    RulesPlayer& player = makePlayer(standingOn(4, 2));
    run(200, 16);
    EXPECT_EQ(standingOn(4, 2), player.getPosition());
    EXPECT_EQ(Vec3{}, player.getVelocity());
    EXPECT_FALSE(player.isInAir());
    EXPECT_EQ(0, player.getAirTime());
    EXPECT_EQ(FacingDown, player.getFacing());
}

// The fastest frame has to equal the top speed, which proves at once that the speed is reached and
// that no frame goes over it, at long and short frames alike.
TEST_F(PlayerTest, HoldingASideReachesTopSpeedOnTheGroundAndNeverPassesIt)
{
    struct Case
    {
        unsigned long ms;
        // The side comes from the method called and only the size from this value:
        // moveRight(-0.5f) still has to walk right, at half speed.
        float speed; // the keyboard gives 1, a half-deflected joystick 0.5 either way
        bool left;
    };
    for (Case c : {Case{10, 1, true}, Case{16, 1, true}, Case{33, 1, false}, Case{100, 1, false},
                   Case{16, 0.5f, true}, Case{16, -0.5f, false}})
    {
        SCOPED_TRACE(testing::Message() << c.ms << " ms, speed " << c.speed << (c.left ? " left" : " right"));
        makeBoard(kWalls);
        RulesPlayer& player = makePlayer(standingOn(4, 2));
        float top = 0.004f * std::fabs(c.speed); // units per ms: 4 cells a second at full speed
        float fastest = 0;
        int frames = static_cast<int>(1000 / c.ms); // one second, or until close to a post
        float travelled = 0;
        // The posts stand at x = -3 and 3 and stop a walker at 2.0999. A 100 ms frame at top speed
        // covers 0.4, so a walk cut off at 1.5 ends below 1.9 and the measured frame is never
        // shortened by a post.
        for (int i = 0; i < frames && std::fabs(player.getPosition().x) < 1.5f; ++i)
        {
            float x = player.getPosition().x;
            run(1, c.ms, [&](RulesPlayer& p) { c.left ? p.moveLeft(c.speed) : p.moveRight(c.speed); });
            fastest = std::max(fastest, std::fabs(player.getVelocity().x));
            // Overwritten each frame, so what remains is the last frame's step, taken once the
            // run-up is over.
            travelled = player.getPosition().x - x;
            EXPECT_EQ(c.left ? FacingLeft : FacingRight, player.getFacing());
        }
        EXPECT_FLOAT_EQ(top, fastest);
        EXPECT_NEAR((c.left ? -1 : 1) * top * c.ms, travelled, 1e-5);
        EXPECT_FLOAT_EQ(standingOn(4, 2).y, player.getY());

        // Let go: friction of 0.0001 units per ms per ms stops the player within 40 ms.
        run(static_cast<int>(40 / c.ms) + 1, c.ms);
        EXPECT_EQ(0, player.getVelocity().x);
    }
}

// The stopping place must not depend on the frame length, though a 100 ms frame moves 0.4 units at
// full speed. The push timer's sign tells the side: negative against a brick on the left, positive
// on the right.
TEST_F(PlayerTest, AWalkIntoABrickEndsWithTheCentre0_9001FromTheBricks)
{
    for (unsigned long ms : {10ul, 16ul, 50ul, 100ul})
    {
        SCOPED_TRACE(testing::Message() << ms << " ms");
        makeBoard(kWalls);
        RulesPlayer& player = makePlayer(standingOn(4, 2));
        // The test on x keeps a player still at rest on its starting place from passing for one
        // stopped by the post.
        ASSERT_GT(runUntil(400, ms, [](RulesPlayer& p) { return p.getVelocity().x == 0 && p.getPosition().x < 0; },
                           holdLeft),
                  0);
        EXPECT_FLOAT_EQ(cellCentre(1, 1).x + 0.9001f, player.getPosition().x);
        EXPECT_LT(player.getPushTimer(), 0);

        player.setPosition(0, standingOn(4, 2).y, 0);
        ASSERT_GT(runUntil(400, ms, [](RulesPlayer& p) { return p.getVelocity().x == 0 && p.getPosition().x > 0; },
                           holdRight),
                  0);
        EXPECT_FLOAT_EQ(cellCentre(7, 1).x - 0.9001f, player.getPosition().x);
        EXPECT_GT(player.getPushTimer(), 0);
        EXPECT_FLOAT_EQ(standingOn(4, 2).y, player.getY());
    }
}

// The outer columns have their centres at x = -4 and 4; the player is held a thousandth short of
// them.
TEST_F(PlayerTest, TheBoardsBordersHoldThePlayerInside)
{
    makeBoard({".........", ".........", "#########"});
    RulesPlayer& player = makePlayer(standingOn(1, 2));
    run(150, 16, holdLeft);
    EXPECT_FLOAT_EQ(-3.999f, player.getPosition().x);
    EXPECT_EQ(0, player.getVelocity().x);
    // Pushing against a border is not pushing against a step.
    EXPECT_EQ(0, player.getPushTimer());
    // Crossing from border to border takes about two seconds at top speed; 9.6 seconds leave
    // plenty of time pressed against the far side.
    run(600, 16, holdRight);
    EXPECT_FLOAT_EQ(3.999f, player.getPosition().x);
    EXPECT_FLOAT_EQ(standingOn(1, 2).y, player.getY());
}

// The fall starts 2.5 units above the resting height and the eleven frames cover well under one,
// so the floor never interferes with the speeds read here.
TEST_F(PlayerTest, InTheAirTheRunFallsBackToHalfTheTopSpeed)
{
    makeBoard({".........", ".........", ".........", "#########"});
    RulesPlayer& player = makePlayer(Vec3{0, 0.5f, 0});
    player.setVelocity(Vec3{-0.004f, 0, 0});
    run(1, 16, holdLeft);
    EXPECT_TRUE(player.isInAir());
    EXPECT_FLOAT_EQ(-0.002f, player.getVelocity().x);
    // Held, the speed climbs back past the limit and drops to half again.
    float fastest = 0;
    run(10, 16, [&](RulesPlayer& p) {
        p.moveLeft(1);
        fastest = std::max(fastest, std::fabs(p.getVelocity().x));
    });
    EXPECT_LE(fastest, 0.004f);
}

namespace
{
// A two-brick step right of a player standing in column 4 of row 2.
Rows stepBoard(char overStep, char overHead)
{
    Rows layout = {
        ".........",
        ".........",
        ".....rrrr",
        "#########",
    };
    // The player stands in row 2, so row 1 holds both cells the hop needs: the one over the step's
    // near brick and the one over the player's own head.
    layout[1][5] = overStep;
    layout[1][4] = overHead;
    return layout;
}
}

// The hop comes in the first frame that takes the push past 500 ms. At 16 ms that is frame 32 (31
// make 496, 32 make 512), at 30 ms frame 17 (480, then 510).
TEST_F(PlayerTest, HalfASecondOfPushingAgainstAStepHopsOntoIt)
{
    for (unsigned long ms : {16ul, 30ul})
    {
        SCOPED_TRACE(testing::Message() << ms << " ms");
        makeBoard(stepBoard('.', '.'));
        RulesPlayer& player = makePlayer(standingOn(4, 3));
        int contact = runUntil(100, ms, [](RulesPlayer& p) { return p.getPushTimer() > 0; }, holdRight);
        ASSERT_GT(contact, 0);
        EXPECT_FLOAT_EQ(cellCentre(5, 2).x - 0.9001f, player.getPosition().x);
        quiet();
        // The push timer counts the frames against the wall, the contact frame included.
        int pushed = 1 + runUntil(100, ms, [](RulesPlayer& p) { return p.getVelocity().y > 0; }, holdRight);
        EXPECT_GT(pushed * ms, 500u);
        EXPECT_LE((pushed - 1) * ms, 500u);
        EXPECT_TRUE(reported(PlayerJumped));
        EXPECT_EQ(0, player.getPushTimer());

        // Column 5 begins at x = 0.5. Without that condition a player still on the lower floor
        // could count as landed.
        ASSERT_GT(runUntil(200, ms, [](RulesPlayer& p) { return !p.isInAir() && p.getPosition().x > 0.5f; }, holdRight),
                  0);
        EXPECT_FLOAT_EQ(standingOn(5, 2).y, player.getY());
    }
}

// Fixed and plain bricks block the hop, while the capsules 'a' and 'h' over the step do not. The
// push timer runs in seconds, so 0.52 allows the half second plus one 16 ms frame.
TEST_F(PlayerTest, ABrickOverTheStepOrOverTheHeadStopsTheHop)
{
    struct Case
    {
        char overStep, overHead;
        bool hops;
    };
    for (Case c : {Case{'g', '.', false}, Case{'.', '#', false}, Case{'#', '.', false}, Case{'a', '.', true},
                   Case{'h', '.', true}})
    {
        SCOPED_TRACE(testing::Message() << "over the step '" << c.overStep << "', over the head '" << c.overHead
                                        << "'");
        makeBoard(stepBoard(c.overStep, c.overHead));
        RulesPlayer& player = makePlayer(standingOn(4, 3));
        quiet();
        bool hopped = false;
        float longestPush = 0;
        run(60, 16, [&](RulesPlayer& p) {
            p.moveRight(1);
            hopped = hopped || p.getVelocity().y > 0;
            longestPush = std::max(longestPush, p.getPushTimer());
        });
        // The callback reads the player while giving input, so the outcome of the last frame has
        // to be looked at once more here.
        hopped = hopped || player.getVelocity().y > 0 || player.getY() > standingOn(4, 3).y + 0.01f;
        EXPECT_EQ(c.hops, hopped);
        EXPECT_EQ(c.hops, reported(PlayerJumped));
        // Without a hop the push starts again from nothing after every try.
        EXPECT_LE(longestPush, 0.52f);
    }
}

// From y = 4 to the resting height of -3 is 7 units. Top falling speed is reached after 40 ms,
// which costs 20 ms over a fall at full speed: 1.75 s + 0.02 s. The frame run before the count is
// added back.
TEST_F(PlayerTest, AFallEndsStandingOnTheBrickBelow)
{
    makeBoard({".........", ".........", ".........", ".........", "..r.#.g.."});
    RulesPlayer& player = makePlayer(Vec3{0, 4, 0});
    run(1, 16);
    EXPECT_TRUE(player.isInAir());
    int frames = runUntil(400, 16, [](RulesPlayer& p) { return !p.isInAir(); });
    ASSERT_GT(frames, 0);
    EXPECT_FLOAT_EQ(standingOn(4, 4).y, player.getY());
    EXPECT_EQ(0, player.getVelocity().y);
    EXPECT_EQ(0, player.getAirTime());
    // Gravity of 0.0001 units per ms per ms up to 4 cells a second: about 1.8 s for 7 units.
    EXPECT_NEAR(1.8, (frames + 1) * 0.016, 0.1);

    // The first landing was on a fixed block; these two are on a red and a green brick, which must
    // carry the player just the same.
    for (int column : {2, 6})
    {
        player.setPosition(static_cast<float>(column - 4), 1.5f, 0);
        ASSERT_GT(runUntil(200, 16, [](RulesPlayer& p) { return !p.isInAir(); }), 0);
        EXPECT_FLOAT_EQ(standingOn(column, 4).y, player.getY()) << column;
    }
}

// Column 4 is an open shaft, so only the end lock can hold the player.
TEST_F(PlayerTest, TheLockedEndBrickCarriesThePlayerUntilTheBlowDown)
{
    BoardRules& board = makeBoard({"gggg.gggg", "gggg.gggg", "gggg.gggg"});
    RulesPlayer& player = makePlayer(Vec3{0, 1, 0});
    ASSERT_GT(runUntil(300, 16, [](RulesPlayer& p) { return !p.isInAir(); }), 0);
    // The height of a player standing on a brick in row 3, one row below the last of this
    // three-row board.
    EXPECT_FLOAT_EQ(1 - 3, player.getY());
    run(30, 16);
    EXPECT_FLOAT_EQ(1 - 3, player.getY());
    EXPECT_EQ(3, player.getDepth());

    // The player faces down by default, so this blow hits the end brick. The lock opens within the
    // call, before any frame has run.
    player.dig();
    EXPECT_FALSE(board.isEndLocked());
    run(1, 16);
    EXPECT_TRUE(player.isInAir());
    // Nearly a second of falling covers over 3 units, so -3.5 is passed with room to spare.
    run(60, 16);
    EXPECT_LT(player.getY(), -3.5f);
}

// Above the board the depth is 0, not negative. The fall to y = -2 then gives 0, 1, 2: two
// changes, each of a single row, as a 16 ms frame falls 0.064 units at most.
TEST_F(PlayerTest, DepthCountsTheRowThePlayerStandsIn)
{
    makeBoard({".........", ".........", ".........", "#########"});
    RulesPlayer& player = makePlayer(Vec3{0, 3, 0});
    run(1, 16);
    EXPECT_EQ(0, player.getDepth());
    int changes = 0;
    int frames = runUntil(400, 16, [&](RulesPlayer& p) {
        if (p.getDepth() != p.getPreviousDepth())
        {
            EXPECT_EQ(p.getPreviousDepth() + 1, p.getDepth());
            ++changes;
        }
        return !p.isInAir();
    });
    ASSERT_GT(frames, 0);
    // One more frame lets the previous depth catch up, should the landing frame itself have
    // changed the depth.
    run(1, 16);
    // Standing on the floor in row 3 is standing in row 2.
    EXPECT_EQ(2, player.getDepth());
    EXPECT_EQ(2, player.getPreviousDepth());
    EXPECT_EQ(2, changes);
}
