#include "rules/PlayerRules.h"

#include "rules/BoardRules.h"
#include "rules/BrickKinds.h"

#include <algorithm>
#include <cmath>

namespace
{
const float kFriction = 0.0001f; // units per ms per ms
const float kGravity = 0.0001f; // units per ms per ms
const float kFallSpeed = 0.004f; // units per ms, 4 cells a second
const float kAcceleration = 0.0005f; // units per ms per ms
const float kTopSpeed = 0.004f; // units per ms on the ground, 4 cells a second
const float kAirSpeed = 0.002f; // units per ms: a run in the air that passes the top speed drops to this
const float kStandHeight = 1.0001f; // above the centre of the brick stood on
const float kWallDistance = 0.9001f; // from the centre of the brick walked into
const float kHopSpeed = 0.015f; // units per ms upward, a hop of about 1.1 units
const float kPushToClimb = 0.5f; // seconds of pushing against a step
const float kTurnSpeed = 2.0f; // degrees per ms
const float kCapsuleAir = 0.2f;
const float kRockBlowAir = 0.05f;
const float kAirDuration = 100000.0f; // ms from full air to none
const int kLongFallMs = 700; // in the air before the fall shows and sounds
const float kOnColumn = 0.2f; // how far off a column centre a sideways blow still reaches
const int kMostLives = 6;
// A floor reaches under the player by more than a hair: the step beside a
// player whose walk ended touching it, by rounding, is a wall, not a floor.
const float kMostFloorOffset = 0.899f; // units between the centres
const float kNextColumn = 0.5f; // a wall's centre is at least this far to its side
const float kGap = 0.001f; // bricks that only touch the space looked at are not in it

float roundHalfAway(float x) { return x >= 0 ? std::floor(x + 0.5f) : std::ceil(x - 0.5f); }
}

int PlayerRules::rows() const { return mBoard ? mBoard->getRows() : 0; }

int PlayerRules::columns() const { return mBoard ? mBoard->getColumns() : 0; }

void PlayerRules::beginFrame(unsigned long a)
{
    probeHead(a);
    checkCrushed();
    if (mState.alive)
        turn(a);
    if (mState.alive && !mState.finished)
        move(a);
    if (!mState.alive && !mState.finished)
        fallDead(a);
    if (mState.endSequence)
        checkEndSequence();
}

void PlayerRules::endFrame(unsigned long a)
{
    const float ms = static_cast<float>(a);
    mState.x += mState.velocityX * ms;
    mState.y += mState.velocityY * ms;
    mState.leftInput = false;
    mState.rightInput = false;
    breathe(a);
}

// A brick pressing on the head while the player stands stops any hop and
// measures how far the player is flattened; capsules and hearts are caught.
void PlayerRules::probeHead(unsigned long a)
{
    PlayerState& p = mState;
    // A hop is in the air from its first frame on. It reaches this frame's
    // rise further up: the head meets a brick before it, not inside it.
    const bool airborne = p.inAir || p.velocityY > 0;
    const float rise = airborne ? std::max(0.0f, p.velocityY * a) : 0.0f;
    bool collected = false;
    int brick = meet(p.x - 0.01f, p.x + 0.01f, p.y, p.y + 0.3f + rise, Side::Any, collected);
    if (brick < 0)
        return;
    if (!airborne)
    {
        p.velocityY = 0;
        p.squash = std::min(p.squash, std::fabs(mBoard->brick(brick).y - p.y));
    }
    else if (p.alive && mBoard->brick(brick).y > p.y)
        meetInTheAir(brick);
}

// In the air the player is never crushed: a brick that meets its head (a hop
// under a group that starts to fall, or into a brick above) carries it up
// onto itself where the cell over that brick is free, and otherwise takes the
// player down ahead of it; should the player land under it, it crushes the
// player as it would a player standing.
void PlayerRules::meetInTheAir(int brick)
{
    const BrickState& b = mBoard->brick(brick);
    if (cellOverIsFree(brick))
    {
        ++mState.liftsInAir;
        land(b.y + kStandHeight);
    }
    else
    {
        ++mState.pushesInAir;
        pushDown(brick);
    }
}

// Where the player would stand on the brick, from its feet to its head, no
// other brick may be (a capsule or a heart would only be collected).
bool PlayerRules::cellOverIsFree(int brick) const
{
    const PlayerState& p = mState;
    const float top = mBoard->brick(brick).y + 0.5f;
    const Box standing{p.x - 0.4f, top + kGap, p.z - 0.5f, p.x + 0.4f, top + kStandHeight, p.z + 0.5f};
    return mBoard->findCollision(standing, [this, brick](int b) {
               return b != brick && mBoard->brick(b).present && !isPickUp(b);
           }) < 0;
}

