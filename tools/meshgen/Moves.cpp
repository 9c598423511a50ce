/*
 * Turns a time in seconds into a pose for each of a player's animations, mixing ramps, pulses and
 * waves into turns and shifts of named bones. addPlayerAnimations hands the pose functions to the
 * rig with their lengths and loop flags, and binds the MoveStyle so that the same functions serve
 * the penguin and the other build. They keep no state: a pose depends only on t and the style. The
 * looping moves repeat within their length; the single ones return to rest, except the death,
 * which stays down.
 */
#include "Moves.h"

#include <cmath>

using Motion::pulse;
using Motion::ramp;
using Motion::wave;
using Ogre::Vector3;

// Angles in degrees about the bones' rest axes. A limb hanging down swings
// forward (+z) with a negative turn about x and outward with a turn about z
// (positive for the left side, at +x); the chest and head lean forward with
// a positive turn about x.
namespace
{
const float kBlow = 0.3f; // seconds: a blow must feel quick

// One blow: wind up until `a`, strike until `b`, then settle back to rest.
// Returns the phase weights (windUp, strike) the pose mixes.
struct BlowPhase
{
    float windUp, strike;
};

BlowPhase blowPhase(float t)
{
    float u = t / kBlow;
    // Between u = 0.35 and 0.55 both weights use the same ramp, so windUp falls just as strike
    // rises and they add up to 1: the pose blends straight from one to the other without passing
    // through rest. In seconds, the wind-up is complete at 0.105, the strike lands at 0.165 and
    // holds until 0.195.
    float windUp = ramp(u, 0.0f, 0.35f) * (1.0f - ramp(u, 0.35f, 0.55f));
    float strike = ramp(u, 0.35f, 0.55f) * (1.0f - ramp(u, 0.65f, 1.0f));
    return {windUp, strike};
}

// The z turns have opposite signs to mirror the arms. The penguin's left takes 0.4 of the swing,
// so -175 becomes -70, and its outward turn grows with the swing up to 10 degrees, reached at 90.
void armsTogether(Pose& p, float x, float inward, const MoveStyle& s)
{
    p.turn("ArmR", x, 0, -inward);
    // The penguin's free flipper only follows a little, out to the side.
    p.turn("ArmL", s.penguin ? x * 0.4f : x, 0, s.penguin ? 10.0f * std::min(1.0f, std::abs(x) / 90.0f) : inward);
}

void idle(float t, Pose& p, const MoveStyle& s)
{
    const float L = 2.0f;
    float b = wave(t, L);
    p.shift("Root", Vector3(0, 0.006f * b, 0));
    p.turn("Chest", 2.5f * b);
    p.turn("Head", -2.0f * b, 0, 4.0f * wave(t + 0.3f, L));
    p.turn("ArmL", 0, 0, (s.penguin ? 8.0f : 4.0f) + 3.0f * b);
    p.turn("ArmR", 0, 0, -(s.penguin ? 8.0f : 4.0f) - 3.0f * b);
}

void walk(float t, Pose& p, const MoveStyle& s)
{
    const float L = 0.4f;
    float w = wave(t, L);
    float legSwing = s.penguin ? 28.0f : 38.0f;
    p.turn("LegL", -legSwing * w);
    p.turn("LegR", legSwing * w);
    // A quarter period ahead of w, lift is positive while the left leg comes forward and negative
    // while the right does. The max bends only the knee of that leg and keeps the other straight,
    // never backwards.
    float lift = wave(t + L * 0.25f, L);
    p.turn("ShinL", 40.0f * std::max(0.0f, lift));
    p.turn("ShinR", 40.0f * std::max(0.0f, -lift));
    p.turn("FootL", 12.0f * w);
    p.turn("FootR", -12.0f * w);
    // Twice the stride's rate: highest as the legs pass each other at t = 0, lowest with them
    // apart at t = 0.1.
    float bob = 0.5f + 0.5f * std::cos(4.0f * float(M_PI) * t / L);
    p.shift("Root", Vector3(0, 0.025f * bob, 0));
    if (s.penguin)
    {
        p.turn("Root", 0, 0, 9.0f * w); // the waddle
        p.turn("Chest", 6.0f, 0, -4.0f * w);
        // Both add 12 * w with the same sign, so one flipper goes out to 37 degrees while the
        // other comes in to 13, in step with the waddle.
        p.turn("ArmL", 0, 0, 25.0f + 12.0f * w);
        p.turn("ArmR", 0, 0, -25.0f + 12.0f * w);
    }
    else
    {
        p.turn("Chest", 8.0f, 6.0f * w);
        p.turn("ArmL", 35.0f * w, 0, 6.0f);
        p.turn("ArmR", -20.0f * w, 0, -6.0f);
        p.turn("ForearmL", -25.0f - 10.0f * w);
        p.turn("ForearmR", -20.0f);
    }
    p.turn("Head", -4.0f, -4.0f * w);
}

void falling(float t, Pose& p, const MoveStyle& s)
{
    const float L = 0.5f;
    float w = wave(t, L), w2 = wave(t + 0.12f, L);
    p.turn("ArmL", 0, 0, 145.0f + 20.0f * w);
    p.turn("ArmR", 0, 0, -145.0f + 20.0f * w2);
    p.turn("ForearmL", 0, 0, 15.0f * w2);
    p.turn("ForearmR", 0, 0, -15.0f * w);
    p.turn("LegL", -30.0f * w, 0, 10.0f);
    p.turn("LegR", 30.0f * w, 0, -10.0f);
    p.turn("ShinL", 35.0f + 25.0f * w2);
    p.turn("ShinR", 35.0f - 25.0f * w2);
    p.turn("Head", 12.0f, 0, 6.0f * w);
    p.turn("Root", 0, 0, 5.0f * w2);
    p.shift("Root", Vector3(0, 0.02f * w, 0));
    if (s.penguin)
        p.turn("Chest", -6.0f);
}

void breakDown(float t, Pose& p, const MoveStyle& s)
{
    BlowPhase ph = blowPhase(t);
    // Halfway through the strike both weights are 0.5 and the arms stand at -100 degrees, so the
    // blow passes in front of the body on its way down from -175 to -25.
    armsTogether(p, -175.0f * ph.windUp - 25.0f * ph.strike, 18.0f * (ph.windUp + ph.strike), s);
    p.turn("Tool", 30.0f * ph.windUp - 20.0f * ph.strike);
    p.turn("Chest", -12.0f * ph.windUp + 32.0f * ph.strike);
    p.turn("Head", -10.0f * ph.windUp + 18.0f * ph.strike);
    p.shift("Root", Vector3(0, 0.02f * ph.windUp - 0.07f * ph.strike, 0));
    p.turn("LegL", 0, 0, 8.0f * ph.strike);
    p.turn("LegR", 0, 0, -8.0f * ph.strike);
    p.turn("ShinL", 20.0f * ph.strike);
    p.turn("ShinR", 20.0f * ph.strike);
}

void breakUp(float t, Pose& p, const MoveStyle& s)
{
    BlowPhase ph = blowPhase(t);
    armsTogether(p, 35.0f * ph.windUp - 178.0f * ph.strike, 14.0f * ph.strike, s);
    p.turn("Tool", -25.0f * ph.strike);
    p.turn("Chest", 10.0f * ph.windUp - 12.0f * ph.strike);
    p.turn("Head", 8.0f * ph.windUp - 28.0f * ph.strike);
    p.shift("Root", Vector3(0, -0.05f * ph.windUp + 0.06f * ph.strike, 0));
    p.turn("ShinL", 30.0f * ph.windUp);
    p.turn("ShinR", 30.0f * ph.windUp);
    // Half the knees' bend and the other way, so the feet stay roughly under the hips while the
    // body sinks.
    p.turn("LegL", -15.0f * ph.windUp);
    p.turn("LegR", -15.0f * ph.windUp);
}

void frontBreak(float t, Pose& p, const MoveStyle& s)
{
    BlowPhase ph = blowPhase(t);
    armsTogether(p, -165.0f * ph.windUp - 88.0f * ph.strike, 16.0f * (ph.windUp + ph.strike), s);
    p.turn("Tool", 25.0f * ph.windUp + 15.0f * ph.strike);
    p.turn("Chest", -12.0f * ph.windUp + 18.0f * ph.strike);
    p.shift("Root", Vector3(0, 0, -0.03f * ph.windUp + 0.07f * ph.strike));
    p.turn("LegL", -25.0f * ph.strike);
    p.turn("LegR", 20.0f * ph.strike);
}

// Looks to one side, then the other, then shrugs.
void bored1(float t, Pose& p, const MoveStyle& s)
{
    // Up to 55 degrees by 0.45 s, down to -55 by 1.2 and back to 0 at 1.8, when the shrug starts:
    // the factors 1, -2 and 1 cancel out.
    float look = 55.0f * (ramp(t, 0.1f, 0.45f) - 2.0f * ramp(t, 0.8f, 1.2f) + ramp(t, 1.5f, 1.8f));
    p.turn("Head", -6.0f * pulse(t, 0.1f, 1.8f), look);
    p.turn("Chest", 0, 0.3f * look);
    float shrug = pulse(t, 1.8f, 2.4f);
    p.shift("Chest", Vector3(0, 0.02f * shrug, 0));
    p.turn("ArmL", -20.0f * shrug, 0, 35.0f * shrug);
    p.turn("ArmR", -20.0f * shrug, 0, -35.0f * shrug);
    p.turn("ForearmL", -70.0f * shrug);
    p.turn("ForearmR", -70.0f * shrug);
    p.turn("Head", 0, 0, 10.0f * shrug);
    if (s.penguin)
        p.turn("Root", 0, 0, 4.0f * wave(t, 0.8f) * pulse(t, 0.0f, 1.8f));
}

// A big yawn with a stretch on tiptoe.
void bored2(float t, Pose& p, const MoveStyle& s)
{
    float up = ramp(t, 0.1f, 0.7f) * (1.0f - ramp(t, 1.7f, 2.3f));
    float sway = 4.0f * wave(t, 1.1f) * up;
    p.turn("ArmL", -10.0f * up, 0, 165.0f * up + sway);
    p.turn("ArmR", -10.0f * up, 0, -165.0f * up + sway);
    p.turn("ForearmL", 0, 0, 10.0f * up);
    p.turn("ForearmR", 0, 0, -10.0f * up);
    p.turn("Chest", -12.0f * up, 0, sway);
    p.turn("Head", -28.0f * up);
    p.shift("Root", Vector3(0, 0.035f * up, 0));
    p.turn("FootL", -25.0f * up);
    p.turn("FootR", -25.0f * up);
    if (s.penguin)
        p.turn("Root", 0, 0, 0.5f * sway);
}

// Two happy hops, the second with a full spin, arms waving.
void bored3(float t, Pose& p, const MoveStyle& s)
{
    float hop1 = pulse(t, 0.25f, 0.65f), hop2 = pulse(t, 0.95f, 1.5f);
    float crouch = pulse(t, 0.05f, 0.3f) + pulse(t, 0.7f, 1.0f) + pulse(t, 1.5f, 1.8f);
    p.shift("Root", Vector3(0, 0.14f * hop1 + 0.18f * hop2 - 0.04f * crouch, 0));
    // Spans exactly the second hop, so the turn happens off the ground and ends facing front.
    p.turn("Root", 0, 360.0f * ramp(t, 0.95f, 1.5f));
    float arms = pulse(t, 0.15f, 1.7f);
    float flap = s.penguin ? 25.0f * wave(t, 0.25f) : 15.0f * wave(t, 0.4f);
    p.turn("ArmL", 0, 0, (120.0f + flap) * arms);
    p.turn("ArmR", 0, 0, -(120.0f + flap) * arms);
    p.turn("ShinL", 45.0f * crouch);
    p.turn("ShinR", 45.0f * crouch);
    p.turn("LegL", -25.0f * crouch);
    p.turn("LegR", -25.0f * crouch);
    p.turn("Head", -10.0f * arms, 0, 8.0f * wave(t, 0.5f) * arms);
}

// Dizzy, then topples onto its right side and lies still.
void dye(float t, Pose& p, const MoveStyle& s)
{
    float dizzy = pulse(t, 0.0f, 0.7f);
    // Never taken back, so the body is still down when the clip ends.
    float fall = ramp(t, 0.5f, 0.95f);
    float bounce = 6.0f * pulse(t, 0.95f, 1.2f);
    p.turn("Head", 0, 0, 18.0f * wave(t, 0.35f) * dizzy);
    p.turn("Chest", 0, 0, -8.0f * wave(t, 0.35f) * dizzy);
    float roll = 90.0f * fall - bounce;
    p.turn("Root", 0, 0, roll);
    // Pivot about the right side of the feet, so that the body lands flat.
    float lying = fall;
    // bounce / 6 undoes the degrees and gives 0 to 1 again, so the body lifts by 0.01 as the roll
    // dips to 84.
    p.shift("Root", Vector3(-0.05f * lying, -(s.penguin ? 0.21f : 0.23f) * lying + 0.01f * bounce / 6.0f, 0));
    p.turn("ArmL", -10.0f * fall, 0, 70.0f * fall);
    p.turn("ArmR", -30.0f * fall, 0, -20.0f * fall);
    p.turn("LegL", -20.0f * fall, 0, 25.0f * fall);
    p.turn("ShinL", 40.0f * fall);
    p.turn("ShinR", 15.0f * fall);
    p.turn("Head", 10.0f * fall, 0, 25.0f * fall);
    p.turn("ShinL", 30.0f * dizzy);
    p.turn("ShinR", 30.0f * dizzy);
}
}

