#include "play/CameraController.h"
#include "input/InputBindings.h"
#include "play/ControlsHint.h"
#include "support/TestEngine.h"
#include "widgets/ColoredTextAreaOverlayElementFactory.h"

#include <gtest/gtest.h>

#include <OgreCamera.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

#include <algorithm>

namespace
{
// The overlay system owns and deletes the factory.
const bool kFactoryRegistered = (TestEngine::beforeResources([] {
    Ogre::OverlayManager::getSingleton().addOverlayElementFactory(new ColoredTextAreaOverlayElementFactory());
}), true);

/// The highest point of the board's top row in the picture (0 top, 1 bottom),
/// sampled over its upper faces.
float boardTop(Ogre::Camera* camera)
{
    Ogre::Matrix4 toScreen = camera->getProjectionMatrix() * camera->getViewMatrix();
    float highest = 2;
    for (float x = -4.5f; x <= 4.5f; x += 0.25f)
        for (float z = -0.5f; z <= 0.5f; z += 0.25f)
        {
            Ogre::Vector3 p = toScreen * Ogre::Vector3(x, 0.5f, z);
            highest = std::min(highest, (1 - p.y) / 2);
        }
    return highest;
}

Ogre::OverlayElement* element(const std::string& name)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(name);
}
}

// In every shape of window the game allows (640 x 480 and larger, wide or
// tall): the hint's lines fit its card and the card the window, and it shows
// only while it covers no brick: over the sky while the player stands on the
// top rows, gone once the board fills the picture.
TEST(ControlsHint, FitsEveryWindowAndNeverCoversTheBoard)
{
    TestEngine& engine = TestEngine::get();
    Ogre::SceneManager* scene = engine.sceneMgr();
    Ogre::Camera* camera = scene->createCamera("HintCamera");
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode("HintCameraNode");
    Ogre::SceneNode* target = scene->getRootSceneNode()->createChildSceneNode("HintTargetNode");
    node->attachObject(camera);
    CameraController controller(camera, node, target);
    controller.setDistance(10);
    struct Shape
    {
        int width, height;
    };
    const Shape shapes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}, {1024, 640}, {1024, 576},
                            {640, 900}, {690, 830}, {1920, 480}};
    {
        ControlsHint hint;
        for (const Shape& s : shapes)
        {
            const float aspect = static_cast<float>(s.width) / s.height;
            const std::string at = std::to_string(s.width) + " x " + std::to_string(s.height);
            camera->setAspectRatio(aspect);
            for (int view : {0, 1})
                for (float player : {10.0f, 1.0f, 0.0f, -1.0f, -2.0f, -4.0f, -8.0f})
                {
                    controller.setView(view);
                    controller.setTarget(Ogre::Vector3(0, player, 0));
                    node->setPosition(0, player, 10);
                    for (int i = 0; i < 400; ++i)
                        controller.update(50); // settled
                    hint.fit(*camera, 0.5f);
                    Ogre::OverlayElement* card = element("ControlsHintCard");
                    const float bottom = card->getTop() + card->getHeight();
                    if (hint.isVisible())
                    {
                        EXPECT_LT(bottom, boardTop(camera)) << at << " view " << view << " player " << player;
                    }
                    // Standing on the board as a game begins, the player reads it.
                    if (player >= 1 && view == 0)
                    {
                        EXPECT_TRUE(hint.isVisible()) << at << " player " << player;
                    }
                    if (player <= -8)
                    {
                        EXPECT_FALSE(hint.isVisible()) << at << " view " << view;
                    }
                }
            Ogre::OverlayElement* card = element("ControlsHintCard");
            EXPECT_GE(card->getLeft(), 0) << at;
            EXPECT_LE(card->getLeft() + card->getWidth(), 1) << at;
            EXPECT_GE(card->getTop(), 0.1f) << at << ": under the clock and the hearts";
            auto* text = static_cast<Ogre::TextAreaOverlayElement*>(element("ControlsHintText"));
            const float charHeight = text->getCharHeight();
            std::vector<std::string> lines = ControlsHint::lines(ControlsHint::caption());
            for (const std::string& line : lines)
                EXPECT_LE(text->getLeft() + ControlsHint::fontLineWidth(line) * charHeight / aspect,
                          card->getWidth() + 1e-4f)
                    << at << ": " << line;
            EXPECT_LE(text->getTop() + lines.size() * charHeight, card->getHeight() + 1e-4f) << at;
            // Letters a player can read: at least 12 pixels tall.
            EXPECT_GE(charHeight * s.height, 12) << at;
        }
        hint.hide(); // under the pause screen
        EXPECT_FALSE(hint.isVisible());
    }
    EXPECT_FALSE(Ogre::OverlayManager::getSingleton().hasOverlayElement("ControlsHintCard"));
    node->detachAllObjects();
    scene->destroySceneNode(node);
    scene->destroySceneNode(target);
    scene->destroyCamera(camera);
}

TEST(ControlsHint, SaysHowToFaceUpOrDown)
{
    std::vector<std::string> lines = ControlsHint::lines(ControlsHint::caption());
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("Left / Right: walk - push into a step to climb", lines[0]);
    EXPECT_EQ("Up / Down: face up or down", lines[1]);
    EXPECT_EQ("Space: dig the way you face - P: pause", lines[2]);
}

// The hint names the keys as the player bound them.
TEST(ControlsHint, NamesTheKeysAsTheyAreBound)
{
    InputBindings bindings;
    ASSERT_TRUE(bindings.bindKey(GameAction::Dig, OIS::KC_D));
    ASSERT_TRUE(bindings.bindKey(GameAction::WalkLeft, OIS::KC_A));
    ASSERT_TRUE(bindings.bindKey(GameAction::Pause, OIS::KC_Q));
    std::vector<std::string> lines = ControlsHint::lines(ControlsHint::caption(bindings));
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("A / Right: walk - push into a step to climb", lines[0]);
    EXPECT_EQ("D: dig the way you face - Q: pause", lines[2]);
}
