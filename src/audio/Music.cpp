#include "audio/Music.h"

#include <OgreLogManager.h>
#include <SDL_mixer.h>

namespace
{
const int kFadeInMs = 100;
}

Music::Music(const std::string& path)
{
    if (!path.empty())
        load(path);
}

Music::~Music()
{
    // Freeing a playing music halts the stream first.
    if (mMusic)
        Mix_FreeMusic(mMusic);
}

void Music::load(const std::string& path)
{
    Mix_HaltMusic();
    if (mMusic)
    {
        Mix_FreeMusic(mMusic);
        mMusic = nullptr;
    }
    Ogre::LogManager::getSingleton().logMessage("Loading music " + path);
    mMusic = Mix_LoadMUS(path.c_str());
    if (!mMusic)
        Ogre::LogManager::getSingleton().logMessage("Failed to load music " + path);
}

void Music::playMusic(bool loop)
{
    // With no music the mixer refuses the start, which is all that should happen.
    Mix_FadeInMusic(mMusic, loop ? -1 : 0, kFadeInMs);
}

void Music::halt()
{
    if (mMusic)
        Mix_HaltMusic();
}
