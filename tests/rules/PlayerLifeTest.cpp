// The player's lives and air on the board's rules: crushed, out of air, collecting, coming back.
#include "PlayerBoards.h"
#include "RulesBoard.h"

#include <algorithm>
#include <vector>

using PlayerTest = RulesPlayerTest;

TEST_F(PlayerTest, AFallingBrickCrushesAStandingPlayerAndFlattensItAsItSinks)
{
    makeBoard(overTheHead('r'));
    RulesPlayer& player = makePlayer(standingOn(4, 3));
    RulesBrick* red = at(4, 0);
    ASSERT_NE(nullptr, red);
    quiet();
    int frames = runUntil(200, 16, [](RulesPlayer& p) { return !p.isAlive(); });
    ASSERT_GT(frames, 0);
    // 750 ms of shaking, then 1.2 units at 4 cells a second until the brick is 0.3 above the centre.
    EXPECT_NEAR(750 + 300, frames * 16, 40);
    EXPECT_EQ(2, player.getLives());
    EXPECT_TRUE(reported(PlayerSquashed));
    EXPECT_EQ(0, player.getVelocity().x);
    EXPECT_LT(player.getSquash(), 1);
    EXPECT_GT(player.getSquash(), 0.7f);
    EXPECT_FLOAT_EQ(red->getY() - player.getY(), player.getSquash());

    std::vector<float> squashes;
    while (red->isMoving() && squashes.size() < 100)
    {
        run(1, 16, [](RulesPlayer& p) { p.moveLeft(1); }); // the dead ignore input
        squashes.push_back(player.getSquash());
    }
    ASSERT_GT(squashes.size(), 5u);
    for (size_t i = 1; i < squashes.size(); ++i)
        EXPECT_LE(squashes[i], squashes[i - 1]);
    // The brick passes the player's centre before it settles on the floor; the
    // smallest distance seen is within half a frame's fall (0.064 units) of it.
    EXPECT_LT(squashes.back(), 0.033f);
    EXPECT_EQ(2, player.getLives()); // one life per death, however long the brick presses
    EXPECT_EQ(0, player.getPosition().x);
    EXPECT_FLOAT_EQ(standingOn(4, 3).y, player.getY());
}

TEST_F(PlayerTest, ABrickOverTheHeadOfAPlayerInTheAirDoesNotCrush)
{
    makeBoard({".........", "....#....", ".........", "#########"});
    RulesPlayer& player = makePlayer(Vec3{0, standingOn(4, 3).y + 0.1f, 0});
    player.setVelocity(Vec3{0, 0.002f, 0});
    run(1, 16);
    ASSERT_TRUE(player.isInAir());
    // Rising into the block: the head meets it 0.7 above the centre.
    player.setPosition(0, standingOn(4, 3).y + 0.3f, 0);
    run(1, 16);
    EXPECT_TRUE(player.isAlive());
    EXPECT_EQ(1, player.getSquash());
}

TEST_F(PlayerTest, AnAirCapsuleFallingOnTheHeadIsCollectedInstead)
{
    struct Case
    {
        char falling;
        float air;
        int lives;
    };
    for (Case c : {Case{'a', 0.7f, 3}, Case{'h', 0.5f, 4}})
    {
        SCOPED_TRACE(testing::Message() << "falling '" << c.falling << "'");
        makeBoard(overTheHead(c.falling));
        RulesPlayer& player = makePlayer(standingOn(4, 3));
        RulesBrick* falling = at(4, 0);
        player.setAir(0.5f);
        quiet();
        int frames = runUntil(200, 16, [&](RulesPlayer&) { return !falling->isPresent(); });
        ASSERT_GT(frames, 0);
        EXPECT_TRUE(player.isAlive());
        EXPECT_EQ(1, player.getSquash());
        // Breathing costs a hundred-thousandth of the air per ms meanwhile.
        EXPECT_NEAR(c.air - frames * 16 / 100000.0f, player.getAir(), 1e-4f);
        EXPECT_EQ(c.lives, player.getLives());
        EXPECT_TRUE((collected() > 0));
        EXPECT_EQ(c.falling == 'a', reported(PlayerAirGained));
        EXPECT_EQ(c.falling == 'h', reported(PlayerLifeUp));
        // Caught at the head, 0.3 above the centre, not when it reached the player.
        EXPECT_GT(falling->getY() - player.getY(), 0.7f);
        float air = player.getAir();
        run(60, 16);
        EXPECT_TRUE(player.isAlive());
        EXPECT_NEAR(air - 60 * 16 / 100000.0f, player.getAir(), 1e-4f);
        EXPECT_EQ(c.lives, player.getLives());
    }
}

