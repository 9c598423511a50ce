/*
 * Parses scene catalogues from in-memory text and applies their entries to a live Ogre scene. The
 * catalogue tests read back SceneInfo fields, covering defaults, repeated keys and values that
 * cannot be used. The build tests call buildScene and inspect the viewport, fog, sky box and
 * particle system it leaves behind. They share one TestEngine, so the fixture empties its scene
 * before each test. Where log text is checked, LogLines is constructed before the call whose
 * messages are wanted.
 */
#include "scenery/BackgroundSceneManager.h"

#include "support/LogLines.h"
#include "support/TestEngine.h"

#include <OgreParticleSystemManager.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
std::unique_ptr<BackgroundSceneManager> catalogue(const std::string& text)
{
    // Called for its effect alone; the returned engine is not used here.
    TestEngine::get();
    // The stream reads straight from the buffer of `text` without copying it, so that string must
    // outlive the reading. A literal passed by a test lives as a temporary until the whole call to
    // catalogue() has ended. The cast is there because the constructor takes a non-const pointer.
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream("scenes.cfg", (void*)text.data(), text.size()));
    return std::make_unique<BackgroundSceneManager>(stream);
}

// The meadow section sets every key, repeats fog_end and adds a key that belongs to no field;
// plain gives a file name and nothing else; odd holds a malformed boolean and a colour of three
// numbers.
const char* kThreeScenes = R"(
[meadow]
long_name = Green Meadow
scene_filename = meadow.scene
fog = true
fog_start = 20
fog_end = 150
background_color = 0.5 0.75 1 0.25
skybox = Meadow/Sky
skybox_quaternion = 0.7071068 0 0.7071068 0
particle_effect = Meadow/Pollen
fog_end = 180
colour_of_grass = green

[plain]
scene_filename = plain.scene

[odd]
fog = perhaps
background_color = 0.2 0.4 0.6
)";
}

TEST(BackgroundSceneCatalogue, ReadsEveryKeyOfASection)
{
    LogLines log;
    auto scenes = catalogue(kThreeScenes);
    const SceneInfo& s = scenes->getSceneInfo("meadow");
    EXPECT_EQ(s.name, "meadow");
    EXPECT_EQ(s.long_name, "Green Meadow");
    EXPECT_EQ(s.scene_filename, "meadow.scene");
    EXPECT_TRUE(s.fog);
    EXPECT_EQ(s.fog_start, 20);
    EXPECT_EQ(s.fog_end, 180) << "a repeated key takes its last line";
    EXPECT_EQ(s.background_color, Ogre::ColourValue(0.5f, 0.75f, 1, 0.25f));
    EXPECT_EQ(s.skybox, "Meadow/Sky");
    // The numbers are in the order w x y z: w = y = 0.7071068 is the cosine and sine of 45
    // degrees, hence a turn of 90 degrees about Y. The tolerance absorbs the rounding to seven
    // digits.
    EXPECT_TRUE(s.skybox_quaternion.equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y), Ogre::Degree(0.01f)));
    EXPECT_EQ(s.particle_effect, "Meadow/Pollen");
    EXPECT_TRUE(log.contains("SceneManager: Loaded scenes.cfg. Number of Scenes: 4"))
        << "the unnamed leading section counts as a scene";
    EXPECT_EQ(scenes->getNumScenes(), 4);
    EXPECT_EQ(scenes->getScenes().count(""), 1u);
}

