/*
 * Checks the intro screen: a solid logo flies in, a flat one fades in below it, and the next
 * screen is asked for, unless a key or button skips ahead. The fixture enters the screen before
 * each test, which then drives it with frames of a set length. The phases follow in order: the
 * logo goes from z = 36 to 0, after that the overlay shows and its opacity rises to 1, and the
 * frame after that makes the request to the fader. Tests that go on past a request clear it first,
 * so that the intro stays in place.
 */
#include "ScreenFixture.h"

#include "base/Fader.h"
#include "screens/IntroState.h"
#include "support/TestEngine.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <SDL_mixer.h>

namespace
{
class IntroTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        intro = IntroState::getInstance();
        game->changeState(intro);
    }

    Ogre::SceneNode* logo() const { return sceneMgr()->getSceneNode("LogoTorv3d_Node"); }
    Ogre::Overlay* overlay() const { return Ogre::OverlayManager::getSingleton().getByName("IntroStateOverlay"); }
    /// The opacity the intro last gave the flat logo's material.
    float materialAlpha() const
    {
        // The opacity is in alphaArg1 because the blend takes its first source from a manual
        // value; the second is the texture's own alpha.
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName("logoTorv");
        return material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getAlphaBlendMode().alphaArg1;
    }
    /// Upright (the mesh stands with z up) and turned about its own axis.
    static Ogre::Quaternion turned(float degrees)
    {
        // The right-hand factor applies first: the mesh turns about its own z axis, then -90
        // degrees about x bring that axis up to y.
        return Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_X) *
               Ogre::Quaternion(Ogre::Degree(degrees), Ogre::Vector3::UNIT_Z);
    }
    /// The same attitude within the tolerance, whichever sign the quaternions carry.
    static bool sameTurn(const Ogre::Quaternion& a, const Ogre::Quaternion& b, double degrees)
    {
        // q and -q are the same turn, so the sign of the product is dropped: turned(0) and
        // turned(360) give about -1 and count as equal. The min below keeps a product rounded to
        // just above 1 from making acos return NaN.
        double dot = std::abs(double(a.w) * b.w + double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z);
        return 2 * std::acos(std::min(1.0, dot)) * 180 / M_PI <= degrees;
    }
    int skips() const { return log->count("Skipping the intro"); }

    IntroState* intro = nullptr;
};
}

TEST_F(IntroTest, BuildsAWhiteSceneWithTheLogoBehindTheViewerAndPlaysTheIntroMusic)
{
    Ogre::Camera* camera = sceneMgr()->getCamera("IntroCamera");
    EXPECT_EQ(sceneMgr()->getSceneNode("IntroCamNode"), camera->getParentSceneNode());
    EXPECT_EQ(Ogre::Vector3(0, -3, 25), camera->getParentSceneNode()->getPosition());
    EXPECT_FLOAT_EQ(0.1f, camera->getNearClipDistance());
    EXPECT_FLOAT_EQ(100, camera->getFarClipDistance());
    ASSERT_EQ(1, window()->getNumViewports());
    EXPECT_EQ(camera, window()->getViewport(0)->getCamera());
    EXPECT_EQ(Ogre::ColourValue::White, window()->getViewport(0)->getBackgroundColour());
    EXPECT_EQ(Ogre::ColourValue::White, sceneMgr()->getAmbientLight());

    Ogre::Entity* entity = sceneMgr()->getEntity("LogoTorv3d_Ent");
    EXPECT_EQ("logotorv3d.mesh", entity->getMesh()->getName());
    EXPECT_EQ(logo(), entity->getParentSceneNode());
    // The camera at z = 25 looks down -z, so the logo starts 11 units behind it.
    EXPECT_EQ(Ogre::Vector3(0, 0, 36), logo()->getPosition());
    EXPECT_TRUE(sameTurn(logo()->getOrientation(), turned(0), 0.1));

    ASSERT_NE(nullptr, overlay());
    EXPECT_FALSE(overlay()->isVisible());
    Ogre::OverlayElement* panel = Ogre::OverlayManager::getSingleton().getOverlayElement("LogoTorvPanel");
    EXPECT_EQ(panel, static_cast<Ogre::OverlayElement*>(overlay()->getChild("LogoTorvPanel")));
    EXPECT_EQ("logoTorv", panel->getMaterialName());
    EXPECT_EQ(Ogre::GMM_RELATIVE, panel->getMetricsMode());
    // Left plus half the width, 0.268 + 0.232, makes 0.5: the panel is centred across the screen.
    EXPECT_FLOAT_EQ(0.26796874f, panel->getLeft());
    EXPECT_FLOAT_EQ(0.65f, panel->getTop());
    EXPECT_FLOAT_EQ(0.4640625f, panel->getWidth());
    EXPECT_FLOAT_EQ(0.13958333f, panel->getHeight());
    EXPECT_FLOAT_EQ(0, intro->getPanelAlpha());

    EXPECT_EQ(1, Mix_PlayingMusic());
}

