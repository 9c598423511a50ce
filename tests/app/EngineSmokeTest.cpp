/*
 * Checks that the test engine really draws, by reading back one pixel of a captured frame, and
 * that the scene manager exists.
 */
#include "support/TestEngine.h"
#include <gtest/gtest.h>

TEST(TestEngine, RendersTheBackgroundColourInARealWindow)
{
    TestEngine& engine = TestEngine::get();
    engine.camera();
    Ogre::Image image = engine.capture();
    Ogre::ColourValue c = image.getColourAt(10, 10, 0);
    EXPECT_NEAR(c.r, 0.1f, 0.02f);
    EXPECT_NEAR(c.b, 0.2f, 0.02f);
    EXPECT_TRUE(Ogre::SceneManagerEnumerator::getSingleton().hasSceneManager("ST_GENERIC"));
}
