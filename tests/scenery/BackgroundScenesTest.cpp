// The game's own background scenes, built as the play screen builds them,
// with a stand-in wall of bricks where the board stands.
#include "scenery/BackgroundSceneManager.h"

#include "app/EngineRandom.h"

#include "support/LogLines.h"
#include "support/TestEngine.h"

#include <OgreMaterialManager.h>
#include <OgreParticle.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

namespace
{
const char* kScenes[] = {"sky", "cave", "desert", "ice", "lava"};

const Ogre::ColourValue kBrickColours[] = {
    Ogre::ColourValue(0.2f, 0.8f, 0.2f), Ogre::ColourValue(0.9f, 0.15f, 0.15f), Ogre::ColourValue(0.2f, 0.35f, 0.95f),
    Ogre::ColourValue(0.95f, 0.85f, 0.1f)};

class BackgroundScenes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = &TestEngine::get();
        sceneMgr = engine->sceneMgr();
        sceneMgr->clearScene();
        sceneMgr->setSkyBox(false, "");
        engine->window()->removeAllViewports();
        sceneMgr->destroyAllCameras();
        if (!scenes)
            scenes = new BackgroundSceneManager();
    }

    static void TearDownTestSuite()
    {
        delete scenes;
        scenes = nullptr;
    }

    /// The play screen's camera and lights, looking at the board from 10 units.
    Ogre::Viewport* playView(float y)
    {
        Ogre::Camera* camera = sceneMgr->createCamera("Camera");
        camera->setNearClipDistance(0.1f);
        camera->setFarClipDistance(2000);
        camera->setAutoAspectRatio(true);
        Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode("CameraNode", Ogre::Vector3(0, y, 10));
        node->attachObject(camera);
        node->lookAt(Ogre::Vector3(0, y, 0), Ogre::Node::TS_WORLD);
        sceneMgr->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f));
        Ogre::Light* sun = sceneMgr->createLight("Light1");
        sun->setType(Ogre::Light::LT_DIRECTIONAL);
        sun->setDirection(Ogre::Vector3(0.5f, -1, -0.5f));
        sun->setDiffuseColour(0.9f, 0.9f, 0.9f);
        sun->setSpecularColour(0.5f, 0.5f, 0.5f);
        Ogre::Light* lamp = sceneMgr->createLight("Light2");
        lamp->setPosition(10, 0, 5);
        lamp->setDiffuseColour(0.2f, 0.2f, 0.2f);
        lamp->setSpecularColour(0.2f, 0.2f, 0.2f);
        node->attachObject(lamp);
        return engine->window()->addViewport(camera);
    }

    static Ogre::MaterialPtr brickMaterial(int colour)
    {
        std::string name = "Test/Brick" + std::to_string(colour);
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(name);
        if (!m)
        {
            m = Ogre::MaterialManager::getSingleton().create(name, "General");
            Ogre::Pass* pass = m->getTechnique(0)->getPass(0);
            // Lit by nothing but its own colour, so pixels can be compared exactly.
            pass->setAmbient(Ogre::ColourValue::Black);
            pass->setDiffuse(Ogre::ColourValue::Black);
            pass->setSelfIllumination(kBrickColours[colour]);
            pass->setFog(true);
        }
        return m;
    }

    /// Rows of unlit boxes in the board's cells, with a few holes dug in them.
    void wallOfBricks(int rows, float top)
    {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 9; ++c)
            {
                if ((r == 2 && (c == 3 || c == 4)) || (r == 3 && c == 4) || (r >= 4 && c == 1 + (r % 3)))
                    continue;
                std::string name = "Brick_" + std::to_string(c) + ":" + std::to_string(r);
                Ogre::Entity* e = sceneMgr->createEntity(name, Ogre::SceneManager::PT_CUBE);
                e->setMaterial(brickMaterial((c * 7 + r * 3) % 4));
                Ogre::SceneNode* n = sceneMgr->getRootSceneNode()->createChildSceneNode(name);
                n->setPosition(c - 4.0f, top - r, 0);
                n->setScale(0.0096f, 0.0096f, 0.0096f);  // the prefab cube is 100 units wide
                n->attachObject(e);
            }
    }

    /// The game's own bricks in place of the boxes, for the pictures.
    void useGameBricks()
    {
        if (!Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup("cube.mesh"))
            return;
        const char* colours[] = {"verde", "rojo", "azul", "amarillo"};
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 9; ++c)
            {
                std::string name = "Brick_" + std::to_string(c) + ":" + std::to_string(r);
                if (!sceneMgr->hasSceneNode(name))
                    continue;
                Ogre::SceneNode* node = sceneMgr->getSceneNode(name);
                node->detachAllObjects();
                sceneMgr->destroyEntity(name);
                bool rock = (c * 5 + r) % 11 == 0;
                Ogre::Entity* e = sceneMgr->createEntity(name, rock ? "rock.mesh" : "cube.mesh");
                if (!rock)
                    e->setMaterialName(colours[(c * 7 + r * 3) % 4]);
                node->setScale(1, 1, 1);
                node->attachObject(e);
            }
    }

    /// Window pixel of a world point, for the camera looking from (0, y, 10).
    static std::pair<int, int> pixelOf(Ogre::Camera* camera, const Ogre::Vector3& p)
    {
        Ogre::Vector3 s = camera->getProjectionMatrix() * (camera->getViewMatrix() * p);
        return {static_cast<int>((s.x * 0.5f + 0.5f) * 640), static_cast<int>((0.5f - s.y * 0.5f) * 480)};
    }

    TestEngine* engine = nullptr;
    Ogre::SceneManager* sceneMgr = nullptr;
    static BackgroundSceneManager* scenes;
};

