/*
 * Builds the small world the player tests run in: plain and rigged models, managers with a scratch
 * configuration, silent sounds, a board drawn as text and a player on it. A text layout becomes an
 * image file, which the level loader then reads through a resource group. SetUp() comes first,
 * then makeBoard(), makePlayer() and run(), since each relies on what the ones before have left in
 * the shared members.
 */
#include "PlayerFixture.h"

#include "PlayerMedia.h"
#include "support/ChildProcess.h"
#include "support/LevelFiles.h"
#include "support/TestEngine.h"
#include "support/TestManagers.h"

#include <Ogre.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace
{
// One pixel per character, first string on top. The first string sets the width: a shorter one
// below makes at() throw, and the surplus of a longer one is dropped.
void writeLevelImage(const std::string& path, const Layout& layout)
{
    const Ogre::uint32 rows = static_cast<Ogre::uint32>(layout.size());
    const Ogre::uint32 columns = static_cast<Ogre::uint32>(layout.at(0).size());
    Ogre::Image image(Ogre::PF_BYTE_RGBA, columns, rows);
    for (Ogre::uint32 y = 0; y < rows; ++y)
        for (Ogre::uint32 x = 0; x < columns; ++x)
            layoutPixel(layout[y].at(x), image.getData(x, y));
    image.save(path);
}

const std::string& soundsFolder()
{
    // Kept for the whole process, so the sound files are written once and shared by later tests.
    static std::string folder;
    if (folder.empty())
    {
        folder = TestEngine::scratchDir("player_sounds");
        PlayerMedia::writeSilentSounds(folder, 5);
    }
    return folder;
}
}

void PlayerTest::SetUp()
{
    TestEngine::get();
    PlayerMedia::makePlainModel();
    PlayerMedia::makeRiggedModel();
    std::srand(7);

    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    mManagers = TestManagers::inScratch(std::string("player_") + info->name());
    mScratch = mManagers->getConfigFolder();
    mManagers->make({Managers::Settings});
    mConfig = GameConfig::getSingletonPtr();
    mConfig->setValue("resource_path", soundsFolder());

    // Set before the sound manager is made, so that SDL opens no real audio device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mManagers->make({Managers::Sound});
    mSound = SoundManager::getSingletonPtr();
    ASSERT_TRUE(mSound->isEnabled());
}

void PlayerTest::TearDown()
{
    // The player was given a pointer to the board, so it goes first; the managers go last.
    mPlayer.reset();
    mBoard.reset();
    mLevels.reset();
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!mGroup.empty() && groups.resourceGroupExists(mGroup))
        groups.destroyResourceGroup(mGroup);
    mManagers.reset();
}

Board& PlayerTest::makeBoard(const Layout& layout)
{
    static int counter = 0;
    mPlayer.reset();
    mBoard.reset();
    mLevels.reset();
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!mGroup.empty() && groups.resourceGroupExists(mGroup))
        groups.destroyResourceGroup(mGroup);

    // A new folder and group for each call keep an earlier board's levels.cfg and case0.png from
    // being found.
    std::string folder = mScratch + "/levels" + std::to_string(++counter);
    runShell("mkdir -p '" + folder + "'");
    std::ofstream(folder + "/levels.cfg") << "[case]\nnum_boards=1\n";
    writeLevelImage(folder + "/case0.png", layout);

    mGroup = "PlayerTestLevels" + std::to_string(counter);
    groups.createResourceGroup(mGroup);
    groups.addResourceLocation(folder, "FileSystem", mGroup);
    groups.initialiseResourceGroup(mGroup);
    mLevels.reset(new LevelLoader("levels.cfg", mGroup));
    mLevels->setMode(ModeAdventure);
    mLevels->selectLevel(0);
    mBoard.reset(new Board());
    // The grid fills on the board's first frame; a frame of 0 ms moves nothing.
    mBoard->update(0);
    return *mBoard;
}

Player& PlayerTest::makePlayer(const Ogre::Vector3& position, const std::string& model)
{
    // Ogre's node names are unique and the player's is fixed, so the old player has to go before
    // the new one is built; references from an earlier call end here.
    mPlayer.reset();
    mConfig->setValue("player_model", model);
    mPlayer.reset(new Player(mBoard.get()));
    mPlayer->setPosition(position.x, position.y, position.z);
    return *mPlayer;
}

Ogre::Vector3 PlayerTest::standingOn(int column, int row)
{
    // The extra 0.0001 leaves a hair of air above the brick: row 4 is centred at -4, the player at
    // -2.9999.
    return Ogre::Vector3(static_cast<float>(column - 4), 1.0001f - row, 0);
}

Ogre::Vector3 PlayerTest::cellCentre(int column, int row)
{
    return Ogre::Vector3(static_cast<float>(column - 4), static_cast<float>(-row), 0);
}

void PlayerTest::run(int frames, unsigned long ms, const std::function<void(Player&)>& input)
{
    for (int i = 0; i < frames; ++i)
    {
        mBoard->update(ms);
        // Input lands between the two updates, so the player acts on it in the same frame, on a
        // board already moved.
        if (input)
            input(*mPlayer);
        mPlayer->update(ms);
    }
}

// Counts from 1 and tests after each frame, so success is at least 1 and -1 means the condition
// did not come true in time.
int PlayerTest::runUntil(int maxFrames, unsigned long ms, const std::function<bool(Player&)>& condition,
                         const std::function<void(Player&)>& input)
{
    for (int i = 1; i <= maxFrames; ++i)
    {
        run(1, ms, input);
        if (condition(*mPlayer))
            return i;
    }
    return -1;
}

bool PlayerTest::playing(SoundId id) const { return mSound->getPlayingCount(id) > 0; }

void PlayerTest::quiet() { mSound->stopAllSounds(); }

bool PlayerTest::burstStarted(const std::string& name) const
{
    Ogre::ParticleSystem* system = TestEngine::get().sceneMgr()->getParticleSystem(name);
    return system->getEmitter(0)->getEnabled();
}

// Switches the emitters off so that burstStarted() can tell a new burst from an earlier one.
void PlayerTest::calmBursts()
{
    for (const char* name : {"Stars", "Plus20", "Hearts"})
        TestEngine::get().sceneMgr()->getParticleSystem(name)->getEmitter(0)->setEnabled(false);
}
