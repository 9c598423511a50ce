/*
 * Drives a ring of menu objects through a real Ogre scene and checks what it does there: each test
 * builds a RingSwitcher on a cleared scene, adds objects by name, feeds it milliseconds through
 * update and reads back positions, scales, names and the pulse phase. Selecting changes which
 * object pulses, but the nodes only show it after the next update, so the tests call update before
 * they look at scale or position. The carousel test also renders the scene and counts pixels.
 */
#include "widgets/RingSwitcher.h"

#include "WidgetMedia.h"
#include "board/EntityTransparency.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class RingSwitcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = &widgetEngine();
        clearScene(*engine);
        // clearScene destroys the cameras and viewports, so the camera is asked for afterwards; a
        // pointer taken before it would dangle.
        engine->camera();
        sceneMgr = engine->sceneMgr();
    }

    // Reads x as the measure of the whole scale, which is enough for the single number the pulse
    // yields.
    static float scaleOf(const RingSwitcherObject* o) { return o->node->getScale().x; }

    TestEngine* engine = nullptr;
    Ogre::SceneManager* sceneMgr = nullptr;
};
}

TEST_F(RingSwitcherTest, SpreadsThreeObjectsEvenlyAndBreathesTheSelectedOne)
{
    RingSwitcher ring(14.0f);
    EXPECT_TRUE(sceneMgr->hasSceneNode("RingSwitcher"));
    // Scene names are spelled exactly as the widget registers them, because Ogre throws when
    // getEntity or getSceneNode finds no such name.
    EXPECT_EQ(sceneMgr->getEntity("RingSwicherDoubleArrowent")->getRenderQueueGroup(), 99);
    EXPECT_EQ(sceneMgr->getSceneNode("RingSwicherDoubleArrowNode")->getParentSceneNode(),
              sceneMgr->getSceneNode("RingSwitcher"));
    for (const char* mode : {"Adventure", "Infinite", "TimeAttack"})
        ring.addObject(mode, "Prefab_Cube");
    ring.setPosition(0, 2, -3);

    RingSwitcherObject* first = ring.getObjects()[0];
    EXPECT_EQ(first->entity->getName(), "Adventure_RingSwicherObjectEntity");
    EXPECT_EQ(first->node->getName(), "Adventure_RingSwicherObjectSceneNode");
    EXPECT_EQ(first->entity->getRenderQueueGroup(), 99);
    EXPECT_FALSE(first->entity->getCastShadows());
    EXPECT_EQ(first->node->getPosition(), Ogre::Vector3::ZERO) << "placed by the first update";

    // The phase gains 0.002 a millisecond, so 250 ms make 0.5.
    ring.update(250);
    EXPECT_FLOAT_EQ(ring.getPhase(), 0.5f);
    // Three objects cut the ring's 14 units into four gaps of 3.5: -7 + 3.5 = -3.5, then 0, then
    // 3.5.
    const float xs[] = {-3.5f, 0.0f, 3.5f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(ring.getObjects()[i]->node->getPosition().x, xs[i], 1e-5f);
    // Only the selected object follows the sine, here 2 + 0.3 * 0.479 = 2.144; its neighbour keeps
    // the base scale of 2.
    EXPECT_NEAR(scaleOf(first), std::sin(0.5f) * 0.3f + 2, 1e-5f);
    EXPECT_FLOAT_EQ(scaleOf(ring.getObjects()[1]), 2.0f);
    EXPECT_EQ(sceneMgr->getSceneNode("RingSwicherDoubleArrowNode")->getPosition(), first->node->getPosition());
    // The derived position includes all parent nodes, so this is where the ring stands in the
    // world, not its offset.
    EXPECT_TRUE(sceneMgr->getSceneNode("RingSwitcher")->_getDerivedPosition().positionEquals(Ogre::Vector3(0, 2, -3)));
}

TEST_F(RingSwitcherTest, SelectionWrapsBothWaysAndRestartsThePulse)
{
    RingSwitcher ring(14.0f);
    for (const char* level : {"Easy", "Medium", "Hard"})
        ring.addObject(level, "Prefab_Cube");
    ring.update(1000);
    // The first object added is selected at the start, so one step back wraps to the last and
    // drops the phase of 2 that 1000 ms had built up.
    ring.selectPrevious();
    EXPECT_EQ(ring.getSelectedName(), "Hard");
    EXPECT_FLOAT_EQ(ring.getPhase(), 0.0f);
    // One millisecond gives a phase of 0.002 and a scale of 2.0006, inside the tolerance; a phase
    // carried on from 2 would give about 2.27.
    ring.update(1);
    EXPECT_NEAR(scaleOf(ring.getObjects()[2]), 2.0f, 0.001f) << "the pulse starts again from the middle";
    // The object that lost the selection must return to exactly 2, not stay at the size its pulse
    // had reached.
    EXPECT_FLOAT_EQ(scaleOf(ring.getObjects()[0]), 2.0f);
    ring.selectNext();
    EXPECT_EQ(ring.getSelectedName(), "Easy");
    ring.selectNext();
    EXPECT_EQ(ring.getSelectedName(), "Medium");
}

TEST_F(RingSwitcherTest, OnlyOneTurnIsTakenOffAVeryLongFrame)
{
    RingSwitcher ring(14.0f);
    ring.addObject("Solo", "Prefab_Cube");
    ring.update(3500);  // 7 radians: past 2 pi once
    EXPECT_NEAR(ring.getPhase(), 7.0f - 6.283185307f, 1e-4f);
    ring.update(6000);  // 12 more radians: past 4 pi, one turn off
    // 0.717 + 12 = 12.717, and one turn less is 6.434, still above 2 pi. The scale doesn't suffer,
    // since the sine repeats every turn.
    EXPECT_GT(ring.getPhase(), 6.283185307f);
    EXPECT_NEAR(scaleOf(ring.getObjects()[0]), std::sin(ring.getPhase()) * 0.3f + 2, 1e-4f);
    EXPECT_FLOAT_EQ(ring.getObjects()[0]->node->getPosition().x, 0.0f) << "a single object stands in the middle";
    EXPECT_EQ(sceneMgr->getSceneNode("RingSwicherDoubleArrowNode")->getPosition().x, 0.0f);
}

TEST_F(RingSwitcherTest, FadesAndRecoloursObjectsByName)
{
    RingSwitcher ring(14.0f);
    ring.addObject("Adventure", "Prefab_Cube");
    ring.addObject("Infinite", "Prefab_Cube");
    // No object has this name: both setters must ignore it without throwing and leave the existing
    // objects as they were.
    ring.setObjectFaded("TimeAttack", true);
    ring.setObjectMaterial("TimeAttack", "BaseWhiteNoLighting");
    for (RingSwitcherObject* o : ring.getObjects())
    {
        EXPECT_FALSE(o->faded);
        EXPECT_FLOAT_EQ(o->transparency->getTransparency(), 0.0f);
    }
    ring.setObjectFaded("Infinite", true);
    EXPECT_TRUE(ring.getObjects()[1]->faded);
    EXPECT_FLOAT_EQ(ring.getObjects()[1]->transparency->getTransparency(), 0.7f);
    ring.setObjectFaded("Infinite", false);
    EXPECT_FLOAT_EQ(ring.getObjects()[1]->transparency->getTransparency(), 0.0f);
    ring.setObjectMaterial("Adventure", "BaseWhiteNoLighting");
    EXPECT_EQ(ring.getObjects()[0]->entity->getSubEntity(0)->getMaterialName(), "BaseWhiteNoLighting");
}

TEST_F(RingSwitcherTest, TheDifficultyCarouselOnScreen)
{
    // As the menu builds it: coloured cubes, the last choice faded.
    engine->camera()->getParentSceneNode()->setPosition(0, 0, 10);
    engine->camera()->getViewport()->setBackgroundColour(Ogre::ColourValue(0.3f, 0.5f, 0.8f));
    sceneMgr->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f));
    Ogre::Light* sun = sceneMgr->createLight("MenuLight1");
    sun->setType(Ogre::Light::LT_DIRECTIONAL);
    sun->setDirection(0.5f, -0.8f, -0.5f);
    RingSwitcher ring(14.0f);
    const char* levels[][2] = {{"Easy", "verde"}, {"Medium", "amarillo"}, {"Hard", "rojo"}};
    for (auto& level : levels)
    {
        ring.addObject(level[0], "cube.mesh");
        ring.setObjectMaterial(level[0], level[1]);
    }
    ring.setPosition(0, -1, 0);
    // Moves the selection from Easy to Medium, the middle one of three, which therefore stands at
    // x = 0.
    ring.selectNext();
    // 800 ms make a phase of 1.6, close to the sine's peak, so the cube is drawn at nearly 2.3.
    ring.update(800);
    Ogre::Image picture = engine->capture();
    engine->screenshot("ring_switcher");
    // The selected middle cube, breathing larger than 2, is yellow around the screen's middle.
    int yellow = 0, all = 0;
    // Samples every fourth pixel of a 120 by 120 square, 30 * 30 = 900 in all, so more than 300
    // must be yellow.
    for (int y = 240; y < 360; y += 4)
        for (int x = 260; x < 380; x += 4, ++all)
        {
            Ogre::ColourValue c = picture.getColourAt(x, y, 0);
            // Adds 1 for a match. The low limit on blue keeps the background, with its blue of
            // 0.8, out of the count.
            yellow += c.r > 0.6f && c.g > 0.5f && c.b < 0.35f;
        }
    EXPECT_GT(yellow, all / 3);
    sceneMgr->destroyLight("MenuLight1");
}

TEST_F(RingSwitcherTest, LeavesNothingBehind)
{
    {
        // The inner scope ends the ring's life before the checks, so they see what its destructor
        // left.
        RingSwitcher ring(14.0f);
        ring.addObject("Adventure", "Prefab_Cube");
        ring.addObject("Infinite", "Prefab_Sphere");
        ring.update(16);
    }
    EXPECT_FALSE(sceneMgr->hasSceneNode("RingSwitcher"));
    EXPECT_FALSE(sceneMgr->hasSceneNode("RingSwicherDoubleArrowNode"));
    EXPECT_FALSE(sceneMgr->hasEntity("RingSwicherDoubleArrowent"));
    EXPECT_FALSE(sceneMgr->hasEntity("Adventure_RingSwicherObjectEntity"));
    EXPECT_FALSE(sceneMgr->hasSceneNode("Infinite_RingSwicherObjectSceneNode"));
    // Ogre refuses a second node or entity of the same name, so building the ring again would
    // throw if anything had survived.
    RingSwitcher again(14.0f);
    again.addObject("Adventure", "Prefab_Cube");
}
