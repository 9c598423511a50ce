/*
 * Builds each prop out of two primitives, tapered prisms and faceted blobs, added to the caller's
 * PropBuilder, with dimensions as multiples of one size so that a prop scales as a whole.
 * Variation comes from the builder's own generator, so adding, removing or reordering a draw
 * changes everything built after it in that mesh. Except for hangingSpike, a prop selects its
 * material first and leaves its last one selected for whatever follows.
 */
#include "Props.h"

#include <cmath>

using Ogre::ColourValue;
using Ogre::Vector3;

namespace props
{
ColourValue rgb(float r, float g, float b) { return ColourValue(r, g, b, 1.0f); }

void roundTree(PropBuilder& m, const Vector3& base, float s, int detail)
{
    m.setMaterial("Scenery/Lit");
    m.along(base, base + Vector3(0, 1.1f * s, 0), 0.16f * s, 0.1f * s, 6, rgb(0.55f, 0.33f, 0.16f));
    ColourValue leaf = m.random(0, 1) < 0.5f ? rgb(0.30f, 0.78f, 0.25f) : rgb(0.45f, 0.85f, 0.22f);
    // The crown reaches down to 0.9 s while the trunk ends at 1.1 s, so the leaves hide the
    // trunk's open end.
    m.blob(base + Vector3(0, 1.45f * s, 0), Vector3(0.62f, 0.55f, 0.62f) * s, leaf, 0.12f, detail);
    m.blob(base + Vector3(0.3f * s, 1.2f * s, 0.2f * s), Vector3(0.38f, 0.34f, 0.38f) * s, m.vary(leaf, 0.1f), 0.12f, 0);
}

void pine(PropBuilder& m, const Vector3& base, float s, bool snowy)
{
    m.setMaterial("Scenery/Lit");
    m.along(base, base + Vector3(0, 0.5f * s, 0), 0.12f * s, 0.1f * s, 5, rgb(0.45f, 0.28f, 0.15f));
    ColourValue green = rgb(0.13f, 0.55f, 0.35f);
    for (int i = 0; i < 3; ++i)
    {
        // Tiers start 0.45 s apart but stand 0.8 s tall, so each overlaps the next by 0.35 s: they
        // span 0.35 to 1.15, 0.8 to 1.6 and 1.25 to 2.05 s.
        float y = (0.35f + i * 0.45f) * s, r = (0.7f - i * 0.17f) * s;
        m.along(base + Vector3(0, y, 0), base + Vector3(0, y + 0.8f * s, 0), r, 0.0f, 7, green, 0.08f);
        // The snow shares the tier's tip. Where it starts, the green cone has narrowed to 0.375 r,
        // so a radius of 0.4 r keeps the snow just outside it.
        if (snowy)
            m.along(base + Vector3(0, y + 0.5f * s, 0), base + Vector3(0, y + 0.8f * s, 0), r * 0.4f, 0.0f, 7,
                    rgb(0.95f, 0.97f, 1.0f), 0.05f);
    }
}

void flower(PropBuilder& m, const Vector3& base, float s)
{
    static const ColourValue petals[] = {rgb(1.0f, 0.45f, 0.65f), rgb(1.0f, 0.85f, 0.2f), rgb(1.0f, 1.0f, 1.0f),
                                         rgb(0.7f, 0.5f, 1.0f)};
    m.setMaterial("Scenery/Lit");
    m.along(base, base + Vector3(0, 0.3f * s, 0), 0.03f * s, 0.03f * s, 4, rgb(0.3f, 0.7f, 0.2f));
    // The bound just under 4 makes the truncated index 0 to 3, within the four petals.
    m.blob(base + Vector3(0, 0.33f * s, 0), Vector3(0.12f, 0.07f, 0.12f) * s,
           petals[static_cast<int>(m.random(0, 3.999f))], 0.1f, 0);
}

void floatingIsland(PropBuilder& m, const Vector3& c, float r, int detail)
{
    m.setMaterial("Scenery/Lit");
    // Grass cap, its rim a little rounded over the rock below.
    m.along(c + Vector3(0, -0.25f * r, 0), c + Vector3(0, 0.12f * r, 0), r, 0.92f * r, 11, rgb(0.36f, 0.80f, 0.28f), 0.08f);
    // Open at the top, because the grass cap's own bottom face already closes it there.
    m.along(c + Vector3(0, -0.25f * r, 0), c + Vector3(0, -0.45f * r, 0), r * 0.98f, r * 0.9f, 11,
            rgb(0.62f, 0.45f, 0.26f), 0.1f, false);
    // Rock hanging under it, in a few jagged cones.
    m.along(c + Vector3(0, -0.45f * r, 0), c + Vector3(m.random(-0.2f, 0.2f) * r, -1.7f * r, 0), 0.9f * r, 0.0f, 9,
            rgb(0.58f, 0.42f, 0.30f), 0.15f, false);
    // At most 0.6 r out and 0.3 r thick, these cones stay within the 0.9 r underside they hang
    // from, jitter aside.
    for (int i = 0; i < 3; ++i)
    {
        float a = m.random(0, Ogre::Math::TWO_PI), d = m.random(0.35f, 0.6f) * r;
        Vector3 top = c + Vector3(std::cos(a) * d, -0.45f * r, std::sin(a) * d);
        float thickness = m.random(0.2f, 0.3f) * r, length = m.random(0.5f, 0.9f) * r;
        m.along(top, top + Vector3(0, -length, 0), thickness, 0.0f, 6, rgb(0.50f, 0.36f, 0.27f), 0.12f, false);
    }
    // A radius of 2 gives two trees, a radius of 3 gives three.
    int trees = 1 + static_cast<int>(r / 1.2f);
    for (int i = 0; i < trees; ++i)
    {
        float a = m.random(0, Ogre::Math::TWO_PI), d = m.random(0.0f, 0.6f) * r;
        // Rooted at 0.1 r, just below the grass top at 0.12 r, so no gap shows under the trunk. A
        // detail of -1 is raised to 0 here.
        roundTree(m, c + Vector3(std::cos(a) * d, 0.1f * r, std::sin(a) * d), m.random(0.55f, 0.8f) * std::min(r, 2.2f),
                  std::max(detail, 0));
    }
    for (int i = 0; i < (detail < 0 ? 0 : 4); ++i)
    {
        float a = m.random(0, Ogre::Math::TWO_PI), d = m.random(0.5f, 0.85f) * r;
        flower(m, c + Vector3(std::cos(a) * d, 0.1f * r, std::sin(a) * d), std::min(r, 2.0f));
    }
}

void cloud(PropBuilder& m, const Vector3& c, float s)
{
    m.setMaterial("Scenery/Cloud");
    int puffs = 4 + static_cast<int>(m.random(0, 3));
    for (int i = 0; i < puffs; ++i)
    {
        // Centres the row on c: four puffs stand at -0.825, -0.275, 0.275 and 0.825 s.
        float x = (i - (puffs - 1) * 0.5f) * 0.55f * s;
        // Dividing by s makes the profile independent of size, so s must not be zero. Before the
        // random factor, those inner puffs get about 0.87 s and the outer ones 0.64 s.
        float r = (0.55f + 0.35f * std::cos(x / s * 1.6f)) * s * m.random(0.85f, 1.1f);
        m.blob(c + Vector3(x, r * 0.35f, m.random(-0.2f, 0.2f) * s), Vector3(r, r * 0.8f, r * 0.8f),
               rgb(0.97f, 0.98f, 1.0f), 0.06f, i == puffs / 2 ? 1 : 0);
    }
}

void crystals(PropBuilder& m, const Vector3& base, const Vector3& out, float s, const ColourValue& colour,
              const std::string& material)
{
    m.setMaterial(material);
    Vector3 n = out.normalisedCopy();
    Vector3 side = n.perpendicular();
    int count = 3 + static_cast<int>(m.random(0, 3));
    for (int i = 0; i < count; ++i)
    {
        // Tilt has to come before spin: it leans the shard up to 0.6 radians off n, and the spin
        // then carries that lean around n. Spinning first would leave n where it was.
        Ogre::Quaternion tilt(Ogre::Radian(m.random(-0.6f, 0.6f)), side);
        Ogre::Quaternion spin(Ogre::Radian(m.random(0, Ogre::Math::TWO_PI)), n);
        Vector3 dir = spin * (tilt * n);
        float len = s * m.random(0.45f, 0.9f) * (i == 0 ? 1.3f : 1.0f), r = s * m.random(0.16f, 0.24f);
        ColourValue c = m.vary(colour, 0.12f);
        m.along(base, base + dir * len, r, r, 6, c, 0.0f, false);
        m.along(base + dir * len, base + dir * (len + r * 2.2f), r, 0.0f, 6, c + rgb(0.15f, 0.15f, 0.15f));
    }
}

void mushroom(PropBuilder& m, const Vector3& base, float s, const ColourValue& cap)
{
    m.setMaterial("Scenery/Lit");
    m.along(base, base + Vector3(0, 0.6f * s, 0), 0.1f * s, 0.08f * s, 6, rgb(0.9f, 0.85f, 0.75f));
    // The glow stays selected on return, so a caller adding lit shapes next must set its material
    // again.
    m.setMaterial("Scenery/Glow");
    m.blob(base + Vector3(0, 0.65f * s, 0), Vector3(0.4f, 0.2f, 0.4f) * s, cap, 0.05f, 0);
}

// Uses whichever material is selected, so the same spike serves as rock or ice; the caller sets it
// beforehand.
void hangingSpike(PropBuilder& m, const Vector3& top, float length, float radius, const ColourValue& colour)
{
    m.along(top, top + Vector3(m.random(-0.05f, 0.05f) * length, -length, 0), radius, 0.0f, 6, colour, 0.1f, false);
}

void cactus(PropBuilder& m, const Vector3& base, float s)
{
    m.setMaterial("Scenery/Lit");
    ColourValue green = rgb(0.30f, 0.68f, 0.30f);
    float h = 2.0f * s, r = 0.22f * s;
    m.along(base, base + Vector3(0, h, 0), r, r * 0.95f, 8, green);
    m.blob(base + Vector3(0, h, 0), Vector3(r * 0.95f, r * 0.9f, r * 0.95f), green, 0.03f, 0);
    for (int side = -1; side <= 1; side += 2)
    {
        // Each arm is left out a quarter of the time, so about one cactus in sixteen has none.
        if (m.random(0, 1) < 0.25f)
            continue;
        // An arm tops out at 0.95 h at most (0.55 + 0.4), below the trunk's top.
        float y = h * m.random(0.35f, 0.55f), reach = 0.55f * s, up = h * m.random(0.25f, 0.4f);
        Vector3 elbow = base + Vector3(side * reach, y, 0);
        m.along(base + Vector3(0, y, 0), elbow, r * 0.65f, r * 0.65f, 7, green);
        // Starting 0.6 r below the elbow fills the corner where the two limbs meet.
        m.along(elbow - Vector3(0, r * 0.6f, 0), elbow + Vector3(0, up, 0), r * 0.65f, r * 0.6f, 7, green);
        m.blob(elbow + Vector3(0, up, 0), Vector3(r * 0.6f, r * 0.6f, r * 0.6f), green, 0.03f, 0);
    }
    // The blossom reaches h + 1.1 r, showing 0.2 r above the dome.
    if (m.random(0, 1) < 0.6f)
        m.blob(base + Vector3(0, h + r * 0.8f, 0), Vector3(r * 0.45f, r * 0.3f, r * 0.45f), rgb(1.0f, 0.4f, 0.6f), 0.1f, 0);
}

void barrelCactus(PropBuilder& m, const Vector3& base, float s)
{
    m.setMaterial("Scenery/Lit");
    m.blob(base + Vector3(0, 0.3f * s, 0), Vector3(0.35f, 0.4f, 0.35f) * s, rgb(0.35f, 0.65f, 0.3f), 0.05f);
    m.blob(base + Vector3(0, 0.72f * s, 0), Vector3(0.14f, 0.08f, 0.14f) * s, rgb(1.0f, 0.75f, 0.2f), 0.1f, 0);
}

// The position is the centre, not the foot: a rock of size 1.1 rises about 0.77 above it, so props
// set slightly lower than that are bedded in it.
void rock(PropBuilder& m, const Vector3& c, float s, const ColourValue& colour)
{
    m.setMaterial("Scenery/Lit");
    m.blob(c, Vector3(s, s * 0.7f, s * 0.9f), colour, 0.22f);
}
}
