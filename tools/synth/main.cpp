// Writes the game's sound effects and music as Ogg Vorbis: every note, drum and
// whistle is computed here, nothing is recorded.
#include "Effects.h"
#include "Mixing.h"
#include "OggWriter.h"
#include "Tracks.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

namespace
{
const float kEffectQuality = 0.4f; // Vorbis VBR quality, about 110 kbit/s
const float kMusicQuality = 0.5f;  // about 160 kbit/s stereo

bool write(const std::string& folder, const std::string& name, const Signal& s, bool stereo, float quality)
{
    std::string path = folder + "/" + name;
    if (!writeOgg(s, stereo, quality, path, name))
    {
        std::fprintf(stderr, "synth: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%-18s %6.2f s  peak %6.2f dBFS  rms %6.1f dBFS  loudest 25 ms %6.1f dBFS\n", name.c_str(),
                s.seconds(), 20.0 * std::log10(mix::peak(s)), mix::rmsDb(s), mix::shortTermDb(s));
    return true;
}
}

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <sounds folder>\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    try
    {
        bool ok = true;
        for (const Effect& e : makeEffects())
            ok = write(folder, e.fileName, e.signal, false, kEffectQuality) && ok;
        for (const Track& t : makeTracks())
            ok = write(folder, t.fileName, t.signal, true, kMusicQuality) && ok;
        return ok ? 0 : 1;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "synth: %s\n", e.what());
        return 1;
    }
}
