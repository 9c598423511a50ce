#ifndef DELVORA_SOUND_H
#define DELVORA_SOUND_H

#include <string>

struct Mix_Chunk;

/// One sound effect, decoded into memory once so that starting it never reads a file.
class Sound
{
public:
    /// Decodes the file; a missing or broken file leaves an effect that never plays.
    explicit Sound(const std::string& path);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    /// Starts one copy on the first free mixer channel; the channel, or -1.
    int play();

    bool isLoaded() const { return mChunk != nullptr; }

private:
    Mix_Chunk* mChunk = nullptr;
};

#endif
