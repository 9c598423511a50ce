#include "RulesBoard.h"

#include <vector>

using BoardJoins = RulesBoardTest;

namespace
{
/// A red pair on a yellow pair; under it, beside where the pair will land,
/// `still` holds the red bricks that wait there.
Rows landing(const std::string& still)
{
    return {"...rr....", "...yy....", still, "ggggggggg", "bbbbbbbbb"};
}
}

TEST_F(BoardJoins, ALandedGroupOfFourJoinsAndBreaks200MsLater)
{
    BoardRules& board = build(landing(".rr......"));
    RulesBrick* pair[] = {at(3, 0), at(4, 0)};
    RulesBrick* waiting[] = {at(1, 2), at(2, 2)};
    board.breakAt(3, 1);
    // Shake 750 ms, then fall two rows at 4 cells a second: the landing comes
    // after about 1250 ms. Find the frame in which the join is scheduled.
    int joinedAt = -1;
    for (int t = 0; t < 2000 && joinedAt < 0; t += 10)
    {
        quiet();
        board.step(10);
        if (pair[0]->isBreakScheduled())
            joinedAt = t;
    }
    ASSERT_GE(joinedAt, 1200);
    EXPECT_LE(joinedAt, 1300);
    EXPECT_EQ(1, count(EventJoined)) << "one sound for the whole group";
    for (RulesBrick* b : {pair[0], pair[1], waiting[0], waiting[1]})
    {
        EXPECT_TRUE(b->isBreakScheduled());
        EXPECT_TRUE(b->isPresent());
        EXPECT_FALSE(b->isMoving());
    }
    EXPECT_EQ(pair[0], at(3, 2));
    run(180);
    EXPECT_TRUE(pair[1]->isPresent());
    EXPECT_FLOAT_EQ(2.0f, pair[0]->getRow()) << "settled onto its row";
    run(20);
    for (RulesBrick* b : {pair[0], pair[1], waiting[0], waiting[1]})
        EXPECT_FALSE(b->isPresent());
    EXPECT_EQ(0, breaks()) << "a join breaks without the blow's sound";
}

TEST_F(BoardJoins, AGroupOfThreeStaysWhereItLands)
{
    BoardRules& board = build(landing("..r......"));
    board.breakAt(3, 1);
    run(3000);
    for (RulesBrick* b : {at(2, 2), at(3, 2), at(4, 2)})
    {
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isPresent());
        EXPECT_FALSE(b->isBreakScheduled());
        EXPECT_FALSE(b->isMoving());
    }
}

TEST_F(BoardJoins, MembersOnTheBottomRowDoNotCount)
{
    // The pair lands on the bottom row beside two reds: only bricks above the
    // bottom row count, and there are none, so nothing joins.
    BoardRules& board = build({"...rr....", "...yy....", ".rr......"});
    board.breakAt(3, 1);
    run(2000);
    EXPECT_TRUE(at(1, 2) && at(4, 2));
    EXPECT_FALSE(at(4, 2)->isBreakScheduled());
    EXPECT_EQ(0, board.groupSize(4, 2));

    // One row up the same four count.
    BoardRules& higher = build({"...rr....", "...yy....", ".rr......", "ggggggggg"});
    higher.breakAt(3, 1);
    run(2000);
    EXPECT_FALSE(at(1, 2));
    EXPECT_FALSE(at(4, 2));
}

TEST_F(BoardJoins, AJoinMakesTheBricksAboveFallAndJoinInAChain)
{
    // The red pair joins the two reds beside it; the blue pair riding on it
    // then falls a row further and joins the blues.
    BoardRules& board = build({"...bb....", "...rr....", "...yy....", ".rr..bb..", "ggggggggg", "yyyyyyyyy"});
    RulesBrick* blue = at(3, 0);
    RulesBrick* red = at(3, 1);
    board.breakAt(3, 2);
    int redJoin = -1, blueJoin = -1, joins = 0;
    for (int t = 0; t < 5000; t += 10)
    {
        quiet();
        board.step(10);
        joins += count(EventJoined);
        if (redJoin < 0 && red->isBreakScheduled())
            redJoin = t;
        if (blueJoin < 0 && blue->isBreakScheduled())
            blueJoin = t;
    }
    ASSERT_GT(redJoin, 0);
    ASSERT_GT(blueJoin, redJoin + 750) << "the blue pair shakes again before it falls";
    EXPECT_EQ(2, joins);
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_FALSE(at(c, r)) << c << ":" << r;
}

