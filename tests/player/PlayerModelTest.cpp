/*
 * Checks PlayerModel on its own, without a board or a player, by looking up what it put into the
 * Ogre scene: nodes, entity and particle systems under fixed names, animation states and the
 * transform of the scale node. The scene manager comes from the engine and outlives the model, so
 * one model must be gone before the next takes the same names. The rigged mesh serves the tests
 * that need animations, the plain box those about pose, bursts and doing without bones.
 */
#include "PlayerMedia.h"

#include "player/PlayerModel.h"
#include "support/TestEngine.h"

#include <Ogre.h>
#include <gtest/gtest.h>

#include <memory>

class PlayerModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mSceneMgr = TestEngine::get().sceneMgr();
        PlayerMedia::makePlainModel();
        PlayerMedia::makeRiggedModel();
    }
    void TearDown() override { mModel.reset(); }

    PlayerModel& make(const std::string& mesh)
    {
        // The new model is built before reset frees the old one, and the two would claim the same
        // node names, so a test making a second model has to reset mModel first.
        mModel.reset(new PlayerModel(mSceneMgr, mesh));
        return *mModel;
    }

    Ogre::SceneManager* mSceneMgr = nullptr;
    std::unique_ptr<PlayerModel> mModel;
};

TEST_F(PlayerModelTest, BuildsTheNamedNodesEntityAndSleepingBursts)
{
    PlayerModel& model = make("testrig.mesh");
    Ogre::SceneNode* node = mSceneMgr->getSceneNode("Player");
    EXPECT_EQ(mSceneMgr->getRootSceneNode(), node->getParent());
    EXPECT_EQ(Ogre::Vector3(0, 2, 0), node->getPosition());
    Ogre::SceneNode* scale = mSceneMgr->getSceneNode("PlayerScaleNode");
    EXPECT_EQ(node, scale->getParent());
    EXPECT_EQ(Ogre::Vector3::ZERO, scale->getPosition());
    EXPECT_EQ(scale, mSceneMgr->getEntity("Player")->getParentSceneNode());
    for (const char* name : {"Stars", "Plus20", "Hearts"})
    {
        Ogre::ParticleSystem* system = mSceneMgr->getParticleSystem(name);
        // The bursts hang from the outer node, not the scale node, so flattening the model does
        // not flatten them.
        EXPECT_EQ(node, system->getParentSceneNode()) << name;
        ASSERT_GT(system->getNumEmitters(), 0u) << name;
        EXPECT_FALSE(system->getEmitter(0)->getEnabled()) << name;
    }
    EXPECT_TRUE(model.hasSkeleton());
    EXPECT_EQ("Idle", model.currentAnimation());
    Ogre::AnimationState* idle = model.getEntity()->getAnimationState("Idle");
    EXPECT_TRUE(idle->getEnabled());
    EXPECT_TRUE(idle->getLoop());
}

TEST_F(PlayerModelTest, EverythingGoesWithTheModelSoANewOneCanBeMade)
{
    make("testrig.mesh");
    mModel.reset();
    EXPECT_FALSE(mSceneMgr->hasSceneNode("Player"));
    EXPECT_FALSE(mSceneMgr->hasSceneNode("PlayerScaleNode"));
    EXPECT_FALSE(mSceneMgr->hasEntity("Player"));
    for (const char* name : {"Stars", "Plus20", "Hearts"})
        EXPECT_FALSE(mSceneMgr->hasParticleSystem(name)) << name;
    make("testbox.mesh");
    EXPECT_TRUE(mSceneMgr->hasEntity("Player"));
}

TEST_F(PlayerModelTest, OnlyWalkIdleAndFallingRepeat)
{
    PlayerModel& model = make("testrig.mesh");
    struct Case
    {
        const char* name;
        bool loops;
    };
    for (Case c : {Case{"Idle", true}, Case{"Walk", true}, Case{"Falling", true}, Case{"Break_up", false},
                   Case{"Break_down", false}, Case{"Front_break", false}, Case{"Bored_1", false},
                   Case{"Bored_2", false}, Case{"Bored_3", false}, Case{"Dye", false}})
    {
        // A new model already plays Idle, so in the first case previous and state are one and the
        // same, and the time moved on by 0.3 shows that playing the current animation again
        // rewinds it.
        Ogre::AnimationState* previous = model.getEntity()->getAnimationState(model.currentAnimation());
        model.advanceAnimation(0.3f);
        model.playAnimation(c.name);
        Ogre::AnimationState* state = model.getEntity()->getAnimationState(c.name);
        EXPECT_EQ(c.name, model.currentAnimation());
        EXPECT_TRUE(state->getEnabled()) << c.name;
        if (previous != state)
        {
            EXPECT_FALSE(previous->getEnabled()) << c.name;
        }
        EXPECT_EQ(0, state->getTimePosition()) << c.name;
        EXPECT_EQ(c.loops, state->getLoop()) << c.name;

        // First to 0.9 of the length, then to 1.1. Walk, 0.8 s long, goes to 0.72 and then wraps
        // round to 0.08 without ending; Dye, 1.2 s long, would reach 1.32 and so has ended.
        float length = PlayerMedia::animationLength(c.name);
        model.advanceAnimation(length * 0.9f);
        EXPECT_FALSE(model.hasAnimationEnded()) << c.name;
        model.advanceAnimation(length * 0.2f);
        EXPECT_EQ(!c.loops, model.hasAnimationEnded()) << c.name;
    }
}

