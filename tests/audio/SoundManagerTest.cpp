/*
 * Checks the sound manager's own bookkeeping against what SDL_mixer reports: device opening,
 * volumes, the table of which effect holds which channel, missing files and the media folder.
 * Device settings are changed before open(), because the manager takes them over as it starts.
 * LogLines collects the log lines written while it is alive, so where a test creates it decides
 * which messages are counted.
 */
#include "AudioFixture.h"

#include <SDL_mixer.h>

namespace
{
const int kAllEffects[] = {SoundBreak, SoundJoin, SoundKick, SoundAir, SoundSquash, SoundResurrect,
                           SoundFalling, SoundMenu1, SoundMenu2, SoundMenu3, SoundMenu4, SoundJump,
                           SoundLifeUp};
}

TEST_F(AudioTest, WithoutAnAudioDeviceEveryOperationIsSilent)
{
    // Created before open(), or the two start-up lines checked at the end would be missed.
    LogLines log;
    SoundManager& sound = open("no_such_driver");
    EXPECT_FALSE(sound.isEnabled());
    EXPECT_EQ(&sound, SoundManager::getSingletonPtr());

    sound.loadSounds();
    for (int id : kAllEffects)
        sound.playSound(SoundId(id));
    sound.stopSound(SoundBreak);
    sound.stopAllSounds();
    sound.setMusicVolume(90);
    sound.setSoundVolume(10);
    sound.loadMusic("menu_music.ogg");
    sound.playMusic(true);
    sound.stopMusic();
    // Without a device even channel 99 draws no warning: the log below holds just the two start-up
    // lines.
    sound.setChannelSound(SoundBreak, 99);
    SoundManager::onChannelFinished(3);

    EXPECT_EQ(0, sound.getPlayingCount(SoundBreak));
    // The settings' volumes stand while nothing can be heard.
    EXPECT_EQ(40, sound.getMusicVolume());
    EXPECT_EQ(50, sound.getSoundVolume());
    // The line says why, in SDL's words, which name the driver asked for.
    ASSERT_EQ(2u, log.lines.size());
    EXPECT_EQ("SoundManager: Initializing audio", log.lines[0]);
    EXPECT_EQ(0u, log.lines[1].find("SoundManager: ERROR, unable to open audio: ")) << log.lines[1];
    EXPECT_NE(std::string::npos, log.lines[1].find("no_such_driver")) << log.lines[1];
}

TEST_F(AudioTest, OpensTenChannelsWithTheSettingsVolumes)
{
    mConfig->setValue("music_volume", "40");
    mConfig->setValue("sound_volume", "50");
    LogLines log;
    SoundManager& sound = open();
    ASSERT_TRUE(sound.isEnabled());
    EXPECT_EQ(10, sound.getChannelCount());
    EXPECT_EQ(1, log.count("SoundManager: 10 channels allocated"));
    // -1 marks a free channel.
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(-1, sound.getChannelSound(c));

    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
    EXPECT_EQ(44100, frequency);
    EXPECT_EQ(AUDIO_S16LSB, format);
    EXPECT_EQ(2, channels);
    // Percent becomes SDL_mixer's 0 to 128, rounded down: 40 * 128 / 100 = 51.2 gives 51, and 50
    // gives 64. Passing -1 reads a volume without changing it.
    EXPECT_EQ(51, Mix_VolumeMusic(-1));
    EXPECT_EQ(64, Mix_Volume(0, -1));
    EXPECT_EQ(64, Mix_Volume(9, -1));
}

TEST_F(AudioTest, DeviceParametersComeFromTheSettings)
{
    mConfig->setValue("audio_rate", "22050");
    mConfig->setValue("audio_channels", "1");
    mConfig->setValue("audio_buffers", "1024");
    open();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
    EXPECT_EQ(22050, frequency);
    EXPECT_EQ(1, channels);
}