namespace Moves
{
const char* const kBones[] = {"Root", "Hips", "Chest", "Head", "ArmL", "ForearmL", "ArmR", "ForearmR", "Tool",
                              "LegL", "ShinL", "FootL", "LegR", "ShinR", "FootR", nullptr};

void addPlayerAnimations(Rig& rig, const MoveStyle& style)
{
    using Fn = void (*)(float, Pose&, const MoveStyle&);
    struct Entry
    {
        const char* name;
        float length;
        bool loop;
        Fn fn;
    };
    // Lengths must agree with the functions: a loop's is the period L inside it, or it would jump
    // at the seam, and a single move's must reach the end of its last ramp, such as 2.4 for
    // Bored_1.
    const Entry entries[] = {
        {"Idle", 2.0f, true, idle},          {"Walk", 0.4f, true, walk},        {"Falling", 0.5f, true, falling},
        {"Break_up", kBlow, false, breakUp}, {"Break_down", kBlow, false, breakDown},
        {"Front_break", kBlow, false, frontBreak}, {"Bored_1", 2.4f, false, bored1},
        {"Bored_2", 2.4f, false, bored2},    {"Bored_3", 1.9f, false, bored3},  {"Dye", 1.6f, false, dye},
    };
    // The lambda holds e and style by reference, so rig.animate has to sample it before it
    // returns. Clips under 0.5 s, Walk and the blows, get 40; Falling, at exactly 0.5, gets 24.
    for (const Entry& e : entries)
        rig.animate(e.name, e.length, e.loop, [&](float t, Pose& p) { e.fn(t, p, style); },
                    e.length < 0.5f ? 40.0f : 24.0f);
}
}
