#ifndef DELVORA_SYNTH_MIXING_H
#define DELVORA_SYNTH_MIXING_H

struct Signal;

/// Bus effects and mastering. On a looping signal every effect with memory runs
/// over the circle twice and keeps the second pass, so its tail at the end
/// carries on seamlessly into the start.
namespace mix
{
/// Adds `source` × gain into `target` (same length).
void add(Signal& target, const Signal& source, float gain);

/// A ping-pong echo: repeats bounce left and right.
void echo(Signal& s, double delaySeconds, float feedback, float wet);

/// A small room: parallel damped combs and two all-passes, stereo by unequal lengths.
void reverb(Signal& s, float wet, float roomSize = 0.8f, float damping = 0.3f);

/// Removes rumble and DC below the given frequency.
void highpass(Signal& s, float cutoffHz);

/// Gentle soft clipping that holds every sample under the ceiling.
void limit(Signal& s, float ceiling);

/// Scales so that the loudest 25 ms window has the given RMS level (dBFS).
void normaliseShortTerm(Signal& s, float targetDb);
/// Scales so that the whole signal has the given RMS level (dBFS).
void normaliseRms(Signal& s, float targetDb);

/// A fade at either end of a one-shot signal, so it starts and stops without a click.
void fadeEnds(Signal& s, double inSeconds, double outSeconds);

float peak(const Signal& s);
float rmsDb(const Signal& s);
float shortTermDb(const Signal& s);
}

#endif