TEST_F(BoardJoins, AChainCountsItsJoinsFromTheBlowThatStartedIt)
{
    // The same chain as above, as the play screen reads it from the board's
    // history: the reds are the first join after the blow, the blues the second.
    BoardRules& board = build({"...bb....", "...rr....", "...yy....", ".rr..bb..", "ggggggggg", "yyyyyyyyy"});
    board.step(10);
    EXPECT_EQ(BrickYellow, board.digDown(-0.5f, -1.0f)); // standing on the yellow pair
    run(5000);
    std::vector<BoardEvent> joins;
    for (const BoardEvent& e : history())
        if (e.kind == EventJoined)
            joins.push_back(e);
    ASSERT_EQ(2u, joins.size());
    EXPECT_EQ(1, joins[0].chain);
    EXPECT_EQ(3, joins[0].row) << "where the red pair landed";
    EXPECT_TRUE(joins[0].column == 3 || joins[0].column == 4) << joins[0].column;
    EXPECT_EQ(BrickRed, joins[0].type);
    EXPECT_EQ(2, joins[1].chain);
    EXPECT_EQ(3, joins[1].row) << "where the blue pair landed";
    EXPECT_EQ(BrickBlue, joins[1].type);
}

TEST_F(BoardJoins, OneBlowBreaksTheWholeGroupOfItsColour)
{
    BoardRules& board = build({"bbbbbrrrr", "brrbbbbrr", "bbbbyyyyy", "ggggggggg"});
    board.step(10);
    EXPECT_EQ(BrickBlue, board.digDown(0.0f, 2.0f)); // the brick at (4, 0)
    EXPECT_EQ(1, breaks());
    int blue = 0, others = 0;
    for (int i = 0; i < 36; ++i)
    {
        RulesBrick& b = brick(i);
        (b.getType() == BrickBlue ? blue : others) += b.isPresent();
    }
    EXPECT_EQ(0, blue) << "all fourteen blue bricks went";
    EXPECT_EQ(22, others);
    EXPECT_EQ(3, board.getDeepestRow()) << "the walk looked into the green row";
}

TEST_F(BoardJoins, ABlowOnAFallingBrickBreaksNothing)
{
    BoardRules& board = build({"....g....", ".........", ".........", "rrrrrrrrr"});
    RulesBrick* green = at(4, 0);
    run(800);
    ASSERT_TRUE(green->isFalling());
    EXPECT_EQ(BrickGreen, board.digDown(0.0f, 1.0f));
    EXPECT_TRUE(green->isPresent());
    EXPECT_EQ(0, breaks());
}

TEST_F(BoardJoins, BlowsFindTheCellsAroundThePlayer)
{
    //  row 0: . . . . h . . . .
    //  row 1: . . . y P o . . .    the player stands at (4, 1) on row 2
    //  row 2: . . . . a . . . .
    BoardRules& board = build({"....h....", "...y.o...", "....a....", "ggggggggg"});
    const float x = 0.1f, y = -1.0f + 0.0001f;
    EXPECT_EQ(BrickAir, board.digDown(x, y));
    EXPECT_EQ(BrickYellow, board.digLeft(x, y));
    EXPECT_EQ(BrickRock, board.digRight(x, y));
    EXPECT_EQ(BrickHeart, board.digUp(x, y));
    EXPECT_EQ(-2, board.digLeft(x, y)) << "already broken";
    EXPECT_EQ(-2, board.digLeft(-4.0f, y)) << "outside the board";
    EXPECT_EQ(-2, board.digRight(4.0f, y));
    EXPECT_EQ(-2, board.digUp(x, 1.0f));
}
