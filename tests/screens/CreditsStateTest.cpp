/*
 * Checks the credits screen on a running engine: the scene it builds, the texts that scroll up and
 * start again from below, the mascot that turns and then walks along two lanes, and the keys that
 * leave. The fixture enters the screen before each test, which then drives it with frames of a
 * chosen length in milliseconds and checks positions, speeds and captured pictures. The captions
 * have to be read before the screen is first entered, because entering rewrites them. Some checks
 * on the texts run only where ScreenMedia::isReal reports the real overlay.
 */
#include "ScreenFixture.h"
#include "ScreenMedia.h"

#include "base/Fader.h"
#include "base/TextUtilities.h"
#include "screens/CreditsState.h"
#include "support/ScreenPicture.h"
#include "support/TestEngine.h"

#include <OgreOverlay.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgreRectangle2D.h>
#include <SDL_mixer.h>

#include <OgreTextAreaOverlayElement.h>

#include <algorithm>
#include <map>

namespace
{
const char* const kTexts[] = {"CreditsOverlay/Text", "CreditsOverlay/Text2"};

/// The captions as the media wrote them, before the first visit set the line breaks.
std::map<std::string, std::string>& scriptCaptions()
{
    // Filled once and then shared by the tests that run in the same process.
    static std::map<std::string, std::string> captions;
    return captions;
}

class CreditsTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // This has to come before changeState: entering the screen swaps each "</br>" in the
        // elements for a line break, and the marks could not be read back afterwards. Later tests
        // find the map filled and leave it alone.
        if (scriptCaptions().empty())
            for (const char* name : kTexts)
                scriptCaptions()[name] = overlays().getOverlayElement(name)->getCaption();
        credits = CreditsState::getInstance();
        game->changeState(credits);
    }

    static Ogre::OverlayManager& overlays() { return Ogre::OverlayManager::getSingleton(); }
    Ogre::SceneNode* mascot() const { return sceneMgr()->getSceneNode("QuimbelNode"); }
    Ogre::AnimationState* turn() const { return sceneMgr()->getEntity("QuimbelEnt")->getAnimationState("rotate"); }
    // In screen heights: 1 is the lower edge, 0 the upper, and a negative top has scrolled off
    // above.
    float panelTop() const { return overlays().getOverlayElement("CreditsOverlay/MobilePanel")->getTop(); }

    /// Passes of 20 ms until the mascot has turned round; their number.
    int turnRound()
    {
        int frames = 0;
        // hasEnded can turn true because the animation does not loop. The limit keeps a turn that
        // never ends from hanging the test.
        while (!turn()->hasEnded() && frames < 100000)
        {
            pass(20);
            ++frames;
        }
        return frames;
    }

    CreditsState* credits = nullptr;
};
}

