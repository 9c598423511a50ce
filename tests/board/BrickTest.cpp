/*
 * Checks how single bricks look, move and sound when they shake, are struck, collected or broken,
 * and how the end brick unlocks. Tests build a small board, act through its blows or the fixture's
 * steps, advance time with updates, then read nodes, skeletons, materials and sounds. Column 4
 * lies at x = 0 and row r at y = -r, so a downward blow from (0, 1) strikes row 0 of column 4. A
 * broken brick leaves the grid at once but fades over later frames, so the tests fetch its pointer
 * before the blow.
 */
#include "BoardFixture.h"

#include "board/EntityTransparency.h"
#include "board/SuperBrick.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSkeletonInstance.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <algorithm>
#include <cmath>

namespace
{
/// The roll of a brick's model about its depth axis as its skeleton poses it
/// this frame, in radians (what the renderer would draw).
float modelRoll(Brick* brick)
{
    Ogre::Entity* entity = brick->getEntity();
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    // No frame is rendered here, so the animation states are applied by hand; otherwise the bone
    // would keep an earlier pose. With the shake disabled this gives the upright rest pose.
    skeleton->setAnimationState(*entity->getAllAnimationStates());
    Ogre::Quaternion q = skeleton->getBone("Brick")->_getDerivedOrientation();
    return q.getRoll().valueRadians();
}
}

using BrickShake = BoardTest;

TEST_F(BrickShake, EveryBrickThatFallsRocksOnItsSkeletonAndFallsUpright)
{
    // Each brick rests on a fixed block over the empty bottom row; taking the
    // block away lets it shake and fall.
    build({"........#", "gbrya..oh", "#########", "........."});
    // Columns 5 and 6 are empty in row 1; the others hold the four colours, a capsule, a rock and
    // a heart.
    for (int column : {0, 1, 2, 3, 4, 7, 8})
    {
        Brick* brick = at(column, 1);
        ASSERT_TRUE(brick) << column;
        Ogre::Entity* entity = brick->getEntity();
        ASSERT_TRUE(entity->hasSkeleton()) << entity->getMesh()->getName();
        Ogre::AnimationState* shake = entity->getAnimationState("Shake");
        EXPECT_TRUE(shake->getLoop());
        EXPECT_FALSE(shake->getEnabled()) << "at rest";
        EXPECT_NEAR(0.0f, modelRoll(brick), 1e-5f);

        breakNow(at(column, 2));
        // The loop stops at the first shaking frame, so the time measured below starts with the
        // shake; the limit of 100 ms makes a missing shake fail instead of hanging.
        for (int ms = 0; ms < 100 && !brick->isShaking(); ms += 10)
            mBoard->update(10);
        ASSERT_TRUE(brick->isShaking()) << "the support is gone";
        EXPECT_TRUE(shake->getEnabled());
        float widest = 0.0f;
        int shookMs = 0;
        while (brick->isShaking() && shookMs < 2000)
        {
            mBoard->update(10);
            shookMs += 10;
            // The roll is sampled every 10 ms of a 90 ms swing, so the exact peak is missed: the
            // nearest sample, at 20 ms, is 80 degrees into the sine and gives about 0.0886, within
            // the tolerance of 0.004.
            widest = std::max(widest, std::fabs(modelRoll(brick)));
        }
        // The count includes the frame in which the shake ends, hence a tolerance of one 10 ms
        // frame.
        EXPECT_NEAR(BrickRules::kShakeMs, shookMs, 10) << entity->getMesh()->getName();
        // 0.09 radians either way, a swing every 90 ms, about the cell's centre.
        EXPECT_NEAR(0.09f, widest, 0.004f) << entity->getMesh()->getName();
        // Here 0.09 is the length of one swing in seconds, not the angle.
        EXPECT_NEAR(0.09f, shake->getLength(), 1e-4f);
        Ogre::Quaternion turn = brick->getSceneNode()->getOrientation();
        if (brick->getType() != BrickAir) // a capsule spins on its node
        {
            EXPECT_TRUE(turn == Ogre::Quaternion::IDENTITY) << "the node is never rolled by hand";
        }

        EXPECT_TRUE(brick->isFalling());
        EXPECT_FALSE(shake->getEnabled());
        EXPECT_NEAR(0.0f, modelRoll(brick), 1e-5f) << "it falls upright";
    }
    EXPECT_FALSE(at(8, 0)->getEntity()->hasSkeleton()) << "a fixed block never shakes";
}

