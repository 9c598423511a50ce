// What the player's view shows of a blow; what the blow does is the rules'
// (tests/rules/PlayerBlowTest.cpp).
#include "PlayerFixture.h"

#include "rules/BrickType.h"
#include "rules/PlayerBoards.h"

// Runs each direction against each kind of cell, leaving out the hole underfoot. Only the facing
// may decide the animation, so a blow at a rock, a fixed block or an empty cell beside or above
// the player must play it too.
TEST_F(PlayerTest, EveryBlowPlaysTheAnimationOfItsDirection)
{
    for (int facing : {FacingDown, FacingLeft, FacingRight, FacingUp})
        for (char target : {'g', 'r', 'b', 'y', 'o', '#', 'a', 'h', '.'})
        {
            if (facing == FacingDown && target == '.')
                continue; // a hole under the player is a fall, not a blow
            SCOPED_TRACE(testing::Message() << facingName(facing) << " at '" << target << "'");
            makeBoard(blowBoard(facing, target));
            Player& player = makePlayer(standingOn(4, 2), "testrig");
            face(player, facing);
            // Updates the player with no time passing, so that the facing is settled before the
            // blow.
            player.update(0);
            ASSERT_EQ(facing, player.getFacing());
            player.dig();
            const char* animation = facing == FacingUp ? "Break_up"
                : facing == FacingDown                 ? "Break_down"
                                                       : "Front_break";
            EXPECT_EQ(animation, player.currentAnimation());
        }
}

TEST_F(PlayerTest, TheViewCountsBoredomWhileIdleAndABlowEndsIt)
{
    // Places the player in the middle of its cell and off it to either side; the blow must end the
    // boredom from each.
    for (float offset : {0.0f, 0.19f, -0.19f, 0.21f, -0.3f})
    {
        SCOPED_TRACE(testing::Message() << "offset " << offset);
        makeBoard(blowBoard(FacingRight, 'g'));
        Player& player = makePlayer(standingOn(4, 2), "testrig");
        player.moveRight(1);
        player.update(0);
        run(100, 16); // bored long enough to count
        // Without a count above 0 here, the 0 expected after the blow would prove nothing.
        ASSERT_GT(player.getBoredom(), 0);
        player.setPosition(offset, standingOn(4, 2).y, 0);
        player.dig();
        EXPECT_EQ(0, player.getBoredom());
        EXPECT_EQ("Front_break", player.currentAnimation());
    }
}