TEST_F(PlayerTest, AirRunsOutAfterAHundredSeconds)
{
    for (unsigned long ms : {100ul, 16ul})
    {
        SCOPED_TRACE(testing::Message() << ms << " ms");
        makeBoard({".........", ".........", "#########"});
        RulesPlayer& player = makePlayer(standingOn(4, 2));
        int frames = runUntil(200000 / static_cast<int>(ms), ms, [](RulesPlayer& p) { return !p.isAlive(); });
        ASSERT_GT(frames, 0);
        // Rounding of a float that loses a hundred-thousandth per ms may cost one frame.
        EXPECT_NEAR(100000, frames * static_cast<double>(ms), ms);
        EXPECT_EQ(0, player.getAir());
        EXPECT_EQ(2, player.getLives());
        EXPECT_EQ(FacingDown, player.getFacing());
        EXPECT_TRUE(reported(PlayerOutOfAir));
        quiet();
        run(10, ms);
        EXPECT_FALSE(reported(PlayerOutOfAir)) << "once, when the air runs out";
        EXPECT_EQ(2, player.getLives());
    }
}

TEST_F(PlayerTest, AirStaysWithinNothingAndFullAndAPickUpAlwaysShows)
{
    makeBoard({".........", ".........", "#########"});
    RulesPlayer& player = makePlayer(standingOn(4, 2));
    struct Case
    {
        float from, to, stored;
        bool burst;
    };
    for (Case c : {Case{0.9f, 1.1f, 1.0f, true}, Case{0.5f, 0.7f, 0.7f, true}, Case{0.2f, -0.3f, 0, false},
                   Case{1.0f, 1.2f, 1.0f, true}, Case{0.4f, 0.4f, 0.4f, false}, Case{0.6f, 0.55f, 0.55f, false}})
    {
        player.setAir(c.from);
        quiet();
        player.setAir(c.to);
        EXPECT_FLOAT_EQ(c.stored, player.getAir()) << c.from << " -> " << c.to;
        // A gain shows even when it ends at full air.
        EXPECT_EQ(c.burst, reported(PlayerAirGained)) << c.from << " -> " << c.to;
    }
}

TEST_F(PlayerTest, ASeventhLifeIsNotGranted)
{
    makeBoard({".........", ".........", "#########"});
    RulesPlayer& player = makePlayer(standingOn(4, 2));
    EXPECT_EQ(3, player.getLives());
    struct Case
    {
        int add, lives;
    };
    for (Case c : {Case{1, 4}, Case{1, 5}, Case{1, 6}, Case{1, 6}, Case{3, 6}})
    {
        quiet();
        quiet();
        player.addLife(c.add);
        EXPECT_EQ(c.lives, player.getLives());
        EXPECT_TRUE(reported(PlayerLifeUp));
        EXPECT_TRUE(reported(PlayerLifeUp));
    }
}

TEST_F(PlayerTest, RespawnBringsTheDeadBackOnAWholeCellWithFullAir)
{
    BoardRules& board = makeBoard(overTheHead('r'));
    RulesPlayer& player = makePlayer(standingOn(4, 3));
    ASSERT_GT(runUntil(200, 16, [](RulesPlayer& p) { return !p.isAlive(); }), 0);
    run(40, 16);
    ASSERT_LT(player.getSquash(), 0.5f);
    player.setAir(0.3f);
    quiet();
    quiet();

    // The play state clears the column first, as three seconds after a death.
    board.clearColumnAbove(player.getPosition().x, player.getY());
    player.setPosition(0.4f, player.getY() + 0.6f, -0.3f);
    player.respawn();
    EXPECT_TRUE(player.isAlive());
    EXPECT_FALSE(player.isFinished());
    EXPECT_EQ(2, player.getLives());
    EXPECT_EQ(1, player.getSquash());
    EXPECT_EQ(1, player.getAir());
    EXPECT_FALSE(reported(PlayerAirGained));
    EXPECT_TRUE(reported(PlayerRespawned));
    EXPECT_TRUE(reported(PlayerRespawned));
    EXPECT_EQ(FacingDown, player.getFacing());
    EXPECT_EQ((Vec3{0, -1, 0}), player.getPosition());

    // Alive again it stands, walks and is no longer pressed by the broken brick.
    run(60, 16);
    EXPECT_TRUE(player.isAlive());
    EXPECT_FLOAT_EQ(standingOn(4, 3).y, player.getY());
    run(10, 16, [](RulesPlayer& p) { p.moveRight(1); });
    EXPECT_GT(player.getPosition().x, 0.5f);
}

