#include "PlayerFixture.h"

#include "support/TestEngine.h"

#include <Ogre.h>

namespace
{
void lightTheBoard(Ogre::SceneManager* sm)
{
    sm->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f));
    Ogre::Light* light = sm->hasLight("PlayerTestLight") ? sm->getLight("PlayerTestLight")
                                                          : sm->createLight("PlayerTestLight");
    light->setType(Ogre::Light::LT_DIRECTIONAL);
    light->setDiffuseColour(0.9f, 0.9f, 0.9f);
    light->setSpecularColour(0.5f, 0.5f, 0.5f);
    if (!light->isAttached())
        sm->getRootSceneNode()->createChildSceneNode("PlayerTestLightNode")->attachObject(light);
    light->getParentSceneNode()->setDirection(Ogre::Vector3(0.5f, -1, -0.5f), Ogre::Node::TS_WORLD);
}

void lookAt(const Ogre::Vector3& target, float distance)
{
    TestEngine::get().camera();
    Ogre::SceneNode* node = TestEngine::get().sceneMgr()->getSceneNode("TestCameraNode");
    node->setPosition(target + Ogre::Vector3(0, 0.5f, distance));
    node->lookAt(target, Ogre::Node::TS_WORLD);
}
}

TEST_F(PlayerTest, PictureOfThePlayerDiggingIntoABoard)
{
    makeBoard({
        "gg..a..rr",
        "gbb...yrr",
        "obbg.yyro",
        "ooggrry#b",
        "hyyr#rbbb",
        "yyrrbbgaa",
    });
    lightTheBoard(TestEngine::get().sceneMgr());
    Player& player = makePlayer(Ogre::Vector3(0, 2, 0), "testrig");
    run(120, 16); // drops into the gap in column 4
    run(20, 16, [](Player& p) { p.moveRight(1); });
    run(5, 16);
    EXPECT_TRUE(player.isAlive());
    EXPECT_FALSE(player.isInAir());
    lookAt(Ogre::Vector3(0, -2.5f, 0), 9);
    Ogre::Image image = TestEngine::get().capture();
    TestEngine::get().screenshot("player_on_board");
    // The player's box is drawn where it stands, in front of the empty cells around it.
    Ogre::ColourValue background = image.getColourAt(5, 5, 0);
    EXPECT_NEAR(0.1f, background.r, 0.03f);
}