TEST_F(CreditsTest, BuildsItsSceneInFrontOfTheCloudsAndPlaysTheCreditsMusic)
{
    Ogre::Camera* camera = sceneMgr()->getCamera("CreditsCamera");
    EXPECT_EQ(sceneMgr()->getSceneNode("CreditsCamNode"), camera->getParentSceneNode());
    EXPECT_EQ(Ogre::Vector3(0, 0, 15), camera->getParentSceneNode()->getPosition());
    EXPECT_FLOAT_EQ(1, camera->getNearClipDistance());
    EXPECT_FLOAT_EQ(1000, camera->getFarClipDistance());
    ASSERT_EQ(1, window()->getNumViewports());
    EXPECT_EQ(Ogre::ColourValue(0, 0.7f, 0.8f, 1), window()->getViewport(0)->getBackgroundColour());
    EXPECT_EQ(Ogre::ColourValue(0.5f, 0.5f, 0.5f), sceneMgr()->getAmbientLight());

    Ogre::Light* light = sceneMgr()->getLight("CreditsLight");
    EXPECT_EQ(Ogre::Light::LT_DIRECTIONAL, light->getType());
    // The vector (0.5, -1, -1) has length 1.5, so the unit direction is about (0.33, -0.67,
    // -0.67).
    EXPECT_TRUE(light->getDerivedDirection().positionEquals(Ogre::Vector3(0.5f, -1, -1).normalisedCopy(), 1e-5f));
    EXPECT_EQ(Ogre::ColourValue(0.6f, 0.6f, 0.6f), light->getDiffuseColour());
    EXPECT_EQ(Ogre::ColourValue(0.8f, 0.8f, 0.8f), light->getSpecularColour());

    Ogre::Entity* entity = sceneMgr()->getEntity("QuimbelEnt");
    EXPECT_EQ("quimbel.mesh", entity->getMesh()->getName());
    EXPECT_EQ(mascot(), entity->getParentSceneNode());
    EXPECT_EQ(Ogre::Vector3(-6, -7, -10), mascot()->getPosition());
    EXPECT_TRUE(mascot()->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_Y),
                                                  Ogre::Degree(0.1f)));
    EXPECT_TRUE(turn()->getEnabled());
    // Without looping the animation stops on its last frame, which turnRound waits for and the
    // back lane goes on showing.
    EXPECT_FALSE(turn()->getLoop());
    EXPECT_FLOAT_EQ(0, turn()->getTimePosition());

    Ogre::SceneNode* clouds = sceneMgr()->getSceneNode("FondoNubes");
    ASSERT_EQ(1u, clouds->numAttachedObjects());
    auto* background = dynamic_cast<Ogre::Rectangle2D*>(clouds->getAttachedObject(0));
    ASSERT_NE(nullptr, background);
    EXPECT_EQ("fondo_nubes", background->getMaterial()->getName());
    // The background queue is drawn before the main one, and the infinite box checked next keeps
    // the rectangle from being culled.
    EXPECT_EQ(Ogre::RENDER_QUEUE_BACKGROUND, background->getRenderQueueGroup());
    EXPECT_TRUE(background->getBoundingBox().isInfinite());
    Ogre::Pass* cloudPass = background->getMaterial()->getTechnique(0)->getPass(0);
    EXPECT_FALSE(cloudPass->getDepthWriteEnabled()) << "drawn first, the clouds must not hide the scene";

    Ogre::Overlay* overlay = overlays().getByName("CreditsOverlay");
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(100, overlay->getZOrder());
    EXPECT_FLOAT_EQ(1, panelTop());
    EXPECT_EQ(1, Mix_PlayingMusic());
}

TEST_F(CreditsTest, TheTextsGetTheirLineBreaksOnEveryVisit)
{
    if (ScreenMedia::isReal("CreditsOverlay"))
    {
        EXPECT_NE(std::string::npos, scriptCaptions()[kTexts[0]].find("</br>")) << "the credits mark their line breaks";
    }
    else
    {
        EXPECT_EQ("Made by\nthe Delvora team\n\nThanks for playing",
                  overlays().getOverlayElement(kTexts[0])->getCaption().asUTF8());
    }
    // Leaving only hides the overlay, so the second visit meets captions that already have their
    // line breaks. They must still equal the script's text with each mark replaced once, nothing
    // lost or doubled.
    for (int visit = 0; visit < 2; ++visit)
    {
        for (const char* name : kTexts)
        {
            std::string caption = overlays().getOverlayElement(name)->getCaption();
            EXPECT_EQ(replaceAll(scriptCaptions()[name], "</br>", "\n"), caption) << name << ", visit " << visit;
            EXPECT_EQ(std::string::npos, caption.find("</br>"));
        }
        // Four seconds bring the top from 1 to 0.8, so the check after entering again sees a real
        // reset.
        passes(200, 20);
        EXPECT_LT(panelTop(), 1);
        game->popState();
        EXPECT_FALSE(overlays().getByName("CreditsOverlay")->isVisible()) << "hidden, still defined";
        game->changeState(credits);
        EXPECT_FLOAT_EQ(1, panelTop()) << "the scroll starts again below the screen";
        EXPECT_EQ(Ogre::Vector3(-6, -7, -10), mascot()->getPosition());
    }
}

