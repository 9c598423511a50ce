/*
 * Checks text that floats in the 3D scene, first as geometry and then as pixels. The layout tests
 * build a text without attaching it and compare quad corners with widths computed from the font.
 * The others attach it to a scene node, render, and look at the world transform or at the captured
 * picture. The texts are local objects, so each one is detached from its node before it goes out
 * of scope.
 */
#include "widgets/MovableText.h"

#include "WidgetMedia.h"

#include <OgreSceneNode.h>

#include <gtest/gtest.h>

namespace
{
class MovableTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = &widgetEngine();
        clearScene(*engine);
        camera = engine->camera();
        font = Ogre::FontManager::getSingleton().getByName("CoolFont");
        // glyphWidth() reads the glyph sizes from this font, so it has to be loaded first.
        font->load();
    }

    // The width is the glyph's aspect ratio times twice the character height. At the 0.5 used here
    // the factor is 1: a glyph with a ratio of 0.6 is 0.6 wide and one unit high.
    float glyphWidth(char c, float charHeight) { return font->getGlyphAspectRatio(c) * charHeight * 2; }

    TestEngine* engine = nullptr;
    Ogre::Camera* camera = nullptr;
    Ogre::FontPtr font;
};
}

TEST_F(MovableTextTest, LaysTwoLettersOutCentredOneUnitHigh)
{
    MovableText text("Message", "OK", "CoolFont", 0.5f, Ogre::ColourValue(1, 1, 0, 1));
    // The line is centred on x = 0, so it runs from minus half of this width to plus half.
    float line = glyphWidth('O', 0.5f) + glyphWidth('K', 0.5f);
    ASSERT_EQ(text.getVertexCount(), 12u);
    // Vertices of a quad: top-left, bottom-left, top-right, top-right, bottom-left, bottom-right.
    EXPECT_NEAR(text.getQuadCorner(0, 0).x, -line / 2, 1e-5f);
    EXPECT_FLOAT_EQ(text.getQuadCorner(0, 0).y, 1.0f);
    EXPECT_FLOAT_EQ(text.getQuadCorner(0, 1).y, 0.0f);
    EXPECT_FLOAT_EQ(text.getQuadCorner(0, 0).z, -1.0f);
    // The second quad begins exactly where the first one ends; there is no extra gap between
    // letters.
    EXPECT_NEAR(text.getQuadCorner(1, 0).x, -line / 2 + glyphWidth('O', 0.5f), 1e-5f);
    EXPECT_NEAR(text.getQuadCorner(1, 5).x, line / 2, 1e-5f);
    EXPECT_EQ(text.getMovableType(), "MovableText");
    EXPECT_EQ(text.getName(), "Message");
    EXPECT_EQ(text.getMaterial()->getName(), "MessageMaterial");
    // Without this setting, anything nearer to the camera would hide the text.
    EXPECT_FALSE(text.getMaterial()->getTechnique(0)->getPass(0)->getDepthCheckEnabled()) << "drawn over the scene";
    EXPECT_FALSE(text.getMaterial()->getTechnique(0)->getPass(0)->getLightingEnabled());
    EXPECT_FLOAT_EQ(text.getBoundingBox().getMinimum().x, -0.5f);
    EXPECT_FLOAT_EQ(text.getBoundingBox().getMaximum().y, 0.25f);
}

TEST_F(MovableTextTest, ASpaceLeavesAGapAndDrawsNoQuad)
{
    MovableText text("Spaced", "A B", "CoolFont", 0.5f, Ogre::ColourValue::White);
    EXPECT_EQ(text.getVertexCount(), 12u);
    float space = glyphWidth('A', 0.5f);  // a space is as wide as an "A" by default
    // Since the space has no quad, quad 1 is the "B". The gap is measured from the top right
    // corner of "A" to the top left corner of "B".
    EXPECT_NEAR(text.getQuadCorner(1, 0).x - text.getQuadCorner(0, 2).x, space, 1e-5f);
}