void PlayerRules::pushDown(int brick)
{
    PlayerState& p = mState;
    p.y = std::min(p.y, mBoard->brick(brick).y - kStandHeight);
    p.velocityY = std::min(p.velocityY, -kFallSpeed);
}

void PlayerRules::checkCrushed()
{
    if (mState.squash < 1 && mState.alive)
    {
        mState.alive = false;
        mState.lives -= 1;
        mState.velocityX = 0;
        mEvents.push_back({PlayerSquashed});
    }
}

void PlayerRules::turn(unsigned long a)
{
    float target = 0;
    if (mState.facing == FacingLeft)
        target = -90;
    else if (mState.facing == FacingRight)
        target = 90;
    float step = kTurnSpeed * a;
    if (mState.yaw < target)
        mState.yaw = std::min(target, mState.yaw + step);
    else
        mState.yaw = std::max(target, mState.yaw - step);
}

// The order of the probes matters: each one starts from where the previous
// ones left the player in this frame.
void PlayerRules::move(unsigned long a)
{
    float slowDown = kFriction * a;
    if (mState.velocityX > 0)
        mState.velocityX = std::max(0.0f, mState.velocityX - slowDown);
    else if (mState.velocityX < 0)
        mState.velocityX = std::min(0.0f, mState.velocityX + slowDown);
    applyGravity(a);
    probeFloor(a);
    if (mState.leftInput)
        accelerate(-1, a);
    probeUpper(a);
    probeLeftWall(a);
    // The borders look one unit of velocity ahead, not one frame.
    if (mState.x + mState.velocityX < -4)
    {
        mState.velocityX = 0;
        mState.x = -3.999f;
        mState.z = 0;
    }
    if (mState.rightInput)
        accelerate(1, a);
    probeRightWall(a);
    keepInside();
    if (mState.inAir)
        mState.airTime += static_cast<int>(a);
    climb(a);
}

void PlayerRules::applyGravity(unsigned long a)
{
    mState.velocityY = std::max(-kFallSpeed, mState.velocityY - kGravity * a);
}

// The floor probe reaches up to the player's middle, and higher in a hop: a
// brick coming down into a hop from there is over the head, and standing on
// it would lift the player through it.
void PlayerRules::probeFloor(unsigned long a)
{
    PlayerState& p = mState;
    float dy = p.velocityY * a;
    bool collected = false;
    int brick = meet(p.x - 0.4f, p.x + 0.4f, p.y - 0.5f + dy, p.y + dy, Side::Below, collected);
    if (brick >= 0)
        land(mBoard->brick(brick).y + kStandHeight);
    else if (collected)
        p.inAir = true;
    else if (endBrickCarries() && p.y + dy < 1 - rows())
        land(static_cast<float>(1 - rows()));
    else
        p.inAir = true;
}

// Direction -1 is left, 1 is right. Past the top speed a run on the ground is
// held at it, a run in the air drops back to half of it.
void PlayerRules::accelerate(float direction, unsigned long a)
{
    PlayerState& p = mState;
    p.velocityX += direction * kAcceleration * a;
    float top = kTopSpeed * p.speedFactor;
    if (p.velocityX * direction > top && !p.inAir)
        p.velocityX = direction * top;
    if (p.velocityX * direction > top && p.inAir)
        p.velocityX = direction * kAirSpeed * p.speedFactor;
}

// Capsules and hearts just over the player are caught while it rises into them.
void PlayerRules::probeUpper(unsigned long a)
{
    PlayerState& p = mState;
    float dy = p.velocityY * a;
    int brick = probe(p.x - 0.4f, p.x + 0.4f, p.y + dy, p.y + 0.2f + dy);
    if (brick >= 0 && isPickUp(brick))
    {
        collect(brick);
        p.inAir = true;
    }
}

void PlayerRules::probeLeftWall(unsigned long a)
{
    PlayerState& p = mState;
    float dx = p.velocityX * a;
    float dy = p.velocityY * a;
    bool collected = false;
    int brick = meet(p.x - 0.4f + dx, p.x + dx, p.y - 0.5f + std::min(0.0f, dy), p.y + 0.1f + std::max(0.0f, dy), Side::Left, collected);
    if (brick >= 0)
    {
        p.velocityX = 0;
        p.x = mBoard->brick(brick).x + kWallDistance;
        p.z = 0;
        if (!p.inAir)
            p.pushTimer -= 0.001f * a;
    }
    else if (!collected && p.pushTimer < 0)
        p.pushTimer = 0;
}