TEST_F(CreditsTest, TheTextsScrollUpATwentiethOfTheScreenASecondWithoutEnd)
{
    passes(100, 20); // two seconds
    // The pace is 0.00005 of the screen a millisecond: 2000 ms take 0.1 off the starting 1, and
    // the next 20000 ms take off a whole 1.
    EXPECT_NEAR(0.9f, panelTop(), 1e-4f);
    passes(1000, 20); // twenty more: past the top, and on
    EXPECT_NEAR(-0.1f, panelTop(), 1e-3f);
    // The scroll goes by elapsed time, not by the number of frames, so a frame of 0 ms moves
    // nothing.
    pass(0);
    EXPECT_NEAR(-0.1f, panelTop(), 1e-3f);
}

TEST_F(CreditsTest, OnceTheLastLineHasGoneByTheCreditsComeRoundAgainFromBelow)
{
    // The last line of the texts: the lower of the two, a character height a line.
    float last = 0;
    for (const char* name : kTexts)
    {
        auto* text = static_cast<Ogre::TextAreaOverlayElement*>(overlays().getOverlayElement(name));
        std::string caption = text->getCaption();
        // A caption without a break still has one line, hence the 1. With two breaks, a top of 0.1
        // and a character height of 0.05, the text ends at 0.1 + 3 * 0.05 = 0.25.
        float lines = 1 + static_cast<float>(std::count(caption.begin(), caption.end(), '\n'));
        last = std::max(last, text->getTop() + lines * text->getCharHeight());
    }
    EXPECT_NEAR(last, credits->getTextsHeight(), 1e-4f);
    if (ScreenMedia::isReal("CreditsOverlay"))
    {
        EXPECT_GT(last, 2.5f) << "credits worth a minute";
        EXPECT_LE(last, overlays().getOverlayElement("CreditsOverlay/MobilePanel")->getHeight() + 1e-4f);
    }

    // Up until the last line leaves the top, then straight back below the screen.
    int frames = 0;
    float lowest = 1;
    // The top falls until the jump back lifts it, so the first rise ends the loop and lowest keeps
    // the last value before the jump. The small margin lets rounding pass.
    while (panelTop() <= lowest + 1e-6f && frames < 200000)
    {
        lowest = panelTop();
        pass(100);
        ++frames;
    }
    // A 100 ms frame moves the panel by 0.005, so the last top seen can miss the turning point by
    // about one step.
    EXPECT_NEAR(-last, lowest, 0.006f);
    EXPECT_NEAR(1, panelTop(), 1e-6f);
    // The lap runs from 1 down to -last. If last were 2.5, that would be 3.5 / 0.00005 = 70000 ms,
    // or 700 frames of 100 ms.
    EXPECT_NEAR((1 + last) / 0.00005f / 100, frames, 2) << "a twentieth of the screen a second all the way";
    passes(40, 100);
    EXPECT_NEAR(0.8f, panelTop(), 1e-4f) << "and on up again";

    // The screen shows credits all the way round: every five seconds of the lap.
    Ogre::Overlay* overlay = overlays().getByName("CreditsOverlay");
    TestEngine::get().capture(); // the first picture after the long scroll can be a frame late
    // One screen height takes 20 seconds, so a lap takes (1 + last) * 20. Each round of the loop
    // moves the texts up by a quarter of the screen.
    for (int second = 5; second < (1 + last) * 20; second += 5)
    {
        passes(50, 100);
        Ogre::Image texts = TestEngine::get().capture();
        // No pass runs between the two pictures, so the mascot stands still and the texts are what
        // differs.
        overlay->hide();
        Ogre::Image bare = TestEngine::get().capture();
        overlay->show();
        if (second == 10 || second == 45)
            TestEngine::get().screenshot("credits_second_lap_" + std::to_string(second));
        if (ScreenMedia::isReal("CreditsOverlay"))
        {
            // A single line of the small font changes about half a percent of the window.
            EXPECT_GT(difference(texts, bare), 0.002) << second << " s into the second lap, top " << panelTop();
        }
    }
}

