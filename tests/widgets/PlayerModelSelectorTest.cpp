/*
 * Drives the model selector in a real scene and checks the entity, animation, light and shadows it
 * sets up, and the setting it stores. The selector is handed neither scene nor configuration, so
 * the fixture has both ready before a test makes one. The time without input is shared by all
 * selectors and outlives them, so it is set back before each test.
 */
#include "widgets/PlayerModelSelector.h"

#include "WidgetMedia.h"
#include "base/GameConfig.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace
{
class PlayerModelSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = &widgetEngine();
        clearScene(*engine);
        engine->camera();
        sceneMgr = engine->sceneMgr();
        std::string dir = TestEngine::scratchDir("model_selector");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // load() reads it.
        std::ofstream(dir + "/config.cfg") << "player_model = tom\n";
        config = std::make_unique<GameConfig>(dir + "/config.cfg");
        config->load();
        PlayerModelSelector::setIdleTime(0);
        // Fixes the sequence of std::rand, so a choice made with it is the same in each run.
        std::srand(1);
    }

    TestEngine* engine = nullptr;
    Ogre::SceneManager* sceneMgr = nullptr;
    std::unique_ptr<GameConfig> config;
};
}

TEST_F(PlayerModelSelectorTest, ShowsTheModelOfTheSettingOnItsPedestal)
{
    PlayerModelSelector selector;
    EXPECT_EQ(selector.getModelName(), "Tom");
    Ogre::Entity* model = sceneMgr->getEntity("ModelSelectorEnt");
    EXPECT_EQ(model->getMesh()->getName(), "tom.mesh");
    EXPECT_EQ(model->getRenderQueueGroup(), 99);
    EXPECT_TRUE(model->getCastShadows());
    EXPECT_EQ(sceneMgr->getSceneNode("ModelSelectorNode")->getScale(), Ogre::Vector3(3, 3, 3));
    EXPECT_FALSE(sceneMgr->getEntity("ModelSelectorBaseEnt")->getCastShadows());
    EXPECT_TRUE(sceneMgr->getSceneNode("ModelSelectorBaseNode")->getPosition().positionEquals(Ogre::Vector3(0, -1.5f, 0)));
    EXPECT_EQ(selector.getAnimation()->getAnimationName(), "Idle");
    EXPECT_TRUE(selector.getAnimation()->getEnabled());
    EXPECT_TRUE(selector.getAnimation()->getLoop());
    Ogre::Light* light = sceneMgr->getLight("PlayerModelSelectorLight");
    EXPECT_EQ(light->getType(), Ogre::Light::LT_SPOTLIGHT);
    EXPECT_EQ(light->getDiffuseColour(), Ogre::ColourValue::Black);
    // The shadow technique belongs to the whole scene, not to the selector's own objects; a later
    // test checks that it is put back.
    EXPECT_EQ(sceneMgr->getShadowTechnique(), Ogre::SHADOWTYPE_TEXTURE_MODULATIVE);

    // From here on the test only stages a picture for the screenshot. The sun is the test's own
    // light, so the test destroys it as well.
    Ogre::Camera* camera = engine->camera();
    camera->getParentSceneNode()->setPosition(0, 0, 10);
    engine->camera()->getViewport()->setBackgroundColour(Ogre::ColourValue(0.3f, 0.5f, 0.8f));
    sceneMgr->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f));
    Ogre::Light* sun = sceneMgr->createLight("MenuLight1");
    sun->setType(Ogre::Light::LT_DIRECTIONAL);
    sun->setDirection(0.5f, -0.8f, -0.5f);
    selector.update(500);
    engine->screenshot("player_model_selector");
    sceneMgr->destroyLight("MenuLight1");
}

TEST_F(PlayerModelSelectorTest, StepsThroughTheModelsStoringEachChoice)
{
    PlayerModelSelector selector;
    // There are two models, Tux and then Tom. From Tom the next one wraps round to Tux. A new
    // model has animation states of its own, so "Idle" must be found and enabled again.
    selector.selectNext();
    EXPECT_EQ(selector.getModelName(), "Tux");
    EXPECT_EQ(config->getValue("player_model"), "tux");
    EXPECT_EQ(sceneMgr->getEntity("ModelSelectorEnt")->getMesh()->getName(), "tux.mesh");
    EXPECT_EQ(selector.getAnimation()->getAnimationName(), "Idle");
    EXPECT_TRUE(selector.getAnimation()->getEnabled());
    selector.selectNext();
    EXPECT_EQ(selector.getModelName(), "Tom");
    EXPECT_EQ(config->getValue("player_model"), "tom");
    selector.selectPrevious();
    EXPECT_EQ(config->getValue("player_model"), "tux");
}

TEST_F(PlayerModelSelectorTest, GetsBoredAfterThreeIdleSeconds)
{
    PlayerModelSelector selector;
    // 30 steps of 100 ms make exactly 3000 ms, which is not enough; the 31st step passes the
    // limit.
    for (int i = 0; i < 30; ++i)
        selector.update(100);
    EXPECT_EQ(selector.getAnimation()->getAnimationName(), "Idle") << "three seconds are not yet more than three";
    selector.update(100);
    std::string bored = selector.getAnimation()->getAnimationName();
    // Only the start of the name is compared, so any of the bored animations will do.
    EXPECT_EQ(bored.substr(0, 6), "Bored_");
    EXPECT_FALSE(selector.getAnimation()->getLoop());
    EXPECT_FLOAT_EQ(PlayerModelSelector::getIdleTime(), 0.0f);

    float length = selector.getAnimation()->getLength();
    int frames = 0;
    // The cap of 1000 frames, 50 seconds of animation, makes a model that never returns to "Idle"
    // fail the test and not hang it.
    while (selector.getAnimation()->getAnimationName() != "Idle" && frames < 1000)
    {
        selector.update(50);
        ++frames;
        // Idle time must stand still while the bored animation plays. The frame that returns to
        // "Idle" is left out, as counting may start again there.
        if (selector.getAnimation()->getAnimationName() != "Idle")
        {
            EXPECT_FLOAT_EQ(PlayerModelSelector::getIdleTime(), 0.0f);
        }
    }
    // The tolerance allows two steps of 50 ms either way: an animation of 2 seconds may take 38 to
    // 42 frames.
    EXPECT_NEAR(frames * 0.05f, length, 0.11f);
    EXPECT_TRUE(selector.getAnimation()->getLoop());
}

TEST_F(PlayerModelSelectorTest, CleansUpItsSceneAndShadows)
{
    {
        // The inner block destroys the selector before the scene is examined.
        PlayerModelSelector selector;
        selector.update(16);
    }
    EXPECT_FALSE(sceneMgr->hasEntity("ModelSelectorEnt"));
    EXPECT_FALSE(sceneMgr->hasSceneNode("ModelSelectorBaseNode"));
    EXPECT_FALSE(sceneMgr->hasLight("PlayerModelSelectorLight"));
    EXPECT_EQ(sceneMgr->getShadowTechnique(), Ogre::SHADOWTYPE_NONE);
}

TEST_F(PlayerModelSelectorTest, ASettingThatNamesNoModelShowsTheFirst)
{
    // Replaces the fixture's "tom" before the selector exists, so the choice and the corrected
    // setting both come from its constructor.
    config->setValue("player_model", "robot");
    PlayerModelSelector selector;
    EXPECT_EQ(selector.getModelName(), "Tux");
    EXPECT_EQ(sceneMgr->getEntity("ModelSelectorEnt")->getMesh()->getName(), "tux.mesh");
    EXPECT_EQ(config->getValue("player_model"), "tux") << "the next game plays the model shown";
}
