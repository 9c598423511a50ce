/*
 * Renders the player in front of a lit board and saves screenshots, one scene for digging and one
 * for being crushed. The rules run first until the player has the wanted pose; only then is the
 * camera aimed and the picture taken. The first scene also checks pixels, while the second checks
 * the player's state and leaves its images to the eye.
 */
#include "PlayerFixture.h"

#include "support/TestEngine.h"

#include <Ogre.h>

#include <cmath>

namespace
{
void lightTheBoard(Ogre::SceneManager* sm)
{
    sm->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f));
    // The light is looked up by name because the scene manager can outlive one scene, and Ogre
    // throws when a second light takes a name in use.
    Ogre::Light* light = sm->hasLight("PlayerTestLight") ? sm->getLight("PlayerTestLight")
                                                          : sm->createLight("PlayerTestLight");
    light->setType(Ogre::Light::LT_DIRECTIONAL);
    light->setDiffuseColour(0.9f, 0.9f, 0.9f);
    light->setSpecularColour(0.5f, 0.5f, 0.5f);
    if (!light->isAttached())
        sm->getRootSceneNode()->createChildSceneNode("PlayerTestLightNode")->attachObject(light);
    // Comes after the attaching, since the direction belongs to the parent node, which a light
    // just created lacks.
    light->getParentSceneNode()->setDirection(Ogre::Vector3(0.5f, -1, -0.5f), Ogre::Node::TS_WORLD);
}

void lookAt(const Ogre::Vector3& target, float distance)
{
    TestEngine::get().camera();
    Ogre::SceneNode* node = TestEngine::get().sceneMgr()->getSceneNode("TestCameraNode");
    node->setPosition(target + Ogre::Vector3(0, 0.5f, distance));
    node->lookAt(target, Ogre::Node::TS_WORLD);
}

std::string gameModelOr(const std::string& model, const std::string& standIn)
{
    // Lets the test run where a game model is not installed.
    return Ogre::ResourceGroupManager::getSingleton().resourceExists("General", model + ".mesh") ? model : standIn;
}

const Layout kPictureBoard = {
    "gg..a..rr",
    "gbb...yrr",
    "obbg.yyro",
    "ooggrry#b",
    "hyyr#rbbb",
    "yyrrbbgaa",
};
}

TEST_F(PlayerTest, PictureOfThePlayerDiggingIntoABoard)
{
    for (const char* model : {"tux", "tom"})
    {
        makeBoard(kPictureBoard);
        lightTheBoard(TestEngine::get().sceneMgr());
        Player& player = makePlayer(Ogre::Vector3(0, 2, 0), gameModelOr(model, "testrig"));
        run(120, 16); // drops into the gap in column 4 and picks up the capsule on the way
        // 320 ms against the yellow brick in column 5 is less than the half second that would make
        // the player hop out of the gap.
        run(20, 16, [](Player& p) { p.moveRight(1); });
        run(5, 16);
        EXPECT_TRUE(player.isAlive());
        EXPECT_FALSE(player.isInAir());
        EXPECT_FLOAT_EQ(standingOn(4, 3).y, player.getPosition().y);
        lookAt(Ogre::Vector3(0, -2.5f, 0), 9);
        // The player stands in the gap, in front of the empty cells around it: its
        // pixels there differ from the background at the top corner.
        Ogre::Image image = TestEngine::get().capture();
        TestEngine::get().screenshot(std::string("player_on_board_") + model);
        Ogre::ColourValue background = image.getColourAt(5, 5, 0);
        int differing = 0;
        for (Ogre::uint32 y = 150; y < 240; ++y)
            for (Ogre::uint32 x = 290; x < 350; ++x)
            {
                Ogre::ColourValue c = image.getColourAt(x, y, 0);
                // The sum is compared first, so each pixel adds 0 or 1. More than 300 of the
                // window's 60 by 90 = 5400 pixels must differ.
                differing += std::fabs(c.r - background.r) + std::fabs(c.g - background.g) +
                        std::fabs(c.b - background.b) > 0.3f;
            }
        EXPECT_GT(differing, 300) << model;
    }
}

TEST_F(PlayerTest, PictureOfAPlayerFlattenedByABrick)
{
    makeBoard({"....r....", ".........", ".........", "#########"});
    lightTheBoard(TestEngine::get().sceneMgr());
    Player& player = makePlayer(standingOn(4, 3), gameModelOr("tom", "testrig"));
    // The red brick has nothing under it in column 4 but the player in row 2, and falls on it.
    ASSERT_GT(runUntil(200, 16, [](Player& p) { return !p.isAlive(); }), 0);
    run(6, 16);
    EXPECT_LT(player.getSquash(), 0.6f);
    lookAt(Ogre::Vector3(0, -2, 0), 5);
    TestEngine::get().screenshot("player_squashed");
    // Once the brick has settled in the player's cell, the pancake still shows in front of it.
    run(40, 16);
    TestEngine::get().screenshot("player_squashed_flat");
}