TEST_F(CreditsTest, TheMascotTurnsRoundStandingThenSpeedsUpToFullPaceInOneSecond)
{
    const float length = turn()->getLength();
    ASSERT_GT(length, 0);
    int frames = turnRound();
    // Each 20 ms frame plays 0.0012 s of the animation.
    EXPECT_NEAR(length / 0.0012f, frames, 1.5f);
    EXPECT_EQ(Ogre::Vector3(-6, -7, -10), mascot()->getPosition());
    EXPECT_FLOAT_EQ(0, credits->getWalkSpeed());

    TestEngine::get().screenshot("credits_turned");
    int toFullPace = 0;
    float x = mascot()->getPosition().x;
    // The exact comparison works only if the speed is held at 0.0003f itself once it gets there; a
    // sum of small steps could settle just beside it. The limit of 200 then ends the loop and the
    // range check below fails.
    while (credits->getWalkSpeed() != 0.0003f && toFullPace < 200)
    {
        pass(20);
        ++toFullPace;
        float speed = credits->getWalkSpeed();
        // The frame raises the speed first and moves by the new value, so the first step is 20 *
        // 0.000006 = 0.00012 and not 0.
        EXPECT_NEAR(x + 20 * speed, mascot()->getPosition().x, 1e-5f);
        x = mascot()->getPosition().x;
        // Each frame adds 0.000006, so frame 49 stands at 0.000294. From frame 50 on, rounding
        // decides whether full pace is already reached, which is also why 50 to 52 frames are
        // accepted.
        if (toFullPace <= 49)
        {
            EXPECT_NEAR(toFullPace * 20 * 0.0003f / 1000, speed, 1e-9f);
        }
    }
    EXPECT_GE(toFullPace, 50);
    EXPECT_LE(toFullPace, 52);
    EXPECT_TRUE(turn()->getEnabled()) << "the back lane shows the last frame of the turn";
}

TEST_F(CreditsTest, TheMascotWalksRightAlongTheBackAndLeftAlongTheFront)
{
    turnRound();
    // Right along the back lane until past x = 20.
    int frames = 0;
    // The lanes are exact depths, -10 at the back and -2 in front, so a change of z marks the
    // frame in which the mascot changes lane.
    while (mascot()->getPosition().z == -10 && frames < 20000)
    {
        // A frame covers 0.006, so a mascot that changes lane as soon as it is past 20 stays below
        // 20.01.
        ASSERT_LE(mascot()->getPosition().x, 20.01f);
        pass(20);
        ++frames;
    }
    // 26 units at 0.006 a frame, plus the second of speeding up.
    EXPECT_NEAR(26 / 0.006 + 25, frames, 3);
    EXPECT_EQ(-2, mascot()->getPosition().z);
    EXPECT_GT(mascot()->getPosition().x, 19.9f);
    EXPECT_FLOAT_EQ(-0.0003f, credits->getWalkSpeed());
    EXPECT_FALSE(turn()->getEnabled()) << "the front lane shows the rest pose";
    TestEngine::get().screenshot("credits_front_lane");

    frames = 0;
    while (mascot()->getPosition().z == -2 && frames < 20000)
    {
        ASSERT_GE(mascot()->getPosition().x, -20.01f);
        pass(20);
        ++frames;
    }
    // The pace is full from the first step here, so 40 units take about 6667 frames.
    EXPECT_NEAR(40 / 0.006, frames, 3);
    EXPECT_EQ(-10, mascot()->getPosition().z);
    EXPECT_LT(mascot()->getPosition().x, -19.9f);
    EXPECT_FLOAT_EQ(0.0003f, credits->getWalkSpeed());
    EXPECT_TRUE(turn()->getEnabled());
    EXPECT_EQ(-7, mascot()->getPosition().y);

    // And round again, at full pace from the start.
    frames = 0;
    while (mascot()->getPosition().z == -10 && frames < 20000)
    {
        pass(20);
        ++frames;
    }
    EXPECT_NEAR(40 / 0.006, frames, 3);
    EXPECT_EQ(-2, mascot()->getPosition().z);
}

