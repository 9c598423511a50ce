/*
 * Plays the boards that ship with the game, where other board tests draw small layouts of their
 * own. The fixture owns a LevelLoader in adventure mode, and Board() takes no arguments, so a test
 * selects the level, and the board index if it matters, before constructing one. The first test
 * steps each board without a player and counts bricks that move or vanish. The other two take
 * screenshots and assert nothing about them.
 */
#include "BoardFixture.h"

#include <OgreLight.h>
#include <OgreSceneNode.h>

namespace
{
/// The game's own catalogue and level images, as start-up reads them.
class AdventureLevels : public BoardTest
{
protected:
    void SetUp() override
    {
        mLevels.reset(new LevelLoader());
        mLevels->setMode(ModeAdventure);
    }
    void TearDown() override
    {
        // The base class destroys the board here, while the loader it was built from still exists.
        BoardTest::TearDown();
        mLevels.reset();
    }

    /// Lights and a camera as the play screen sets them, looking at `row`.
    void lookAt(float row)
    {
        Ogre::SceneManager* scene = TestEngine::get().sceneMgr();
        Ogre::Camera* camera = TestEngine::get().camera();
        camera->setFOVy(Ogre::Degree(45));
        // Row r lies at y = -r. From 10 units away a 45 degree view spans 2 * 10 * tan(22.5),
        // about 8.3 units, so roughly four rows show on either side of `row`.
        camera->getParentSceneNode()->setPosition(0, -row, 10);
        camera->getParentSceneNode()->lookAt(Ogre::Vector3(0, -row, 0), Ogre::Node::TS_WORLD);
        scene->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f));
        // The scene outlives a single test, and Ogre throws on a second light or node of the same
        // name.
        if (!scene->hasLight("BoardTestLight"))
        {
            Ogre::Light* light = scene->createLight("BoardTestLight");
            light->setType(Ogre::Light::LT_DIRECTIONAL);
            light->setDiffuseColour(0.9f, 0.9f, 0.9f);
            light->setSpecularColour(0.5f, 0.5f, 0.5f);
            Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode("BoardTestLightNode");
            node->attachObject(light);
            node->setDirection(Ogre::Vector3(0.5f, -1.0f, -0.5f), Ogre::Node::TS_WORLD);
        }
    }

    std::unique_ptr<LevelLoader> mLevels;
};
}

TEST_F(AdventureLevels, EveryBoardStandsStillUntilThePlayerDigs)
{
    // An empty catalogue would skip the loop below and pass, hence the minimum.
    ASSERT_GE(mLevels->getLevelCount(), 4);
    const char* difficulties[] = {"easy", "normal", "hard"};
    for (int level = 0; level < mLevels->getLevelCount(); ++level)
    {
        mLevels->selectLevel(level);
        std::string name = mLevels->getCurrentLevelName();
        EXPECT_FALSE(mLevels->getLongName().empty()) << name;
        EXPECT_FALSE(mLevels->getLevelSetting(name, "background_scene").empty()) << name;
        std::string difficulty = mLevels->getLevelSetting(name, "difficulty");
        EXPECT_TRUE(difficulty == difficulties[0] || difficulty == difficulties[1] || difficulty == difficulties[2])
            << name << ": " << difficulty;
        EXPECT_GE(mLevels->getBoardCount(), 3) << name;
        EXPECT_LE(mLevels->getBoardCount(), 8) << name;
        for (int index = 0; index < mLevels->getBoardCount(); ++index)
        {
            mLevels->setBoardIndex(index);
            // reset(new Board()) alone would construct the new board before deleting the old one,
            // and their nodes share names such as Brick_0:0.
            mBoard.reset();
            mBoard.reset(new Board());
            EXPECT_EQ(9, mBoard->getColumns());
            int moving = 0, present = 0;
            for (int frame = 0; frame < 100; ++frame)
            {
                // 100 frames of 20 ms make 2 s, well past the 750 ms shake. Movement is summed
                // over the frames, so a shake that stops again still counts.
                mBoard->update(20);
                for (int i = 0; i < mBoard->getRows() * 9; ++i)
                    moving += mBoard->getBrick(i).isMoving();
            }
            for (int i = 0; i < mBoard->getRows() * 9; ++i)
                present += mBoard->getBrick(i).isPresent();
            EXPECT_EQ(0, moving) << name << " board " << index << ": a brick moved";
            EXPECT_EQ(present, mBoard->getRows() * 9 - [&] {
                int empty = 0;
                for (int i = 0; i < mBoard->getRows() * 9; ++i)
                    empty += mBoard->getBrick(i).getType() == BrickEmpty;
                return empty;
            }()) << name << " board " << index << ": nothing broke by itself";
        }
    }
}

TEST_F(AdventureLevels, PictureOfTheFirstBoard)
{
    mLevels->selectLevel(mLevels->findLevel("burrow"));
    mBoard.reset(new Board());
    run(100);
    lookAt(3.0f);
    TestEngine::get().screenshot("board_burrow0");

    // Half a second after a blow: the group is fading, the sides shake.
    mBoard->digDown(0.0f, 1.0f);
    // A player at height y stands on row 1 - y, so the two blows aim at rows 0 and 2 of column 4.
    mBoard->digDown(0.0f, -1.0f);
    run(300);
    TestEngine::get().screenshot("board_burrow0_blow");
    // 1400 ms after the blows, a brick that lost its support has shaken for 750 ms and had 650 ms
    // to fall, 2.6 rows at most.
    run(1100);
    TestEngine::get().screenshot("board_burrow0_fall");
}

TEST_F(AdventureLevels, PicturesOfEveryKindOfBrickAndTheEndBrick)
{
    // The glacier's first board has ice walls and capsules; the burrow's
    // first board ends on the end brick.
    mLevels->selectLevel(mLevels->findLevel("glacier"));
    mBoard.reset(new Board());
    run(100);
    lookAt(7.0f);
    TestEngine::get().screenshot("board_glacier0");
    mBoard.reset();

    mLevels->selectLevel(mLevels->findLevel("cavern"));
    mLevels->setBoardIndex(1);
    mBoard.reset(new Board());
    run(100);
    lookAt(13.0f);
    TestEngine::get().screenshot("board_cavern1_bottom");
}
