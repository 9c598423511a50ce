#include "BoardFixture.h"

#include "rules/BrickKinds.h"
#include "support/TestEngine.h"
#include "support/TestManagers.h"

#include <SDL_mixer.h>

#include <cstdlib>

void BoardTest::SetUpTestSuite()
{
    TestEngine::get();
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TestManagers::forProgram("board_settings").make({Managers::Settings, Managers::Sound});
}

void BoardTest::TearDown()
{
    mBoard.reset();
    mFiles.reset();
    quiet();
}

Board& BoardTest::build(const Layout& layout)
{
    mBoard.reset();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    mFiles.reset(new LevelFiles(std::string(info->test_suite_name()) + "_" + info->name()));
    mFiles->writeCatalogue("[t]\nnum_boards = 1\n");
    mFiles->writeLayout("t0.png", layout);
    LevelLoader& levels = mFiles->open();
    levels.setMode(ModeAdventure);
    levels.selectLevel(0);
    mBoard.reset(new Board());
    // The game updates a board before the player's first blow; that frame
    // fills the grid.
    mBoard->update(0);
    quiet();
    return *mBoard;
}

void BoardTest::run(int ms, int frameMs)
{
    for (int t = 0; t < ms; t += frameMs)
        mBoard->update(frameMs);
}

void BoardTest::quiet()
{
    // Stopping fades out over 100 ms and keeps the channels busy meanwhile;
    // halting frees them at once for the next count.
    Mix_HaltChannel(-1);
    SoundManager::getSingletonPtr()->stopAllSounds();
}

int BoardTest::playing(SoundId id) const { return SoundManager::getSingletonPtr()->getPlayingCount(id); }

void BoardTest::shake(Brick* brick, bool on)
{
    mBoard->rules().setShaking(brick->index(), on);
    mBoard->showEvents();
}

void BoardTest::breakNow(Brick* brick)
{
    // A capsule or a heart broken by hand is collected; anything else is struck.
    mBoard->rules().breakNow(brick->index(), BrickKinds::isPickUp(brick->getType()) ? CausePickUp : CauseBlow);
    mBoard->showEvents();
}

void BoardTest::scheduleBreak(Brick* brick) { mBoard->rules().scheduleBreak(brick->index()); }
