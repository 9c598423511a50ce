/*
 * Generates and shapes sound one sample at a time: sources produce a wave, an envelope gives its
 * level, and filters colour it. Oscillators, noise and filters carry state from call to call, so
 * samples must be requested in order, with one object per independent stream. The envelope is a
 * pure function of time and can be read at any point.
 */
#include "Dsp.h"

#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace dsp
{
float WhiteNoise::next()
{
    mState = mState * 1664525u + 1013904223u;
    return float(int32_t(mState)) / 2147483648.0f;
}

namespace
{
// Smooths the jump of a square or saw over one sample, which removes most aliasing.
double polyBlep(double t, double dt)
{
    if (t < dt)
    {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt)
    {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}

float Oscillator::next(double frequency)
{
    double dt = frequency / Signal::kRate;
    double t = mPhase;
    double value = 0.0;
    switch (mWave)
    {
    case Wave::Sine: value = std::sin(2.0 * M_PI * t); break;
    case Wave::Saw: value = 2.0 * t - 1.0 - polyBlep(t, dt); break;
    case Wave::Square:
        value = t < mDuty ? 1.0 : -1.0;
        value += polyBlep(t, dt);
        // Shifting the phase by the duty puts the falling edge at 0, where the same correction
        // applies with opposite sign.
        value -= polyBlep(std::fmod(t + 1.0 - mDuty, 1.0), dt);
        break;
    // Its harmonics fall off so fast that the plain shape hardly aliases.
    case Wave::Triangle: value = 1.0 - 4.0 * std::fabs(t - 0.5); break;
    case Wave::Noise: value = mNoise.next(); break;
    }
    mPhase += dt;
    mPhase -= std::floor(mPhase);
    return float(value);
}

float Adsr::at(float t, float held) const
{
    if (t < 0.0f)
        return 0.0f;
    auto level = [this](float u) {
        if (u < attack)
            return u / attack;
        u -= attack;
        if (u < decay)
            return 1.0f - (1.0f - sustain) * (u / decay);
        return sustain;
    };
    if (t < held)
        return level(t);
    float r = t - held;
    if (r >= release)
        return 0.0f;
    // An exponential-looking release that still reaches zero.
    float k = 1.0f - r / release;
    // Starting from the level at release avoids a click: with attack 0.1 and held 0.05 it fades
    // from 0.5, and reaches 0.125 halfway through.
    return level(held) * k * k;
}

void Svf::set(float cutoffHz, float resonance)
{
    mF = 2.0f * std::sin(float(M_PI) * std::min(cutoffHz, Signal::kRate * 0.2f) / Signal::kRate);
    mQ = 1.0f / std::max(resonance, 0.5f);
}

void Svf::step(float x)
{
    // The order matters: low uses the previous band, high the new low, and band the new high. Each
    // public output call steps once, so take just one output per sample.
    mLow += mF * mBand;
    mHigh = x - mLow - mQ * mBand;
    mBand += mF * mHigh;
}

float Svf::low(float x)
{
    step(x);
    return mLow;
}

float Svf::band(float x)
{
    step(x);
    return mBand;
}

float Svf::high(float x)
{
    step(x);
    return mHigh;
}

Biquad::Biquad(Kind kind, float cutoffHz, float q)
{
    double w = 2.0 * M_PI * cutoffHz / Signal::kRate;
    double alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    double b0, b1, b2;
    switch (kind)
    {
    case LowPass: b0 = (1.0 - c) / 2.0; b1 = 1.0 - c; b2 = b0; break;
    case HighPass: b0 = (1.0 + c) / 2.0; b1 = -(1.0 + c); b2 = b0; break;
    default: b0 = alpha; b1 = 0.0; b2 = -alpha; break;
    }
    double a0 = 1.0 + alpha;
    mB0 = float(b0 / a0);
    mB1 = float(b1 / a0);
    mB2 = float(b2 / a0);
    mA1 = float(-2.0 * c / a0);
    mA2 = float((1.0 - alpha) / a0);
}

float Biquad::process(float x)
{
    float y = mB0 * x + mB1 * mX1 + mB2 * mX2 - mA1 * mY1 - mA2 * mY2;
    mX2 = mX1;
    mX1 = x;
    mY2 = mY1;
    mY1 = y;
    return y;
}

void OnePole::set(float cutoffHz) { mA = 1.0f - std::exp(-2.0f * float(M_PI) * cutoffHz / Signal::kRate); }

float OnePole::low(float x)
{
    mZ += mA * (x - mZ);
    return mZ;
}

double noteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }
}
