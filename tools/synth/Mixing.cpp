/*
 * Processes whole signals in place: echo, reverb, filtering, soft limiting, level measurement and
 * gain. Effects with memory write to separate buffers and swap them in after the last pass, so
 * both passes over a looping signal read the unprocessed input while delay lines and filters keep
 * their state in between. The normalise functions measure first, then apply one gain to both
 * channels, which preserves the stereo balance.
 */
#include "Mixing.h"

#include "Dsp.h"
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mix
{
namespace
{
const size_t kWindow = Signal::kRate / 40; // 25 ms

int passes(const Signal& s) { return s.looping ? 2 : 1; }

// The floor of 1e-9 turns silence into -180 dB instead of minus infinity.
float toDb(double level) { return float(20.0 * std::log10(std::max(level, 1e-9))); }

void scale(Signal& s, float gain)
{
    for (size_t i = 0; i < s.size(); ++i)
    {
        s.left[i] *= gain;
        s.right[i] *= gain;
    }
}

// A delay line whose feedback runs through a one-pole low-pass, so more damping makes high
// frequencies die away sooner. Each slot is read before it is overwritten, which makes the delay
// exactly the buffer length.
class Comb
{
public:
    Comb(size_t length, float feedback, float damping) : mBuffer(length, 0.0f), mFeedback(feedback), mDamp(damping) {}
    float process(float x)
    {
        float y = mBuffer[mIndex];
        mStore = y * (1.0f - mDamp) + mStore * mDamp;
        mBuffer[mIndex] = x + mStore * mFeedback;
        mIndex = (mIndex + 1) % mBuffer.size();
        return y;
    }

private:
    std::vector<float> mBuffer;
    float mFeedback, mDamp, mStore = 0.0f;
    size_t mIndex = 0;
};

// Half of each delayed value goes back into the line, so its repeats halve every time round and
// thicken the echoes of the combs.
class AllPass
{
public:
    explicit AllPass(size_t length) : mBuffer(length, 0.0f) {}
    float process(float x)
    {
        float b = mBuffer[mIndex];
        mBuffer[mIndex] = x + b * 0.5f;
        mIndex = (mIndex + 1) % mBuffer.size();
        return b - x;
    }

private:
    std::vector<float> mBuffer;
    size_t mIndex = 0;
};

/// One channel of the room; lengths in samples at 44.1 kHz, offset per side.
class Room
{
public:
    Room(int spread, float feedback, float damping)
    {
        for (int length : {1116, 1188, 1277, 1356, 1422, 1491})
            mCombs.emplace_back(size_t(length + spread), feedback, damping);
        for (int length : {556, 441, 341})
            mAllPasses.emplace_back(size_t(length + spread));
    }
    float process(float x)
    {
        float sum = 0.0f;
        for (Comb& c : mCombs)
            sum += c.process(x);
        for (AllPass& a : mAllPasses)
            sum = a.process(sum);
        return sum;
    }

private:
    std::vector<Comb> mCombs;
    std::vector<AllPass> mAllPasses;
};
}

void add(Signal& target, const Signal& source, float gain)
{
    for (size_t i = 0; i < std::min(target.size(), source.size()); ++i)
    {
        target.left[i] += source.left[i] * gain;
        target.right[i] += source.right[i] * gain;
    }
}

void echo(Signal& s, double delaySeconds, float feedback, float wet)
{
    // The delay must round to at least one sample, because it is the modulus that wraps pos.
    size_t delay = size_t(std::lround(delaySeconds * Signal::kRate));
    std::vector<float> lineL(delay, 0.0f), lineR(delay, 0.0f);
    size_t pos = 0;
    std::vector<float> outL(s.size()), outR(s.size());
    dsp::OnePole toneL, toneR; // each repeat a little darker
    toneL.set(4000.0f);
    toneR.set(4000.0f);
    for (int pass = 0; pass < passes(s); ++pass)
    {
        for (size_t i = 0; i < s.size(); ++i)
        {
            float dl = lineL[pos], dr = lineR[pos];
            float mono = 0.5f * (s.left[i] + s.right[i]);
            // The input enters the left line only, and each line feeds the other. A sound returns
            // left after one delay, right after two at feedback strength, and left after three at
            // its square. Both slots had to be read above, before being overwritten here.
            lineL[pos] = toneL.low(mono + dr * feedback);
            lineR[pos] = toneR.low(dl * feedback);
            pos = (pos + 1) % delay;
            outL[i] = s.left[i] + dl * wet;
            outR[i] = s.right[i] + dr * wet;
        }
    }
    s.left.swap(outL);
    s.right.swap(outR);
}

void reverb(Signal& s, float wet, float roomSize, float damping)
{
    // The default room size of 0.8 gives 0.924. The value has to stay below 1, or the combs would
    // build up instead of dying away.
    float feedback = 0.7f + 0.28f * roomSize;
    // Both sides receive the same mono input; the 23 extra samples on the right, 1139 against 1116
    // in the first comb, make the two tails differ.
    Room left(0, feedback, damping), right(23, feedback, damping);
    std::vector<float> outL(s.size()), outR(s.size());
    for (int pass = 0; pass < passes(s); ++pass)
    {
        for (size_t i = 0; i < s.size(); ++i)
        {
            float in = (s.left[i] + s.right[i]) * 0.015f;
            outL[i] = s.left[i] + left.process(in) * wet;
            outR[i] = s.right[i] + right.process(in) * wet;
        }
    }
    s.left.swap(outL);
    s.right.swap(outR);
}

void highpass(Signal& s, float cutoffHz)
{
    dsp::OnePole l, r;
    l.set(cutoffHz);
    r.set(cutoffHz);
    std::vector<float> outL(s.size()), outR(s.size());
    for (int pass = 0; pass < passes(s); ++pass)
    {
        for (size_t i = 0; i < s.size(); ++i)
        {
            outL[i] = l.high(s.left[i]);
            outR[i] = r.high(s.right[i]);
        }
    }
    s.left.swap(outL);
    s.right.swap(outR);
}

void limit(Signal& s, float ceiling)
{
    // Linear up to the knee, then a tanh curve that approaches the ceiling.
    float knee = ceiling * 0.75f;
    auto shape = [=](float x) {
        float a = std::fabs(x);
        if (a <= knee)
            return x;
        // With a ceiling of 0.8 the knee is 0.6 and the room 0.2, so an input of 0.8 comes out
        // near 0.752. The curve leaves the knee at slope 1, so it joins the linear part without a
        // corner.
        float room = ceiling - knee;
        float y = knee + room * std::tanh((a - knee) / room);
        return x < 0.0f ? -y : y;
    };
    for (size_t i = 0; i < s.size(); ++i)
    {
        s.left[i] = shape(s.left[i]);
        s.right[i] = shape(s.right[i]);
    }
}

float peak(const Signal& s)
{
    float p = 0.0f;
    for (size_t i = 0; i < s.size(); ++i)
        p = std::max(p, std::max(std::fabs(s.left[i]), std::fabs(s.right[i])));
    return p;
}

float rmsDb(const Signal& s)
{
    double sum = 0.0;
    for (size_t i = 0; i < s.size(); ++i)
        sum += 0.5 * (double(s.left[i]) * s.left[i] + double(s.right[i]) * s.right[i]);
    // An empty signal divides by 1 and reports the -180 dB floor.
    return toDb(std::sqrt(sum / std::max<size_t>(1, s.size())));
}

float shortTermDb(const Signal& s)
{
    double best = 0.0;
    for (size_t start = 0; start < s.size(); start += kWindow / 2)
    {
        double sum = 0.0;
        size_t end = std::min(s.size(), start + kWindow);
        for (size_t i = start; i < end; ++i)
            sum += 0.5 * (double(s.left[i]) * s.left[i] + double(s.right[i]) * s.right[i]);
        // Windows overlap by half, so a burst across one boundary is caught by the next. A short
        // window at the end is still divided by the full length, as if padded with silence.
        best = std::max(best, sum / kWindow);
    }
    return toDb(std::sqrt(best));
}

void normaliseShortTerm(Signal& s, float targetDb)
{
    // Measured at -18 dB with a target of -12, the gain is 10^(6/20), about 2. Silence stays
    // silent, since the dB floor keeps the gain finite.
    scale(s, std::pow(10.0f, (targetDb - shortTermDb(s)) / 20.0f));
}

void normaliseRms(Signal& s, float targetDb) { scale(s, std::pow(10.0f, (targetDb - rmsDb(s)) / 20.0f)); }

void fadeEnds(Signal& s, double inSeconds, double outSeconds)
{
    size_t in = size_t(inSeconds * Signal::kRate), out = size_t(outSeconds * Signal::kRate);
    for (size_t i = 0; i < s.size(); ++i)
    {
        float g = 1.0f;
        if (i < in)
            g = float(i) / float(in);
        // With 100 samples and an out of 10, sample 90 gets 0.9 and the last gets 0. Fades that
        // overlap multiply, and a zero length skips its division.
        if (i + out >= s.size() && out > 0)
            g *= float(s.size() - 1 - i) / float(out);
        s.left[i] *= g;
        s.right[i] *= g;
    }
}
}
