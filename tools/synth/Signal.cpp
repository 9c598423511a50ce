/*
 * Mixes samples additively into two channels; add turns a mono value into a panned pair, and
 * addStereo wraps or drops indexes outside the buffer.
 */
#include "Signal.h"

#include <cmath>

Signal::Signal(double seconds, bool looping_)
    : looping(looping_), left(size_t(std::lround(seconds * kRate)), 0.0f), right(left.size(), 0.0f)
{
}

void Signal::add(long index, float value, float pan)
{
    // Equal-power pan keeps a centred voice as loud as one hard left.
    float angle = (pan + 1.0f) * 0.25f * float(M_PI);
    addStereo(index, value * std::cos(angle) * float(M_SQRT2), value * std::sin(angle) * float(M_SQRT2));
}

void Signal::addStereo(long index, float l, float r)
{
    long n = long(size());
    // % keeps the sign, so -1 becomes n - 1 only after adding n.
    if (looping)
        index = ((index % n) + n) % n;
    else if (index < 0 || index >= n)
        return;
    left[size_t(index)] += l;
    right[size_t(index)] += r;
}
