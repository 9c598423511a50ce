// What the player's view makes heard of its movement; the movement itself is
// the rules' (tests/rules/PlayerMovementTest.cpp).
#include "PlayerFixture.h"

TEST_F(PlayerTest, TheFallingSoundPlaysFromTheFirstFrameOfAFallUntilTheLanding)
{
    makeBoard({".........", ".........", ".........", ".........", "..r.#.g.."});
    Player& player = makePlayer(Ogre::Vector3(0, 4, 0));
    run(1, 16);
    ASSERT_TRUE(player.isInAir());
    // Created with a long air time, the falling sound starts on the first frame.
    EXPECT_TRUE(playing(SoundFalling));
    ASSERT_GT(runUntil(400, 16, [](Player& p) { return !p.isInAir(); }), 0);
    EXPECT_FALSE(playing(SoundFalling));
}

TEST_F(PlayerTest, AShortDropDoesNotCutTheFallingSound)
{
    makeBoard({".........", ".........", "#########"});
    Player& player = makePlayer(standingOn(4, 2));
    // A new player starts with a long air time, so it must first stand on the floor for the 0.2
    // unit drop to count as a short one.
    run(5, 16);
    player.setPosition(0, standingOn(4, 2).y + 0.2f, 0);
    mSound->playSound(SoundFalling);
    ASSERT_GT(runUntil(50, 16, [](Player& p) { return !p.isInAir(); }), 0);
    EXPECT_TRUE(playing(SoundFalling));
}
