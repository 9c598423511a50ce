/*
 * Builds the managers and their media once for the test program, then brackets each test with a
 * finished fade and a new log at the start, and an emptied stack and deleted screens at the end.
 * Input helpers hand made-up events straight to the input manager, so no real device is needed.
 * The picture helpers sample Ogre images and return fractions that tests can compare with a limit.
 */
#include "ScreenFixture.h"

#include "ScreenMedia.h"

#include "base/Fader.h"
#include "base/GameConfig.h"
#include "audio/SoundManager.h"
#include "input/InputManager.h"
#include "screens/CreditsState.h"
#include "screens/IntroState.h"
#include "support/TestEngine.h"
#include "support/TestManagers.h"

#include <algorithm>
#include <cmath>

void ScreenTest::SetUpTestSuite()
{
    // GoogleTest calls this for each suite that uses the fixture, so the flag keeps the setup to
    // the first call.
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    TestEngine::get();
    // The screens' music lies in the scratch folder; their sound effects are missing.
    Managers& managers = TestManagers::forProgram("screens");
    std::string media = managers.getConfigFolder() + "/media";
    ScreenMedia::writeSilentMusic(media, 3);
    // The settings must exist before resource_path can be written, and the path is written before
    // the sound manager is made.
    managers.makeUpTo(Managers::Settings);
    GameConfig::getSingletonPtr()->setValue("resource_path", media);
    managers.make({Managers::Input, Managers::Sound, Managers::Fading});
    ScreenMedia::ensureIntroMedia();
    ScreenMedia::ensureCreditsMedia();
}

void ScreenTest::SetUp()
{
    game = GameManager::getSingletonPtr();
    // A fade left over from another test runs out first.
    Fader::getSingletonPtr()->setNextState(nullptr);
    Fader::getSingletonPtr()->fadeIn(); // a veil left without its change of screen must lift too
    Fader::getSingletonPtr()->update(5000);
    Fader::getSingletonPtr()->update(5000);
    log = new LogLines();
}

void ScreenTest::TearDown()
{
    // The stack is emptied before the screens are deleted, so it never holds a pointer to a freed
    // state.
    while (game->topState())
        game->popState();
    delete log;
    // The screens keep state between visits; every test gets new ones.
    delete IntroState::getInstance();
    delete CreditsState::getInstance();
}

void ScreenTest::keyDown(OIS::KeyCode key) { InputManager::getSingletonPtr()->injectKeyDown(key, 0); }

void ScreenTest::keyUp(OIS::KeyCode key) { InputManager::getSingletonPtr()->injectKeyUp(key, 0); }

void ScreenTest::mouseDown(OIS::MouseButtonID id)
{
    OIS::MouseState state;
    InputManager::getSingletonPtr()->mousePressed(OIS::MouseEvent(nullptr, state), id);
}

void ScreenTest::mouseUp(OIS::MouseButtonID id)
{
    OIS::MouseState state;
    InputManager::getSingletonPtr()->mouseReleased(OIS::MouseEvent(nullptr, state), id);
}

void ScreenTest::mouseMove()
{
    OIS::MouseState state;
    // Only the relative axes are set, 40 right and 25 up; the absolute position stays 0.
    state.X.rel = 40;
    state.Y.rel = -25;
    InputManager::getSingletonPtr()->mouseMoved(OIS::MouseEvent(nullptr, state));
}

Ogre::ColourValue ScreenTest::pixel(const Ogre::Image& image, float x, float y)
{
    // Scaling by size minus one keeps 1.0 inside the picture: at width 800, x = 1 reads column 799
    // and x = 0.5 column 399. Both fractions must lie in 0..1.
    return image.getColourAt(static_cast<Ogre::uint32>(x * (image.getWidth() - 1)),
                             static_cast<Ogre::uint32>(y * (image.getHeight() - 1)), 0);
}

double ScreenTest::difference(const Ogre::Image& a, const Ogre::Image& b)
{
    size_t differ = 0, total = 0;
    // Every second pixel both ways is read, a quarter of the picture. The second picture is read
    // at the first one's coordinates, so it must be at least as large.
    for (Ogre::uint32 y = 0; y < a.getHeight(); y += 2)
        for (Ogre::uint32 x = 0; x < a.getWidth(); x += 2, ++total)
        {
            Ogre::ColourValue p = a.getColourAt(x, y, 0), q = b.getColourAt(x, y, 0);
            // The three channel differences are summed: 5 of 255 in each gives 0.059 and passes as
            // equal, 6 in each gives 0.071 and counts.
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.06f)
                ++differ;
        }
    return total ? static_cast<double>(differ) / total : 0;
}

double ScreenTest::nonWhite(const Ogre::Image& image, float left, float top, float right, float bottom)
{
    size_t count = 0, total = 0;
    for (float y = top; y < bottom; y += 0.01f)
        for (float x = left; x < right; x += 0.01f, ++total)
        {
            Ogre::ColourValue p = pixel(image, x, y);
            // White sums to 3. A grey of 243 of 255 gives 2.86 and counts as white, 242 gives
            // 2.847 and does not.
            if (p.r + p.g + p.b < 2.85f)
                ++count;
        }
    return total ? static_cast<double>(count) / total : 0;
}
