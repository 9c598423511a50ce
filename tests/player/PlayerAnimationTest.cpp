/*
 * Checks what the player shows while it acts: the yaw it turns through, the name of its current
 * animation and the arrow beside it. Each test calls makeBoard() before makePlayer(), which puts
 * the player on the current board, then steps frames through run() or runUntil(), whose input
 * callback comes ahead of the player's own update. Frame lengths are fixed, so a duration can be
 * asserted as a count of frames. Tests that need a moving skeleton name a rigged model, because
 * the default "testbox" has none.
 */
#include "PlayerFixture.h"

#include "PlayerMedia.h"
#include "player/PlayerModel.h"
#include "support/TestEngine.h"

#include <Ogre.h>

namespace
{
const Layout kFloor = {
    ".........",
    ".........",
    ".........",
    ".........",
    "#########",
};

// Turns the node's front, +Z, by its orientation and measures the angle in the XZ plane: 0 looks
// along +Z, 90 along +X and -90 along -X. This reads the turn from the scene, apart from the yaw
// the player reports of itself.
float nodeYaw()
{
    Ogre::Quaternion q = TestEngine::get().sceneMgr()->getSceneNode("Player")->getOrientation();
    Ogre::Vector3 front = q * Ogre::Vector3::UNIT_Z;
    return Ogre::Math::ATan2(front.x, front.z).valueDegrees();
}
}

TEST_F(PlayerTest, ThePlayerTurnsTwoDegreesAMillisecondTowardItsFacing)
{
    makeBoard(kFloor);
    Player& player = makePlayer(standingOn(4, 4));
    struct Step
    {
        // The facing asked for in this frame, and the yaw in degrees expected once the frame is
        // over.
        int facing;
        float yaw;
    };
    // 16 ms frames: 32 degrees each, never past the target.
    const Step steps[] = {{FacingRight, 32},  {FacingRight, 64},  {FacingRight, 90}, {FacingRight, 90},
                          {FacingLeft, 58},   {FacingLeft, 26},   {FacingLeft, -6},  {FacingLeft, -38},
                          {FacingLeft, -70},  {FacingLeft, -90},  {FacingUp, -58},   {FacingDown, -26},
                          {FacingDown, 0},    {FacingUp, 0}};
    // The steps share one player, so each yaw starts from the one before: 64 + 32 would be 96 and
    // stops at 90, then turning left gives 90 - 32 = 58. Up and down both turn toward 0, so -26 +
    // 32 ends at 0, and a change between them there turns nothing.
    for (const Step& s : steps)
    {
        run(1, 16, [&](Player& p) {
            if (s.facing == FacingRight)
                p.moveRight(1);
            else if (s.facing == FacingLeft)
                p.moveLeft(1);
            else if (s.facing == FacingUp)
                p.faceUp();
            else
                p.faceDown();
            p.setPosition(0, standingOn(4, 4).y, 0); // turning on the spot
        });
        EXPECT_FLOAT_EQ(s.yaw, player.getYaw());
        // The node's yaw has been through a quaternion and an arctangent, so it gets a wider
        // tolerance than the stored number.
        EXPECT_NEAR(s.yaw, nodeYaw(), 1e-3);
    }

    // The dead stop turning where they are.
    run(1, 16, [](Player& p) { p.moveRight(1); });
    // The frame before this began a new turn from 0 toward 90. Death therefore comes in the middle
    // of a turn, and a yaw that stays put over ten more frames means the turning has stopped, not
    // that it was finished.
    player.setAir(0);
    run(1, 16);
    ASSERT_FALSE(player.isAlive());
    float yaw = player.getYaw();
    run(10, 16);
    EXPECT_EQ(yaw, player.getYaw());
}