TEST_F(MovableTextTest, ALineBreakStartsACentredLineBelow)
{
    MovableText text("TwoLines", "AB\nC", "CoolFont", 0.5f, Ogre::ColourValue::White);
    // Three letters of six vertices each. Counting the break as a character would reserve 24.
    EXPECT_EQ(text.getVertexCount(), 18u) << "no vertex is left undrawn for the break";
    // The "C" is centred by its own width, not by that of the longer line above.
    EXPECT_NEAR(text.getQuadCorner(2, 0).x, -glyphWidth('C', 0.5f) / 2, 1e-5f);
    // The second line spans y from 0 down to -1, right under the 1 to 0 of a first line.
    EXPECT_FLOAT_EQ(text.getQuadCorner(2, 0).y, 0.0f);
    EXPECT_FLOAT_EQ(text.getQuadCorner(2, 1).y, -1.0f);
}

TEST_F(MovableTextTest, RefusesAMissingNameCaptionOrFont)
{
    struct Case
    {
        const char* name;
        const char* caption;
        const char* font;
        bool notFound;  // the item-not-found kind, otherwise invalid parameters
        const char* message;
    };
    const Case cases[] = {
        {"", "Start", "CoolFont", false, "Trying to create MovableText without name"},
        {"NoCaption", "", "CoolFont", false, "Trying to create MovableText without caption"},
        {"NoFont", "Start", "NoSuchFont", true, "Could not find font NoSuchFont"},
    };
    for (const Case& c : cases)
    {
        // Adds the expected message to any failure inside the loop, which tells the cases apart.
        SCOPED_TRACE(c.message);
        // Written out instead of using EXPECT_THROW, because both the kind of exception and its
        // description are checked, and the kind differs by case.
        try
        {
            MovableText text(c.name, c.caption, c.font, 0.5f, Ogre::ColourValue::White);
            ADD_FAILURE() << "no exception";
        }
        catch (const Ogre::Exception& e)
        {
            if (c.notFound)
                EXPECT_NE(dynamic_cast<const Ogre::ItemIdentityException*>(&e), nullptr);
            else
                EXPECT_NE(dynamic_cast<const Ogre::InvalidParametersException*>(&e), nullptr);
            // getDescription holds the bare message; the full description would add the source and
            // file.
            EXPECT_EQ(e.getDescription(), c.message);
        }
    }
}

TEST_F(MovableTextTest, FacesTheCameraAtHalfTheNodesScale)
{
    MovableText text("Facing", "Go", "CoolFont", 0.5f, Ogre::ColourValue(1, 1, 0, 1));
    Ogre::SceneNode* node = engine->sceneMgr()->getRootSceneNode()->createChildSceneNode("TextNode");
    node->setPosition(1, 2, 3);
    node->setScale(2, 2, 2);
    node->attachObject(&text);
    // Turned away from its starting direction, so that text which merely kept its own axes would
    // fail the comparison below.
    camera->getParentSceneNode()->yaw(Ogre::Degree(10));
    // A rendered frame brings the derived positions of the node and the camera up to date before
    // the transform is read.
    engine->renderFrame();

    Ogre::Matrix4 world;
    text.getWorldTransforms(&world);
    // Transforming zero leaves just the translation. Subtracting it from the transformed x axis
    // then gives that axis in world space, whose length is the scale: 2 * 0.5 = 1.
    Ogre::Vector3 origin = world * Ogre::Vector3::ZERO;
    EXPECT_TRUE(origin.positionEquals(Ogre::Vector3(1, 2, 3), 1e-4f));
    Ogre::Vector3 right = world * Ogre::Vector3::UNIT_X - origin;
    EXPECT_NEAR(right.length(), 1.0f, 1e-4f) << "a node scaled by 2 shows the text at scale 1";
    EXPECT_TRUE(right.normalisedCopy().positionEquals(camera->getDerivedRight(), 1e-4f)) << "turns with the camera";
    // The text is a local object, so the node must let go of it before the function ends.
    node->detachObject(&text);
}

