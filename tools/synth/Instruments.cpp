/*
 * Renders pitched notes and drum hits one sample at a time and adds them to the Signal it is
 * given. A fixed-pitch note is a tone with a constant frequency curve, so both kinds go through
 * one loop: pitch, oscillators, filters, then envelope. Drums bypass Voice and shape sines and
 * filtered noise with exponential decays. Oscillators, filters and phases are local to each call,
 * so sounds share nothing but the output.
 */
#include "Instruments.h"

#include "Signal.h"

#include <cmath>

void playNote(Signal& out, double start, double held, double midi, const Voice& voice, float velocity, float pan)
{
    double base = dsp::noteFrequency(midi);
    playTone(out, start, held, [base](double) { return base; }, voice, velocity, pan);
}

void playTone(Signal& out, double start, double held, const std::function<double(double)>& frequency,
              const Voice& voice, float velocity, float pan)
{
    // The third argument follows the start in whole milliseconds: 1.5 s gives 1517 here and 1571
    // below. The start must not be negative, since it is cast to an unsigned integer.
    dsp::Oscillator osc(voice.wave, voice.duty, uint32_t(start * 1000.0) + 17u);
    dsp::Oscillator osc2(voice.wave2, voice.duty2, uint32_t(start * 1000.0) + 71u);
    osc2.setPhase(0.25);
    dsp::Svf filter;
    dsp::OnePole highpass;
    if (voice.highpass > 0.0f)
        highpass.set(voice.highpass);
    double carrier = 0.0, modulator = 0.0;
    // Cents become a ratio here: 1200 make an octave, so 7 cents gives about 1.004.
    double detune = std::pow(2.0, voice.detune2 / 1200.0);

    long first = std::lround(start * Signal::kRate);
    long count = std::lround(voice.env.length(float(held)) * Signal::kRate);
    for (long i = 0; i < count; ++i)
    {
        double t = double(i) / Signal::kRate;
        float level = voice.env.at(float(t), float(held));
        double semis = 0.0;
        // A bend of -2 over 0.1 s starts two semitones low, is one low at 0.05 s and meets the
        // pitch at 0.1 s.
        if (voice.bendTime > 0.0f && t < voice.bendTime)
            semis += voice.bend * (1.0 - t / voice.bendTime);
        if (voice.vibratoDepth > 0.0f && t > voice.vibratoDelay)
        {
            // The depth grows over 0.2 s and the sine starts at zero, so vibrato sets in without a
            // jump in pitch.
            double depth = voice.vibratoDepth * std::min(1.0, (t - voice.vibratoDelay) / 0.2);
            semis += depth * std::sin(2.0 * M_PI * voice.vibratoRate * (t - voice.vibratoDelay));
        }
        double f = frequency(t) * std::pow(2.0, semis / 12.0);

        double x;
        if (voice.fmIndex > 0.0f)
        {
            // FM replaces the first oscillator, so wave and duty have no effect here. A zero
            // fmDecay keeps the index constant.
            double index = voice.fmIndex * (voice.fmDecay > 0.0f ? std::exp(-t / voice.fmDecay) : 1.0);
            x = std::sin(2.0 * M_PI * carrier + index * std::sin(2.0 * M_PI * modulator));
            // Summing f / kRate keeps the phase continuous while the pitch moves. Dropping whole
            // cycles leaves the sine unchanged and keeps precision on long notes.
            carrier += f / Signal::kRate;
            modulator += f * voice.fmRatio / Signal::kRate;
            carrier -= std::floor(carrier);
            modulator -= std::floor(modulator);
        }
        else
        {
            x = osc.next(f);
        }
        if (voice.mix2 > 0.0f)
            x = x * (1.0 - voice.mix2) + osc2.next(f * voice.ratio2 * detune) * voice.mix2;
        if (voice.cutoff > 0.0f)
        {
            // With cutoff 400, cutoffEnv 2000 and a level of 0.5 the filter sits at 1400 Hz.
            // cutoffEnv does nothing while cutoff is 0.
            filter.set(voice.cutoff + voice.cutoffEnv * level, voice.resonance);
            x = filter.low(float(x));
        }
        if (voice.highpass > 0.0f)
            x = highpass.high(float(x));
        // The envelope comes after the filters, so whatever they still ring with fades along with
        // the note.
        out.add(first + i, float(x) * level * voice.gain * velocity, pan);
    }
}

