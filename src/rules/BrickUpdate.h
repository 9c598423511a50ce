/*
 * Moves a single brick forward by one frame. The update first tries the shortcut for a brick that
 * is simply falling and hands everything else to the slow path, which settles, shakes, fades and
 * counts down a delayed break. Events are appended to the caller's list, while all timers and
 * speeds live in the brick itself.
 */
#ifndef DELVORA_RULES_BRICK_UPDATE_H
#define DELVORA_RULES_BRICK_UPDATE_H

// The frame of one brick, included by BrickState.h: inline, since a tall
// board's falling mass updates every one of its bricks every frame.
#include "rules/BrickState.h"

#include <cmath>

namespace BrickRules
{
namespace detail
{
inline float fraction(float row) { return row - std::trunc(row); }

// From rest, even 1 ms gives -0.01, which is clamped to -0.004, so full speed comes in the first
// frame.
inline void accelerate(float& velocityY, unsigned long elapsedMs)
{
    velocityY += kGravity * elapsedMs;
    if (velocityY < kFallSpeed)
        velocityY = kFallSpeed;
}
}

inline float settle(float y, float& velocityY, unsigned long elapsedMs)
{
    // Rows grow as y falls, so -p is the row. At full speed over 16 ms, y = -3.95 steps to -4.014
    // and ends at -4, while y = -3.6 only reaches -3.664 and is truncated back to -3.
    float p = y;
    if (detail::fraction(-p) >= 0.5f)
    {
        detail::accelerate(velocityY, elapsedMs);
        p = p + velocityY * static_cast<float>(elapsedMs);
        float row = -p;
        if (detail::fraction(row) < 0.5f) // crossed onto the next row
            p = -std::trunc(row);
    }
    return std::trunc(p);
}

inline float fall(float y, float& velocityY, unsigned long elapsedMs)
{
    detail::accelerate(velocityY, elapsedMs);
    return y + velocityY * static_cast<float>(elapsedMs);
}

inline bool needsUpdate(const BrickState& brick)
{
    if (brick.type == BrickEmpty)
        return false;
    // A fade that has just run out still needs one more update, to set fadeFrom back to 0.
    if (brick.breakDelay > 0 || brick.fadeFrom > 0)
        return true;
    if (!brick.present)
        return brick.vanishTimer > 0;
    return brick.motion != MotionStill || brick.y != std::trunc(brick.y);
}

inline void updateSlowly(BrickState& brick, int index, unsigned long elapsedMs, BoardEvents& events);

inline void update(BrickState& brick, int index, unsigned long elapsedMs, BoardEvents& events)
{
    // Most bricks a frame updates are falling with nothing else to do.
    if (brick.motion == MotionFalling && brick.present && brick.breakDelay <= 0 && elapsedMs != 0 &&
        brick.type != BrickEmpty)
    {
        // This branch must give the same result as the falling case in updateSlowly.
        brick.fadeFrom = 0;
        brick.y = fall(brick.y, brick.velocityY, elapsedMs);
        return;
    }
    updateSlowly(brick, index, elapsedMs, events);
}

inline void updateSlowly(BrickState& brick, int index, unsigned long elapsedMs, BoardEvents& events)
{
    // Cleared before the early return, so even a frame of 0 ms drops the old fade.
    brick.fadeFrom = 0;
    if (elapsedMs == 0 || brick.type == BrickEmpty)
        return;
    if (brick.present)
    {
        if (brick.motion == MotionStill)
            brick.y = settle(brick.y, brick.velocityY, elapsedMs);
        else if (brick.motion == MotionShaking)
        {
            brick.shakeTimer -= static_cast<int>(elapsedMs);
            if (brick.shakeTimer <= 0)
            {
                // The fall itself begins with the next update; time left over from the shaking is
                // dropped.
                brick.motion = MotionFalling;
                events.push_back(BoardEvent{EventFallStarted, index});
            }
        }
        else
            brick.y = fall(brick.y, brick.velocityY, elapsedMs);
    }
    else if (brick.vanishTimer > 0)
    {
        // Taken before the subtraction: a first frame of 16 ms leaves fadeFrom at 500 and
        // vanishTimer at 484.
        brick.fadeFrom = brick.vanishTimer;
        brick.vanishTimer -= static_cast<int>(elapsedMs);
    }
    if (brick.breakDelay > 0)
    {
        // Runs after the motion, so the brick breaks where this frame has brought it.
        brick.breakDelay -= static_cast<int>(elapsedMs);
        if (brick.breakDelay <= 0)
            breakNow(brick, index, CauseJoin, events);
    }
}
}

#endif
