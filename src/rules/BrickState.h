#ifndef DELVORA_RULES_BRICK_STATE_H
#define DELVORA_RULES_BRICK_STATE_H

#include "rules/BoardEvent.h"
#include "rules/BrickType.h"

enum BrickMotion : int
{
    MotionStill = 0,
    MotionShaking = 1,
    MotionFalling = 2
};

/// One brick as the rules see it: its kind, its blows left, its motion and
/// timers, and where it is. The centre of cell (column c, row r) is at
/// x = c - 4, y = -r; one cell is one unit, speeds are units per ms.
struct BrickState
{
    BrickType type = BrickEmpty;
    int hitPoints = 0;
    BrickMotion motion = MotionStill;
    bool present = false;  // false once broken: then only its fade is left
    int shakeTimer = 0;    // ms left to shake before it falls
    int vanishTimer = 0;   // ms left of its fade after a break
    int breakDelay = 0;    // ms left until a join breaks it
    int fadeFrom = 0;      // the vanish timer the last update's fade began from; 0 when it did not fade
    float x = 0;
    float y = 0;
    float velocityY = 0;

    bool isMoving() const { return motion == MotionShaking || motion == MotionFalling; }
};

/// The rules of one brick: the board decides when it shakes, falls, joins and
/// breaks; the brick carries it out. Every operation appends what happened.
namespace BrickRules
{
constexpr int kShakeMs = 750;       // shaking before a group falls
constexpr int kVanishMs = 500;      // shrinking and fading after a break
constexpr int kBreakDelayMs = 200;  // from a join to the break
constexpr float kGravity = -0.01f;    // units per ms per ms
constexpr float kFallSpeed = -0.004f; // units per ms, 4 cells a second

/// A brick of that type resting at (x, y); an unknown type breaks at once.
BrickState make(int type, float x, float y, int index, BoardEvents& events);
/// Returns whether the motion changed.
bool setShaking(BrickState& brick, bool on);
void scheduleBreak(BrickState& brick);
/// One blow of the player on a rock or a fixed block.
void hit(BrickState& brick, int index, BoardEvents& events);
/// Takes the brick out of play; a brick already broken stays as it is.
void breakNow(BrickState& brick, int index, int cause, BoardEvents& events);
/// One frame: shaking, falling, settling, fading and the delayed break.
inline void update(BrickState& brick, int index, unsigned long elapsedMs, BoardEvents& events);
/// Whether an update would change anything.
inline bool needsUpdate(const BrickState& brick);

/// Where a still brick at height y ends a frame, with its speed carried
/// along: one settling step when it stopped at least halfway to the next
/// row, then snapped to a whole row.
inline float settle(float y, float& velocityY, unsigned long elapsedMs);
/// One frame of falling; the speed builds up to kFallSpeed.
inline float fall(float y, float& velocityY, unsigned long elapsedMs);
}

// A tall board steps tens of thousands of bricks a frame: their update is inline.
#include "rules/BrickUpdate.h"

#endif
