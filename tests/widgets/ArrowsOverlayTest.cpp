/*
 * Checks the pair of arrows around a moving point: where the panels lie, how their opacity flashes
 * and fades, and how place and gap glide. Each test makes its own ArrowsOverlay, drives it with
 * update() steps of chosen length and compares getters, panels and materials with worked values.
 */
#include "widgets/ArrowsOverlay.h"

#include "WidgetMedia.h"

#include <OgreOverlay.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>

#include <gtest/gtest.h>

namespace
{
class ArrowsOverlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = &widgetEngine();
        clearScene(*engine);
        // Asked for after the clearing, so that the window has a viewport to draw through.
        engine->camera();
    }

    /// The opacity the arrow's material shows with, which is what the player sees.
    static float materialAlpha(const char* material)
    {
        auto m = Ogre::MaterialManager::getSingleton().getByName(material);
        return m->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getAlphaBlendMode().alphaArg1;
    }

    TestEngine* engine = nullptr;
    // Fractions of the screen: 24 x 24 pixels in the 640 x 480 window.
    const float w = 0.0375f, h = 0.05f;
};
}

TEST_F(ArrowsOverlayTest, StartsAtTheCentreHalfAScreenApartAndInvisible)
{
    ArrowsOverlay arrows;
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName("ArrowsOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(arrows.getLeftPanel()->getName(), "arrowLeftPanel");
    EXPECT_EQ(arrows.getLeftPanel()->getMaterialName(), "arrow_left");
    EXPECT_EQ(arrows.getRightPanel()->getMaterialName(), "arrow_right");
    EXPECT_FLOAT_EQ(arrows.getLeftPanel()->getWidth(), w);
    EXPECT_FLOAT_EQ(arrows.getLeftPanel()->getHeight(), h);
    // Left edges at -0.30625 and 0.26875 put the arrows' centres at -0.2875 and 0.2875, one width
    // outside the gap of 0.5.
    EXPECT_FLOAT_EQ(arrows.getLeftPanel()->getLeft(), -0.25f - 1.5f * w);
    EXPECT_FLOAT_EQ(arrows.getRightPanel()->getLeft(), 0.25f + w / 2);
    EXPECT_FLOAT_EQ(arrows.getRightPanel()->getTop(), -h / 2);
    EXPECT_FLOAT_EQ(materialAlpha("arrow_left"), 0.0f);
    EXPECT_FLOAT_EQ(materialAlpha("arrow_right"), 0.0f);
    EXPECT_FALSE(arrows.isShown());
}

TEST_F(ArrowsOverlayTest, ShowingLightsThemAtOnceAndAFlashFadesBack)
{
    ArrowsOverlay arrows;
    arrows.show();
    arrows.update(16);
    EXPECT_FLOAT_EQ(materialAlpha("arrow_left"), 0.3f);
    EXPECT_FLOAT_EQ(materialAlpha("arrow_right"), 0.3f);

    arrows.flashLeft();
    // Each 100 ms takes off 0.1. The resting 0.3 is reached on the seventh step, and the last two
    // check that the fade stops there.
    const float expected[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.3f, 0.3f};
    for (float alpha : expected)
    {
        arrows.update(100);
        EXPECT_NEAR(materialAlpha("arrow_left"), alpha, 1e-5f);
    }
    EXPECT_FLOAT_EQ(materialAlpha("arrow_right"), 0.3f);

    arrows.hide();
    arrows.flashRight();
    EXPECT_FLOAT_EQ(arrows.getRightAlpha(), 0.3f) << "a hidden arrow does not flash";
    // Three steps bring 0.3 down to 0; the fourth checks that the opacity does not go below it.
    for (int i = 0; i < 4; ++i)
        arrows.update(100);
    EXPECT_FLOAT_EQ(materialAlpha("arrow_right"), 0.0f) << "hiding fades out at the same rate";
}

TEST_F(ArrowsOverlayTest, GlidesHalfTheWayEveryFiftyMilliseconds)
{
    ArrowsOverlay arrows;
    arrows.moveTo(0.4f, -0.2f);
    arrows.setWidth(0.1f);
    arrows.update(50);
    // Half of the way from 0 to 0.4. The gap goes from 0.5 towards 0.1 and so stands at 0.3.
    EXPECT_FLOAT_EQ(arrows.getX(), 0.2f);
    EXPECT_FLOAT_EQ(arrows.getY(), -0.1f);
    EXPECT_FLOAT_EQ(arrows.getGap(), 0.3f);
    arrows.update(50);
    // The second step halves what was left: 0.2 + 0.1.
    EXPECT_FLOAT_EQ(arrows.getX(), 0.3f);
    // Panels show the place from before each update.
    EXPECT_FLOAT_EQ(arrows.getLeftPanel()->getLeft(), 0.2f - 0.15f - 1.5f * w);

    arrows.jumpTo(-0.4f, 0.1f);
    arrows.setWidthNow(0.2f);
    EXPECT_FLOAT_EQ(arrows.getLeftPanel()->getLeft(), 0.2f - 0.15f - 1.5f * w) << "moves on the next update";
    arrows.update(16);
    // Half of the new gap of 0.2 is 0.1, so the left edge lies at -0.55625 without any glide.
    EXPECT_FLOAT_EQ(arrows.getLeftPanel()->getLeft(), -0.4f - 0.1f - 1.5f * w);
    EXPECT_FLOAT_EQ(arrows.getRightPanel()->getLeft(), -0.4f + 0.1f + w / 2);
    EXPECT_FLOAT_EQ(arrows.getRightPanel()->getTop(), 0.1f - h / 2);
}

TEST_F(ArrowsOverlayTest, CanBeMadeAgainAfterItIsGone)
{
    {
        // The inner block ends this object's life, so the lookup after it shows whether the
        // destructor removed the overlay.
        ArrowsOverlay first;
    }
    EXPECT_EQ(Ogre::OverlayManager::getSingleton().getByName("ArrowsOverlay"), nullptr);
    ArrowsOverlay second;
    second.show();
    second.update(16);
    // Leaves a picture to look at; no check here reads it.
    engine->screenshot("arrows_overlay");
    EXPECT_NE(Ogre::OverlayManager::getSingleton().getByName("ArrowsOverlay"), nullptr);
}
