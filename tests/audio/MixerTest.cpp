// The sound manager on the real mixer with the game's own sounds: "dummy" plays
// in real time with no output; "disk" writes what would be heard to a file.
#include "AudioFixture.h"
#include "support/ChildProcess.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>

namespace
{
const int kStereoFramesPerSecond = 44100;

int peakOf(const std::vector<short>& samples, size_t from, size_t to)
{
    int peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

long fileSize(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? long(info.st_size) : 0;
}

class MixerTest : public AudioTest
{
protected:
    SoundManager& openWithSounds(const std::string& driver = "dummy")
    {
        SoundManager& sound = open(driver);
        EXPECT_TRUE(sound.isEnabled());
        sound.loadSounds();
        return sound;
    }
    std::vector<int> table() const
    {
        std::vector<int> t;
        for (int c = 0; c < mSound->getChannelCount(); ++c)
            t.push_back(mSound->getChannelSound(c));
        return t;
    }
};
}

TEST_F(MixerTest, AnEffectPlaysOnAChannelUntilTheMixerReportsItFinished)
{
    SoundManager& sound = openWithSounds();
    sound.playSound(SoundMenu2);
    std::vector<int> t = table();
    auto found = std::find(t.begin(), t.end(), int(SoundMenu2));
    ASSERT_NE(t.end(), found);
    int channel = int(found - t.begin());
    EXPECT_EQ(1, Mix_Playing(channel));
    EXPECT_EQ(1, sound.getPlayingCount(SoundMenu2));
    // The entry is cleared from the mixer's own thread when the 0.3 s blip ends.
    EXPECT_TRUE(waitFor([&] { return sound.getChannelSound(channel) == -1; }));
    EXPECT_EQ(0, Mix_Playing(channel));
}

TEST_F(MixerTest, AtMostFourCopiesOfAnEffectPlayAtOnce)
{
    SoundManager& sound = openWithSounds();
    for (int i = 0; i < 5; ++i)
        sound.playSound(SoundBreak);
    EXPECT_EQ(4, sound.getPlayingCount(SoundBreak));
    EXPECT_EQ(4, Mix_Playing(-1));
    // Another effect still has its own four.
    sound.playSound(SoundKick);
    EXPECT_EQ(5, Mix_Playing(-1));
}

TEST_F(MixerTest, TheFallingWhistleNeverDoubles)
{
    SoundManager& sound = openWithSounds();
    sound.playSound(SoundFalling);
    sound.playSound(SoundFalling);
    EXPECT_EQ(1, sound.getPlayingCount(SoundFalling));
    EXPECT_EQ(1, Mix_Playing(-1));

    // Stopping frees its entry at once, while the channel still fades out.
    sound.stopSound(SoundFalling);
    EXPECT_EQ(0, sound.getPlayingCount(SoundFalling));
    EXPECT_EQ(1, Mix_Playing(-1));
    sound.playSound(SoundFalling);
    EXPECT_EQ(1, sound.getPlayingCount(SoundFalling));
    EXPECT_EQ(2, Mix_Playing(-1));
    // The faded copy ends after its 100 ms; the new one plays on.
    EXPECT_TRUE(waitFor([] { return Mix_Playing(-1) == 1; }));
    EXPECT_EQ(1, sound.getPlayingCount(SoundFalling));
}

TEST_F(MixerTest, AnEleventhEffectFindsNoChannelAndLeavesTheTableAlone)
{
    SoundManager& sound = openWithSounds();
    for (int i = 0; i < 4; ++i)
    {
        sound.playSound(SoundResurrect);
        sound.playSound(SoundLifeUp);
    }
    sound.playSound(SoundFalling);
    sound.playSound(SoundJoin);
    ASSERT_EQ(10, Mix_Playing(-1));
    std::vector<int> before = table();
    EXPECT_EQ(before.end(), std::find(before.begin(), before.end(), -1));

    LogLines log;
    sound.playSound(SoundMenu1);
    EXPECT_EQ((std::vector<std::string>{"Sound: Failed to play: No free channels available",
                                        "SoundManager: Warning channel out of scope"}),
              log.lines);
    EXPECT_EQ(before, table());
}

TEST_F(MixerTest, StoppingAllSoundsFreesTheTableAndFadesTheChannels)
{
    SoundManager& sound = openWithSounds();
    sound.playSound(SoundFalling);
    sound.playSound(SoundResurrect);
    sound.playSound(SoundResurrect);
    sound.stopSound(SoundJump); // not playing: nothing happens
    EXPECT_EQ(3, Mix_Playing(-1));
    sound.stopAllSounds();
    EXPECT_EQ(std::vector<int>(10, -1), table());
    EXPECT_TRUE(waitFor([] { return Mix_Playing(-1) == 0; }));
}

TEST_F(MixerTest, AMissingEffectPlaysNothingWhileTheOthersWork)
{
    std::string folder = mScratch + "/media/sounds";
    ASSERT_EQ(0, runShell("mkdir -p '" + folder + "' && cp '" + mediaFolder() + "'/sounds/*.ogg '" + folder +
                          "' && rm '" + folder + "/squash.ogg'"));
    mConfig->setValue("resource_path", mScratch + "/media");
    LogLines log;
    SoundManager& sound = openWithSounds();
    EXPECT_EQ(1, log.count("Failed to load sound " + folder + "/squash.ogg"));
    EXPECT_EQ(int(SoundCount), int(std::count_if(log.lines.begin(), log.lines.end(),
                                    [](const std::string& l) { return l.rfind("Loading sound ", 0) == 0; })));

    log.lines.clear();
    sound.playSound(SoundSquash);
    EXPECT_EQ(std::vector<std::string>{"SoundManager: Warning channel out of scope"}, log.lines);
    EXPECT_EQ(0, Mix_Playing(-1));
    sound.playSound(SoundKick);
    EXPECT_EQ(1, Mix_Playing(-1));
}

TEST_F(MixerTest, TheEffectIsHeardAtTheEffectVolume)
{
    // Played at full and at half volume, on the device that writes what it would play.
    int peaks[2] = {};
    for (int run = 0; run < 2; ++run)
    {
        std::remove(diskFile().c_str());
        mConfig->setValue("sound_volume", run == 0 ? "100" : "50");
        SoundManager& sound = openWithSounds("disk");
        sound.playSound(SoundBreak);
        EXPECT_TRUE(waitFor([&] { return sound.getPlayingCount(SoundBreak) == 0; }));
        close();
        std::vector<short> out = readDiskOutput();
        // At least the whole effect came out.
        EXPECT_GT(out.size(), size_t(0.4 * kStereoFramesPerSecond * 2));
        peaks[run] = peakOf(out, 0, out.size());
    }
    EXPECT_GT(peaks[0], 12000);
    EXPECT_NEAR(0.5, double(peaks[1]) / peaks[0], 0.02); // 64 of 128
}

TEST_F(MixerTest, AnEffectThatEndsAtOnceIsNotCountedAsPlayingForEver)
{
    // The device that writes its file as fast as it can mixes a whole blip
    // in less time than the game takes to note which channel plays it: the
    // mixer's "finished" can come before the note, and even before the first
    // play's return. Neither may leave a copy counted for good, which would
    // take one of the effect's four copies from the rest of the game.
    for (int open = 0; open < 20; ++open)
    {
        SoundManager& sound = openWithSounds("disk");
        for (int play = 0; play < 25; ++play)
        {
            sound.playSound(SoundMenu2);
            ASSERT_TRUE(waitFor([&] { return sound.getPlayingCount(SoundMenu2) == 0; }))
                << "open " << open << ", play " << play;
        }
        close();
        std::remove(diskFile().c_str());
    }
}

TEST_F(MixerTest, MusicPlayedOnceFallsSilentAfterIt)
{
    SoundManager& sound = open("disk");
    sound.setMusicVolume(100);
    sound.loadMusic("intro_music.ogg");
    sound.playMusic(false);
    EXPECT_EQ(1, Mix_PlayingMusic());
    EXPECT_TRUE(waitFor([] { return Mix_PlayingMusic() == 0; }));
    // Let the device write some more after the end.
    long end = fileSize(diskFile());
    EXPECT_TRUE(waitFor([&] { return fileSize(diskFile()) > end + 6 * kStereoFramesPerSecond; }));
    close();

    std::vector<short> out = readDiskOutput();
    size_t second = size_t(2 * kStereoFramesPerSecond);
    // Timed from the jingle's first sound: the device wrote silence while it loaded.
    size_t start = 0;
    while (start < out.size() && std::abs(out[start]) < 300)
        ++start;
    ASSERT_GT(out.size(), start + 6 * second);
    EXPECT_GT(peakOf(out, start + size_t(0.5 * second), start + 3 * second), 8000);
    EXPECT_LT(peakOf(out, start + size_t(5.1 * second), out.size()), 50);
}

TEST_F(MixerTest, LoopingMusicPlaysOnWithoutAGapAtTheSeam)
{
    SoundManager& sound = open("disk");
    sound.setMusicVolume(100);
    sound.loadMusic("menu_music.ogg");
    sound.playMusic(true);
    const double loop = 30.0; // seconds, the menu tune's length
    long wanted = long(2.4 * loop * kStereoFramesPerSecond * 4);
    EXPECT_TRUE(waitFor([&] { return fileSize(diskFile()) > wanted; }));
    EXPECT_EQ(1, Mix_PlayingMusic());
    sound.stopMusic();
    EXPECT_EQ(0, Mix_PlayingMusic());
    close();

    std::vector<short> out = readDiskOutput();
    ASSERT_GT(out.size(), size_t(2.2 * loop * kStereoFramesPerSecond * 2));
    // The device writes silence until the music starts, for as long as loading
    // took on a busy machine; the tune is timed from its first sound.
    size_t start = 0;
    while (start < out.size() && std::abs(out[start]) < 300)
        ++start;
    // No 10 ms stretch of near silence anywhere after the fade-in, seams included.
    const size_t window = kStereoFramesPerSecond / 100 * 2;
    const size_t end = std::min(out.size(), start + size_t(2.2 * loop * kStereoFramesPerSecond * 2));
    size_t quiet = 0;
    for (size_t from = start + size_t(0.2 * kStereoFramesPerSecond * 2); from + window < end; from += window)
        if (peakOf(out, from, from + window) < 300)
            ++quiet;
    EXPECT_EQ(0u, quiet);
}

TEST_F(MixerTest, ChangingToAMissingMusicStopsTheOldOne)
{
    SoundManager& sound = open();
    sound.setMusicVolume(70);
    sound.loadMusic("music.ogg");
    sound.playMusic(true);
    EXPECT_EQ(1, Mix_PlayingMusic());

    LogLines log;
    sound.loadMusic("no_such_tune.ogg");
    EXPECT_EQ(0, Mix_PlayingMusic());
    EXPECT_EQ(1, log.count("Failed to load music " + SoundManager::getSoundFolder() + "no_such_tune.ogg"));
    sound.playMusic(true);
    EXPECT_EQ(0, Mix_PlayingMusic());
    sound.stopMusic();

    // The music volume belongs to the mixer and outlives the change.
    sound.loadMusic("credits_music.ogg");
    sound.playMusic(true);
    EXPECT_EQ(1, Mix_PlayingMusic());
    EXPECT_EQ(89, Mix_VolumeMusic(-1));
    sound.stopMusic();
    EXPECT_EQ(0, Mix_PlayingMusic());
}