TEST_F(PlayerTest, RespawnWithoutLivesFinishesThePlayerWhereItLies)
{
    makeBoard({".........", ".........", "#########"});
    RulesPlayer& player = makePlayer(standingOn(4, 2));
    for (int death = 0; death < 3; ++death)
    {
        player.setAir(0);
        run(1, 16);
        ASSERT_FALSE(player.isAlive());
        if (death < 2)
            player.respawn();
    }
    EXPECT_EQ(0, player.getLives());
    player.setPosition(0.4f, standingOn(4, 2).y, 0);
    quiet();
    quiet();
    player.respawn();
    EXPECT_TRUE(player.isFinished());
    EXPECT_FALSE(player.isAlive());
    EXPECT_EQ((Vec3{0.4f, standingOn(4, 2).y, 0}), player.getPosition());
    EXPECT_FALSE(reported(PlayerRespawned));
    EXPECT_FALSE(reported(PlayerRespawned));

    // Finished, it neither moves nor digs, and its depth and air stay as they were.
    float air = player.getAir();
    int depth = player.getDepth();
    player.dig();
    run(30, 16, [](RulesPlayer& p) { p.moveLeft(1); });
    EXPECT_EQ((Vec3{0.4f, standingOn(4, 2).y, 0}), player.getPosition());
    EXPECT_EQ(air, player.getAir());
    EXPECT_EQ(depth, player.getDepth());
}

TEST_F(PlayerTest, TheEndSequenceStopsTheFallTenUnitsDown)
{
    makeBoard({".........", ".........", "#########"});
    unlockEnd();
    RulesPlayer& player = makePlayer(Vec3{1.5f, -13.0f, 0});
    player.setVelocity(Vec3{0.002f, -0.004f, 0});
    player.startEndSequence();
    int frames = runUntil(500, 16, [](RulesPlayer& p) { return p.isFinished(); });
    ASSERT_GT(frames, 0);
    // Stopped one unit over the floor ten units down: nine units at four cells a second.
    EXPECT_NEAR(2250, frames * 16, 40);
    EXPECT_FLOAT_EQ(-22.0f, player.getY());
    EXPECT_EQ(Vec3{}, player.getVelocity());
    EXPECT_FALSE(player.isInAir());
    EXPECT_EQ(FacingDown, player.getFacing());
    EXPECT_TRUE(player.isAlive());
    Vec3 end = player.getPosition();
    run(30, 16, [](RulesPlayer& p) { p.moveRight(1); });
    EXPECT_EQ(end, player.getPosition());
}

TEST_F(PlayerTest, ACapsuleMetByTwoProbesInOneFrameCountsOnce)
{
    // Rising fast, the head and the space over it both reach the capsule in the
    // same frame; the board's grid still lists it until its next update.
    makeBoard(overTheHead('a'));
    RulesPlayer& player = makePlayer(Vec3{0, -0.78f, 0});
    player.setAir(0.5f);
    player.setVelocity(Vec3{0, 0.015f, 0});
    run(1, 16);
    EXPECT_NEAR(0.7f - 16 / 100000.0f, player.getAir(), 1e-5f);
    EXPECT_EQ(1, collected());
}

TEST_F(PlayerTest, ADeadBodyDropsOntoWhatIsBelowWithoutSettling)
{
    // Over a brick the body stops wherever the next frame's fall would reach
    // it, so it creeps down in ever shorter steps and never sinks in; over the
    // locked end brick it stops for good once its centre has passed the bottom
    // row's, up to a frame's fall (0.064 units) into the block.
    struct Case
    {
        Rows layout;
        float lowest, highest; // where the body's centre comes to rest
    };
    for (const Case& c : {Case{{".........", ".........", ".........", "#########"}, -2.0001f, -2.0f + 0.064f},
                          Case{{"####.####", "####.####", "####.####"}, -2.0f - 0.064f, -2.0f}})
    {
        makeBoard(c.layout);
        RulesPlayer& player = makePlayer(Vec3{0, 1, 0});
        player.setVelocity(Vec3{0.003f, 0, 0});
        run(1, 16);
        player.setAir(0);
        run(1, 16);
        ASSERT_FALSE(player.isAlive());
        EXPECT_EQ(0, player.getVelocity().x);
        ASSERT_GT(runUntil(300, 16, [](RulesPlayer& p) { return !p.isInAir(); }), 0);
        float x = player.getPosition().x;
        for (int frame = 0; frame < 30; ++frame)
        {
            run(1, 16, [](RulesPlayer& p) { p.moveLeft(1); });
            EXPECT_GT(player.getY(), c.lowest);
            EXPECT_LT(player.getY(), c.highest);
            EXPECT_EQ(x, player.getPosition().x); // the dead ignore input
        }
        EXPECT_EQ(0, player.getVelocity().x);
    }
}
