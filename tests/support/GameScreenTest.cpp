/*
 * Repeats the fixture's single pass and reaches the scene manager and window through the one
 * shared TestEngine.
 */
#include "support/GameScreenTest.h"

#include "support/TestEngine.h"

void GameScreenTest::passes(int count, unsigned long elapsedMs)
{
    for (int i = 0; i < count; ++i)
        pass(elapsedMs);
}

Ogre::SceneManager* GameScreenTest::sceneMgr() const { return TestEngine::get().sceneMgr(); }

Ogre::RenderWindow* GameScreenTest::window() const { return TestEngine::get().window(); }