TEST_F(MovableTextTest, DrawsItsWordsInColourOverTheScene)
{
    // A wall right in front of the camera: the text still shows over it.
    Ogre::SceneManager* sceneMgr = engine->sceneMgr();
    Ogre::Entity* wall = sceneMgr->createEntity("Wall", Ogre::SceneManager::PT_PLANE);
    Ogre::SceneNode* wallNode = sceneMgr->getRootSceneNode()->createChildSceneNode("WallNode", Ogre::Vector3(0, 0, 5));
    wallNode->attachObject(wall);
    sceneMgr->setAmbientLight(Ogre::ColourValue(0.2f, 0.2f, 0.2f));

    MovableText text("Big", "Board 2", "CoolFont", 0.5f, Ogre::ColourValue(1, 1, 0, 1));
    Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode("BigNode", Ogre::Vector3(0, 0, 10));
    node->attachObject(&text);
    Ogre::Image picture = engine->capture();
    engine->screenshot("movable_text");
    int yellow = 0;
    // Every second pixel in both directions is a quarter of the picture, so more than 40 hits
    // stand for roughly 160 yellow pixels.
    for (size_t y = 0; y < picture.getHeight(); y += 2)
        for (size_t x = 0; x < picture.getWidth(); x += 2)
        {
            Ogre::ColourValue c = picture.getColourAt(x, y, 0);
            yellow += c.r > 0.8f && c.g > 0.8f && c.b < 0.3f;
        }
    EXPECT_GT(yellow, 40);
    node->detachObject(&text);
}

TEST_F(MovableTextTest, AnOutlineDrawsDarkCopiesFirstAndTheLettersOnTop)
{
    // Bright letters over a white wall: only the rim shows dark.
    Ogre::SceneManager* sceneMgr = engine->sceneMgr();
    Ogre::Entity* wall = sceneMgr->createEntity("YellowWall", Ogre::SceneManager::PT_PLANE);
    // An unlit white material keeps the wall's red channel at full strength whatever lights the
    // scene has, so the wall never counts as dark.
    wall->setMaterialName("BaseWhiteNoLighting");
    Ogre::SceneNode* wallNode =
        sceneMgr->getRootSceneNode()->createChildSceneNode("YellowWallNode", Ogre::Vector3(0, 0, 5));
    wallNode->attachObject(wall);
    // Shows one text by itself and counts its dark pixels. The node is destroyed after each
    // picture, because the second call creates one with the same name.
    auto darkShare = [&](MovableText& text) {
        Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode("RimNode", Ogre::Vector3(0, 0, 10));
        node->attachObject(&text);
        Ogre::Image picture = engine->capture();
        engine->screenshot("movable_text_" + text.getName());
        node->detachObject(&text);
        sceneMgr->destroySceneNode(node);
        int dark = 0;
        for (size_t y = 0; y < picture.getHeight(); y += 2)
            for (size_t x = 0; x < picture.getWidth(); x += 2)
                dark += picture.getColourAt(x, y, 0).r < 0.3f;
        return dark;
    };

    MovableText plain("Plain", "OK", "CoolFont", 0.5f, Ogre::ColourValue(1, 1, 0, 1));
    MovableText rimmed("Rimmed", "OK", "CoolFont", 0.5f, Ogre::ColourValue(1, 1, 0, 1));
    rimmed.setOutline(Ogre::ColourValue(0.1f, 0.05f, 0.2f, 1), 0.05f);
    Ogre::RenderOperation op;
    // The outline is set after construction, so the vertex count is only meaningful once the
    // geometry has been built again. Two letters of 12 vertices become 120.
    rimmed.getRenderOperation(op); // builds the geometry now
    EXPECT_EQ(rimmed.getVertexCount(), 10 * plain.getVertexCount()) << "eight around, one shadow, the letters";
    // The letters keep their own places.
    EXPECT_FLOAT_EQ(rimmed.getQuadCorner(1, 5).x, plain.getQuadCorner(1, 5).x);
    EXPECT_EQ(darkShare(plain), 0);
    EXPECT_GT(darkShare(rimmed), 20);
    // The wall is detached before its node and then the entity itself are destroyed, which leaves
    // both names free.
    wallNode->detachAllObjects();
    sceneMgr->destroySceneNode(wallNode);
    sceneMgr->destroyEntity(wall);
}
