/*
 * Checks the play screen's overlay, the big messages and the camera's framing, partly through
 * numbers and partly through a screenshot. Overlay elements are looked up by name in Ogre's global
 * manager, so each test that builds a PlayHud ends by destroying its overlay. Screen positions are
 * fractions of the window, which lets the camera test compare projected brick corners with the
 * place of the air bottle.
 */
#include "play/BigMessageSlot.h"
#include "play/BigMessage.h"
#include "play/CameraController.h"
#include "play/PlayHud.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgrePanelOverlayElement.h>

namespace
{
Ogre::OverlayElement* element(const char* name) { return Ogre::OverlayManager::getSingleton().getOverlayElement(name); }
}

TEST(PlayHud, HeartsGrowLeftFromTheRightEdgeAndTheBottleFillsFromTheBottom)
{
    TestEngine::get();
    PlayHud hud(3);
    // Three hearts of 0.0375 make 0.1125, and the right edge stays at 0.98: 0.8675 + 0.1125 here,
    // 0.755 + 0.225 with six.
    EXPECT_NEAR(0.8675f, element("LivesPanel")->getLeft(), 1e-5f);
    EXPECT_NEAR(0.1125f, element("LivesPanel")->getWidth(), 1e-5f);
    hud.setLives(6);
    EXPECT_NEAR(0.755f, element("LivesPanel")->getLeft(), 1e-5f);
    EXPECT_NEAR(0.225f, element("LivesPanel")->getWidth(), 1e-5f);
    Ogre::Real u1, v1, u2, v2;
    static_cast<Ogre::PanelOverlayElement*>(element("LivesPanel"))->getUV(u1, v1, u2, v2);
    // The texture repeats once per heart, so u runs to the number of lives.
    EXPECT_FLOAT_EQ(6, u2);

    struct Case { float air, top; };
    for (Case c : {Case{1, 0.77f}, Case{0.5f, 0.87f}, Case{0, 0.97f}})
    {
        hud.setAir(c.air);
        Ogre::OverlayElement* air = element("BottlePanelAir");
        // The bottom is fixed at 0.97 and a full bottle is 0.2 high: half the air gives 0.97 - 0.1
        // = 0.87.
        EXPECT_NEAR(c.top, air->getTop(), 1e-5f) << c.air;
        EXPECT_NEAR(0.97f, air->getTop() + air->getHeight(), 1e-5f) << c.air;
    }
    hud.setDepth(42);
    EXPECT_EQ("42", element("TextAreaDepth")->getCaption().asUTF8());
    hud.setSeconds(605);
    EXPECT_EQ("10:05", element("TextAreaClock")->getCaption().asUTF8());

    hud.destroyElements();
    EXPECT_FALSE(Ogre::OverlayManager::getSingleton().hasOverlayElement("LivesPanel"));
    // The skull needs the overlay itself, which destroyElements() leaves in place;
    // destroyOverlay() is what removes it.
    hud.showSkull();
    EXPECT_TRUE(Ogre::OverlayManager::getSingleton().hasOverlayElement("Skull"));
    hud.destroyOverlay();
    EXPECT_EQ(nullptr, Ogre::OverlayManager::getSingleton().getByName("PlayStateOverlay"));
}

TEST(PlayHud, LooksRightOnScreen)
{
    TestEngine& engine = TestEngine::get();
    engine.camera();
    PlayHud hud(3);
    hud.setAir(0.6f);
    hud.setDepth(42);
    hud.setSeconds(65);
    Ogre::SceneNode* parent = engine.sceneMgr()->getSceneNode("TestCameraNode");
    {
        BigMessageSlot slot(parent);
        slot.show("2 / 5");
        slot.update(300);
        engine.screenshot("play_hud");
    }
    hud.destroyOverlay();
}

TEST(PlayHud, ClockText)
{
    struct Case { int seconds; const char* text; };
    // Minutes are not folded into hours: 6000 s is 100 minutes, so the text grows to six
    // characters.
    for (Case c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{60, "01:00"}, Case{605, "10:05"}, Case{6000, "100:00"}})
        EXPECT_EQ(c.text, PlayHud::clockText(c.seconds));
}

