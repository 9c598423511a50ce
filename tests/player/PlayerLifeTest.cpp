// What the player's view shows of its lives and air; the rules of them are in
// tests/rules/PlayerLifeTest.cpp.
#include "PlayerFixture.h"

#include "player/PlayerModel.h"
#include "rules/PlayerBoards.h"
#include "support/TestEngine.h"

#include <Ogre.h>

#include <algorithm>
#include <vector>

namespace
{
// The node that carries the flattening, as a scale and a downward shift; the player's position and
// yaw are on the node "Player".
Ogre::SceneNode* scaleNode() { return TestEngine::get().sceneMgr()->getSceneNode("PlayerScaleNode"); }
}

TEST_F(PlayerTest, ACrushedPlayerIsFlattenedAsItSinksButNeverOutOfSight)
{
    Board& board = makeBoard(overTheHead('r'));
    Player& player = makePlayer(standingOn(4, 3));
    // Fetched before the brick falls, while it is still in cell (4, 0); the pointer then follows
    // it down.
    Brick* red = board.getBrickAt(4, 0);
    ASSERT_NE(nullptr, red);
    quiet();
    ASSERT_GT(runUntil(200, 16, [](Player& p) { return !p.isAlive(); }), 0);
    EXPECT_TRUE(playing(SoundSquash));
    int frames = 0;
    // Follows the brick until it rests, with a limit in case it never does. The check after the
    // loop makes sure that more than five frames were compared.
    while (red->isMoving() && frames++ < 100)
    {
        run(1, 16);
        // Flattened onto the floor, but never out of sight inside the brick.
        float shown = std::max(player.getSquash(), 0.2f);
        EXPECT_FLOAT_EQ(shown, scaleNode()->getScale().y);
        // Scaling works about the middle of a model one unit tall, so the shift keeps its feet on
        // the floor: at 0.6 it moves down 0.2 and its bottom stays at -0.2 - 0.3 = -0.5.
        EXPECT_FLOAT_EQ(-(1 - shown) / 2, scaleNode()->getPosition().y);
    }
    ASSERT_GT(frames, 5);
    // The flat model sticks out in front of the brick that sits in its cell.
    Ogre::AxisAlignedBox body = player.getModel()->getEntity()->getWorldBoundingBox(true);
    // Bricks reach half a unit from their centre, so 0.55 asks for a model that shows in front of
    // the brick's face.
    EXPECT_GT(body.getMaximum().z, red->getPosition().z + 0.55f);
    EXPECT_GT(body.getSize().x, 0.5f);
}

TEST_F(PlayerTest, RunningOutOfAirPlaysTheDyingAnimationAndItsSoundOnce)
{
    for (unsigned long ms : {100ul, 16ul})
    {
        SCOPED_TRACE(testing::Message() << ms << " ms");
        makeBoard({".........", ".........", "#########"});
        Player& player = makePlayer(standingOn(4, 2), "testrig");
        // The limit is 200 seconds of play at either frame length: 2000 frames of 100 ms or 12500
        // of 16 ms.
        ASSERT_GT(runUntil(200000 / static_cast<int>(ms), ms, [](Player& p) { return !p.isAlive(); }), 0);
        EXPECT_EQ("Dye", player.currentAnimation());
        EXPECT_TRUE(playing(SoundAirOut));
        // Clears the record of the first sound, so a second start in the next ten frames would be
        // noticed.
        quiet();
        run(10, ms);
        EXPECT_FALSE(playing(SoundAirOut)) << "once, when the air runs out";
        EXPECT_EQ("Dye", player.currentAnimation());
    }
}

TEST_F(PlayerTest, ComingBackShowsThePlayerWholeWhereItStands)
{
    Board& board = makeBoard(overTheHead('r'));
    Player& player = makePlayer(standingOn(4, 3), "testrig");
    ASSERT_GT(runUntil(200, 16, [](Player& p) { return !p.isAlive(); }), 0);
    run(40, 16);
    // The player must be well flattened first, or the full scale checked after respawn() would
    // show nothing.
    ASSERT_LT(player.getSquash(), 0.5f);
    calmBursts();
    // From here on, only effects started by the return itself are counted.
    quiet();

    board.clearColumnAbove(player.getPosition().x, player.getPosition().y);
    player.setPosition(0.4f, player.getPosition().y + 0.6f, -0.3f);
    player.respawn();
    EXPECT_EQ(Ogre::Vector3::UNIT_SCALE, scaleNode()->getScale());
    EXPECT_EQ(Ogre::Vector3::ZERO, scaleNode()->getPosition());
    EXPECT_FALSE(burstStarted("Plus20"));
    EXPECT_TRUE(burstStarted("Stars"));
    EXPECT_TRUE(playing(SoundResurrect));
    EXPECT_EQ("Idle", player.currentAnimation());
    // No frame has run since respawn(), yet the node already stands in the middle of its cell: the
    // 0.4 in x and -0.3 in z are gone.
    EXPECT_EQ(Ogre::Vector3(0, -1, 0), TestEngine::get().sceneMgr()->getSceneNode("Player")->getPosition());
}

TEST_F(PlayerTest, EachEventOfTheRulesIsHeardAndSeen)
{
    // What the view plays for each event the player's rules report; the
    // rules' tests check the events.
    struct Case
    {
        PlayerEventKind kind;
        int sound; // -1 none
        const char* burst; // null none
        const char* animation; // null: whatever was playing
    };
    const Case cases[] = {
        {PlayerJumped, SoundJump, nullptr, nullptr},
        {PlayerSquashed, SoundSquash, nullptr, nullptr},
        {PlayerOutOfAir, SoundAirOut, nullptr, "Dye"},
        {PlayerLifeUp, SoundLifeUp, "Hearts", nullptr},
        {PlayerAirGained, -1, "Plus20", nullptr},
        {PlayerRespawned, SoundResurrect, "Stars", "Idle"},
    };
    makeBoard({".........", ".........", "#########"});
    Player& player = makePlayer(standingOn(4, 2), "testrig");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "event " << c.kind);
        // "Walk" is neither "Dye" nor "Idle", so an event that leaves the animation alone can be
        // told from one that sets it.
        player.playAnimation("Walk");
        quiet();
        calmBursts();
        PlayerEvent event{c.kind};
        // Hands the event straight to the view, with no rules run to produce it.
        player.show(&event, 1);
        // Goes through the whole list, so an event must start its own sound and leave the others
        // silent; -1 matches none of them.
        for (int sound : {SoundJump, SoundSquash, SoundAirOut, SoundLifeUp, SoundResurrect})
            EXPECT_EQ(sound == c.sound, playing(static_cast<SoundId>(sound))) << "sound " << sound;
        // The null test has to come first, because a std::string cannot be built from a null
        // pointer.
        for (const char* burst : {"Hearts", "Plus20", "Stars"})
            EXPECT_EQ(c.burst && std::string(c.burst) == burst, burstStarted(burst)) << burst;
        EXPECT_EQ(c.animation ? c.animation : "Walk", player.currentAnimation());
    }
    // A landing after a long fall ends the falling sound.
    mSound->playSound(SoundFalling);
    PlayerEvent landed{PlayerLandedFromFall};
    player.show(&landed, 1);
    EXPECT_FALSE(playing(SoundFalling));
}
