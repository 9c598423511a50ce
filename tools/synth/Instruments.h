#ifndef DELVORA_SYNTH_INSTRUMENTS_H
#define DELVORA_SYNTH_INSTRUMENTS_H

#include "Dsp.h"

#include <functional>

struct Signal;

/// A simple instrument: one or two oscillators (or a two-operator FM pair),
/// an envelope, an optional filter that opens with the envelope, vibrato and a
/// start bend. Every note of the game's music and most effects are one of these.
struct Voice
{
    dsp::Wave wave = dsp::Wave::Sine;
    float duty = 0.5f;
    dsp::Adsr env;
    float gain = 1.0f;

    // A second oscillator at ratio × the pitch, detuned in cents, mixed in.
    dsp::Wave wave2 = dsp::Wave::Sine;
    float duty2 = 0.5f;
    float ratio2 = 1.0f;
    float detune2 = 0.0f;
    float mix2 = 0.0f;

    // Two-operator FM: a sine modulator at fmRatio × the pitch; its index decays over fmDecay seconds.
    float fmRatio = 0.0f;
    float fmIndex = 0.0f;
    float fmDecay = 0.0f;

    float vibratoRate = 0.0f;  // Hz
    float vibratoDepth = 0.0f; // semitones
    float vibratoDelay = 0.2f; // seconds before it sets in

    float bend = 0.0f;     // semitones at the start, gliding to the pitch
    float bendTime = 0.0f; // seconds

    float cutoff = 0.0f;    // Hz, 0 leaves the tone unfiltered
    float cutoffEnv = 0.0f; // Hz added at full envelope
    float resonance = 0.7f;
    float highpass = 0.0f; // Hz, 0 for none
};

/// Plays a note of the given MIDI pitch held for `held` seconds (plus its release).
void playNote(Signal& out, double start, double held, double midi, const Voice& voice, float velocity,
              float pan = 0.0f);

/// Plays a tone whose frequency in Hz follows a curve of the time since its start.
void playTone(Signal& out, double start, double held, const std::function<double(double)>& frequency,
              const Voice& voice, float velocity, float pan = 0.0f);

/// The drum kit, all synthesised: a round kick, a snappy snare, hats and a crash.
namespace drums
{
void kick(Signal& out, double start, float velocity);
void snare(Signal& out, double start, float velocity);
void hat(Signal& out, double start, float velocity, bool open);
void crash(Signal& out, double start, float velocity);
void clap(Signal& out, double start, float velocity);
void tom(Signal& out, double start, float velocity, double midi);
}

#endif