TEST(BigMessage, GrowsForOneAndAHalfSecondsAndOnlyTheLatestStays)
{
    TestEngine& engine = TestEngine::get();
    Ogre::SceneNode* parent = engine.sceneMgr()->getRootSceneNode()->createChildSceneNode("MessageParent");
    {
        BigMessageSlot slot(parent);
        slot.show("Start");
        slot.show("Start"); // the same name again: the old node goes first
        slot.show("2 / 5");
        EXPECT_EQ(1u, parent->numChildren());
        slot.update(750);
        ASSERT_TRUE(slot.current());
        EXPECT_FLOAT_EQ(1.5f, slot.current()->getScale());
        EXPECT_FLOAT_EQ(1.5f, parent->getChild(0)->getScale().x);
        EXPECT_EQ(Ogre::Vector3(0, 0, -5), parent->getChild(0)->getPosition());
        // 750 + 800 = 1550 ms, past the life of 1500, so the slot drops its message by itself.
        slot.update(800);
        EXPECT_FALSE(slot.current());
        EXPECT_EQ(0u, parent->numChildren());
        // Still showing when the block ends, so the slot's destructor has to remove the node.
        slot.show("New record!");
    }
    EXPECT_EQ(0u, parent->numChildren());
    engine.sceneMgr()->destroySceneNode(parent);
}

TEST(CameraController, EasesTowardThePlayerOrThreeRowsBelow)
{
    // 500 ms cover half the way: 0 to 10 gives 5. In view 1 the goal lies three rows lower, at 7,
    // which gives 3.5.
    EXPECT_FLOAT_EQ(5.0f, CameraController::easeHeight(0, 10, 0, 500));
    EXPECT_FLOAT_EQ(3.5f, CameraController::easeHeight(0, 10, 1, 500));
    EXPECT_FLOAT_EQ(0.0f, CameraController::easeHeight(0, 10, 0, 0));
}

TEST(CameraController, KeepsTheBoardLeftOfTheAirBottleInEveryShapeOfWindow)
{
    TestEngine& engine = TestEngine::get();
    Ogre::SceneManager* scene = engine.sceneMgr();
    Ogre::Camera* camera = scene->createCamera("BottleCamera");
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode("BottleCameraNode");
    Ogre::SceneNode* target = scene->getRootSceneNode()->createChildSceneNode("BottleTargetNode");
    node->attachObject(camera);
    CameraController controller(camera, node, target);
    controller.setDistance(10);
    const float player = -20;
    for (float aspect : {4.0f / 3, 5.0f / 4, 16.0f / 10, 16.0f / 9})
        for (int view : {0, 1})
        {
            camera->setAspectRatio(aspect);
            controller.setView(view);
            controller.setTarget(Ogre::Vector3(0, player, 0));
            node->setPosition(0, player, 10);
            for (int i = 0; i < 400; ++i)
                controller.update(50); // settled
            // The outer front corner of column 8 on every row, where the bottle stands.
            Ogre::Matrix4 toScreen = camera->getProjectionMatrix() * camera->getViewMatrix();
            float widest = 0;
            for (float y = player - 12; y <= player + 12; y += 0.25f)
            {
                // Column 8 is centred at x = 8 - 4 = 4, so its outer edge is at 4.5. Multiplying
                // by a Matrix4 also divides by w, which leaves x and y in -1 to 1 for points on
                // screen.
                Ogre::Vector3 p = toScreen * Ogre::Vector3(4.5f, y, 0.5f);
                // Turned into fractions of the window, with y running downward as it does for the
                // overlay.
                float sx = (p.x + 1) / 2, sy = (1 - p.y) / 2;
                if (sy >= PlayHud::kBottleTop && sy <= PlayHud::kBottleTop + PlayHud::kBottleHeight)
                    widest = std::max(widest, sx);
            }
            // Also fails when no row fell beside the bottle, since widest would still be 0.
            EXPECT_GT(widest, 0.6f) << aspect << " view " << view;
            EXPECT_LT(widest, PlayHud::kBottleLeft) << aspect << " view " << view;
        }
    // Wide windows keep the classic 45 degrees, and the bricks their size.
    EXPECT_NEAR(45, CameraController::fieldOfView(16.0f / 9, 10).valueDegrees(), 1e-3);
    EXPECT_NEAR(45, CameraController::fieldOfView(16.0f / 10, 10).valueDegrees(), 1e-3);
    EXPECT_GT(CameraController::fieldOfView(4.0f / 3, 10).valueDegrees(), 45);
    node->detachAllObjects();
    scene->destroySceneNode(node);
    scene->destroySceneNode(target);
    scene->destroyCamera(camera);
}
