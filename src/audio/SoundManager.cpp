/*
 * Runs the game's sound on SDL_mixer: opens the device, loads the effects and one music, and
 * starts and stops them by id. The table mChannels, holding the effect id on each mixer channel or
 * -1, ties it together: playSound() fills an entry, and the mixer's callback or a stop clears it.
 * Copies are counted from that table, so its entries must follow what the channels do. mEnabled is
 * set only once the device is open; without it, requests to play, stop, load or change volume
 * return at once. The configuration must exist before the manager is made, and loadSounds() must
 * run before effects can be heard.
 */
#include "audio/SoundManager.h"

#include "base/GameConfig.h"
#include "base/GameLog.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "input/RumbleManager.h"

#include <OgreStringConverter.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace
{
const int kWantedChannels = 10;
const int kFadeOutMs = 100;
const int kMaxCopies = 4; // of one effect at once; the falling whistle only once

// Indexed by SoundId, so the order here must match the enumeration; a new effect needs its file
// name at the same position.
const char* const kSoundFiles[SoundCount] = {
    "break.ogg", "join.ogg", "kick.ogg", "air.ogg", "squash.ogg", "resurrect.ogg", "falling.ogg",
    "menu_1.ogg", "menu_2.ogg", "menu_3.ogg", "menu_4.ogg", "jump.ogg", "lifeup.ogg", "air_low.ogg",
    "air_out.ogg", "goal.ogg", "record.ogg", "game_over.ogg", "shutter.ogg",
};

// Maps 0..100 onto the mixer's 0..128 and drops the fraction: 50 gives 64, 33 gives 42 (from
// 42.24).
int toMixerVolume(int volume) { return static_cast<int>(volume * MIX_MAX_VOLUME / 100.0); }

int clampVolume(int volume) { return volume < 0 ? 0 : (volume > 100 ? 100 : volume); }

/// Standard error goes nowhere while it lives: the sound libraries print
/// their own complaints (a dozen lines from ALSA when there is no card) where
/// the game says one line of its own.
class QuietStandardError
{
public:
    QuietStandardError()
    {
        std::fflush(stderr);
        // The copy keeps the real standard error reachable until the destructor puts it back. If
        // either descriptor cannot be had, the output is not redirected.
        mSaved = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (mSaved >= 0 && null >= 0)
            dup2(null, STDERR_FILENO);
        if (null >= 0)
            close(null);
    }
    ~QuietStandardError()
    {
        // Flushed before the switch back, so that text still buffered goes to /dev/null as well.
        std::fflush(stderr);
        if (mSaved >= 0)
        {
            dup2(mSaved, STDERR_FILENO);
            close(mSaved);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int mSaved = -1;
};
}

SoundManager::SoundManager()
{
    GameConfig* config = GameConfig::getSingletonPtr();
    int frequency = config->audioRate();
    int channels = config->audioChannels();
    int chunkSize = config->audioBuffers();
    // Until the device opens, the volumes reported are the player's settings.
    mMusicVolume = config->musicVolume();
    mSoundVolume = config->soundVolume();

    logLine("SoundManager: Initializing audio");
    // Ctrl+C and SIGTERM are the game's: SDL would turn them into a quit event nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bool opened;
    {
        // The inner block ends the silence before the game's own message goes to std::cerr below.
        QuietStandardError quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(frequency, AUDIO_S16LSB, channels, chunkSize) == 0;
        if (!opened)
        {
            // The error text is fetched before the clean-up calls, which could replace it.
            logLine(std::string("SoundManager: ERROR, unable to open audio: ") + SDL_GetError());
            Mix_CloseAudio();
            // Only the sound goes: the pads live in the same library.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!opened)
    {
        std::cerr << "No sound device: playing without sound" << std::endl;
        return;
    }
    mEnabled = true;
    mChannelCount = Mix_AllocateChannels(kWantedChannels);
    // The entries are atomic because the mixer can call onChannelFinished() from its audio thread
    // while the game reads or writes them. The size is the number of channels really allocated,
    // which bounds every loop over the table.
    mChannels.reset(new std::atomic<int>[mChannelCount]);
    for (int i = 0; i < mChannelCount; ++i)
        mChannels[i] = -1;
    // Before any play: a blip the device mixes at once still clears its entry.
    Mix_ChannelFinished(&SoundManager::onChannelFinished);
    logLine("SoundManager: " + Ogre::StringConverter::toString(mChannelCount) + " channels allocated");

    // These calls come after mEnabled is set, since the setters ignore calls before that. They
    // clamp the configured values and pass them to the mixer.
    setMusicVolume(config->musicVolume());
    setSoundVolume(config->soundVolume());
}

SoundManager::~SoundManager()
{
    if (mEnabled)
    {
        // The callback goes first, so halting the channels no longer calls back into a manager
        // being taken down. Music and effects are then freed while the mixer is still open.
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        delete mMusic;
        for (Sound*& sound : mSounds)
        {
            delete sound;
            sound = nullptr;
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::string SoundManager::getSoundFolder()
{
    GameConfig* config = GameConfig::getSingletonPtr();
    std::string folder = config->resourcePath() + "/sounds/";
    // A relative resource path is taken from the data folder. The first character can always be
    // read, because "/sounds/" has just been appended.
    if (folder[0] != '/')
        folder = config->getDataFolder() + "/" + folder;
    return folder;
}

const char* SoundManager::getSoundFileName(SoundId id) { return kSoundFiles[id]; }

void SoundManager::loadSounds()
{
    if (!mEnabled)
        return;
    std::string folder = getSoundFolder();
    for (int id = 0; id < SoundCount; ++id)
    {
        delete mSounds[id];
        mSounds[id] = new Sound(folder + kSoundFiles[id]);
    }
}

void SoundManager::playIfOpen(SoundId id)
{
    if (SoundManager* sounds = getSingletonPtr())
        sounds->playSound(id);
}

void SoundManager::playSound(SoundId id)
{
    if (!mEnabled || id < 0 || id >= SoundCount)
        return;
    int playing = getPlayingCount(id);
    // With four copies of an effect running, a fifth request is dropped, and its rumble with it.
    if (id == SoundFalling ? playing >= 1 : playing >= kMaxCopies)
        return;
    int channel = mSounds[id] ? mSounds[id]->play() : -1;
    setChannelSound(id, channel);
    // A device that mixes faster than real time can finish the blip, and clear
    // its entry, before the entry is written: then nothing else would clear it.
    if (channel >= 0 && !Mix_Playing(channel))
        setChannelSound(-1, channel);
    // Reached even when no mixer channel was free, so the pad can still rumble for an effect that
    // is not heard.
    requestRumble(id);
}

void SoundManager::requestRumble(SoundId id)
{
    int effect = -1;
    switch (id)
    {
    case SoundKick: effect = 1; break;
    case SoundAir:
    case SoundLifeUp: effect = 0; break;
    case SoundSquash: effect = 3; break;
    case SoundResurrect: effect = 2; break;
    default: return;
    }
    if (RumbleManager* rumble = RumbleManager::getSingletonPtr())
        rumble->rumble(effect);
}

void SoundManager::stopSound(SoundId id)
{
    if (!mEnabled)
        return;
    for (int i = 0; i < mChannelCount; ++i)
    {
        if (mChannels[i] == id)
        {
            Mix_FadeOutChannel(i, kFadeOutMs);
            // Cleared at once rather than when the 100 ms fade ends, so the fading copy no longer
            // counts and the effect can be started again straight away.
            mChannels[i] = -1;
        }
    }
}

void SoundManager::stopAllSounds()
{
    if (!mEnabled)
        return;
    for (int i = 0; i < mChannelCount; ++i)
    {
        if (mChannels[i] != -1)
        {
            Mix_FadeOutChannel(i, kFadeOutMs);
            mChannels[i] = -1;
        }
    }
}

int SoundManager::getPlayingCount(SoundId id)
{
    if (!mEnabled)
        return 0;
    int count = 0;
    for (int i = 0; i < mChannelCount; ++i)
        if (mChannels[i] == id)
            ++count;
    return count;
}

void SoundManager::setMusicVolume(int volume)
{
    if (!mEnabled)
        return;
    mMusicVolume = clampVolume(volume);
    Mix_VolumeMusic(toMixerVolume(mMusicVolume));
}

void SoundManager::setSoundVolume(int volume)
{
    if (!mEnabled)
        return;
    mSoundVolume = clampVolume(volume);
    // Channel -1 addresses all the channels, so effects already playing change volume too.
    Mix_Volume(-1, toMixerVolume(mSoundVolume));
}

int SoundManager::getMusicVolume() { return mMusicVolume; }

int SoundManager::getSoundVolume() { return mSoundVolume; }

void SoundManager::loadMusic(const std::string& fileName)
{
    if (!mEnabled)
        return;
    delete mMusic;
    // Cleared before the new music is made, so an exception on the way leaves null here and not a
    // pointer to freed music.
    mMusic = nullptr;
    mMusic = new Music(getSoundFolder() + fileName);
}

void SoundManager::playMusic(bool loop)
{
    if (mEnabled && mMusic)
        mMusic->playMusic(loop);
}

void SoundManager::stopMusic()
{
    if (mEnabled && mMusic)
        mMusic->halt();
}

// Shared by playSound() and the mixer's callback. A play that found no channel arrives here as -1,
// which changes no entry and only logs the warning.
void SoundManager::setChannelSound(int soundId, int channel)
{
    if (!mEnabled)
        return;
    if (channel >= 0 && channel < mChannelCount)
        mChannels[channel] = soundId;
    else
        logLine("SoundManager: Warning channel out of scope");
}

// The mixer takes a plain function without an object, so the manager is looked up here, and
// nothing happens when there is none.
void SoundManager::onChannelFinished(int channel)
{
    if (SoundManager* sound = getSingletonPtr())
        sound->setChannelSound(-1, channel);
}

int SoundManager::getChannelSound(int channel) const
{
    if (!mEnabled || channel < 0 || channel >= mChannelCount)
        return -1;
    return mChannels[channel];
}
