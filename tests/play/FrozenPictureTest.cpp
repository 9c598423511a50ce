/*
 * Takes a picture of the scene into a square texture and compares it with the window's own image
 * of the same scene. A white square on black is measured in both, as a share of width and height,
 * because the two images differ in pixel size and shape. The camera's aspect ratio and viewport
 * are read after the take to show they are unchanged.
 */
#include "play/FrozenPicture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <OgreHardwarePixelBuffer.h>
#include <OgreManualObject.h>
#include <OgreTextureManager.h>

namespace
{
/// Width and height of the white pixels in a picture, as fractions of it.
Ogre::Vector2 whiteExtent(const Ogre::Image& image)
{
    // The bounds start inside out, so the first white pixel sets all four; with none found, right
    // stays below left and the result is zero.
    Ogre::uint32 left = image.getWidth(), right = 0, top = image.getHeight(), bottom = 0;
    for (Ogre::uint32 y = 0; y < image.getHeight(); ++y)
        for (Ogre::uint32 x = 0; x < image.getWidth(); ++x)
            if (image.getColourAt(x, y, 0).r > 0.9f)
            {
                left = std::min(left, x);
                // One past the pixel, so that right - left counts pixels: white from 10 to 19
                // gives 20 - 10 = 10.
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    if (right <= left)
        return Ogre::Vector2::ZERO;
    return Ogre::Vector2(static_cast<float>(right - left) / image.getWidth(),
                         static_cast<float>(bottom - top) / image.getHeight());
}
}

TEST(FrozenPicture, HasTheWindowsProportionsAndLeavesTheCameraAsItWas)
{
    TestEngine& engine = TestEngine::get();
    Ogre::Camera* camera = engine.camera();
    Ogre::Viewport* live = engine.window()->getViewport(0);
    live->setBackgroundColour(Ogre::ColourValue::Black);

    // A white square of two units in front of the camera.
    Ogre::ManualObject* square = engine.sceneMgr()->createManualObject("FrozenSquare");
    square->begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const auto& v : corners)
        square->position(v[0], v[1], 0);
    square->end();
    Ogre::SceneNode* node = engine.sceneMgr()->getRootSceneNode()->createChildSceneNode("FrozenSquareNode");
    node->attachObject(square);

    // The texture is 1:1 while the window is 4:3. In the window a square covering 0.4 of the
    // height covers 0.3 of the width; rendered at 1:1 both shares would be equal and the
    // comparison would fail.
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        "FrozenPictureTest", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 512, 512, 0, Ogre::PF_R8G8B8,
        Ogre::TU_RENDERTARGET);
    Ogre::RenderTarget* target = texture->getBuffer()->getRenderTarget();
    const Ogre::Real aspect = camera->getAspectRatio();
    ASSERT_NEAR(640.0f / 480.0f, aspect, 1e-4f);

    FrozenPicture::take(camera, live, target);
    EXPECT_FLOAT_EQ(aspect, camera->getAspectRatio());
    EXPECT_EQ(live, camera->getViewport());
    EXPECT_EQ(0u, target->getNumViewports());

    Ogre::Image frozen(Ogre::PF_BYTE_RGB, 512, 512);
    target->copyContentsToMemory(Ogre::Box(0, 0, 512, 512), frozen.getPixelBox());
    Ogre::Image window = engine.capture();
    Ogre::Vector2 inWindow = whiteExtent(window), inPicture = whiteExtent(frozen);
    // Without this, two images with no white at all would agree at zero and pass.
    ASSERT_GT(inWindow.x, 0.05f);
    // The same share of the width and of the height: stretched over the window, it fits.
    EXPECT_NEAR(inWindow.x, inPicture.x, 0.01f);
    EXPECT_NEAR(inWindow.y, inPicture.y, 0.01f);

    node->detachAllObjects();
    engine.sceneMgr()->destroySceneNode(node);
    engine.sceneMgr()->destroyManualObject(square);
    Ogre::TextureManager::getSingleton().remove(texture);
}