TEST_F(AudioTest, VolumesAreClampedAndScaledToTheMixer)
{
    SoundManager& sound = open();
    struct Case
    {
        int given, stored, mixer;
    };
    // Values are clamped to 0 to 100 before scaling, so 150 is stored as 100 and reaches the mixer
    // as 128. The fraction is dropped: 99 * 128 / 100 = 126.72 gives 126.
    for (Case c : {Case{150, 100, 128}, Case{-3, 0, 0}, Case{40, 40, 51}, Case{50, 50, 64},
                   Case{100, 100, 128}, Case{1, 1, 1}, Case{99, 99, 126}})
    {
        sound.setMusicVolume(c.given);
        sound.setSoundVolume(c.given);
        EXPECT_EQ(c.stored, sound.getMusicVolume()) << c.given;
        EXPECT_EQ(c.stored, sound.getSoundVolume()) << c.given;
        EXPECT_EQ(c.mixer, Mix_VolumeMusic(-1)) << c.given;
        for (int channel = 0; channel < sound.getChannelCount(); ++channel)
            EXPECT_EQ(c.mixer, Mix_Volume(channel, -1)) << c.given;
    }
}

TEST_F(AudioTest, AChannelOutsideTheTableIsRefusedWithAWarning)
{
    SoundManager& sound = open();
    LogLines log;
    sound.setChannelSound(SoundKick, 4);
    // Ten channels make 0 to 9 the valid range: -1 falls just below it and 10 just past it.
    for (int channel : {-1, 10, 1000})
        sound.setChannelSound(SoundJoin, channel);
    EXPECT_EQ(3, log.count("SoundManager: Warning channel out of scope"));
    EXPECT_EQ(SoundKick, sound.getChannelSound(4));
    EXPECT_EQ(1, sound.getPlayingCount(SoundKick));
    EXPECT_EQ(0, sound.getPlayingCount(SoundJoin));
    // Called by hand in place of the mixer, since nothing plays on channel 4; it frees the table
    // entry.
    SoundManager::onChannelFinished(4);
    EXPECT_EQ(-1, sound.getChannelSound(4));
}

TEST_F(AudioTest, MissingEffectFilesAreLoggedAndPlayNothing)
{
    mConfig->setValue("resource_path", mScratch + "/nowhere");
    SoundManager& sound = open();
    LogLines log;
    sound.loadSounds();
    std::string folder = mScratch + "/nowhere/sounds/";
    EXPECT_EQ(1, log.count("Loading sound " + folder + "break.ogg"));
    EXPECT_EQ(1, log.count("Failed to load sound " + folder + "break.ogg"));
    EXPECT_EQ(1, log.count("Failed to load sound " + folder + "lifeup.ogg"));

    // Starts the count afresh, so the two warnings come from the two plays alone.
    log.lines.clear();
    sound.playSound(SoundSquash);
    sound.playSound(SoundSquash);
    EXPECT_EQ(2, log.count("SoundManager: Warning channel out of scope"));
    EXPECT_EQ(0, sound.getPlayingCount(SoundSquash));
    EXPECT_EQ(0, Mix_Playing(-1));
}

TEST_F(AudioTest, TheSoundsFolderFollowsResourcePath)
{
    // The folder is worked out from the settings alone, so no device is needed.
    open("no_such_driver");
    struct Case
    {
        std::string resourcePath, dataFolder, folder;
    };
    // A relative resource path is appended to the data folder, an absolute one stands alone, and
    // .. is kept as written rather than resolved.
    for (const Case& c : {Case{"media", ".", "./media/sounds/"},
                          Case{"media", "/opt/game", "/opt/game/media/sounds/"},
                          Case{"/srv/media", "/opt/game", "/srv/media/sounds/"},
                          Case{"../shared/media", "/opt/game", "/opt/game/../shared/media/sounds/"}})
    {
        mConfig->setValue("resource_path", c.resourcePath);
        mConfig->setDataFolder(c.dataFolder);
        EXPECT_EQ(c.folder, SoundManager::getSoundFolder());
    }
}
