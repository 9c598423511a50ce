/*
 * Turns one brick's state through its life: made, shaken, struck and broken, with no knowledge of
 * its neighbours. Blows and unknown kinds both end in breakNow, which clears `present` and starts
 * the fade. What happens is appended to the caller's events under the brick's index, while a
 * motion change is only returned.
 */
#include "rules/BrickState.h"

#include "rules/BrickKinds.h"

namespace BrickRules
{
BrickState make(int type, float x, float y, int index, BoardEvents& events)
{
    BrickState brick;
    brick.type = static_cast<BrickType>(type);
    brick.x = x;
    brick.y = y;
    if (type == BrickEmpty)
        return brick;
    brick.present = true;
    brick.hitPoints = BrickKinds::of(type).hitPoints;
    // `present` must already be set here, or breakNow would return without an event.
    if (!BrickKinds::of(type).material)
        breakNow(brick, index, CauseUnknown, events);
    return brick;
}

// True only when the motion changed; shaking a brick that already shakes returns false and leaves
// its timer running.
bool setShaking(BrickState& brick, bool on)
{
    if (brick.type == BrickFixed)
        return false;
    if (brick.motion == MotionStill && on)
    {
        brick.shakeTimer = kShakeMs;
        brick.motion = MotionShaking;
        return true;
    }
    if (!on && brick.motion != MotionStill)
    {
        brick.motion = MotionStill;
        return true;
    }
    if (on && brick.motion == MotionFalling)
    {
        brick.motion = MotionShaking; // the timer is used up: it falls again next frame
        return true;
    }
    return false;
}

void scheduleBreak(BrickState& brick) { brick.breakDelay = kBreakDelayMs; }

void hit(BrickState& brick, int index, BoardEvents& events)
{
    --brick.hitPoints;
    // A rock made with 4 hit points is kicked at 3, 2 and 1 and breaks on the fourth blow; a fixed
    // brick just counts on below zero.
    if (brick.hitPoints > 0 || brick.type == BrickFixed)
    {
        BoardEvent kicked{EventKicked, index};
        kicked.type = brick.type;
        kicked.hitPoints = brick.hitPoints;
        events.push_back(kicked);
        return;
    }
    BoardEvent broke{EventRockBroke, index};
    broke.type = brick.type;
    events.push_back(broke);
    breakNow(brick, index, CauseBlow, events);
}

void breakNow(BrickState& brick, int index, int cause, BoardEvents& events)
{
    // A brick broken twice (a blow on a group whose join was already
    // scheduled) would start its fade again and pop back to full size.
    if (!brick.present)
        return;
    brick.present = false;
    brick.vanishTimer = kVanishMs;
    BoardEvent broke{EventBroke, index};
    broke.type = brick.type;
    broke.cause = cause;
    events.push_back(broke);
}
}
