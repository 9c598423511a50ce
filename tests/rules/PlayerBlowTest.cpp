// The player's blows on the board's rules.
#include "PlayerBoards.h"
#include "RulesBoard.h"

#include "rules/BrickType.h"

using PlayerTest = RulesPlayerTest;

TEST_F(PlayerTest, EachBrickTypeAnswersABlowInEveryDirection)
{
    struct Case
    {
        char target;
        float air; // change of air from one blow
        int lives; // change of lives
        bool gone; // the cell is empty afterwards
    };
    const Case cases[] = {
        {'g', 0, 0, true},     {'r', 0, 0, true},     {'b', 0, 0, true},    {'y', 0, 0, true},
        {'o', -0.05f, 0, false}, {'#', 0, 0, false}, {'a', 0.2f, 0, true}, {'h', 0, 1, true},
        {'.', 0, 0, true},
    };
    for (int facing : {FacingDown, FacingLeft, FacingRight, FacingUp})
        for (const Case& c : cases)
        {
            if (facing == FacingDown && c.target == '.')
                continue; // a hole under the player is a fall, not a blow
            SCOPED_TRACE(testing::Message() << facingName(facing) << " at '" << c.target << "'");
            makeBoard(blowBoard(facing, c.target));
            RulesPlayer& player = makePlayer(standingOn(4, 2));
            face(player, facing);
            player.update(0);
            ASSERT_EQ(facing, player.getFacing());
            player.setAir(0.5f);
            int column, row;
            targetCell(facing, column, row);

            quiet();
            player.dig();
            EXPECT_NEAR(0.5f + c.air, player.getAir(), 1e-6f);
            EXPECT_EQ(3 + c.lives, player.getLives());
            RulesBrick* left = at(column, row);
            EXPECT_EQ(c.gone, left == nullptr || !left->isPresent());
            EXPECT_EQ(0, player.getBoredom());
            // The view chooses the blow's animation by the facing the blow reports.
            ASSERT_EQ(1, said(PlayerDug));
            for (const PlayerEvent& e : mPlayerRules->events())
            {
                if (e.kind == PlayerDug)
                {
                    EXPECT_EQ(facing, e.value);
                }
            }
        }
}

TEST_F(PlayerTest, EveryBlowOnARockCostsAirUntilTheFourthBreaksIt)
{
    BoardRules& board = makeBoard(blowBoard(FacingDown, 'o'));
    RulesPlayer& player = makePlayer(standingOn(4, 2));
    player.setAir(0.5f);
    for (int blow = 1; blow <= 4; ++blow)
    {
        player.dig();
        EXPECT_NEAR(0.5f - 0.05f * blow, player.getAir(), 1e-6f) << blow;
        EXPECT_EQ(blow < 4, at(4, 2)->isPresent()) << blow;
    }
    // Nothing is left to hit: the next blow costs nothing.
    board.step(16);
    player.dig();
    EXPECT_NEAR(0.3f, player.getAir(), 1e-6f);

    makeBoard(blowBoard(FacingDown, '#'));
    RulesPlayer& again = makePlayer(standingOn(4, 2));
    again.setAir(0.5f);
    for (int blow = 0; blow < 10; ++blow)
        again.dig();
    EXPECT_NEAR(0.5f, again.getAir(), 1e-6f);
    EXPECT_TRUE(at(4, 2)->isPresent());
}

TEST_F(PlayerTest, ASidewaysBlowReachesOnlyFromNearAColumnCentre)
{
    struct Case
    {
        float offset; // from the column centre
        bool reaches;
    };
    for (Case c : {Case{0, true}, Case{0.19f, true}, Case{-0.19f, true}, Case{0.21f, false}, Case{-0.3f, false}})
    {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset);
        makeBoard(blowBoard(FacingRight, 'g'));
        RulesPlayer& player = makePlayer(standingOn(4, 2));
        player.moveRight(1);
        player.update(0);
        run(100, 16);
        mPlayerRules->state().boredom = 1600; // bored long enough to count, as the view counts it
        // Placed just before the blow: a frame this close to the brick would stop the player at 0.9001 from it.
        player.setPosition(c.offset, standingOn(4, 2).y, 0);
        player.dig();
        EXPECT_EQ(c.reaches, at(5, 1) == nullptr || !at(5, 1)->isPresent());
        EXPECT_EQ(0, player.getBoredom());
    }
}

TEST_F(PlayerTest, TheDeadDoNotDig)
{
    makeBoard(blowBoard(FacingDown, 'g'));
    RulesPlayer& player = makePlayer(standingOn(4, 2));
    player.setAir(0);
    run(1, 16);
    ASSERT_FALSE(player.isAlive());
    player.dig();
    EXPECT_TRUE(at(4, 2)->isPresent());
}
