/*
 * Steps a chain label by hand in front of a wall of bricks, with no game running, and samples its
 * height and opacity after each step. The engine and its scene are shared through
 * TestEngine::get(), so the first test takes down the wall it built. The second test needs no
 * scene: it passes plain positions to ChainLabel::clearOf and compares the place it returns.
 */
#include "play/ChainLabel.h"
#include "support/TestEngine.h"
#include "widgets/MovableText.h"

#include <gtest/gtest.h>

#include <Ogre.h>

namespace
{
/// A wall of the game's bricks (or plain cubes without the game's media) around the origin.
void wallOfBricks(Ogre::SceneManager* sceneMgr)
{
    bool game = Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup("cube.mesh");
    const char* colours[] = {"verde", "rojo", "azul", "amarillo"};
    for (int r = -2; r <= 2; ++r)
        for (int c = -4; c <= 4; ++c)
        {
            std::string name = "ChainWall_" + std::to_string(c) + "_" + std::to_string(r);
            Ogre::Entity* e = sceneMgr->createEntity(name, game ? "cube.mesh" : "Prefab_Cube");
            // The 40 keeps the index from going negative: the lowest corner, c = -4 and r = -2,
            // gives -28 - 6 + 40 = 6, so colour 2.
            if (game)
                e->setMaterialName(colours[(c * 7 + r * 3 + 40) % 4]);
            Ogre::SceneNode* n = sceneMgr->getRootSceneNode()->createChildSceneNode(name);
            n->setPosition(static_cast<float>(c), static_cast<float>(r), 0);
            // Ogre's prefab cube is 100 units wide, so this makes it 0.96 and leaves a thin gap in
            // the one-unit grid.
            if (!game)
                n->setScale(0.0096f, 0.0096f, 0.0096f);
            n->attachObject(e);
        }
}
}

TEST(ChainLabel, SaysTheChainsLinkRisesAndFadesWithinASecond)
{
    EXPECT_EQ("Chain \u00d72", ChainLabel::caption(2));
    EXPECT_EQ("Chain \u00d712", ChainLabel::caption(12));

    TestEngine& engine = TestEngine::get();
    Ogre::SceneManager* sceneMgr = engine.sceneMgr();
    engine.camera()->getParentSceneNode()->setPosition(0, 0, 10);
    sceneMgr->setAmbientLight(Ogre::ColourValue(0.8f, 0.8f, 0.8f));
    wallOfBricks(sceneMgr);
    {
        // The inner block ends the label's life before the check that its node has gone.
        ChainLabel label(sceneMgr, Ogre::Vector3(1, -1, 0), 3);
        EXPECT_EQ("Chain \u00d73", label.getText().getCaption().asUTF8());
        Ogre::Vector3 start = label.getNode()->getPosition();
        EXPECT_GT(start.z, 0.5f) << "in front of the bricks";
        std::vector<float> heights, alphas;
        for (int ms = 0; ms < ChainLabel::kLifeMs; ms += 100)
        {
            // The update comes before the samples, so entry i shows the label at (i + 1) * 100 ms;
            // alphas[2] and the screenshot both belong to 300 ms.
            label.update(100);
            heights.push_back(label.getNode()->getPosition().y);
            alphas.push_back(label.getText().getColour().a);
            if (ms == 200)
                engine.screenshot("chain_label");
        }
        for (size_t i = 1; i < heights.size(); ++i)
        {
            EXPECT_GT(heights[i], heights[i - 1]) << "rising all the time";
            EXPECT_LE(alphas[i], alphas[i - 1]) << "only ever fading";
        }
        EXPECT_FLOAT_EQ(1, alphas[2]) << "solid at first";
        EXPECT_NEAR(0, alphas.back(), 1e-5f) << "gone at the end";
        EXPECT_GT(heights.back() - start.y, 0.8f);
        EXPECT_TRUE(label.isFinished());
    }
    EXPECT_FALSE(sceneMgr->hasSceneNode("ChainLabel_1_Node"));
    for (int r = -2; r <= 2; ++r)
        for (int c = -4; c <= 4; ++c)
        {
            // These must match the names wallOfBricks gave, as Ogre refuses a second entity or
            // node of the same name in a scene.
            std::string name = "ChainWall_" + std::to_string(c) + "_" + std::to_string(r);
            sceneMgr->destroySceneNode(name);
            sceneMgr->destroyEntity(name);
        }
}

// Two chains joining close together in quick succession: the second label
// stands over the first instead of across it, and one far off keeps its place.
TEST(ChainLabel, ANewLabelStacksOverTheLabelsNearby)
{
    using V = Ogre::Vector3;
    struct Case
    {
        const char* what;
        V at;
        std::vector<V> others;
        V expected;
    };
    const float step = 0.75f * 1.1f; // a letter's height and a little
    // With a step of 0.825, the label a column over goes to -2.8 + 0.825 = -1.975 and keeps its
    // own x. Over two stacked labels it climbs twice, from -3 to -1.35.
    const Case cases[] = {
        {"alone", V(1, -3, 0), {}, V(1, -3, 0)},
        {"far to the side", V(-2, -3, 0), {V(2, -3, 0)}, V(-2, -3, 0)},
        {"far above", V(0, -3, 0), {V(0, 0, 0)}, V(0, -3, 0)},
        {"on the same spot", V(0, -3, 0), {V(0, -3, 0)}, V(0, -3 + step, 0)},
        {"a column over, risen a little", V(1, -3, 0), {V(0, -2.8f, 0)}, V(1, -2.8f + step, 0)},
        {"two stacked already", V(0, -3, 0), {V(0, -3, 0), V(0.5f, -3 + step, 0)}, V(0, -3 + 2 * step, 0)},
    };
    for (const Case& c : cases)
    {
        V got = ChainLabel::clearOf(c.at, c.others);
        EXPECT_NEAR(c.expected.x, got.x, 1e-4f) << c.what;
        EXPECT_NEAR(c.expected.y, got.y, 1e-4f) << c.what;
        // Labels collide only when close on both axes. The small tolerance allows for rounding
        // when one stands exactly a step above another.
        for (const V& o : c.others)
            EXPECT_FALSE(std::abs(o.x - got.x) < 2.6f && std::abs(o.y - got.y) < step - 1e-4f) << c.what;
    }
}