BackgroundSceneManager* BackgroundScenes::scenes = nullptr;
}

TEST_F(BackgroundScenes, TheCatalogueNamesEverySceneWithItsMedia)
{
    for (const char* name : kScenes)
    {
        SCOPED_TRACE(name);
        ASSERT_EQ(scenes->getScenes().count(name), 1u);
        const SceneInfo& info = scenes->getSceneInfo(name);
        EXPECT_FALSE(info.long_name.empty());
        EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().resourceExists("General", info.scene_filename));
        EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(info.skybox));
        EXPECT_TRUE(Ogre::ParticleSystemManager::getSingleton().getTemplate(info.particle_effect));
        EXPECT_TRUE(info.fog);
        EXPECT_GE(info.fog_start, 20) << "the bricks, 10 units from the camera, stay clear of the fog";
    }
}

TEST_F(BackgroundScenes, EverySceneLoadsCleanlyAndLeavesTheBoardInView)
{
    for (const char* name : kScenes)
    {
        SCOPED_TRACE(name);
        SetUp();
        Ogre::Viewport* viewport = playView(-3);
        LogLines log;
        scenes->buildScene(name, sceneMgr, viewport);
        EXPECT_EQ(log.containing("[dotSceneLoader]"), 0) << (log.lines.empty() ? "" : log.lines.back());
        EXPECT_GE(sceneMgr->getSceneNode("backgroundSceneNode")->numChildren(), 16u);
        wallOfBricks(8, 0);

        // Run the particles for a while, as on a board played for some seconds.
        for (int i = 0; i < 5; ++i)
            engine->renderFrame();
        sceneMgr->getParticleSystem("sceneParticleEffect")->fastForward(8, 0.1f);
        Ogre::Image picture = engine->capture();

        // Nothing of the backdrop stands in front of the bricks.
        Ogre::Camera* camera = sceneMgr->getCamera("Camera");
        for (int r : {0, 1, 6})
            for (int c = 0; c < 9; ++c)
            {
                if (sceneMgr->hasEntity("Brick_" + std::to_string(c) + ":" + std::to_string(r)) == false)
                    continue;
                auto px = pixelOf(camera, Ogre::Vector3(c - 4.0f + 0.25f, -r + 0.25f, 0.5f));
                Ogre::ColourValue seen = picture.getColourAt(px.first, px.second, 0);
                Ogre::ColourValue want = kBrickColours[(c * 7 + r * 3) % 4];
                EXPECT_NEAR(seen.r, want.r, 0.02f) << "brick " << c << ":" << r;
                EXPECT_NEAR(seen.g, want.g, 0.02f) << "brick " << c << ":" << r;
                EXPECT_NEAR(seen.b, want.b, 0.02f) << "brick " << c << ":" << r;
            }
        useGameBricks();
        engine->screenshot("scene_" + std::string(name));
    }
}

