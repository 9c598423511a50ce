#ifndef DELVORA_SYNTH_DSP_H
#define DELVORA_SYNTH_DSP_H

#include <cstdint>

/// Building blocks of the game's instruments: oscillators, envelopes, filters.
namespace dsp
{
enum class Wave
{
    Sine,
    Triangle,
    Square, // duty cycle from the voice
    Saw,
    Noise
};

/// A fixed-seed white noise source, so every build writes the same sounds.
class WhiteNoise
{
public:
    explicit WhiteNoise(uint32_t seed = 0x1234567u) : mState(seed) {}
    float next(); // -1 .. 1
private:
    uint32_t mState;
};

/// One band-limited oscillator; phase in cycles.
class Oscillator
{
public:
    Oscillator(Wave wave, float duty = 0.5f, uint32_t seed = 99u) : mWave(wave), mDuty(duty), mNoise(seed) {}
    /// Advances by one sample at the given frequency in Hz.
    float next(double frequency);
    void setPhase(double phase) { mPhase = phase; }

private:
    Wave mWave;
    float mDuty;
    double mPhase = 0.0;
    WhiteNoise mNoise;
};

/// Attack, decay to sustain, release after the note's length; times in seconds.
struct Adsr
{
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.08f;
    /// Level at time t for a note held for `held` seconds.
    float at(float t, float held) const;
    float length(float held) const { return held + release; }
};

/// A state-variable filter: low-, band- and high-pass from one state.
class Svf
{
public:
    void set(float cutoffHz, float resonance);
    float low(float x);
    float band(float x);
    float high(float x);

private:
    void step(float x);
    float mF = 0.5f, mQ = 1.0f;
    float mLow = 0.0f, mBand = 0.0f, mHigh = 0.0f;
};

/// A second-order filter from the usual cookbook formulas; accurate up high,
/// where the state-variable filter is not.
class Biquad
{
public:
    enum Kind
    {
        LowPass,
        HighPass,
        BandPass
    };
    Biquad(Kind kind, float cutoffHz, float q);
    float process(float x);

private:
    float mB0, mB1, mB2, mA1, mA2;
    float mX1 = 0.0f, mX2 = 0.0f, mY1 = 0.0f, mY2 = 0.0f;
};

/// One-pole smoothing low-pass, for soft tones and DC removal.
class OnePole
{
public:
    void set(float cutoffHz);
    float low(float x);
    float high(float x) { return x - low(x); }

private:
    float mA = 1.0f;
    float mZ = 0.0f;
};

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteFrequency(double midiNote);
}

#endif