TEST_F(CreditsTest, TheCloudsFillTheScreenBehindTheMascotWhoShows)
{
    TestEngine::get().screenshot("credits_start");
    Ogre::Image start = TestEngine::get().capture();
    Ogre::ColourValue corner = pixel(start, 0.02f, 0.02f);
    // Adds up the distance from the viewport colour over the three channels, so a corner without
    // clouds would give about 0.
    EXPECT_GT(std::abs(corner.r - 0) + std::abs(corner.g - 0.7f) + std::abs(corner.b - 0.8f), 0.05f)
        << "the clouds, not the bare viewport colour";
    Ogre::Entity* entity = sceneMgr()->getEntity("QuimbelEnt");
    entity->setVisible(false);
    Ogre::Image without = TestEngine::get().capture();
    entity->setVisible(true);
    EXPECT_GT(difference(start, without), 0.005);

    // Twelve seconds in, the credits fill the middle of the screen.
    passes(600, 20);
    Ogre::Overlay* overlay = overlays().getByName("CreditsOverlay");
    Ogre::Image texts = TestEngine::get().capture();
    overlay->hide();
    Ogre::Image bare = TestEngine::get().capture();
    overlay->show();
    if (ScreenMedia::isReal("CreditsOverlay"))
    {
        EXPECT_GT(difference(texts, bare), 0.01) << "the texts show";
    }
    TestEngine::get().screenshot("credits_texts");
    turnRound();
    passes(1500, 20);
    TestEngine::get().screenshot("credits_walking");
}

namespace
{
/// How the pink title letters stand out where they cross the mascot's fur:
/// the contrast of their mean luminance with the median of the pixels two
/// steps beside them that are not letters, as a reader tells a word from what
/// is behind it. The fur is where the mascot shows (`scene` differs from
/// `sky`, the same scene without it) and is neither its light belly nor its helmet.
float lettersOverTheFur(const Ogre::Image& shown, const Ogre::Image& scene, const Ogre::Image& sky)
{
    const int w = static_cast<int>(shown.getWidth()), h = static_cast<int>(shown.getHeight());
    auto at = [](const Ogre::Image& image, int x, int y) { return image.getColourAt(x, y, 0); };
    auto isLetter = [&](int x, int y) {
        Ogre::ColourValue c = at(shown, x, y);
        // The last test parts pink from purple: (0.9, 0.1, 0.4) passes, as 0.9 is more than 0.8,
        // but (0.7, 0.2, 0.45) does not, as 0.7 is less than 0.9.
        return c.r > 0.6f && c.g < 0.3f && c.b < 0.5f && c.r > 2 * c.b;
    };
    auto isFur = [&](int x, int y) {
        Ogre::ColourValue m = at(scene, x, y), s = at(sky, x, y);
        float moved = std::abs(m.r - s.r) + std::abs(m.g - s.g) + std::abs(m.b - s.b);
        // The mascot must change the pixel by more than 0.15 over the three channels. Blue above
        // green then picks the purple, and the luminance limit leaves out the light parts.
        return moved > 0.15f && m.b > m.g + 0.05f && ScreenPicture::luminance(m) < 0.35f;
    };
    double letters = 0;
    int count = 0;
    std::vector<float> around;
    // The border of two pixels keeps the steps taken below inside the picture.
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x)
        {
            if (!isLetter(x, y) || !isFur(x, y))
                continue;
            letters += ScreenPicture::luminance(at(shown, x, y));
            ++count;
            const int steps[4][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
            // Neighbours that are letters too are passed over, so the median holds what surrounds
            // the strokes. The letter pixel must lie on the fur, but its neighbour need not.
            for (const auto& s : steps)
                if (!isLetter(x + s[0], y + s[1]))
                    around.push_back(ScreenPicture::luminance(at(shown, x + s[0], y + s[1])));
        }
    // With fewer than 50 letter pixels there is too little to judge. The 0 fails the caller's
    // limit of 3, so a misplaced text cannot pass.
    if (count < 50 || around.empty())
        return 0;
    // nth_element puts just the middle value in its place, enough for a median without a full
    // sort. For an even number it is the upper of the two middle values.
    std::nth_element(around.begin(), around.begin() + around.size() / 2, around.end());
    return ScreenPicture::contrast(static_cast<float>(letters / count), around[around.size() / 2]);
}
}

