/*
 * Keeps the update and render times of each frame in two parallel vectors and prints their spread.
 * Sorting waits until print(), so add() stays cheap inside the loop being measured.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Takes its own copy of the times, because sorting reorders them.
void printRow(std::ostream& out, const char* name, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    // Rounds to the nearest rank: with 10 times, the median is index 0.5 * 9 + 0.5 = 5, the sixth
    // smallest.
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * (ms.size() - 1) + 0.5))]; };
    char line[160];
    std::snprintf(line, sizeof(line), "%-7s ms: min %.2f  median %.2f  p99 %.2f  max %.2f\n", name,
                  ms.front(), at(0.5), at(0.99), ms.back());
    out << line;
}
}

void FrameStats::add(double updateMs, double renderMs)
{
    mUpdate.push_back(updateMs);
    mRender.push_back(renderMs);
}

void FrameStats::restart()
{
    mUpdate.clear();
    mRender.clear();
}

void FrameStats::print(std::ostream& out) const
{
    if (mFirstFrameMs >= 0)
    {
        char line[80];
        std::snprintf(line, sizeof(line), "first frame after %.0f ms\n", mFirstFrameMs);
        out << line;
    }
    std::vector<double> total(mUpdate.size());
    for (size_t i = 0; i < total.size(); ++i)
        total[i] = mUpdate[i] + mRender[i];
    out << "frames " << frames() << "\n";
    printRow(out, "update", mUpdate);
    printRow(out, "render", mRender);
    printRow(out, "frame", total);
}
