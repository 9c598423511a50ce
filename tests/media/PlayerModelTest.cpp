// The player characters: size and stance, skeleton, the animations the game
// plays, and that every animation visibly moves the model on screen.
#include "MediaScene.h"
#include "MeshBounds.h"

#include <gtest/gtest.h>

namespace
{
using Ogre::Vector3;

// These names feed both the parameterised tests and the animation sheets, so a model added here
// gets all of them.
const char* const kModels[] = {"tux.mesh", "tom.mesh"};
const char* const kLooped[] = {"Idle", "Walk", "Falling"};
const char* const kOnce[] = {"Break_up", "Break_down", "Front_break", "Bored_1", "Bored_2", "Bored_3", "Dye"};
// Each of these must also stand in kOnce: the length check on the blows looks them up without
// asking first whether they exist.
const char* const kBlows[] = {"Break_up", "Break_down", "Front_break"};

class PlayerModel : public ::testing::TestWithParam<const char*>
{
};

// With the feet at -0.5 and the top between 0.4 and 0.55, the model is roughly 0.9 to 1.05 units
// tall. It stands on the bottom of a cell centred on the origin and stays narrower than that cell.
TEST_P(PlayerModel, StandsOneUnitTallOnItsFeetFacingTheCamera)
{
    Ogre::MeshPtr mesh = loadMesh(GetParam());
    Ogre::AxisAlignedBox box = vertexBounds(mesh);
    EXPECT_NEAR(box.getMinimum().y, -0.5f, 0.005f);
    EXPECT_GT(box.getMaximum().y, 0.4f);
    EXPECT_LT(box.getMaximum().y, 0.55f);
    EXPECT_LT(box.getSize().x, 0.9f);
    // Face and feet stick out in front (+z) further than the back does.
    EXPECT_GT(box.getMaximum().z, -box.getMinimum().z);
    EXPECT_TRUE(mesh->getBounds().contains(box));
}

TEST_P(PlayerModel, HasASkeletonWithEveryAnimationTheGamePlays)
{
    Ogre::MeshPtr mesh = loadMesh(GetParam());
    ASSERT_TRUE(mesh->hasSkeleton());
    Ogre::SkeletonPtr skel = mesh->getSkeleton();
    // Bones and animations are there to be counted only once the skeleton is loaded; loading it
    // again does nothing.
    skel->load();
    EXPECT_GE(skel->getNumBones(), 12u);
    for (const char* name : kLooped)
    {
        ASSERT_TRUE(skel->hasAnimation(name)) << name;
        float len = skel->getAnimation(name)->getLength();
        EXPECT_GE(len, 0.3f) << name;
        EXPECT_LE(len, 3.0f) << name;
    }
    for (const char* name : kOnce)
    {
        ASSERT_TRUE(skel->hasAnimation(name)) << name;
        float len = skel->getAnimation(name)->getLength();
        EXPECT_GE(len, 0.2f) << name;
        EXPECT_LE(len, 4.0f) << name;
    }
    for (const char* name : kBlows)
        EXPECT_LE(skel->getAnimation(name)->getLength(), 0.4f) << name << " must feel quick";
}

// When a looped animation wraps, its time jumps from the end to zero. Every bone's last key must
// therefore repeat its first, or the model would twitch at each round.
TEST_P(PlayerModel, LoopedAnimationsJoinWithoutASeam)
{
    Ogre::SkeletonPtr skel = loadMesh(GetParam())->getSkeleton();
    for (const char* name : kLooped)
    {
        Ogre::Animation* anim = skel->getAnimation(name);
        for (const auto& entry : anim->_getNodeTrackList())
        {
            Ogre::NodeAnimationTrack* track = entry.second;
            // With a single key, first and last would be the same one and the comparison would
            // prove nothing.
            ASSERT_GE(track->getNumKeyFrames(), 2u);
            auto* first = track->getNodeKeyFrame(0);
            auto* last = track->getNodeKeyFrame(track->getNumKeyFrames() - 1);
            EXPECT_FLOAT_EQ(last->getTime(), anim->getLength()) << name;
            // Compared number by number, which is stricter than comparing rotations: a quaternion
            // and its negative turn the model alike but would fail here.
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(first->getRotation()[i], last->getRotation()[i], 1e-6f) << name;
            EXPECT_TRUE(first->getTranslate().positionEquals(last->getTranslate(), 1e-5f)) << name;
        }
    }
}

TEST_P(PlayerModel, OneShotAnimationsStartAtRest)
{
    // A blow starts from the standing pose, so that it follows any other
    // animation without a jump.
    Ogre::SkeletonPtr skel = loadMesh(GetParam())->getSkeleton();
    for (const char* name : kOnce)
        for (const auto& entry : skel->getAnimation(name)->_getNodeTrackList())
        {
            auto* first = entry.second->getNodeKeyFrame(0);
            // Ogre's skeletal keys are offsets from the binding pose, so no rotation and no
            // translation mean the bone is at rest.
            EXPECT_TRUE(first->getRotation().equals(Ogre::Quaternion::IDENTITY, Ogre::Degree(0.5f))) << name;
            EXPECT_TRUE(first->getTranslate().positionEquals(Vector3::ZERO, 1e-3f)) << name;
        }
}

// Counts the pixels whose red, green and blue differences add up to more than 0.15. A change of
// 0.1 in each channel gives 0.3 and counts; 0.04 in each gives 0.12 and does not. The second image
// must be at least as large as the first, whose size sets the loops.
size_t changedPixels(const Ogre::Image& a, const Ogre::Image& b)
{
    size_t n = 0;
    for (size_t y = 0; y < a.getHeight(); ++y)
        for (size_t x = 0; x < a.getWidth(); ++x)
        {
            Ogre::ColourValue p = a.getColourAt(x, y, 0), q = b.getColourAt(x, y, 0);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.15f)
                ++n;
        }
    return n;
}

