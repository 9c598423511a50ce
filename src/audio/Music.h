#ifndef DELVORA_MUSIC_H
#define DELVORA_MUSIC_H

#include <string>

typedef struct _Mix_Music Mix_Music;

/// One music file on the mixer's single music stream. Only the sound manager
/// touches it; the music volume belongs to the mixer and survives a change of music.
class Music
{
public:
    /// An empty path makes an empty music that plays nothing.
    explicit Music(const std::string& path);
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    /// Stops whatever music plays, then opens the file for streaming.
    void load(const std::string& path);
    /// Fades in over 100 ms; loops for ever or plays once.
    void playMusic(bool loop);
    /// Stops at once, without a fade.
    void halt();

    bool isLoaded() const { return mMusic != nullptr; }

private:
    Mix_Music* mMusic = nullptr;
};

#endif
