#include "BoardFixture.h"

#include "board/SuperBrick.h"

#include <OgreSceneNode.h>

using BoardRulesShown = BoardTest;

TEST_F(BoardRulesShown, BuildsEveryCellAtItsPlace)
{
    Board& board = build({"g.r", "#ah", "byo"});
    EXPECT_EQ(3, board.getRows());
    EXPECT_EQ(3, board.getColumns());
    EXPECT_EQ(0, board.getDeepestRow());
    Ogre::SceneManager* scene = TestEngine::get().sceneMgr();
    ASSERT_TRUE(scene->hasSceneNode("Brick_2:1"));
    Ogre::SceneNode* node = scene->getSceneNode("Brick_2:1");
    EXPECT_EQ(Ogre::Vector3(-2, -1, 0), node->getPosition());
    EXPECT_EQ("BoardSceneNode", node->getParentSceneNode()->getName());
    EXPECT_TRUE(scene->hasEntity("Brick_2:1"));
    EXPECT_FALSE(scene->hasSceneNode("Brick_1:0")) << "an empty cell has no node";
    EXPECT_EQ(BrickEmpty, board.getBrick(1).getType());
    EXPECT_FALSE(board.getBrick(1).isPresent());

    board.update(16);
    const int types[3][3] = {{BrickGreen, BrickEmpty, BrickRed},
                             {BrickFixed, BrickAir, BrickHeart},
                             {BrickBlue, BrickYellow, BrickRock}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
        {
            Brick* b = at(c, r);
            EXPECT_EQ(types[r][c], b ? b->getType() : BrickEmpty) << c << ":" << r;
        }
    Brick* heart = at(2, 1);
    EXPECT_EQ(Ogre::AxisAlignedBox(-2.5f, -1.5f, -0.5f, -1.5f, -0.5f, 0.5f), heart->getBoundingBox());
}

TEST_F(BoardRulesShown, AnUnsupportedBrickShakesFallsAtFourCellsASecondAndLands)
{
    Board& board = build({"....r....", "....b....", "....b....", "ggggggggg"});
    run(1000);
    Brick* red = at(4, 0);
    EXPECT_FALSE(red->isMoving()) << "resting on a still blue brick";

    board.breakAt(4, 1);
    EXPECT_EQ(1, playing(SoundBreak));
    run(740);
    EXPECT_TRUE(red->isShaking());
    EXPECT_FLOAT_EQ(0.0f, red->getRow());
    EXPECT_TRUE(red->getEntity()->getAnimationState("Shake")->getEnabled()) << "it rocks";
    run(20);
    EXPECT_TRUE(red->isFalling());
    EXPECT_FALSE(red->getEntity()->getAnimationState("Shake")->getEnabled()) << "it falls upright";
    float start = red->getRow();
    run(250);
    EXPECT_NEAR(1.0f, red->getRow() - start, 1e-3f);
    EXPECT_TRUE(red->isFalling());
    run(1000);
    EXPECT_FALSE(red->isMoving());
    EXPECT_FLOAT_EQ(2.0f, red->getRow()) << "resting on the bottom row";
    EXPECT_EQ(red, at(4, 2));
    EXPECT_EQ(-2.0f, red->getPosition().y);
    EXPECT_TRUE(red->getSceneNode()->getOrientation().equals(Ogre::Quaternion::IDENTITY, Ogre::Degree(0.01f)));
    EXPECT_EQ(0, playing(SoundJoin));
}

TEST_F(BoardRulesShown, WhatRestsOnTheBottomRowNeverFalls)
{
    Board& board = build({"....g....", "...bgb...", "r...g...r"});
    board.breakAt(3, 1);
    board.breakAt(5, 1);
    board.breakAt(0, 2);
    board.breakAt(8, 2);
    for (int frame = 0; frame < 200; ++frame)
    {
        board.update(10);
        for (int r = 0; r < 3; ++r)
            ASSERT_TRUE(at(4, r) && !at(4, r)->isMoving()) << "row " << r << " frame " << frame;
    }
}

TEST_F(BoardRulesShown, OneHeldMemberHoldsTheGroup)
{
    // The right red brick hangs over a hole, the left one rests on blue.
    Board& board = build({"...rr....", "...b.....", "ggggggggg"});
    Brick* left = at(3, 0);
    Brick* right = at(4, 0);
    for (int frame = 0; frame < 150; ++frame)
    {
        board.update(10);
        ASSERT_FALSE(left->isMoving());
        ASSERT_FALSE(right->isMoving()) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(0.0f, right->getRow());

    // Bricks of another type beside a group do not hold it.
    Board& other = build({"...yr....", "...b.....", "ggggggggg"});
    other.update(10);
    EXPECT_TRUE(at(4, 0)->isShaking());
    EXPECT_FALSE(at(3, 0)->isMoving());
}

TEST_F(BoardRulesShown, AShakingGroupThatIsHeldStopsInPlace)
{
    Board& board = build({"..rr.....", "..yb.....", "ggggggggg"});
    run(100);
    Brick* left = at(2, 0);
    Brick* right = at(3, 0);
    shake(left, true);
    shake(right, true);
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
