/*
 * Checks how Managers creates, removes and releases the game's singletons. A null getSingletonPtr
 * is taken as proof that a manager does not exist, and the first test also reads the order of
 * creation from the log. The singletons belong to the whole process, so each test has to end with
 * none of its own left: the first through its owner's scope, the second by deleting the kept one
 * itself.
 */
#include "base/GameConfig.h"
#include "app/Managers.h"
#include "board/LevelLoader.h"
#include "scores/HighScoreManager.h"
#include "support/LogLines.h"
#include "support/TestEngine.h"
#include "support/TestManagers.h"

#include <gtest/gtest.h>

#include <OgreLogManager.h>

#include <vector>

namespace
{
bool noneMade()
{
    return !GameConfig::getSingletonPtr() && !LevelLoader::getSingletonPtr() && !HighScoreManager::getSingletonPtr();
}
}

// The high scores need the level catalogue: named first, they are still made
// after it, and every one is gone, last first, with the Managers that made it.
TEST(Managers, MakeInTheGamesOrderWhateverTheOrderNamedAndGoWithTheirOwner)
{
    TestEngine::get();
    ASSERT_TRUE(noneMade());
    {
        std::unique_ptr<Managers> managers = TestManagers::inScratch("managers_order");
        LogLines log({"Loading ", "Creating "}); // what is made
        // The settings are named last but must log first, and the high scores the other way round.
        managers->make({Managers::HighScores, Managers::Levels, Managers::Settings});
        EXPECT_EQ(log.lines, (std::vector<std::string>{"Loading " + managers->getConfigFolder() + "/config.cfg",
                                                        "Creating LevelLoader...", "Loading Highcores..."}));
        ASSERT_TRUE(HighScoreManager::getSingletonPtr());
        EXPECT_TRUE(managers->isMade(Managers::Levels));
        EXPECT_FALSE(managers->isMade(Managers::Scenery));
        EXPECT_EQ(TestEngine::buildDir(), GameConfig::getSingletonPtr()->getDataFolder());

        log.lines.clear();
        managers->make({Managers::Levels}); // made once only
        EXPECT_TRUE(log.lines.empty());
        // Removing the high scores must leave the level catalogue they were built on.
        managers->unmake(Managers::HighScores);
        EXPECT_FALSE(HighScoreManager::getSingletonPtr());
        EXPECT_TRUE(LevelLoader::getSingletonPtr());
    }
    EXPECT_TRUE(noneMade());
}

TEST(Managers, KeptForeverTheyOutliveTheirOwner)
{
    TestEngine::get();
    auto managers = TestManagers::inScratch("managers_kept");
    managers->makeUpTo(Managers::Settings);
    GameConfig* config = GameConfig::getSingletonPtr();
    managers->keepForever();
    managers.reset();
    // Comparing with the pointer saved earlier shows that it is still the same object, not a new
    // one.
    EXPECT_EQ(config, GameConfig::getSingletonPtr());
    // After keepForever the owner no longer deletes it, so the test does.
    delete config;
    EXPECT_FALSE(GameConfig::getSingletonPtr());
}
