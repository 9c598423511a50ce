/*
 * Gives each audio test its own scratch folder, settings and, on request, a real sound manager.
 * SetUp builds the settings that open() needs, and TearDown closes the sound before dropping them.
 */
#include "AudioFixture.h"

#include "support/TestEngine.h"
#include "support/TestManagers.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

void AudioTest::SetUp()
{
    HeadlessEngine::get();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    mManagers = TestManagers::inScratch(std::string("audio_") + info->name());
    mScratch = mManagers->getConfigFolder();
    mManagers->make({Managers::Settings});
    mConfig = GameConfig::getSingletonPtr();
}

void AudioTest::TearDown()
{
    close();
    mManagers.reset();
}

SoundManager& AudioTest::open(const std::string& driver)
{
    close();
    // SDL reads these variables when audio opens, so they must be set before the manager is built.
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", diskFile().c_str(), 1);
    // The disk driver then runs as fast as it can instead of in real time.
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    mSound.reset(new SoundManager());
    return *mSound;
}

void AudioTest::close()
{
    mSound.reset();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

std::string AudioTest::mediaFolder() const { return TestEngine::buildDir() + "/media"; }

std::vector<short> AudioTest::readDiskOutput() const
{
    std::ifstream in(diskFile(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Two bytes make a sample and an odd last byte is dropped: 5 bytes give 2 samples.
    std::vector<short> samples(bytes.size() / 2);
    std::copy(bytes.begin(), bytes.begin() + samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    return samples;
}