TEST_F(BrickShake, AShakeStartsUprightEveryTime)
{
    // The green brick falls from its fixed block onto the next one down, and
    // from there again: its first shake ends part way through a swing.
    build({"....g....", "....#....", ".........", "....#....", "........."});
    Brick* brick = at(4, 0);
    Brick* lower = at(4, 3);
    breakNow(at(4, 1));
    // Both conditions are needed: at rest alone could already hold in row 0 before the shake
    // begins, and row 2 alone does not say that the landing is over.
    for (int ms = 0; ms < 3000 && !(brick->getRow() == 2.0f && !brick->isMoving()); ms += 10)
        mBoard->update(10);
    ASSERT_FLOAT_EQ(2.0f, brick->getRow());
    ASSERT_FALSE(brick->isMoving());
    EXPECT_NEAR(0.0f, modelRoll(brick), 1e-5f) << "stopped";

    breakNow(lower);
    for (int ms = 0; ms < 100 && !brick->isShaking(); ms += 10)
        mBoard->update(10);
    ASSERT_TRUE(brick->isShaking());
    // A brick that has just landed is still stepped: its shake may already
    // have run for the frame in which it began, never for more.
    const float began = brick->getEntity()->getAnimationState("Shake")->getTimePosition();
    // One 10 ms frame, with a little slack for float rounding.
    EXPECT_LE(began, 0.0101f) << "a new shake starts from the middle of the swing";
    // The expected roll follows from the animation's own time: at 0 s it is 0, at 0.01 s it is
    // 0.09 * sin(40 degrees), about 0.058. The next frame must continue from there, at 80 degrees
    // if 0.01 s had already run.
    EXPECT_NEAR(0.09f * std::sin(2.0f * Ogre::Math::PI * began / 0.09f), modelRoll(brick), 0.003f);
    mBoard->update(10);
    EXPECT_NEAR(0.09f * std::sin(2.0f * Ogre::Math::PI * (began + 0.01f) / 0.09f), modelRoll(brick), 0.003f);
}

using BrickBlows = BoardTest;

TEST_F(BrickBlows, ARockTakesFourBlowsAndShowsItsDamage)
{
    Board& board = build({"....o....", "ggggggggg"});
    Brick* rock = at(4, 0);
    ASSERT_TRUE(rock);
    EXPECT_EQ("roca", rock->getEntity()->getSubEntity(0)->getMaterialName());
    const char* materials[] = {"roca2", "roca3", "roca4"};
    // The first blow leaves 3 hit points and "roca2", the third leaves 1 and "roca4"; the fourth
    // then breaks the rock.
    for (int blow = 0; blow < 3; ++blow)
    {
        EXPECT_EQ(BrickRock, board.digDown(0.0f, 1.0001f));
        EXPECT_EQ(3 - blow, rock->getHitPoints());
        EXPECT_EQ(materials[blow], rock->getEntity()->getSubEntity(0)->getMaterialName());
        EXPECT_TRUE(rock->isPresent());
    }
    EXPECT_EQ(3, playing(SoundKick));
    EXPECT_EQ(0, playing(SoundBreak));
    board.digDown(0.0f, 1.0001f);
    EXPECT_FALSE(rock->isPresent());
    EXPECT_EQ(1, playing(SoundBreak));
    // The counts were not cleared between blows, so an unchanged 3 shows that the breaking blow
    // adds no kick.
    EXPECT_EQ(3, playing(SoundKick));
}

TEST_F(BrickBlows, AFixedBlockTakesBlowsForEverAndNeverShakes)
{
    Board& board = build({"....#....", "........."});
    Brick* fixed = at(4, 0);
    for (int blow = 0; blow < 12; ++blow)
        EXPECT_EQ(BrickFixed, board.digDown(0.0f, 1.0f));
    EXPECT_TRUE(fixed->isPresent());
    EXPECT_GE(playing(SoundKick), 1);
    EXPECT_EQ(0, playing(SoundBreak));

    // Over a hole it neither shakes nor falls.
    shake(fixed, true);
    // The rules refuse the request to shake, although the cell below is empty.
    EXPECT_FALSE(fixed->isMoving());
    run(2000);
    EXPECT_FALSE(fixed->isMoving());
    EXPECT_FLOAT_EQ(0.0f, fixed->getRow());

    // Blows do not wear the block out, but a break made directly through the rules still removes
    // it.
    breakNow(fixed);
    EXPECT_FALSE(fixed->isPresent());
}

