// Listening without ears: the game's own effects and music, decoded by the real
// mixer, measured for length, clipping, loudness and the seams of their loops.
#include "AudioFixture.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
const double kRate = 44100.0;

/// One decoded file as the mixer plays it: 16-bit stereo at 44.1 kHz.
struct Decoded
{
    std::vector<short> samples; // interleaved left, right
    size_t frames() const { return samples.size() / 2; }
    double seconds() const { return frames() / kRate; }
    short at(size_t frame, int channel) const { return samples[frame * 2 + size_t(channel)]; }
};

double toDb(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

/// RMS of frames [from, to) over both channels, in dB of full scale.
double rmsDb(const Decoded& d, size_t from, size_t to)
{
    double sum = 0.0;
    for (size_t i = from * 2; i < to * 2; ++i)
        sum += double(d.samples[i]) * d.samples[i];
    return toDb(std::sqrt(sum / std::max<size_t>(1, (to - from) * 2)) / 32768.0);
}

/// The loudest 25 ms of a file: how loud a short effect sounds.
double loudestWindowDb(const Decoded& d)
{
    const size_t window = size_t(kRate / 40);
    double best = -200.0;
    for (size_t from = 0; from + window <= d.frames(); from += window / 2)
        best = std::max(best, rmsDb(d, from, from + window));
    return best;
}

int peakOf(const Decoded& d)
{
    int peak = 0;
    for (short s : d.samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

class SoundFilesTest : public AudioTest
{
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        ASSERT_TRUE(open().isEnabled());
    }
    Decoded decode(const std::string& name)
    {
        Decoded d;
        std::string path = SoundManager::getSoundFolder() + name;
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        EXPECT_NE(nullptr, chunk) << path << ": " << SDL_GetError();
        if (chunk)
        {
            const short* begin = reinterpret_cast<const short*>(chunk->abuf);
            d.samples.assign(begin, begin + chunk->alen / 2);
            Mix_FreeChunk(chunk);
        }
        return d;
    }
};

struct Expected
{
    SoundId id;
    double minSeconds, maxSeconds;
};

// Short blips for the menu, a long whistle for a long fall, chords and jingles in between.
const Expected kEffects[] = {
    {SoundBreak, 0.2, 0.6},     {SoundJoin, 0.4, 1.0},  {SoundKick, 0.1, 0.4},     {SoundAir, 0.3, 0.8},
    {SoundSquash, 0.3, 0.8},    {SoundResurrect, 1.0, 2.0}, {SoundFalling, 2.0, 3.5}, {SoundMenu1, 0.03, 0.15},
    {SoundMenu2, 0.1, 0.4},     {SoundMenu3, 0.05, 0.2}, {SoundMenu4, 0.1, 0.4},   {SoundJump, 0.15, 0.4},
    {SoundLifeUp, 0.6, 1.5},    {SoundAirLow, 0.15, 0.5}, // short: it repeats every second
    {SoundAirOut, 0.6, 1.2},
    {SoundGoal, 1.0, 2.0},      {SoundRecord, 0.8, 1.6}, {SoundGameOver, 1.2, 2.2}, {SoundShutter, 0.08, 0.3},
};

const char* const kLoops[] = {"menu_music.ogg", "music.ogg", "credits_music.ogg"};

// Each loop is a whole number of bars, so the seam falls on the downbeat.
struct Loop
{
    const char* name;
    double bars, bpm;
};
const Loop kLoopLengths[] = {{"menu_music.ogg", 16, 128}, {"music.ogg", 80, 150}, {"credits_music.ogg", 16, 100}};
}

TEST_F(SoundFilesTest, EffectsHaveTheirLengthsAndNeverClip)
{
    for (const Expected& e : kEffects)
    {
        std::string name = SoundManager::getSoundFileName(e.id);
        Decoded d = decode(name);
        EXPECT_GE(d.seconds(), e.minSeconds) << name;
        EXPECT_LE(d.seconds(), e.maxSeconds) << name;
        // Below -0.5 dBFS: the encoder's overshoot stays clear of full scale.
        EXPECT_LT(peakOf(d), 30900) << name;
        EXPECT_GT(peakOf(d), 6000) << name;
        // They start at once and end in silence, without a click.
        EXPECT_GT(rmsDb(d, 0, size_t(kRate * 0.03)), -40.0) << name;
        EXPECT_LT(std::abs(int(d.at(d.frames() - 1, 0))), 200) << name;
    }
}

TEST_F(SoundFilesTest, EffectsAreEquallyLoud)
{
    std::vector<double> levels;
    for (const Expected& e : kEffects)
        levels.push_back(loudestWindowDb(decode(SoundManager::getSoundFileName(e.id))));
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    double median = sorted[sorted.size() / 2];
    EXPECT_GT(median, -16.0);
    EXPECT_LT(median, -10.0);
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_NEAR(median, levels[i], 2.0) << SoundManager::getSoundFileName(kEffects[i].id);
}

TEST_F(SoundFilesTest, TheIntroJinglePlaysAboutFiveSecondsAndEndsInSilence)
{
    Decoded d = decode("intro_music.ogg");
    EXPECT_NEAR(5.0, d.seconds(), 0.5);
    EXPECT_LT(peakOf(d), 30900);
    EXPECT_GT(rmsDb(d, 0, size_t(kRate * 0.1)), -35.0);
    EXPECT_LT(rmsDb(d, d.frames() - size_t(kRate * 0.05), d.frames()), -50.0);
}

TEST_F(SoundFilesTest, MusicLoopsAreLongLoudAndUnclipped)
{
    for (const char* name : kLoops)
    {
        Decoded d = decode(name);
        // The play music runs through a long game: two minutes before it comes round.
        const bool play = std::string(name) == "music.ogg";
        EXPECT_GE(d.seconds(), play ? 120.0 : 20.0) << name;
        EXPECT_LE(d.seconds(), play ? 180.0 : 90.0) << name;
        EXPECT_LT(peakOf(d), 30900) << name;
        EXPECT_NEAR(-17.0, rmsDb(d, 0, d.frames()), 1.5) << name;
    }
}

TEST_F(SoundFilesTest, MusicLoopsLastWholeBarsToTheSample)
{
    for (const Loop& loop : kLoopLengths)
    {
        size_t frames = size_t(std::lround(loop.bars * 4 * 60.0 / loop.bpm * kRate));
        EXPECT_EQ(frames, decode(loop.name).frames()) << loop.name;
    }
}

TEST_F(SoundFilesTest, MusicLoopsMeetThemselvesAtTheSeam)
{
    for (const char* name : kLoops)
    {
        Decoded d = decode(name);
        ASSERT_GT(d.frames(), 1000u) << name;
        for (int channel = 0; channel < 2; ++channel)
        {
            auto x = [&](long i) { return int(d.at(size_t((i + long(d.frames())) % long(d.frames())), channel)); };
            // The step from the last sample to the first is no bigger than its neighbours' steps.
            int seam = std::abs(x(0) - x(-1));
            int around = 0;
            for (long i = -16; i <= 16; ++i)
                if (i != 0)
                    around = std::max(around, std::abs(x(i) - x(i - 1)));
            EXPECT_LE(seam, around) << name << " channel " << channel;
        }
        // The music plays on through the seam instead of fading out and in again.
        size_t tail = size_t(kRate * 0.1);
        EXPECT_GT(rmsDb(d, d.frames() - tail, d.frames()), -35.0) << name;
        EXPECT_GT(rmsDb(d, 0, tail), -35.0) << name;
    }
}