TEST_F(BackgroundScenes, TheMenuAndTheStartOfAGameSeeTheSceneAboveTheBoard)
{
    for (const char* name : kScenes)
    {
        SCOPED_TRACE(name);
        SetUp();
        Ogre::Viewport* viewport = playView(0);
        scenes->buildScene(name, sceneMgr, viewport);
        Ogre::ParticleSystem* effect = sceneMgr->getParticleSystem("sceneParticleEffect");
        // The emitters' dice are seeded, as the game seeds them, so the same
        // particles are checked every run.
        EngineRandom dice(7);
        Ogre::Math::SetRandomValueProvider(&dice);
        effect->fastForward(8, 0.1f);
        Ogre::Math::SetRandomValueProvider(nullptr);
        EXPECT_GT(effect->getNumParticles(), 60u) << "eight seconds into the scene its particles are out";
        float nearest = -1000;
        for (size_t i = 0; i < effect->getNumParticles(); ++i)
            nearest = std::max(nearest, effect->getParticle(i)->mPosition.z);
        EXPECT_LT(nearest, -0.5f) << "no particle drifts in front of the bricks' backs";
        engine->screenshot("scene_" + std::string(name) + "_menu");

        // The player drops in from 10 units above the board's top row.
        sceneMgr->getSceneNode("CameraNode")->setPosition(0, 3, 10);
        wallOfBricks(8, 0);
        useGameBricks();
        Ogre::Image picture = engine->capture();
        engine->screenshot("scene_" + std::string(name) + "_start");
        // Above the board the sky box and props fill the picture: no bare viewport colour.
        int bare = 0;
        for (int x = 0; x < 640; x += 16)
            for (int y = 0; y < 160; y += 16)
                bare += picture.getColourAt(x, y, 0) == viewport->getBackgroundColour();
        EXPECT_EQ(bare, 0);
    }
}

TEST_F(BackgroundScenes, TheBackdropGoesOnFarBelowTheFirstBoard)
{
    for (const char* name : kScenes)
    {
        SCOPED_TRACE(name);
        SetUp();
        // Thirty boards down in an endless game, the background node has moved up
        // along with every board change, so the camera looks at its deep strips.
        Ogre::Viewport* viewport = playView(-3);
        Ogre::SceneNode* background = scenes->buildScene(name, sceneMgr, viewport);
        background->translate(0, 600, 0);
        wallOfBricks(3, 0);
        engine->screenshot("scene_" + std::string(name) + "_deep");

        int visible = 0;
        for (auto it = sceneMgr->getMovableObjectIterator("Entity"); it.hasMoreElements(); it.moveNext())
        {
            Ogre::Entity* e = static_cast<Ogre::Entity*>(it.peekNextValue());
            if (e->getName().find("_strip_") != std::string::npos &&
                sceneMgr->getCamera("Camera")->isVisible(e->getWorldBoundingBox(true)))
                ++visible;
        }
        EXPECT_GE(visible, 1);
    }
}

TEST_F(BackgroundScenes, TheBackdropNeverRunsOutHoweverDeepThePlayerDigs)
{
    for (const char* name : kScenes)
    {
        SCOPED_TRACE(name);
        SetUp();
        Ogre::Viewport* viewport = playView(-3);
        Ogre::SceneNode* background = scenes->buildScene(name, sceneMgr, viewport);
        Ogre::Camera* camera = sceneMgr->getCamera("Camera");
        std::vector<Ogre::Entity*> strips;
        for (auto it = sceneMgr->getMovableObjectIterator("Entity"); it.hasMoreElements(); it.moveNext())
            if (it.peekNextValue()->getName().find("_strip_") != std::string::npos)
                strips.push_back(static_cast<Ogre::Entity*>(it.peekNextValue()));
        ASSERT_GE(strips.size(), 2u);
        // 300 boards of an endless game, each a little over 30 units deep: far
        // beyond the stack of strips as the scene file lays it out.
        for (int board = 1; board <= 300; ++board)
        {
            BackgroundSceneManager::scrollScene(background, 33.0f + board % 7);
            sceneMgr->getRootSceneNode()->_update(true, false); // as a frame would
            int visible = 0;
            for (Ogre::Entity* e : strips)
            {
                visible += camera->isVisible(e->getWorldBoundingBox(true));
                // The strips stay around the board: never far above it, never far below.
                float y = e->getParentSceneNode()->_getDerivedPosition().y;
                ASSERT_LT(y, 200.0f) << "board " << board;
                ASSERT_GT(y, -1100.0f) << "board " << board;
            }
            ASSERT_GE(visible, 1) << "board " << board << ": the camera sees no strip of the backdrop";
        }
        wallOfBricks(3, 0);
        engine->screenshot("scene_" + std::string(name) + "_board300");
    }
}

