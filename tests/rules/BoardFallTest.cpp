// How bricks lose their support, shake, fall and land, and what holds them.
#include "RulesBoard.h"

using BoardFalls = RulesBoardTest;

TEST_F(BoardFalls, AnUnsupportedBrickShakesFallsAtFourCellsASecondAndLands)
{
    BoardRules& board = build({"....r....", "....b....", "....b....", "ggggggggg"});
    run(1000);
    RulesBrick* red = at(4, 0);
    EXPECT_FALSE(red->isMoving()) << "resting on a still blue brick";

    board.breakAt(4, 1);
    EXPECT_EQ(1, breaks());
    run(740);
    EXPECT_TRUE(red->isShaking());
    EXPECT_FLOAT_EQ(0.0f, red->getRow());
    run(20);
    EXPECT_TRUE(red->isFalling());
    float start = red->getRow();
    run(250);
    EXPECT_NEAR(1.0f, red->getRow() - start, 1e-3f);
    EXPECT_TRUE(red->isFalling());
    run(1000);
    EXPECT_FALSE(red->isMoving());
    EXPECT_FLOAT_EQ(2.0f, red->getRow()) << "resting on the bottom row";
    EXPECT_EQ(red, at(4, 2));
    EXPECT_EQ(-2.0f, red->getY());
    EXPECT_EQ(0, count(EventJoined));
}

TEST_F(BoardFalls, WhatRestsOnTheBottomRowNeverFalls)
{
    BoardRules& board = build({"....g....", "...bgb...", "r...g...r"});
    board.breakAt(3, 1);
    board.breakAt(5, 1);
    board.breakAt(0, 2);
    board.breakAt(8, 2);
    for (int frame = 0; frame < 200; ++frame)
    {
        board.step(10);
        for (int r = 0; r < 3; ++r)
            ASSERT_TRUE(at(4, r) && !at(4, r)->isMoving()) << "row " << r << " frame " << frame;
    }
}

TEST_F(BoardFalls, OneHeldMemberHoldsTheGroup)
{
    // The right red brick hangs over a hole, the left one rests on blue.
    BoardRules& board = build({"...rr....", "...b.....", "ggggggggg"});
    RulesBrick* left = at(3, 0);
    RulesBrick* right = at(4, 0);
    for (int frame = 0; frame < 150; ++frame)
    {
        board.step(10);
        ASSERT_FALSE(left->isMoving());
        ASSERT_FALSE(right->isMoving()) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(0.0f, right->getRow());

    // Bricks of another type beside a group do not hold it.
    BoardRules& other = build({"...yr....", "...b.....", "ggggggggg"});
    other.step(10);
    EXPECT_TRUE(at(4, 0)->isShaking());
    EXPECT_FALSE(at(3, 0)->isMoving());
}

TEST_F(BoardFalls, AShakingGroupThatIsHeldStopsInPlace)
{
    BoardRules& board = build({"..rr.....", "..yb.....", "ggggggggg"});
    run(100);
    RulesBrick* left = at(2, 0);
    RulesBrick* right = at(3, 0);
    board.setShaking(left->index(), true);
    board.setShaking(right->index(), true);
    run(300);
    EXPECT_FALSE(left->isMoving());
    EXPECT_FALSE(right->isMoving());
    EXPECT_FLOAT_EQ(0.0f, left->getRow());

    // Without the yellow brick the blue one still holds the pair.
    board.breakAt(2, 1);
    run(1500);
    EXPECT_FALSE(left->isMoving());
    EXPECT_FLOAT_EQ(0.0f, left->getRow());
}