TEST_P(PlayerModel, EveryAnimationMovesTheModelOnScreen)
{
    MediaScene scene;
    Ogre::Entity* e = scene.place(GetParam(), Vector3::ZERO, Ogre::Quaternion(Ogre::Degree(35), Vector3::UNIT_Y));
    scene.look(Vector3(0, 0.2f, 2.6f), Vector3(0, 0, 0));
    TestEngine& engine = TestEngine::get();
    // Taken before any animation is enabled, this is the picture all the others are compared with.
    Ogre::Image rest = engine.capture();
    std::vector<const char*> all(std::begin(kLooped), std::end(kLooped));
    all.insert(all.end(), std::begin(kOnce), std::end(kOnce));
    for (const char* name : all)
    {
        Ogre::AnimationState* state = e->getAnimationState(name);
        state->setEnabled(true);
        size_t most = 0;
        // The start is left out because one-shot animations begin at rest. The largest of the
        // three counts is kept, since a movement may pass close to the rest pose at one of these
        // moments.
        for (float f : {0.25f, 0.5f, 0.75f})
        {
            state->setTimePosition(state->getLength() * f);
            most = std::max(most, changedPixels(rest, engine.capture()));
        }
        // Left enabled, this animation would blend into the next one and its movement would be
        // counted there too.
        state->setEnabled(false);
        // The model covers some 40 000 pixels here; a visible move changes
        // at least a few per cent of them.
        EXPECT_GT(most, 1200u) << GetParam() << " " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Players, PlayerModel, ::testing::ValuesIn(kModels));

// Checks nothing by itself; it leaves a picture to look at. The cubes are centred at y = -1, so
// their tops are at -0.5, under the feet. At x = -0.45 and 0.55 they meet at 0.05 without
// overlapping.
TEST(Gallery, PlayersUpClose)
{
    MediaScene scene;
    scene.place("tux.mesh", Vector3(-0.45f, 0, 0), Ogre::Quaternion(Ogre::Degree(20), Vector3::UNIT_Y));
    scene.place("tom.mesh", Vector3(0.45f, 0, 0), Ogre::Quaternion(Ogre::Degree(-20), Vector3::UNIT_Y));
    scene.place("cube.mesh", Vector3(-0.45f, -1, 0))->setMaterialName("verde");
    scene.place("cube.mesh", Vector3(0.55f, -1, 0))->setMaterialName("amarillo");
    scene.look(Vector3(0, 0.1f, 2.3f), Vector3(0, -0.1f, 0));
    TestEngine::get().screenshot("gallery_players");
}

// Draws two sheets per model, with a row for each animation and six columns running from its start
// to its end.
TEST(Gallery, PlayerAnimationSheets)
{
    const char* const sheets[2][5] = {{"Idle", "Walk", "Falling", "Break_up", "Break_down"},
                                      {"Front_break", "Bored_1", "Bored_2", "Bored_3", "Dye"}};
    for (const char* model : kModels)
        for (int s = 0; s < 2; ++s)
        {
            MediaScene scene;
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 6; ++col)
                {
                    // Row 1 of the first sheet is Walk, turned side-on so that the stride can be
                    // seen.
                    float yaw = (row == 1 && s == 0) ? 90.0f : 30.0f;
                    Ogre::Entity* e = scene.place(model, Vector3(float(col) * 1.15f - 2.9f, 2.6f - float(row) * 1.3f, 0),
                                                  Ogre::Quaternion(Ogre::Degree(yaw), Vector3::UNIT_Y));
                    Ogre::AnimationState* state = e->getAnimationState(sheets[s][row]);
                    state->setEnabled(true);
                    // The last column sits exactly at the animation's full length. With looping
                    // on, that time would wrap to zero and the column would show the first pose
                    // again.
                    state->setLoop(false);
                    state->setTimePosition(state->getLength() * float(col) / 5.0f);
                }
            scene.look(Vector3(0, 0.0f, 8.6f), Vector3(0, 0, 0));
            // The first three letters of the mesh name tell the files apart, as in gallery_tux_1,
            // so models must differ in them or one sheet would overwrite another.
            std::string name = std::string("gallery_") + std::string(model).substr(0, 3) + "_" + std::to_string(s + 1);
            TestEngine::get().screenshot(name);
        }
}
}