namespace drums
{
namespace
{
long at(double seconds) { return std::lround(seconds * Signal::kRate); }

// The last 10 ms of every hit fade to nothing, so a cut-off tail never clicks.
float tail(long i, long n)
{
    const long fade = Signal::kRate / 100;
    // The ramp meets the full level without a step: fade samples before the end it is still 1, and
    // at the last sample it is 1 / fade.
    return i + fade < n ? 1.0f : float(n - i) / float(fade);
}
}

void kick(Signal& out, double start, float velocity)
{
    // A sine that drops from a punchy 160 Hz to a round 48 Hz, with a soft click on top.
    double phase = 0.0;
    dsp::WhiteNoise noise(7);
    dsp::OnePole click;
    click.set(3000.0f);
    long n = at(0.6);
    for (long i = 0; i < n; ++i)
    {
        double t = double(i) / Signal::kRate;
        double f = 48.0 + 112.0 * std::exp(-t / 0.035);
        phase += f / Signal::kRate;
        // The 2 ms ramp softens the onset of the body; the click is left out of it so that it
        // stays sharp.
        double body = std::sin(2.0 * M_PI * phase) * std::exp(-t / 0.12) * std::min(1.0, t / 0.002);
        double tick = click.low(noise.next()) * std::exp(-t / 0.004) * 0.9;
        out.add(at(start) + i, float((body + tick) * velocity) * tail(i, n));
    }
}

void snare(Signal& out, double start, float velocity)
{
    dsp::WhiteNoise noise(11);
    dsp::Biquad band(dsp::Biquad::BandPass, 3000.0f, 0.8f);
    double phase = 0.0;
    long n = at(0.45);
    for (long i = 0; i < n; ++i)
    {
        double t = double(i) / Signal::kRate;
        phase += (180.0 + 60.0 * std::exp(-t / 0.02)) / Signal::kRate;
        double tone = std::sin(2.0 * M_PI * phase) * std::exp(-t / 0.05) * 0.6;
        double rattle = band.process(noise.next()) * std::exp(-t / 0.07) * 1.3;
        out.add(at(start) + i, float((tone + rattle) * velocity) * std::min(1.0f, float(t) / 0.001f) * tail(i, n), 0.05f);
    }
}

void hat(Signal& out, double start, float velocity, bool open)
{
    dsp::WhiteNoise noise(open ? 23 : 19);
    // A band around 10 kHz: bright, but without the fizz right at the top.
    dsp::Biquad filter(dsp::Biquad::HighPass, 7000.0f, 0.7f);
    dsp::Biquad soften(dsp::Biquad::LowPass, 14000.0f, 0.7f);
    double decay = open ? 0.12 : 0.025;
    // Eight decay times leave about 0.03% of the level: 0.2 s for a closed hat, 0.96 s for an open
    // one.
    long n = at(decay * 8.0);
    for (long i = 0; i < n; ++i)
    {
        double t = double(i) / Signal::kRate;
        out.add(at(start) + i, float(soften.process(filter.process(noise.next())) * std::exp(-t / decay) * velocity * 0.5) * tail(i, n), 0.3f);
    }
}

void crash(Signal& out, double start, float velocity)
{
    dsp::WhiteNoise noise(31);
    dsp::Biquad filter(dsp::Biquad::HighPass, 5000.0f, 0.7f);
    dsp::Biquad soften(dsp::Biquad::LowPass, 13000.0f, 0.7f);
    long n = at(2.6);
    for (long i = 0; i < n; ++i)
    {
        double t = double(i) / Signal::kRate;
        float v = float(soften.process(filter.process(noise.next())) * std::exp(-t / 0.45) * velocity * 0.45);
        out.add(at(start) + i, v * tail(i, n), -0.3f);
    }
}

void clap(Signal& out, double start, float velocity)
{
    // Three quick bursts and a tail, like hands that do not quite meet at once.
    dsp::WhiteNoise noise(41);
    dsp::Biquad band(dsp::Biquad::BandPass, 1500.0f, 1.5f);
    long n = at(0.4);
    for (long i = 0; i < n; ++i)
    {
        double t = double(i) / Signal::kRate;
        double burst = std::fmod(t, 0.011) < 0.011 && t < 0.033 ? std::exp(-std::fmod(t, 0.011) / 0.003) : 0.0;
        // The tail starts at 1 together with the burst at 22 ms and decays more slowly, so it
        // takes over from there. Taking the larger of the two keeps the envelope from exceeding 1.
        double env = std::max(burst, t >= 0.022 ? std::exp(-(t - 0.022) / 0.05) : 0.0);
        out.add(at(start) + i, float(band.process(noise.next()) * env * velocity * 1.6) * tail(i, n), -0.1f);
    }
}

void tom(Signal& out, double start, float velocity, double midi)
{
    double base = dsp::noteFrequency(midi);
    double phase = 0.0;
    long n = at(0.7);
    for (long i = 0; i < n; ++i)
    {
        double t = double(i) / Signal::kRate;
        // The pitch starts half as high again and settles quickly: a base of 100 Hz begins at 150
        // and is near 118 after 30 ms.
        phase += base * (1.0 + 0.5 * std::exp(-t / 0.03)) / Signal::kRate;
        out.add(at(start) + i, float(std::sin(2.0 * M_PI * phase) * std::exp(-t / 0.11) * velocity) * tail(i, n), 0.2f);
    }
}
}
