#ifndef DELVORA_TEST_SCREEN_FIXTURE_H
#define DELVORA_TEST_SCREEN_FIXTURE_H

#include "app/GameManager.h"
#include "support/GameScreenTest.h"
#include "support/LogLines.h"

#include <Ogre.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class GameState;

/// The game's own stack, fader, input manager, settings and mixer (on SDL's
/// dummy driver) on the real engine, with the screens' media; every test
/// starts from an empty stack and fresh screen singletons.
class ScreenTest : public GameScreenTest
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    void keyDown(OIS::KeyCode key);
    void keyUp(OIS::KeyCode key);
    void mouseDown(OIS::MouseButtonID id);
    void mouseUp(OIS::MouseButtonID id);
    void mouseMove();

    /// Fraction of the window's pixels that differ between two pictures of it.
    static double difference(const Ogre::Image& a, const Ogre::Image& b);
    /// Fraction of pixels in the rectangle (fractions of the window) that are not near white.
    static double nonWhite(const Ogre::Image& image, float left, float top, float right, float bottom);
    static Ogre::ColourValue pixel(const Ogre::Image& image, float x, float y);

    LogLines* log = nullptr;
};

#endif