TEST_F(BrickBlows, CollectedCapsulesAndHeartsPlayTheAirSound)
{
    Board& board = build({"...ah....", "ggggggggg"});
    // From x = 0, which is column 4, the blow to the left reaches the capsule in column 3. The
    // blow returns the type of the brick it met.
    EXPECT_EQ(BrickAir, board.digLeft(0.0f, 0.0f));
    EXPECT_EQ(1, playing(SoundAir));
    EXPECT_EQ(BrickHeart, board.digDown(0.0f, 1.0f));
    EXPECT_EQ(2, playing(SoundAir));
    EXPECT_EQ(0, playing(SoundBreak));
}

TEST_F(BrickBlows, ACapsuleSpinsWhileItShrinksAndFades)
{
    Board& board = build({"....a....", "ggggggggg"});
    Brick* capsule = at(4, 0);
    Ogre::SceneNode* node = capsule->getSceneNode();
    Ogre::Quaternion before = node->getOrientation();
    board.update(0);
    EXPECT_TRUE(before == node->getOrientation()) << "0 ms changes nothing";

    board.update(100);
    Ogre::Radian spun;
    Ogre::Vector3 axis;
    node->getOrientation().ToAngleAxis(spun, axis);
    // The spin is one radian per second about the vertical axis: 100 ms gives 0.1.
    EXPECT_NEAR(0.1f, spun.valueRadians(), 1e-4f);
    EXPECT_NEAR(1.0f, axis.y, 1e-4f);

    breakNow(capsule);
    board.update(100); // k = 1 on the first frame of the fade
    board.update(100);
    // The second frame shows k = 0.8: the scale is k and the transparency 1 - k, so each 100 ms
    // takes off a fifth.
    EXPECT_NEAR(0.8f, node->getScale().x, 1e-5f);
    ASSERT_TRUE(capsule->getTransparency());
    EXPECT_NEAR(0.2f, capsule->getTransparency()->getTransparency(), 1e-5f);
    node->getOrientation().ToAngleAxis(spun, axis);
    // Three frames of 100 ms have passed, one before the break and two after it, so the spin went
    // on during the fade.
    EXPECT_NEAR(0.3f, spun.valueRadians(), 1e-4f);
}

TEST_F(BrickBlows, AFadeUsesItsOwnMaterialCopyUntilTheBoardGoes)
{
    Board& board = build({"....g....", "....g....", "rrrrrrrrr"});
    Brick* brick = at(4, 0);
    Ogre::Entity* entity = brick->getEntity();
    EXPECT_EQ(BrickGreen, board.digDown(0.0f, 1.0f));
    EXPECT_FALSE(brick->isPresent());
    EXPECT_FALSE(at(4, 1)) << "the whole group leaves the grid at once";
    EXPECT_EQ(1, playing(SoundBreak));
    // The transparency object does not exist until the first frame of the fade.
    EXPECT_FALSE(brick->getTransparency());

    board.update(100);
    ASSERT_TRUE(brick->getTransparency());
    EXPECT_EQ(0.0f, brick->getTransparency()->getTransparency()) << "k = 1 on the first frame";
    EXPECT_EQ("verde", entity->getSubEntity(0)->getMaterialName()) << "no copy while opaque";
    board.update(100);
    // The name is kept as a string so that the copy can still be looked up after the board is
    // gone.
    std::string copy = entity->getSubEntity(0)->getMaterialName();
    EXPECT_NE("verde", copy);
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(copy, "General"));
    EXPECT_NEAR(0.2f, brick->getTransparency()->getTransparency(), 1e-5f);
    EXPECT_NEAR(0.8f, brick->getSceneNode()->getScale().x, 1e-5f);
    run(200, 100);
    EXPECT_TRUE(entity->isAttached());
    // This is the fifth 100 ms frame, so 500 ms have passed: the fade ends and the model leaves
    // its node.
    board.update(100);
    EXPECT_FALSE(entity->isAttached());
    EXPECT_FALSE(entity->getVisible());

    // The material the other green bricks share was never touched.
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton().getByName("verde")->getTechnique(0)->getPass(0)->getDepthWriteEnabled());
    // From here on the entity pointer dangles, so the checks go by name. Brick names come from the
    // cell, and Ogre refuses a second entity or node of the same name, so leftovers would stop the
    // next board from being built.
    mBoard.reset();
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists(copy, "General"));
    Ogre::SceneManager* scene = TestEngine::get().sceneMgr();
    EXPECT_FALSE(scene->hasEntity("Brick_4:0"));
    EXPECT_FALSE(scene->hasSceneNode("Brick_4:0"));
    EXPECT_FALSE(scene->hasSceneNode("SuperBrick"));
}