TEST_F(IntroTest, LeavesAnEmptySceneSoTheNextScreenStartsClean)
{
    game->popState();
    EXPECT_FALSE(sceneMgr()->hasCamera("IntroCamera"));
    EXPECT_FALSE(sceneMgr()->hasSceneNode("LogoTorv3d_Node"));
    EXPECT_FALSE(sceneMgr()->hasEntity("LogoTorv3d_Ent"));
    EXPECT_EQ(0, window()->getNumViewports());
    EXPECT_EQ(nullptr, overlay());
    EXPECT_FALSE(Ogre::OverlayManager::getSingleton().hasOverlayElement("LogoTorvPanel"));
    // The music is left to the next screen to replace.
    EXPECT_EQ(1, Mix_PlayingMusic());

    // Ogre refuses a second camera, node or entity under a name in use, so entering again works
    // only if leaving has removed the first ones.
    game->changeState(intro);
    EXPECT_EQ(Ogre::Vector3(0, 0, 36), logo()->getPosition());
}

TEST_F(IntroTest, TheLogoFliesInTurningOnceAndLandsAfterAbout180FramesOf20Ms)
{
    int frame = 0;
    while (logo()->getPosition().z > 0 && frame < 400)
    {
        pass(20);
        ++frame;
        float z = logo()->getPosition().z;
        if (z > 0)
        {
            ASSERT_NEAR(36 - 0.2f * frame, z, 1e-3f) << "frame " << frame;
            // The angle follows the distance left at 10 degrees a unit: z = 36 gives 0, z = 18
            // gives 180 and landing completes the 360.
            ASSERT_TRUE(sameTurn(logo()->getOrientation(), turned(360 - z * 10), 0.1))
                << "frame " << frame;
            ASSERT_FALSE(overlay()->isVisible());
        }
        if (frame == 90) // half way: half a turn
        {
            EXPECT_TRUE(sameTurn(logo()->getOrientation(), turned(180), 0.1));
        }
    }
    // At 0.2 a frame, 36 units take 180 frames. Rounding can leave a tiny rest above 0, which
    // frame 181 then uses up.
    EXPECT_GE(frame, 180);
    EXPECT_LE(frame, 181);
    EXPECT_EQ(Ogre::Vector3::ZERO, logo()->getPosition());
    EXPECT_TRUE(sameTurn(logo()->getOrientation(), turned(360), 0.1));
    EXPECT_FLOAT_EQ(0, intro->getPanelAlpha());
    EXPECT_FALSE(overlay()->isVisible());
}

TEST_F(IntroTest, TheFlatLogoFadesInOverOneSecondOnceTheLogoHasLanded)
{
    // 4000 ms would carry the logo 40 units, more than the 36 it has, so the position must be held
    // at 0. The overlay stays hidden until the next frame, which lets the picture below show the
    // scene without the flat logo.
    pass(4000); // one long frame lands it
    ASSERT_EQ(Ogre::Vector3::ZERO, logo()->getPosition());
    Ogre::Image before = TestEngine::get().capture();

    int frames = 0;
    while (intro->getPanelAlpha() < 1 && frames < 100)
    {
        float alpha = intro->getPanelAlpha();
        pass(20);
        ++frames;
        ASSERT_TRUE(overlay()->isVisible());
        // The material shows the opacity from before this frame's step.
        ASSERT_FLOAT_EQ(alpha, materialAlpha()) << "frame " << frames;
        // 20 ms of a 1000 ms fade add 0.02, and the sum is held at 1.
        ASSERT_NEAR(std::min(1.0f, alpha + 0.02f), intro->getPanelAlpha(), 1e-5f);
    }
    EXPECT_EQ(frames, 50) << "one second of 20 ms frames, not a frame more";
    Ogre::Material* material = Ogre::MaterialManager::getSingleton().getByName("logoTorv").get();
    Ogre::Pass* p = material->getTechnique(0)->getPass(0);
    EXPECT_EQ(Ogre::SBF_SOURCE_ALPHA, p->getSourceBlendFactor());
    EXPECT_EQ(Ogre::SBF_ONE_MINUS_SOURCE_ALPHA, p->getDestBlendFactor());
    const Ogre::LayerBlendModeEx& blend = p->getTextureUnitState(0)->getAlphaBlendMode();
    EXPECT_EQ(Ogre::LBX_MODULATE, blend.operation);
    EXPECT_EQ(Ogre::LBS_MANUAL, blend.source1);
    EXPECT_EQ(Ogre::LBS_TEXTURE, blend.source2);
    EXPECT_FLOAT_EQ(1, blend.alphaArg2);

    // Fully faded in, the flat logo shows in the lower third, where it did not before.
    TestEngine::get().screenshot("intro_flat_logo");
    Ogre::Image shown = TestEngine::get().capture();
    // The area is that of the panel, about 0.27 to 0.73 across and 0.65 to 0.79 down. It is nearly
    // all white before the fade, so the colour found afterwards comes from the flat logo.
    EXPECT_LT(nonWhite(before, 0.27f, 0.65f, 0.73f, 0.79f), 0.02);
    EXPECT_GT(nonWhite(shown, 0.27f, 0.65f, 0.73f, 0.79f), 0.15);
    // The frame after full opacity asks the fader for the menu.
    EXPECT_EQ(Fader::FaderIdle, Fader::getSingletonPtr()->getMode());
    pass(20);
    EXPECT_EQ(Fader::FaderFadingOut, Fader::getSingletonPtr()->getMode());
    EXPECT_EQ(intro, game->topState()) << "the change waits for the covered screen";
    // Clears the request, so the frames below still run on the intro.
    Fader::getSingletonPtr()->setNextState(nullptr);
    // Later frames leave everything as it is while the game moves on.
    passes(10, 20);
    EXPECT_FLOAT_EQ(1, intro->getPanelAlpha());
    EXPECT_EQ(Ogre::Vector3::ZERO, logo()->getPosition());
}