void PlayerRules::probeRightWall(unsigned long a)
{
    PlayerState& p = mState;
    float dx = p.velocityX * a;
    float dy = p.velocityY * a;
    bool collected = false;
    int brick = meet(p.x + dx, p.x + 0.4f + dx, p.y - 0.5f + std::min(0.0f, dy), p.y + 0.1f + std::max(0.0f, dy), Side::Right, collected);
    if (brick >= 0)
    {
        p.velocityX = 0;
        p.x = mBoard->brick(brick).x - kWallDistance;
        p.z = 0;
        if (!p.inAir)
            p.pushTimer += 0.001f * a;
    }
    else if (!collected && p.pushTimer > 0)
        p.pushTimer = 0;
}

void PlayerRules::keepInside()
{
    if (!mBoard)
        return;
    float right = static_cast<float>(columns() - 5);
    if (mState.x + mState.velocityX > right)
    {
        mState.velocityX = 0;
        mState.x = right - 0.001f;
        mState.z = 0;
    }
}

// Half a second of pushing against a step hops onto it, when the space over
// the head and the cell over the step are free (a capsule or a heart there
// does not stop the hop).
void PlayerRules::climb(unsigned long a)
{
    PlayerState& p = mState;
    if (std::fabs(p.pushTimer) <= kPushToClimb)
        return;
    float dx = p.velocityX * a;
    int found = probe(p.x + dx, p.x + 0.4f + dx, p.y + 0.9f, p.y + 1.1f);
    if (found < 0)
    {
        if (p.pushTimer > 0)
            found = probe(p.x + 1.0f + dx, p.x + 1.4f + dx, p.y + 0.9f, p.y + 1.1f);
        else
            found = probe(p.x - 1.4f + dx, p.x - 1.0f + dx, p.y + 0.9f, p.y + 1.1f);
    }
    if (found < 0 || isPickUp(found))
    {
        p.velocityY = kHopSpeed;
        mEvents.push_back({PlayerJumped});
    }
    p.pushTimer = 0;
}

// A dead player only drops onto whatever is below, without settling on it.
void PlayerRules::fallDead(unsigned long a)
{
    applyGravity(a);
    PlayerState& p = mState;
    float dy = p.velocityY * a;
    int brick = probe(p.x - 0.4f, p.x + 0.4f, p.y - 0.5f + dy, p.y + dy);
    if (brick >= 0 || (endBrickCarries() && -p.y > rows() - 1))
    {
        p.velocityY = 0;
        p.inAir = false;
        p.airTime = 0;
    }
    else
        p.inAir = true;
}

void PlayerRules::checkEndSequence()
{
    PlayerState& p = mState;
    if (p.y >= p.endTarget + 1)
        return;
    p.y = p.endTarget + 1;
    p.finished = true;
    p.velocityX = p.velocityY = 0;
    p.inAir = false;
    p.airTime = 0;
    p.facing = FacingDown;
}

// Depth counts rows from the top of the board; full air lasts 100 seconds.
void PlayerRules::breathe(unsigned long a)
{
    PlayerState& p = mState;
    if (!p.finished)
    {
        p.previousDepth = p.depth;
        p.depth = std::max(0, static_cast<int>(-p.y) + 1);
        setAir(p.air - a / kAirDuration);
    }
    if (p.air <= 0 && p.alive)
    {
        p.alive = false;
        p.lives -= 1;
        p.velocityX = 0;
        p.facing = FacingDown;
        mEvents.push_back({PlayerOutOfAir});
    }
}

void PlayerRules::moveLeft(float speed)
{
    if (!mState.alive || mState.finished)
        return;
    mState.leftInput = true;
    mState.facing = FacingLeft;
    mState.speedFactor = std::fabs(speed);
}

void PlayerRules::moveRight(float speed)
{
    if (!mState.alive || mState.finished)
        return;
    mState.rightInput = true;
    mState.facing = FacingRight;
    mState.speedFactor = std::fabs(speed);
}

void PlayerRules::faceUp()
{
    if (mState.alive && !mState.finished)
        mState.facing = FacingUp;
}

void PlayerRules::faceDown()
{
    if (mState.alive && !mState.finished)
        mState.facing = FacingDown;
}