TEST(BackgroundSceneCatalogue, MissingKeysTakeTheDefaults)
{
    auto scenes = catalogue(kThreeScenes);
    const SceneInfo& plain = scenes->getSceneInfo("plain");
    EXPECT_EQ(plain.scene_filename, "plain.scene");
    EXPECT_EQ(plain.long_name, "");
    EXPECT_FALSE(plain.fog);
    EXPECT_EQ(plain.fog_start, 2000);
    EXPECT_EQ(plain.fog_end, 3000);
    // The default has alpha 0 as well, which sets a missing colour apart from one that fails to
    // parse: that one becomes opaque black.
    EXPECT_EQ(plain.background_color, Ogre::ColourValue(0, 0, 0, 0));
    EXPECT_EQ(plain.skybox, "");
    EXPECT_EQ(plain.skybox_quaternion, Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(plain.particle_effect, "");

    const SceneInfo& odd = scenes->getSceneInfo("odd");
    EXPECT_FALSE(odd.fog) << "a value the boolean parser rejects is false";
    EXPECT_EQ(odd.background_color, Ogre::ColourValue(0.2f, 0.4f, 0.6f, 1)) << "three values mean alpha 1";
}

// One bad component rejects the whole value: with "0.5 inf 0.5" the two good numbers are dropped
// too and the default stays.
TEST(BackgroundSceneCatalogue, ValuesThatAreNotFiniteAreIgnoredWithALogLine)
{
    LogLines log;
    auto scenes = catalogue("[odd]\nskybox_quaternion = nan nan nan nan\nbackground_color = 0.5 inf 0.5\n");
    const SceneInfo& odd = scenes->getSceneInfo("odd");
    EXPECT_EQ(odd.skybox_quaternion, Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(odd.background_color, Ogre::ColourValue(0, 0, 0, 0));
    EXPECT_TRUE(log.contains("odd: skybox_quaternion is not a finite number and is ignored"));
    EXPECT_TRUE(log.contains("odd: background_color is not a finite number and is ignored"));
}

// In "retyped" the unreadable second line overwrites the good colour before it. This differs from
// a non-finite colour, which leaves the earlier value standing.
TEST(BackgroundSceneCatalogue, AColourThatDoesNotParseIsOpaqueBlack)
{
    auto scenes = catalogue("[retyped]\nbackground_color = 0.1 0.2 0.3\nbackground_color = pink\n"
                            "[short]\nbackground_color = 1 1\n"
                            "[words]\nbackground_color = red green blue\n");
    for (const char* name : {"retyped", "short", "words"})
        EXPECT_EQ(scenes->getSceneInfo(name).background_color, Ogre::ColourValue::Black) << name;
}

// Looking up a name is not read-only: getSceneInfo inserts an entry when there is none. Its
// background is white, whereas a section that lacks the key gets transparent black.
TEST(BackgroundSceneCatalogue, AnUnknownNameIsAddedAsAPlainWhiteScene)
{
    auto scenes = catalogue(kThreeScenes);
    const SceneInfo& added = scenes->getSceneInfo("nowhere");
    EXPECT_EQ(added.name, "nowhere");
    EXPECT_EQ(added.scene_filename, "");
    EXPECT_EQ(added.background_color, Ogre::ColourValue::White);
    EXPECT_FALSE(added.fog);
    EXPECT_EQ(added.skybox, "");
    EXPECT_EQ(added.particle_effect, "");
    EXPECT_EQ(scenes->getScenes().count("nowhere"), 1u) << "it stays in the catalogue";
}

class BackgroundSceneBuild : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = &TestEngine::get();
        sceneMgr = engine->sceneMgr();
        sceneMgr->clearScene();
        // clearScene leaves cameras alive because viewports refer to them, so the viewports go
        // first and the cameras after them.
        engine->window()->removeAllViewports();
        sceneMgr->destroyAllCameras();
        // Fetched after the wipe, since a viewport obtained earlier would have been removed by it.
        viewport = engine->camera()->getViewport();
        // Templates belong to the particle manager and survive clearScene, and Ogre refuses a
        // second one of the same name, so it is created once for all tests.
        if (!Ogre::ParticleSystemManager::getSingleton().getTemplate("Test/Snow"))
            Ogre::ParticleSystemManager::getSingleton().createTemplate("Test/Snow", "General")->addEmitter("Point");
    }

    TestEngine* engine = nullptr;
    Ogre::SceneManager* sceneMgr = nullptr;
    Ogre::Viewport* viewport = nullptr;
};

