/*
 * Wraps one mixer chunk, loaded on construction and freed on destruction; a failed load leaves it
 * null, which play() answers with -1.
 */
#include "audio/Sound.h"

#include <OgreLogManager.h>
#include <SDL.h>
#include <SDL_mixer.h>

Sound::Sound(const std::string& path)
{
    Ogre::LogManager::getSingleton().logMessage("Loading sound " + path);
    // The mixer closes the file stream itself (freesrc 1), also when decoding fails.
    mChunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!mChunk)
        Ogre::LogManager::getSingleton().logMessage("Failed to load sound " + path);
}

Sound::~Sound()
{
    if (mChunk)
        Mix_FreeChunk(mChunk);
}

int Sound::play()
{
    if (!mChunk)
        return -1;
    // Any free channel, no repeats, no time limit; with all channels busy the result is -1.
    int channel = Mix_PlayChannelTimed(-1, mChunk, 0, -1);
    if (channel == -1)
        Ogre::LogManager::getSingleton().logMessage(std::string("Sound: Failed to play: ") + SDL_GetError());
    return channel;
}
