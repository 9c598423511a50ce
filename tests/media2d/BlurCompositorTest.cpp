// The compositor "gaussian_blur" blurs the scene, keeps the viewport's
// colour, and leaves the menu's own widgets (render queue 99) and the
// overlays sharp on top.
#include "Media2dFixture.h"

#include <OgreCompositorManager.h>
#include <OgreManualObject.h>

namespace
{
class BlurCompositor : public Media2dTest
{
protected:
    void SetUp() override
    {
        Media2dTest::SetUp();
        viewport = engine->window()->getViewport(0);
        viewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0.5f));
        // A white wall over the left half: its edge runs down the screen's middle.
        quad("BlurTest/Wall", -30, -3, 0, 3, Ogre::RENDER_QUEUE_MAIN);
        // A widget of the menu, lower right, in the menu's own queue.
        quad("BlurTest/Widget", 2, -6, 6, -4, 99);
        Ogre::Overlay* o = overlay("BlurTest/Overlay");
        panel(o, "BlurTest/Panel", 0.1f, 0.1f, 0.2f, 0.1f, "BaseWhiteNoLighting");
    }

    void TearDown() override
    {
        Ogre::CompositorManager::getSingleton().removeCompositorChain(viewport);
        Media2dTest::TearDown();
    }

    void quad(const std::string& name, float x0, float y0, float x1, float y1, Ogre::uint8 queue)
    {
        Ogre::ManualObject* m = sceneMgr->createManualObject(name);
        m->begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
        m->position(x0, y1, 0);
        m->position(x0, y0, 0);
        m->position(x1, y0, 0);
        m->position(x1, y1, 0);
        m->quad(0, 1, 2, 3);
        m->end();
        m->setRenderQueueGroup(queue);
        sceneMgr->getRootSceneNode()->createChildSceneNode(name + "Node")->attachObject(m);
    }

    void blur(bool on)
    {
        Ogre::CompositorManager& cm = Ogre::CompositorManager::getSingleton();
        if (on && !cm.hasCompositorChain(viewport))
        {
            ASSERT_NE(cm.addCompositor(viewport, "gaussian_blur"), nullptr);
        }
        cm.setCompositorEnabled(viewport, "gaussian_blur", on);
    }

    /// Pixels of row y, between columns x0 and x1, that are neither the dark
    /// background nor the white shape: the width of the edge's ramp.
    static int ramp(const Ogre::Image& image, size_t y, size_t x0, size_t x1)
    {
        int n = 0;
        for (size_t x = x0; x < x1; ++x)
        {
            float v = image.getColourAt(x, y, 0).g;
            if (v > 0.1f && v < 0.9f)
                ++n;
        }
        return n;
    }

    Ogre::Viewport* viewport = nullptr;
};
}

TEST_F(BlurCompositor, BlursTheSceneButNotTheWidgetsOrTheOverlays)
{
    const size_t w = engine->window()->getWidth(), h = engine->window()->getHeight();
    const size_t wallRow = h / 2, widgetRow = h * 5 / 6 - 4;
    const size_t overlayRow = h * 15 / 100;

    Ogre::Image sharp = engine->capture();
    EXPECT_LE(ramp(sharp, wallRow, w / 2 - 40, w / 2 + 40), 2);
    ASSERT_GT(sharp.getColourAt(w * 3 / 4, widgetRow, 0).g, 0.9f) << "the widget is drawn";

    blur(true);
    Ogre::Image blurred = engine->capture();
    engine->screenshot("media2d_blur_test");
    EXPECT_GE(ramp(blurred, wallRow, w / 2 - 40, w / 2 + 40), 10) << "the wall's edge is spread out";
    // The menu's widget and the overlay are drawn after the blur, sharp.
    EXPECT_GT(blurred.getColourAt(w * 3 / 4, widgetRow, 0).g, 0.9f);
    EXPECT_LE(ramp(blurred, widgetRow, w / 2 + 20, w - 1), 2);
    EXPECT_LE(ramp(blurred, overlayRow, 0, w / 2), 2);
    // Far from every edge the picture keeps the viewport's colour.
    Ogre::ColourValue far = blurred.getColourAt(w - 10, 10, 0);
    EXPECT_NEAR(far.b, 0.5f, 0.03f);
    EXPECT_NEAR(far.r, 0.0f, 0.03f);

    blur(false);
    Ogre::Image again = engine->capture();
    EXPECT_LE(ramp(again, wallRow, w / 2 - 40, w / 2 + 40), 2) << "disabling brings the sharp picture back";
}
