#ifndef DELVORA_TEST_GAME_SCREEN_TEST_H
#define DELVORA_TEST_GAME_SCREEN_TEST_H

#include "app/GameManager.h"

#include <gtest/gtest.h>

namespace Ogre
{
class RenderWindow;
class SceneManager;
}

/// A test of the game's screens on the real engine, through the game's own
/// state stack; its passes are the main loop's, without input.
class GameScreenTest : public ::testing::Test
{
protected:
    /// One main-loop pass without input: the top state's update, then the fader's.
    void pass(unsigned long elapsedMs) { game->updateScreens(elapsedMs); }
    void passes(int count, unsigned long elapsedMs);

    Ogre::SceneManager* sceneMgr() const;
    Ogre::RenderWindow* window() const;

    GameManager* game = nullptr; // set by SetUp()
};

#endif