// The scene file is missing on purpose: the settings from the catalogue must be applied even
// though no scene nodes can be loaded.
TEST_F(BackgroundSceneBuild, AppliesColourFogSkyBoxAndParticleEffect)
{
    auto scenes = catalogue(R"(
[snowy]
scene_filename = no_such_file.scene
fog = yes
fog_start = 25
fog_end = 120
background_color = 0.6 0.7 0.9
skybox = BaseWhiteNoLighting
skybox_quaternion = 0 0 1 0
particle_effect = Test/Snow
)");
    LogLines log;
    Ogre::SceneNode* node = scenes->buildScene("snowy", sceneMgr, viewport);

    EXPECT_EQ(node->getName(), "backgroundSceneNode");
    EXPECT_EQ(node->getParentSceneNode(), sceneMgr->getRootSceneNode());
    EXPECT_TRUE(log.contains("[dotSceneLoader] Error creating TiXmlDocument")) << "the missing file is reported";
    EXPECT_EQ(viewport->getBackgroundColour(), Ogre::ColourValue(0.6f, 0.7f, 0.9f, 1));
    EXPECT_EQ(sceneMgr->getFogMode(), Ogre::FOG_LINEAR);
    // Fog takes the background colour, including the alpha of 1 that a three-number colour
    // receives.
    EXPECT_EQ(sceneMgr->getFogColour(), Ogre::ColourValue(0.6f, 0.7f, 0.9f, 1));
    EXPECT_FLOAT_EQ(sceneMgr->getFogStart(), 25);
    EXPECT_FLOAT_EQ(sceneMgr->getFogEnd(), 120);
    EXPECT_FLOAT_EQ(sceneMgr->getFogDensity(), 0);
    EXPECT_TRUE(sceneMgr->isSkyBoxEnabled());
    EXPECT_TRUE(sceneMgr->getSkyBoxGenParameters().skyBoxDistance == 1000);

    int systems = 0;
    for (auto it = sceneMgr->getMovableObjectIterator("ParticleSystem"); it.hasMoreElements(); it.moveNext())
        ++systems;
    EXPECT_EQ(systems, 1);
    Ogre::ParticleSystem* effect = sceneMgr->getParticleSystem("sceneParticleEffect");
    Ogre::SceneNode* effectNode = effect->getParentSceneNode();
    EXPECT_EQ(effectNode->getName(), "sceneParticleEffectNode");
    // The effect hangs from the root, not from the background node, so moving the background does
    // not carry the particles along.
    EXPECT_EQ(effectNode->getParentSceneNode(), sceneMgr->getRootSceneNode());
    EXPECT_EQ(effectNode->getPosition(), Ogre::Vector3(0, 0, 10));
    engine->renderFrame();
}

TEST_F(BackgroundSceneBuild, AnUnknownSceneShowsWhiteWithoutFogSkyOrParticles)
{
    auto scenes = catalogue("[sky]\nfog = true\nskybox = BaseWhiteNoLighting\n");
    // Fog is switched on beforehand so that FOG_NONE below proves buildScene resets it and does
    // not merely leave it untouched.
    sceneMgr->setFog(Ogre::FOG_EXP, Ogre::ColourValue::Red, 0.5f);
    LogLines log;
    scenes->buildScene("lost", sceneMgr, viewport);

    EXPECT_EQ(viewport->getBackgroundColour(), Ogre::ColourValue::White);
    EXPECT_EQ(sceneMgr->getFogMode(), Ogre::FOG_NONE);
    EXPECT_FALSE(sceneMgr->isSkyBoxEnabled());
    EXPECT_FALSE(sceneMgr->hasParticleSystem("sceneParticleEffect"));
    EXPECT_TRUE(log.contains("[dotSceneLoader] Error creating TiXmlDocument"));
    Ogre::Image picture = engine->capture();
    // The centre pixel of the 640 by 480 picture shows that the white really reaches the screen
    // with nothing drawn over it.
    EXPECT_EQ(picture.getColourAt(320, 240, 0), Ogre::ColourValue::White);
}

TEST_F(BackgroundSceneBuild, AMistypedSkyOrParticleTemplateIsLoggedAndSkipped)
{
    auto scenes = catalogue("[typo]\nskybox = No/Such/Sky\nparticle_effect = No/Such/Effect\n");
    LogLines log;
    scenes->buildScene("typo", sceneMgr, viewport);
    EXPECT_FALSE(sceneMgr->isSkyBoxEnabled());
    EXPECT_FALSE(sceneMgr->hasParticleSystem("sceneParticleEffect"));
    EXPECT_TRUE(log.contains("No/Such/Sky"));
    EXPECT_TRUE(log.contains("No/Such/Effect"));
}

TEST(BackgroundSceneCatalogue, NonFiniteColoursAndOrientationsKeepTheValueBefore)
{
    // The first colour parses to 0.5 0.5 0.5 with alpha 1 and must survive the "nan 0 0" that
    // follows it. The orientations have no earlier value, so they stay at the identity.
    auto scenes = catalogue("[nan]\nbackground_color = 0.5 0.5 0.5\nbackground_color = nan 0 0\n"
                            "skybox_quaternion = nan nan nan nan\n[inf]\nskybox_quaternion = 1 inf 0 0\n");
    EXPECT_EQ(scenes->getSceneInfo("nan").background_color, Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(scenes->getSceneInfo("nan").skybox_quaternion, Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(scenes->getSceneInfo("inf").skybox_quaternion, Ogre::Quaternion::IDENTITY);
}
