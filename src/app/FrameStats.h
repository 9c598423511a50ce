#ifndef DELVORA_FRAME_STATS_H
#define DELVORA_FRAME_STATS_H

#include <ostream>
#include <vector>

/// Wall-clock cost of every main-loop pass, split into the game's update
/// (input, state, fader, window messages) and the engine's rendering.
class FrameStats
{
public:
    void add(double updateMs, double renderMs);
    size_t frames() const { return mUpdate.size(); }
    /// Forgets the frames so far (the loading and warm-up frames of a benchmark).
    void restart();
    /// The time from the start of the process to the end of its first frame.
    void setFirstFrame(double ms) { mFirstFrameMs = ms; }
    /// "first frame after N ms", "frames N", then min/median/p99/max of update,
    /// render and the whole pass.
    void print(std::ostream& out) const;

private:
    std::vector<double> mUpdate;
    std::vector<double> mRender;
    double mFirstFrameMs = -1;
};

#endif
