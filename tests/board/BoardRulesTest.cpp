/*
 * Checks that the board shows and sounds what its rules decide. Each test builds a small layout,
 * breaks a support or steps the frames, then compares brick states with scene nodes, animation
 * states and the count of playing effects. Sounds add up until quiet() is called, so the counts
 * depend on where it is called.
 */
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
    // Column c sits at x = c - 4 even on this three-column board, and row r at y = -r: column 2,
    // row 1 gives (-2, -1).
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

// Breaking one blue brick takes both, so the red one drops two cells, from row 0 to row 2. The
// runs of 740 and 20 ms bracket the moment at which shaking turns into falling.
TEST_F(BoardRulesShown, AnUnsupportedBrickRocksFallsUprightAndIsHeard)
{
    Board& board = build({"....r....", "....b....", "....b....", "ggggggggg"});
    run(1000);
    Brick* red = at(4, 0);
    board.breakAt(4, 1);
    EXPECT_EQ(1, playing(SoundBreak));
    run(740);
    ASSERT_TRUE(red->isShaking());
    EXPECT_TRUE(red->getEntity()->getAnimationState("Shake")->getEnabled()) << "it rocks";
    run(20);
    ASSERT_TRUE(red->isFalling());
    EXPECT_FALSE(red->getEntity()->getAnimationState("Shake")->getEnabled()) << "it falls upright";
    run(1250);
    ASSERT_FALSE(red->isMoving());
    EXPECT_EQ(Ogre::Vector3(0, -2, 0), red->getSceneNode()->getPosition()) << "the node rests where the rules put it";
    EXPECT_TRUE(red->getSceneNode()->getOrientation().equals(Ogre::Quaternion::IDENTITY, Ogre::Degree(0.01f)));
    EXPECT_EQ(0, playing(SoundJoin));
}

// With the yellow pair gone, the red pair falls to row 2 beside the two reds in columns 1 and 2,
// which makes a group of four.
TEST_F(BoardRulesShown, AJoinIsHeardOnceAndBreaksWithoutTheBlowsSound)
{
    Board& board = build({"...rr....", "...yy....", ".rr......", "ggggggggg", "bbbbbbbbb"});
    Brick* pair = at(3, 0);
    board.breakAt(3, 1);
    int joins = 0;
    for (int t = 0; t < 2000 && !pair->isBreakScheduled(); t += 10)
    {
        // Silencing before each frame leaves only the sounds that frame starts, so the sum counts
        // every join once.
        quiet();
        board.update(10);
        joins += playing(SoundJoin);
    }
    ASSERT_TRUE(pair->isBreakScheduled());
    EXPECT_EQ(1, joins) << "one sound for the whole group";
    quiet();
    run(200);
    EXPECT_FALSE(pair->isPresent());
    EXPECT_EQ(0, playing(SoundBreak)) << "a join breaks without the blow's sound";
}
