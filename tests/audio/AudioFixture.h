#ifndef DELVORA_TEST_AUDIO_FIXTURE_H
#define DELVORA_TEST_AUDIO_FIXTURE_H

#include "base/GameConfig.h"
#include "app/Managers.h"
#include "audio/SoundManager.h"
#include "support/LogLines.h"

#include <Ogre.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

/// Settings from defaults, the build's media as the data, and the real mixer on
/// the driver the test picks ("dummy" plays in real time, "disk" writes PCM).
class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Creates the manager on an SDL audio driver; "disk" writes to diskFile().
    SoundManager& open(const std::string& driver = "dummy");
    /// Closes the device (which flushes the disk driver's file).
    void close();

    std::string mediaFolder() const;
    std::string diskFile() const { return mScratch + "/out.pcm"; }
    /// The disk driver's output as interleaved stereo samples.
    std::vector<short> readDiskOutput() const;

    std::string mScratch;
    std::unique_ptr<Managers> mManagers; // the settings
    GameConfig* mConfig = nullptr;
    std::unique_ptr<SoundManager> mSound;
};

/// Waits for the condition, polling every few milliseconds. The mixer plays in
/// real time on a thread of its own, which a busy machine runs late: every
/// condition waited on comes true, and the minute of the clock only tells a
/// mixer that never gets there from one that gets there late.
template <class Condition> bool waitFor(Condition condition)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < giveUp)
    {
        if (condition())
            return true;
        SDL_Delay(5);
    }
    return condition();
}

#endif
