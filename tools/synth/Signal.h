#ifndef DELVORA_SYNTH_SIGNAL_H
#define DELVORA_SYNTH_SIGNAL_H

#include <cstddef>
#include <vector>

/// A stereo float buffer at the game's output rate. A looping signal is a
/// circle: whatever is written past its end wraps to its start, so note tails
/// ring on into the first bar and the loop point has no seam.
struct Signal
{
    static const int kRate = 44100; // Hz, the mixer's default "audio_rate"

    Signal(double seconds, bool looping);
    size_t size() const { return left.size(); }
    double seconds() const { return double(size()) / kRate; }

    /// Adds one sample at a (possibly negative or wrapping) index; pan -1 left .. 1 right.
    void add(long index, float value, float pan = 0.0f);
    void addStereo(long index, float l, float r);

    bool looping;
    std::vector<float> left;
    std::vector<float> right;
};

#endif
