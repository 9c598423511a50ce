#ifndef DELVORA_SOUND_MANAGER_H
#define DELVORA_SOUND_MANAGER_H

#include "base/Singleton.h"

#include <atomic>
#include <memory>
#include <string>

class Music;
class Sound;

/// The game's sound effects, by their index in the effect table.
enum SoundId
{
    SoundBreak = 0,
    SoundJoin = 1,
    SoundKick = 2,
    SoundAir = 3,
    SoundSquash = 4,
    SoundResurrect = 5,
    SoundFalling = 6,
    SoundMenu1 = 7, // the selection moved
    SoundMenu2 = 8, // a page or a game was chosen
    SoundMenu3 = 9, // a value changed
    SoundMenu4 = 10, // back or refused
    SoundJump = 11,
    SoundLifeUp = 12,
    SoundAirLow = 13, // the air is running out
    SoundAirOut = 14, // the air has run out
    SoundGoal = 15,     // the end floor is reached
    SoundRecord = 16,   // the result entered a high-score table first
    SoundGameOver = 17, // the last life is lost
    SoundShutter = 18,  // a screenshot was saved
    SoundCount = 19
};

/// Opens the audio device from the settings, plays the effects on the mixer's
/// channels with a limit on copies of one effect, and owns the one music stream.
/// When the device does not open, every operation does nothing and the game runs silent.
class SoundManager : public Singleton<SoundManager>
{
public:
    /// Opens the device with "audio_rate", "audio_channels" and "audio_buffers".
    SoundManager();
    /// The game keeps its manager for the whole run; tests close the device here.
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;


    /// Decodes the fifteen effects from the sounds folder.
    void loadSounds();

    /// Starts one copy; at most four of an effect at once, and one falling sound.
    void playSound(SoundId id);
    /// playSound on the game's manager, when there is one: the board's tests run without.
    static void playIfOpen(SoundId id);
    /// Fades out every copy over 100 ms; the channels count as free at once.
    void stopSound(SoundId id);
    void stopAllSounds();
    int getPlayingCount(SoundId id);

    /// Volumes 0-100, clamped.
    void setMusicVolume(int volume);
    void setSoundVolume(int volume);
    int getMusicVolume();
    int getSoundVolume();

    /// Replaces the current music with the file of that name in the sounds folder.
    void loadMusic(const std::string& fileName);
    void playMusic(bool loop);
    void stopMusic();

    /// Records which effect a channel plays (-1 for none).
    void setChannelSound(int soundId, int channel);
    /// The mixer's channel-finished callback; runs on the mixer's thread.
    static void onChannelFinished(int channel);

    bool isEnabled() const { return mEnabled; }
    int getChannelCount() const { return mChannelCount; }
    /// The effect a channel plays as far as the manager knows, -1 for none.
    int getChannelSound(int channel) const;
    /// The folder the effects and music are read from, ending in "/".
    static std::string getSoundFolder();
    static const char* getSoundFileName(SoundId id);

private:
    void requestRumble(SoundId id);


    bool mEnabled = false;
    int mChannelCount = 0;
    // Written by the mixer's thread when a channel finishes, hence atomic and lock-free.
    std::unique_ptr<std::atomic<int>[]> mChannels;
    int mMusicVolume = 0;
    int mSoundVolume = 0;
    Music* mMusic = nullptr;
    Sound* mSounds[SoundCount] = {};
};

#endif