// One player goes through walk, stop, fall, landing and blow in turn, so every part depends on the
// state the part before it left behind.
TEST_F(PlayerTest, TheAnimationFollowsWhatThePlayerDoes)
{
    makeBoard(kFloor);
    Player& player = makePlayer(standingOn(4, 4), "testrig");
    run(1, 16);
    EXPECT_EQ("Idle", player.currentAnimation()); // landed at once: no fall to show

    run(1, 16, [](Player& p) { p.moveRight(1); });
    EXPECT_EQ("Walk", player.currentAnimation());
    run(10, 16, [](Player& p) { p.moveRight(1); });
    EXPECT_EQ("Walk", player.currentAnimation());
    // Friction takes 0.0016 units per ms off in a frame; the walk ends below 0.001.
    int frames = runUntil(10, 16, [](Player& p) { return p.currentAnimation() == "Idle"; });
    EXPECT_EQ(2, frames);

    // A drop shows the fall and its sound once 700 ms have passed in the air.
    player.setPosition(player.getPosition().x, 6, 0);
    // Forgets earlier sounds, so that the falling sound found below must belong to this drop.
    quiet();
    frames = runUntil(100, 10, [](Player& p) { return p.currentAnimation() == "Falling"; });
    // 70 frames of 10 ms make exactly 700 ms; the fall shows on the frame after.
    EXPECT_EQ(71, frames);
    EXPECT_TRUE(playing(SoundFalling));
    // runUntil() gives -1 when its limit runs out, so a count above 0 means the landing was
    // reached.
    ASSERT_GT(runUntil(300, 10, [](Player& p) { return !p.isInAir(); }), 0);
    EXPECT_FALSE(playing(SoundFalling));
    run(1, 10);
    EXPECT_EQ("Idle", player.currentAnimation());

    // A blow plays once, then the player stands again.
    player.faceDown();
    player.dig();
    // Read with no frame in between: dig() itself starts the animation.
    EXPECT_EQ("Break_down", player.currentAnimation());
    frames = runUntil(100, 10, [](Player& p) { return p.currentAnimation() == "Idle"; });
    // Within two frames: ten steps of 0.01 s add up to a little less than 0.1 s.
    EXPECT_NEAR(PlayerMedia::animationLength("Break_down") * 1000, frames * 10, 20);
}

