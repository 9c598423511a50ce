// The intro's studio logo and the credits character, placed and lit as
// their screens do.
#include "MediaScene.h"
#include "MeshBounds.h"

#include <gtest/gtest.h>

namespace
{
using Ogre::Vector3;

// Leaves ambient light as the only light by hiding the two that MediaScene made. Nothing is put
// back here: MediaScene destroys those lights at its end, and the next one sets the ambient light
// and the background again.
void onlyAmbient(MediaScene& scene, const Ogre::ColourValue& ambient, const Ogre::ColourValue& background)
{
    scene.scene()->getLight("GallerySun")->setVisible(false);
    scene.scene()->getLight("GalleryLamp")->setVisible(false);
    scene.scene()->setAmbientLight(ambient);
    TestEngine::get().window()->getViewport(0)->setBackgroundColour(background);
}

TEST(IntroLogo, IsModelledWithZUpAndStandsUpWhenTurnedBack)
{
    // Called to bring up the engine, since the mesh manager cannot be used before that.
    TestEngine::get();
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load("logotorv3d.mesh", Ogre::RGN_DEFAULT);
    Ogre::AxisAlignedBox box = vertexBounds(mesh);
    // Tall along z and wide along x but thin along y, so the model lies on its back until a pitch
    // of -90 degrees takes its z axis to y.
    EXPECT_GT(box.getSize().z, 4.0f);
    EXPECT_GT(box.getSize().x, 4.0f);
    EXPECT_LT(box.getSize().y, 2.0f);
    // Centred in height, so once it stands up the node's position is its middle.
    EXPECT_NEAR(box.getCenter().z, 0.0f, 0.3f);
}

TEST(Gallery, IntroLogoInFlight)
{
    MediaScene scene;
    onlyAmbient(scene, Ogre::ColourValue::White, Ogre::ColourValue::White);
    // The intro's camera and the logo at rest, and two moments of its flight.
    scene.look(Vector3(0, -3, 25), Vector3(0, -3, 0));
    auto logo = [&](float z, float x) {
        Ogre::SceneNode* node = scene.place("logotorv3d.mesh", Vector3(x, 0, z))->getParentSceneNode();
        // Both turns below add to the node's orientation, so it starts from none. The order
        // matters: after the pitch, roll turns about the logo's own z axis, which is then the
        // vertical one.
        node->resetOrientation();
        node->pitch(Ogre::Degree(-90));
        // The spin follows the depth: z = 4 gives 320 degrees, z = 7 gives 290, and at rest z = 0
        // gives 360, a full turn that shows the front.
        node->roll(Ogre::Degree(360.0f - z * 10.0f));
    };
    logo(0.0f, 0.0f);
    logo(4.0f, -8.0f);
    logo(7.0f, 7.5f);
    TestEngine::get().screenshot("gallery_intro_logo");
    Ogre::Image image = TestEngine::get().capture();
    // The middle logo is drawn over the white scene.
    Ogre::ColourValue middle = image.getColourAt(320, 190, 0);
    // The white background sums to 3, so a sum below 2.5 means that something darker covers this
    // pixel.
    EXPECT_LT(middle.r + middle.g + middle.b, 2.5f);
}

TEST(CreditsCharacter, HasItsRotateAnimation)
{
    TestEngine::get();
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load("quimbel.mesh", Ogre::RGN_DEFAULT);
    ASSERT_TRUE(mesh->hasSkeleton());
    Ogre::SkeletonPtr skel = mesh->getSkeleton();
    skel->load();
    ASSERT_TRUE(skel->hasAnimation("rotate"));
    // Played at 0.06 seconds a second, 0.3 seconds last five seconds on screen.
    EXPECT_NEAR(skel->getAnimation("rotate")->getLength(), 0.3f, 0.1f);
    Ogre::AxisAlignedBox box = vertexBounds(mesh);
    // The lowest vertex is at y = 0, so the node's position is where the character stands.
    EXPECT_NEAR(box.getMinimum().y, 0.0f, 0.01f);
    // It faces +x, which the credits turn towards the camera.
    EXPECT_GT(box.getMaximum().x, -box.getMinimum().x);
}

TEST(Gallery, CreditsCharacterTurning)
{
    MediaScene scene;
    onlyAmbient(scene, Ogre::ColourValue(0.5f, 0.5f, 0.5f), Ogre::ColourValue(0, 0.7f, 0.8f));
    Ogre::Light* light = scene.scene()->createLight("GalleryCreditsLight");
    light->setType(Ogre::Light::LT_DIRECTIONAL);
    Ogre::SceneNode* ln = scene.scene()->getRootSceneNode()->createChildSceneNode("GalleryCreditsLightNode");
    ln->setDirection(Vector3(0.5f, -1, -1).normalisedCopy(), Ogre::Node::TS_WORLD);
    ln->attachObject(light);
    light->setDiffuseColour(0.6f, 0.6f, 0.6f);
    light->setSpecularColour(0.8f, 0.8f, 0.8f);
    scene.look(Vector3(0, 0, 15), Vector3(0, 0, 0));
    // Five copies side by side, from x = -12 in steps of 5.5 up to 10, show the animation from
    // start to end.
    for (int i = 0; i < 5; ++i)
    {
        Ogre::SceneNode* node =
            scene.place("quimbel.mesh", Vector3(-12.0f + 5.5f * float(i), -7, -10))->getParentSceneNode();
        // A yaw of -90 degrees takes the model's +x to +z, where the camera is.
        node->yaw(Ogre::Degree(-90));
        // Only the node was kept, so the entity is looked up again by name; this works because
        // place gives both the same name.
        Ogre::AnimationState* state = node->getAttachedObject(0)->getParentSceneNode()
                                          ->getCreator()->getEntity(node->getName())->getAnimationState("rotate");
        state->setEnabled(true);
        // Must come before the time is set: a looping state wraps its full length back to 0, and
        // the fifth copy would repeat the first pose.
        state->setLoop(false);
        // Quarters of the length: for 0.3 seconds these are 0, 0.075, 0.15, 0.225 and 0.3.
        state->setTimePosition(state->getLength() * float(i) / 4.0f);
    }
    TestEngine::get().screenshot("gallery_credits_quimbel");
    scene.scene()->destroySceneNode(ln);
    scene.scene()->destroyLight(light);
}
}