TEST_F(PlayerModelTest, AModelWithoutBonesSkipsAnimationsAndReportsIdle)
{
    PlayerModel& model = make("testbox.mesh");
    EXPECT_FALSE(model.hasSkeleton());
    // The box has no animation states, so each of these calls must return without asking the
    // entity for one.
    model.playAnimation("Walk");
    model.advanceAnimation(1);
    model.disableAnimation();
    EXPECT_EQ("Idle", model.currentAnimation());
    EXPECT_FALSE(model.hasAnimationEnded());
}

TEST_F(PlayerModelTest, AnAnimationTheSkeletonLacksKeepsTheCurrentOne)
{
    PlayerModel& model = make("testrig.mesh");
    model.playAnimation("Walk");
    // The skeleton has no such animation and asking Ogre for its state would throw, so the name
    // has to be checked before Walk is switched off.
    model.playAnimation("Cartwheel");
    EXPECT_EQ("Walk", model.currentAnimation());
    EXPECT_TRUE(model.getEntity()->getAnimationState("Walk")->getEnabled());
}

TEST_F(PlayerModelTest, FlattenedModelStaysOnTheFloorAndTurnsAboutTheVertical)
{
    PlayerModel& model = make("testbox.mesh");
    model.setSquash(0.4f);
    Ogre::SceneNode* scale = model.getScaleNode();
    EXPECT_FLOAT_EQ(0.4f, scale->getScale().y);
    EXPECT_FLOAT_EQ(-0.3f, scale->getPosition().y);
    // The model's feet, half a unit under its centre, stay where they were.
    EXPECT_FLOAT_EQ(-0.5f, scale->getPosition().y - 0.5f * scale->getScale().y);
    // A pancake: wider as it flattens, and pushed out towards the camera.
    EXPECT_GT(scale->getScale().x, 1.2f);
    EXPECT_FLOAT_EQ(scale->getScale().x, scale->getScale().z);
    EXPECT_GT(scale->getPosition().z, 0.3f);
    // Never flatter than a fifth, so it stays in sight; out past a brick's face.
    model.setSquash(0.01f);
    // 0.01 is raised to 0.2, so the centre drops by (1 - 0.2) / 2 = 0.4 and the feet are still at
    // -0.4 - 0.1 = -0.5.
    EXPECT_FLOAT_EQ(0.2f, scale->getScale().y);
    EXPECT_FLOAT_EQ(-0.5f, scale->getPosition().y - 0.5f * scale->getScale().y);
    EXPECT_GT(scale->_getDerivedPosition().z - model.getNode()->getPosition().z, 0.5f);
    // Turned sideways, it still comes out towards the camera.
    model.setSquash(1);
    // The scale node sits under the turned node, where at 90 degrees the camera's side is local
    // -x. The push has to allow for that, which is why the world position is read here and its x
    // must not move.
    model.setYaw(90);
    model.setSquash(0.01f);
    EXPECT_GT(scale->_getDerivedPosition().z - model.getNode()->getPosition().z, 0.5f);
    EXPECT_NEAR(model.getNode()->getPosition().x, scale->_getDerivedPosition().x, 1e-5f);
    model.setYaw(0);
    model.setSquash(1);
    EXPECT_EQ(Ogre::Vector3::UNIT_SCALE, scale->getScale());
    EXPECT_EQ(Ogre::Vector3::ZERO, scale->getPosition());

    model.setYaw(90);
    Ogre::Vector3 front = model.getNode()->getOrientation() * Ogre::Vector3::UNIT_Z;
    EXPECT_NEAR(1, front.x, 1e-5); // facing right, as seen by a camera looking down -z
    // A yaw of a points the front at (sin a, 0, cos a): -45 degrees gives about (-0.71, 0, 0.71),
    // left and towards the camera.
    model.setYaw(-45);
    front = model.getNode()->getOrientation() * Ogre::Vector3::UNIT_Z;
    EXPECT_NEAR(-std::sqrt(0.5f), front.x, 1e-5);
    EXPECT_NEAR(0, front.y, 1e-5);
}

TEST_F(PlayerModelTest, ABurstWakesOnlyItsOwnEmitter)
{
    PlayerModel& model = make("testbox.mesh");
    // All three bursts start asleep, so an emitter found awake was woken by this call.
    model.burst(PlayerModel::BurstHearts);
    EXPECT_TRUE(mSceneMgr->getParticleSystem("Hearts")->getEmitter(0)->getEnabled());
    EXPECT_FALSE(mSceneMgr->getParticleSystem("Stars")->getEmitter(0)->getEnabled());
    EXPECT_FALSE(mSceneMgr->getParticleSystem("Plus20")->getEmitter(0)->getEnabled());
}