TEST_F(PlayerTest, SixSecondsOfStandingAboutBoresThePlayer)
{
    makeBoard(kFloor);
    Player& player = makePlayer(standingOn(4, 4), "testrig");
    // A fixed seed makes the numbers from std::rand repeat from run to run, so a pick drawn from
    // them cannot make the test pass one time and fail the next.
    std::srand(11);
    int seen[3] = {};
    for (int round = 0; round < 12; ++round)
    {
        // Only the prefix is compared, since any of the three bored animations may come up. Six
        // seconds are 600 frames of 10 ms, and the change is expected about one frame later.
        int frames = runUntil(1000, 10, [](Player& p) { return p.currentAnimation().compare(0, 6, "Bored_") == 0; });
        // The first round also spends the frame that lands the player.
        EXPECT_NEAR(601, frames, 2) << round;
        // The count is back at 0 as soon as the bored animation starts, which lets the next round
        // measure a full six seconds again.
        EXPECT_EQ(0, player.getBoredom());
        std::string bored = player.currentAnimation();
        // The last character picks the counter: "Bored_1" gives '1' - '1' = 0 and "Bored_3" gives
        // 2. This relies on the names ending in 1 to 3.
        ++seen[bored.back() - '1'];
        frames = runUntil(1000, 10, [](Player& p) { return p.currentAnimation() == "Idle"; });
        EXPECT_NEAR(PlayerMedia::animationLength(bored) * 1000, frames * 10, 20) << bored;
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(seen[i], 0) << "Bored_" << i + 1;

    // A walk cuts the boredom short.
    run(590, 10);
    run(2, 10, [](Player& p) { p.moveLeft(1); });
    EXPECT_EQ("Walk", player.currentAnimation());
}

TEST_F(PlayerTest, ACrushedPlayerStopsAnimating)
{
    // The red brick starts two cells above the player's own, with one empty cell between, and
    // falls onto it.
    makeBoard({"....r....", ".........", ".........", "#########"});
    Player& player = makePlayer(standingOn(4, 3), "testrig");
    ASSERT_GT(runUntil(200, 16, [](Player& p) { return !p.isAlive(); }), 0);
    Ogre::AnimationState* state =
        player.getModel()->getEntity()->getAnimationState(player.currentAnimation());
    EXPECT_FALSE(state->getEnabled());
    run(10, 16);
    // Checked again after ten frames, because a later update must not switch the animation back
    // on. "Dye" belongs to running out of air, not to being crushed.
    EXPECT_FALSE(state->getEnabled());
    EXPECT_NE("Dye", player.currentAnimation());
}

TEST_F(PlayerTest, AModelWithoutBonesPlaysEverythingButTheAnimations)
{
    makeBoard(kFloor);
    Player& player = makePlayer(Ogre::Vector3(0, 3, 0), "testbox");
    EXPECT_FALSE(player.hasSkeleton());
    run(1, 16);
    EXPECT_TRUE(playing(SoundFalling));
    ASSERT_GT(runUntil(300, 16, [](Player& p) { return !p.isInAir(); }), 0);
    EXPECT_FALSE(playing(SoundFalling));
    run(10, 16, [](Player& p) { p.moveLeft(1); });
    player.dig();
    // Seven seconds, longer than the six that would bore a player with a skeleton; the name still
    // has to stay "Idle".
    run(700, 10);
    EXPECT_EQ("Idle", player.currentAnimation());
    player.setAir(0);
    run(1, 16);
    EXPECT_FALSE(player.isAlive());
    EXPECT_EQ("Idle", player.currentAnimation());
}

TEST_F(PlayerTest, BothOfTheGamesModelsCarryEveryAnimation)
{
    for (const char* model : {"tux", "tom"})
    {
        SCOPED_TRACE(model);
        makeBoard(kFloor);
        Player& player = makePlayer(standingOn(4, 4), model);
        // A failed ASSERT leaves the whole test, so the second model is not looked at if the first
        // has no skeleton.
        ASSERT_TRUE(player.hasSkeleton());
        Ogre::Entity* entity = player.getModel()->getEntity();
        for (const char* name : {"Idle", "Walk", "Falling", "Break_up", "Break_down", "Front_break", "Bored_1",
                                 "Bored_2", "Bored_3", "Dye"})
            EXPECT_TRUE(entity->hasAnimationState(name)) << name;
        EXPECT_EQ("Idle", player.currentAnimation());
        run(20, 16, [](Player& p) { p.moveRight(1); });
        EXPECT_EQ("Walk", player.currentAnimation());
    }
}

// The arrowhead beside the digger points the way the next blow goes: at the
// feet after landing (facing down), beside it after a step, over its head
// when facing up; the dead show none.
TEST_F(PlayerTest, AnArrowShowsTheWayThePlayerFaces)
{
    makeBoard(kFloor);
    Player& player = makePlayer(standingOn(4, 4));
    Ogre::SceneNode* arrow = TestEngine::get().sceneMgr()->getSceneNode("FacingArrowNode");
    struct Step
    {
        int facing;
        float dx, dy, pointsX, pointsY; // where it stands from the player, and where it points
    };
    const Step steps[] = {{FacingDown, 0, -1, 0, -1}, {FacingRight, 1, 0, 1, 0}, {FacingLeft, -1, 0, -1, 0},
                          {FacingUp, 0, 1, 0, 1}, {FacingDown, 0, -1, 0, -1}};
    for (const Step& s : steps)
    {
        run(1, 16, [&](Player& p) {
            if (s.facing == FacingRight)
                p.moveRight(1);
            else if (s.facing == FacingLeft)
                p.moveLeft(1);
            else if (s.facing == FacingUp)
                p.faceUp();
            else
                p.faceDown();
        });
        ASSERT_EQ(s.facing, player.getFacing());
        Ogre::Vector3 offset = arrow->getPosition() - player.getPosition();
        // (dx, dy) is a unit vector along the facing. The dot product is the arrow's distance that
        // way, and the cross product below is its distance off that line. Facing right, they come
        // to offset.x and -offset.y.
        EXPECT_GT(offset.x * s.dx + offset.y * s.dy, 0.5f) << s.facing;
        EXPECT_NEAR(0, offset.x * s.dy - offset.y * s.dx, 1e-4f) << s.facing << ": on the line of the facing";
        EXPECT_GT(offset.z, 0.5f) << "in front of the bricks";
        // The arrowhead points down its own -Y axis, so turning that axis by the node's
        // orientation gives the direction seen on screen.
        Ogre::Vector3 points = arrow->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Y;
        EXPECT_NEAR(s.pointsX, points.x, 1e-4f) << s.facing;
        EXPECT_NEAR(s.pointsY, points.y, 1e-4f) << s.facing;
        EXPECT_TRUE(arrow->getAttachedObject(0)->isVisible());
    }
    player.setAir(0);
    run(1, 16);
    ASSERT_FALSE(player.isAlive());
    EXPECT_FALSE(arrow->getAttachedObject(0)->isVisible());
}