// The mascot walks behind the texts; a dark rim keeps the pink letters
// readable where they cross its purple fur (alone they read at about 1:1).
TEST_F(CreditsTest, TheTextsReadWhereTheyCrossTheMascot)
{
    if (!ScreenMedia::isReal("CreditsOverlay"))
        GTEST_SKIP() << "the real credits are not in this build's media";
    // On the front lane, its head behind "Programming".
    TestEngine::get().renderFrame(); // drawn from the start, as the game draws every pass
    // Once turned, the mascot still stands with no speed, and no pass runs after this, so the
    // places set by hand below hold for all the pictures.
    turnRound();
    mascot()->setPosition(-0.54f, -7, -2);
    // As on the front lane, where the turn is switched off and the rest pose shows.
    sceneMgr()->getEntity("QuimbelEnt")->getAnimationState("rotate")->setEnabled(false);
    overlays().getOverlayElement("CreditsOverlay/MobilePanel")->setTop(0.62f);
    TestEngine::get().renderFrame(); // the overlay takes its new place as a frame is drawn
    Ogre::Image shown = TestEngine::get().capture();
    TestEngine::get().screenshot("credits_over_the_mascot");
    Ogre::Overlay* overlay = overlays().getByName("CreditsOverlay");
    // Three pictures of one moment follow from this: with the texts, without them, and without the
    // mascot as well. The last two tell where the fur is, the first where the letters are.
    overlay->hide();
    Ogre::Image scene = TestEngine::get().capture();
    Ogre::Entity* entity = sceneMgr()->getEntity("QuimbelEnt");
    entity->setVisible(false);
    Ogre::Image sky = TestEngine::get().capture();
    entity->setVisible(true);
    overlay->show();
    EXPECT_GE(lettersOverTheFur(shown, scene, sky), 3.0f) << "large letters read from 3:1 on";
}

TEST_F(CreditsTest, EscapeAndQActOnReleaseAndQEndsTheGame)
{
    // Q stays down through the Escape and mouse checks, which shows that nothing but its own
    // release ends the game.
    keyDown(OIS::KC_Q);
    passes(5, 20);
    EXPECT_FALSE(game->isShuttingDown()) << "held, not yet released";
    keyDown(OIS::KC_ESCAPE);
    // An update of 0 ms lets the fader take up a waiting request without moving the fade on.
    Fader::getSingletonPtr()->update(0);
    EXPECT_EQ(Fader::FaderIdle, Fader::getSingletonPtr()->getMode()) << "escape held, not yet released";
    keyUp(OIS::KC_ESCAPE);
    Fader::getSingletonPtr()->update(0);
    EXPECT_EQ(Fader::FaderFadingOut, Fader::getSingletonPtr()->getMode()) << "back to the menu";
    EXPECT_EQ(credits, game->topState()) << "the change waits for the covered screen";
    // Drops the requested menu, so the rest of the test still runs on the credits.
    Fader::getSingletonPtr()->setNextState(nullptr);
    mouseDown(OIS::MB_Left);
    mouseUp(OIS::MB_Left);
    EXPECT_FALSE(game->isShuttingDown());
    keyUp(OIS::KC_Q);
    EXPECT_TRUE(game->isShuttingDown());
}
