#include "rules/BrickState.h"

#include "rules/BrickKinds.h"

#include <cmath>

namespace
{
float fraction(float row) { return row - std::trunc(row); }

void accelerate(float& velocityY, unsigned long elapsedMs)
{
    velocityY += BrickRules::kGravity * elapsedMs;
    if (velocityY < BrickRules::kFallSpeed)
        velocityY = BrickRules::kFallSpeed;
}
}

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
    if (!BrickKinds::of(type).material)
        breakNow(brick, index, CauseUnknown, events);
    return brick;
}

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

float settle(float y, float& velocityY, unsigned long elapsedMs)
{
    float p = y;
    if (fraction(-p) >= 0.5f)
    {
        accelerate(velocityY, elapsedMs);
        p = p + velocityY * static_cast<float>(elapsedMs);
        float row = -p;
        if (fraction(row) < 0.5f) // crossed onto the next row
            p = -std::trunc(row);
    }
    return std::trunc(p);
}

float fall(float y, float& velocityY, unsigned long elapsedMs)
{
    accelerate(velocityY, elapsedMs);
    return y + velocityY * static_cast<float>(elapsedMs);
}

bool needsUpdate(const BrickState& brick)
{
    if (brick.type == BrickEmpty)
        return false;
    if (brick.breakDelay > 0 || brick.fadeFrom > 0)
        return true;
    if (!brick.present)
        return brick.vanishTimer > 0;
    return brick.motion != MotionStill || brick.y != std::trunc(brick.y);
}

void update(BrickState& brick, int index, unsigned long elapsedMs, BoardEvents& events)
{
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
                brick.motion = MotionFalling;
                events.push_back(BoardEvent{EventFallStarted, index});
            }
        }
        else
            brick.y = fall(brick.y, brick.velocityY, elapsedMs);
    }
    else if (brick.vanishTimer > 0)
    {
        brick.fadeFrom = brick.vanishTimer;
        brick.vanishTimer -= static_cast<int>(elapsedMs);
    }
    if (brick.breakDelay > 0)
    {
        brick.breakDelay -= static_cast<int>(elapsedMs);
        if (brick.breakDelay <= 0)
            breakNow(brick, index, CauseJoin, events);
    }
}
}