int PlayerRules::dig()
{
    PlayerState& p = mState;
    if (!p.alive || p.finished || !mBoard)
        return -2;
    int type = -2;
    // Sideways the player only reaches a brick when it stands at a column centre.
    bool onColumn = std::fabs(roundHalfAway(p.x) - p.x) < kOnColumn;
    switch (p.facing)
    {
    case FacingLeft:
        if (onColumn)
            type = mBoard->digLeft(p.x, p.y);
        break;
    case FacingRight:
        if (onColumn)
            type = mBoard->digRight(p.x, p.y);
        break;
    case FacingDown: type = mBoard->digDown(p.x, p.y); break;
    case FacingUp: type = mBoard->digUp(p.x, p.y); break;
    }
    if (type == -1)
        mEndLocked = false;
    mEvents.push_back({PlayerDug, p.facing});
    if (type == BrickAir)
        setAir(p.air + kCapsuleAir);
    else if (type == BrickRock)
        setAir(p.air - kRockBlowAir);
    else if (type == BrickHeart)
        addLife(1);
    p.boredom = 0;
    return type;
}

void PlayerRules::respawn()
{
    PlayerState& p = mState;
    if (p.lives <= 0)
    {
        p.finished = true;
        return;
    }
    p.alive = true;
    p.squash = 1;
    p.air = 1;
    p.facing = FacingDown;
    // Into the middle of the cell whose column the board cleared: a player who
    // died straddling two columns, half-way, must not come back in the other.
    p.x = mBoard ? static_cast<float>(BoardRules::columnOf(p.x) - 4) : roundHalfAway(p.x);
    p.y = roundHalfAway(p.y);
    p.z = roundHalfAway(p.z);
    mEvents.push_back({PlayerRespawned});
}

void PlayerRules::startEndSequence()
{
    mState.endSequence = true;
    mState.endTarget = mState.y - 10;
}

void PlayerRules::setAir(float air)
{
    if (air > mState.air)
        mEvents.push_back({PlayerAirGained});
    mState.air = std::min(1.0f, std::max(0.0f, air));
}

void PlayerRules::addLife(int count)
{
    mState.lives += count;
    if (mState.lives > kMostLives - 1)
        mState.lives = kMostLives;
    mEvents.push_back({PlayerLifeUp});
}

void PlayerRules::setPosition(float x, float y, float z)
{
    mState.x = x;
    mState.y = y;
    mState.z = z;
}

// A player clear of the bricks meets floors under it and walls in the next
// columns only. A brick that came down into a player in the air is met from
// the wrong side; taken for a floor or a wall it would move the player
// through or across itself, and into whatever lies beyond.
int PlayerRules::probe(float x0, float x1, float y0, float y1, Side side) const
{
    if (!mBoard)
        return -1;
    float z = mState.z;
    // A brick broken earlier in this frame (a pick-up just collected) still
    // sits in the board's grid until the board's next step; it is gone for the
    // player already, and must not hide a brick met after it.
    return mBoard->findCollision(Box{x0, y0, z - 0.5f, x1, y1, z + 0.5f},
                                 [this, side](int b) { return mBoard->brick(b).present && liesOn(side, b); });
}

// Capsules and hearts are caught on touch and never hide what lies behind
// them: the probe goes on to the brick that stops or carries the player.
int PlayerRules::meet(float x0, float x1, float y0, float y1, Side side, bool& collected)
{
    collected = false;
    int brick = probe(x0, x1, y0, y1, side);
    while (brick >= 0 && isPickUp(brick))
    {
        collect(brick);
        collected = true;
        brick = probe(x0, x1, y0, y1, side);
    }
    return brick;
}

bool PlayerRules::liesOn(Side side, int brick) const
{
    const BrickState& b = mBoard->brick(brick);
    switch (side)
    {
    case Side::Below: return (b.y < mState.y && std::fabs(b.x - mState.x) < kMostFloorOffset) || isPickUp(brick);
    case Side::Left: return b.x <= mState.x - kNextColumn || isPickUp(brick);
    case Side::Right: return b.x >= mState.x + kNextColumn || isPickUp(brick);
    case Side::Any: break;
    }
    return true;
}

bool PlayerRules::isPickUp(int brick) const { return BrickKinds::isPickUp(mBoard->brick(brick).type); }

void PlayerRules::collect(int brick)
{
    int type = mBoard->brick(brick).type;
    mBoard->breakNow(brick, CausePickUp);
    if (type == BrickAir)
        setAir(mState.air + kCapsuleAir);
    else
        addLife(1);
}

// Standing on something: the fall is over.
void PlayerRules::land(float y)
{
    PlayerState& p = mState;
    if (p.inAir)
    {
        p.inAir = false;
        if (p.airTime > kLongFallMs)
            mEvents.push_back({PlayerLandedFromFall});
    }
    p.airTime = 0;
    p.velocityY = 0;
    p.y = y;
    p.z = 0;
}