TEST_F(BrickBlows, ABlowOnAScheduledGroupDoesNotRestartItsFade)
{
    Board& board = build({"....g....", "rrrrrrrrr"});
    Brick* brick = at(4, 0);
    // The group is only waiting to break at this point; the blow breaks it at once, and the
    // earlier schedule must not start the fade again later.
    scheduleBreak(brick);
    board.digDown(0.0f, 1.0f);
    run(300, 50);
    // Broken by the blow: 300 ms into the fade, not 100 ms into a second one.
    EXPECT_NEAR(0.4f + 0.1f, brick->getSceneNode()->getScale().x, 1e-5f);
}

using EndBrick = BoardTest;

TEST_F(EndBrick, UnlocksOnADownwardBlowAndFadesIn200Ms)
{
    Board& board = build({"ggggggggg", "bbbbbbbbb"});
    SuperBrick* end = board.getSuperBrick();
    // The end brick lies one row below the board: two rows put it at y = -2.
    EXPECT_FLOAT_EQ(-2.0f, end->getSceneNode()->getPosition().y);
    EXPECT_EQ("BoardSceneNode", end->getSceneNode()->getParentSceneNode()->getName());
    EXPECT_TRUE(end->isLocked());
    // While it is locked, time passing does not fade it.
    board.update(50);
    EXPECT_EQ(0.0f, end->getTransparency());

    // Standing on the end brick: y = 1 - rows.
    EXPECT_EQ(-1, board.digDown(0.0f, -1.0f));
    // The blow returned -1, not a brick type, and makes no sound; its one effect is to unlock.
    EXPECT_FALSE(end->isLocked());
    EXPECT_EQ(0, playing(SoundBreak));
    EXPECT_EQ(0, playing(SoundKick));
    board.update(50);
    // 50 of 200 ms give 0.25: unlike a broken brick's fade, this one already moves on in its first
    // frame.
    EXPECT_FLOAT_EQ(0.25f, end->getTransparency());
    // Four more frames make 250 ms, past the end of the fade, and the value stops at 1.
    for (int i = 0; i < 4; ++i)
        board.update(50);
    EXPECT_FLOAT_EQ(1.0f, end->getTransparency());
    EXPECT_TRUE(end->getEntity()->isInScene()) << "it stays, fully transparent";
}

TEST_F(EndBrick, TheEndFloorIsMadeOnce)
{
    Ogre::SceneManager* scene = TestEngine::get().sceneMgr();
    SuperBrick::createEndFloor(-30.0f);
    // The floor is placed 10 below the height given, so the first call puts it at -40; a second
    // floor or a move would show as -41.
    SuperBrick::createEndFloor(-31.0f);
    ASSERT_TRUE(scene->hasSceneNode("EndFloor"));
    EXPECT_FLOAT_EQ(-40.0f, scene->getSceneNode("EndFloor")->getPosition().y);
    EXPECT_EQ(scene->getRootSceneNode(), scene->getSceneNode("EndFloor")->getParentSceneNode());
    // The floor hangs from the scene's root and not from a board, so no board takes it along; the
    // test removes it so that later tests do not find it.
    scene->destroySceneNode("EndFloor");
    scene->destroyEntity("EndFloor");
}