TEST_F(IntroTest, TheLogoIsUnseenBehindTheViewerThenShowsAsItFliesAway)
{
    Ogre::Entity* entity = sceneMgr()->getEntity("LogoTorv3d_Ent");
    // Compares the same moment with and without the logo; 0 means that it is out of view.
    auto shows = [&]() {
        Ogre::Image with = TestEngine::get().capture();
        entity->setVisible(false);
        Ogre::Image without = TestEngine::get().capture();
        entity->setVisible(true);
        return difference(with, without);
    };
    // One frame brings the logo to z = 35.8, still behind the camera at 25.
    pass(20);
    EXPECT_EQ(0, shows()) << "z = " << logo()->getPosition().z;
    passes(119, 20); // z = 12, a third of a turn to go
    EXPECT_GT(shows(), 0.01);
    TestEngine::get().screenshot("intro_flight");
    passes(60, 20);
    // 180 frames have run by now; one more covers a rest left in z by rounding.
    pass(20);
    ASSERT_EQ(Ogre::Vector3::ZERO, logo()->getPosition());
    EXPECT_GT(shows(), 0.01);
    Ogre::Image landed = TestEngine::get().capture();
    EXPECT_EQ(Ogre::ColourValue::White, pixel(landed, 0.02f, 0.02f));
}

TEST_F(IntroTest, EscapeOrAMouseButtonSkipsItOnReleaseOnly)
{
    keyDown(OIS::KC_ESCAPE);
    passes(20, 20);
    EXPECT_EQ(0, skips()) << "held, not yet released";
    EXPECT_EQ(Fader::FaderIdle, Fader::getSingletonPtr()->getMode());
    keyUp(OIS::KC_ESCAPE);
    EXPECT_EQ(1, skips());
    // The request made on release shows in the fader's mode once it is updated, even by 0 ms.
    Fader::getSingletonPtr()->update(0);
    EXPECT_EQ(Fader::FaderFadingOut, Fader::getSingletonPtr()->getMode()) << "the menu is asked for";
    // Takes back both the request and the fade it started, so the checks below go on with the
    // intro.
    Fader::getSingletonPtr()->setNextState(nullptr);
    Fader::getSingletonPtr()->fadeIn();

    for (OIS::KeyCode key : {OIS::KC_SPACE, OIS::KC_RETURN, OIS::KC_Q, OIS::KC_P})
    {
        keyDown(key);
        keyUp(key);
    }
    mouseMove();
    mouseDown(OIS::MB_Left);
    EXPECT_EQ(1, skips()) << "other keys, moves and presses do nothing";
    mouseUp(OIS::MB_Left);
    mouseDown(OIS::MB_Right);
    mouseUp(OIS::MB_Right);
    // Escape and the two button releases make three; the presses added none.
    EXPECT_EQ(3, skips());

    // Skipping works in every phase, also once the flat logo is fading in.
    // The menu the skips asked for is not part of this check.
    Fader::getSingletonPtr()->setNextState(nullptr);
    // The long frame lands the logo and the next one starts the fade, so the last skip falls in
    // the final phase.
    pass(4000);
    pass(20);
    ASSERT_TRUE(overlay()->isVisible());
    keyDown(OIS::KC_ESCAPE);
    keyUp(OIS::KC_ESCAPE);
    EXPECT_EQ(4, skips());
}
