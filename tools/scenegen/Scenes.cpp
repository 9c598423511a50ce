#include "Scenes.h"

#include "PropBuilder.h"
#include "Props.h"
#include "SceneryNoise.h"

#include <OgreLogManager.h>
#include <OgreStringConverter.h>

#include <cmath>
#include <iostream>
#include <functional>

using Ogre::ColourValue;
using Ogre::Vector3;
using props::rgb;

namespace
{
const float kHalf = kStripHeight / 2;

/// A canyon wall on one side of the board: a rough surface that starts a
/// little beyond the board's edge, far back, and bends towards the camera
/// as it runs outwards, so the camera sees it face on.
struct WallStyle
{
    float xInner;  // nearest x to the board's centre line
    float zInner;  // depth of that edge
    float width;   // how far the wall runs outwards
    float slope;   // z gained per unit outwards
    float roughness;
    std::string material;
    std::function<ColourValue(PropBuilder&, const Vector3& centre, const Vector3& normal)> colour;
};

class Wall
{
public:
    Wall(const WallStyle& style, int side) : mStyle(style), mSide(side), mNoise(sceneryNoise(7u + side, 18)) {}

    /// A point of the surface, u units outwards from the inner edge.
    Vector3 point(float u, float y) const
    {
        float f = 0.3f;  // noise cycles per unit: 18 lattice cells over the strip's 60 units
        float bulge = mStyle.roughness * mNoise.fractal(u * 0.35f, y * f, mSide * 5.0f, 3);
        float depth = mStyle.roughness * mNoise.fractal(u * 0.35f + 11.0f, y * f, mSide * 9.0f, 3);
        float x = mStyle.xInner + u + bulge * 1.1f;
        // The inner edge curls back into the rock, so the wall has no hard rim.
        float z = mStyle.zInner + mStyle.slope * u + depth * 1.5f - 3.0f * std::exp(-1.5f * u);
        return Vector3(mSide * x, y, z);
    }

    void build(PropBuilder& m) const
    {
        m.setMaterial(mStyle.material);
        const int columns = 7, rows = 40;
        Vector3 towards(-mSide, 0.2f, 1.0f);
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i)
            {
                float u0 = mStyle.width * i / columns, u1 = mStyle.width * (i + 1) / columns;
                float y0 = -kHalf + kStripHeight * j / rows, y1 = -kHalf + kStripHeight * (j + 1) / rows;
                Vector3 a = point(u0, y0), b = point(u1, y0), c = point(u1, y1), d = point(u0, y1);
                triangle(m, a, b, c, towards);
                triangle(m, a, c, d, towards);
            }
    }

    /// Where a prop sits on the wall, and the way out of the rock there.
    Vector3 anchor(float u, float y, Vector3* out = nullptr) const
    {
        Vector3 p = point(u, y);
        if (out)
        {
            Vector3 du = point(u + 0.3f, y) - point(u - 0.3f, y), dy = point(u, y + 0.3f) - point(u, y - 0.3f);
            Vector3 n = du.crossProduct(dy).normalisedCopy();
            if (n.dotProduct(Vector3(-mSide, 0, 1)) < 0)
                n = -n;
            *out = n;
        }
        return p;
    }

    /// A ledge on the wall, standing out towards the board and `out` nearer the camera.
    Vector3 ledge(float u, float y, float out) const { return anchor(u, y) + Vector3(-mSide * 0.8f, 0, out); }

    int side() const { return mSide; }

private:
    void triangle(PropBuilder& m, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& towards) const
    {
        Vector3 n = (b - a).crossProduct(c - a).normalisedCopy();
        if (n.dotProduct(towards) < 0)
            n = -n;
        m.facing(a, b, c, towards, mStyle.colour(m, (a + b + c) / 3.0f, n));
    }

    WallStyle mStyle;
    int mSide;
    Noise mNoise;
};

/// Evenly spread heights with a little scatter, so props never bunch up.
std::vector<float> spread(PropBuilder& m, int count)
{
    std::vector<float> ys;
    for (int i = 0; i < count; ++i)
        ys.push_back(-kHalf + kStripHeight * (i + m.random(0.2f, 0.8f)) / count);
    return ys;
}

std::string stripName(const std::string& scene, char variant)
{
    return "scenery_" + scene + "_strip_" + variant + ".mesh";
}

void save(PropBuilder& m, Media& media)
{
    m.save(media);
    std::cout << m.name() << ": " << m.triangleCount() << " triangles\n";
}

/// A strip between two walls of `style`, left (side -1) and right (side 1):
/// dress(m, wall, side) puts the props on each as soon as it stands.
template <typename Dress>
void wallStrip(Media& media, const std::string& scene, char variant, unsigned seed, const WallStyle& style,
               Dress dress)
{
    PropBuilder m(stripName(scene, variant), seed + variant);
    for (int side = -1; side <= 1; side += 2)
    {
        Wall wall(style, side);
        wall.build(m);
        dress(m, wall, side);
    }
    save(m, media);
}

/// Glowing shards fanning out of the wall at `count` heights, each of a
/// colour picked from `glows` and sized between `smallest` and `largest`.
void glowingShards(PropBuilder& m, const Wall& wall, int count, float smallest, float largest,
                   const ColourValue (&glows)[4])
{
    for (float y : spread(m, count))
    {
        Vector3 out;
        Vector3 at = wall.anchor(m.random(0.4f, 2.5f), y, &out);
        const ColourValue& glow = glows[static_cast<int>(m.random(0, 3.999f))];
        float size = m.random(smallest, largest);
        props::crystals(m, at, out + Vector3(0, 0.3f, 0.5f), size, glow, "Scenery/Glow");
    }
}

/// Three spikes of rock hanging under a boulder at `at`.
void spikesUnder(PropBuilder& m, const Vector3& at, int side, const ColourValue& colour)
{
    m.setMaterial("Scenery/Lit");
    for (int k = 0; k < 3; ++k)
    {
        float length = m.random(0.8f, 1.6f), back = m.random(0.0f, 0.5f), across = m.random(0.0f, 0.8f);
        props::hangingSpike(m, at + Vector3(-side * across, -0.6f, back), length, 0.18f, colour);
    }
}

// --- sky: floating islands and puffy clouds ---------------------------------
void skyStrip(Media& media, char variant)
{
    PropBuilder m(stripName("sky", variant), 100 + variant);
    for (int side = -1; side <= 1; side += 2)
        for (float y : spread(m, 4))
        {
            float size = m.random(1.4f, 2.4f), z = m.random(-15.0f, -7.0f), x = side * m.random(7.5f, 11.0f);
            props::floatingIsland(m, Vector3(x, y, z), size, 0);
        }
    for (float y : spread(m, 4))
    {
        float size = m.random(2.0f, 3.5f), z = m.random(-70.0f, -40.0f), x = m.random(-26.0f, 26.0f);
        props::floatingIsland(m, Vector3(x, y, z), size, -1);
    }
    for (int side = -1; side <= 1; side += 2)
        for (float y : spread(m, 3))
        {
            float size = m.random(1.2f, 2.0f), z = m.random(-24.0f, -14.0f), x = side * m.random(8.0f, 14.0f);
            props::cloud(m, Vector3(x, y, z), size);
        }
    for (float y : spread(m, 4))
    {
        float size = m.random(2.5f, 4.0f), z = m.random(-80.0f, -45.0f), x = m.random(-30.0f, 30.0f);
        props::cloud(m, Vector3(x, y, z), size);
    }
    save(m, media);
}

// --- cave: purple rock, glowing crystals and mushrooms ----------------------
ColourValue caveRock(PropBuilder& m, const Vector3& p, const Vector3& n)
{
    ColourValue base = rgb(0.42f, 0.30f, 0.52f);
    if (n.y > 0.45f)
        base = rgb(0.30f, 0.48f, 0.50f);  // damp, mossy ledges
    float streak = 0.85f + 0.15f * std::sin(p.y * 0.9f + p.x * 0.4f);
    return m.vary(base * streak, 0.1f);
}

void caveStrip(Media& media, char variant)
{
    static const ColourValue glows[] = {rgb(0.25f, 0.95f, 1.0f), rgb(1.0f, 0.35f, 0.85f), rgb(1.0f, 0.85f, 0.3f),
                                        rgb(0.5f, 1.0f, 0.45f)};
    WallStyle style{6.4f, -7.0f, 8.0f, 1.1f, 1.8f, "Scenery/Lit", caveRock};
    wallStrip(media, "cave", variant, 200, style, [](PropBuilder& m, const Wall& wall, int side) {
        glowingShards(m, wall, 9, 1.4f, 2.2f, glows);
        for (float y : spread(m, 4))
        {
            Vector3 at = wall.anchor(m.random(0.6f, 2.0f), y);
            props::rock(m, at + Vector3(-side * 0.5f, -0.2f, 0.3f), 0.9f, rgb(0.36f, 0.27f, 0.45f));
            for (int k = 0; k < 3; ++k)
            {
                float size = m.random(0.5f, 0.9f), back = m.random(0.0f, 0.6f), across = m.random(0.3f, 0.9f);
                props::mushroom(m, at + Vector3(-side * across, 0.25f, back), size, glows[k % 2 == 0 ? 0 : 1]);
            }
            spikesUnder(m, at, side, rgb(0.38f, 0.28f, 0.46f));
        }
    });
}

// --- desert: banded sandstone, cacti and boulders ---------------------------
ColourValue sandstone(PropBuilder& m, const Vector3& p, const Vector3& n)
{
    static const ColourValue bands[] = {rgb(0.95f, 0.58f, 0.32f), rgb(0.86f, 0.42f, 0.26f), rgb(0.98f, 0.76f, 0.48f),
                                        rgb(0.82f, 0.36f, 0.24f)};
    // Four bands of 2.5 units repeat every 10, which divides the strip height.
    int band = static_cast<int>(std::floor((p.y + kHalf) / 2.5f)) % 4;
    ColourValue c = bands[(band + 4) % 4];
    if (n.y > 0.5f)
        c = rgb(1.0f, 0.84f, 0.58f);  // sand settles on the ledges
    return m.vary(c, 0.05f);
}

void desertStrip(Media& media, char variant)
{
    WallStyle style{6.4f, -6.5f, 9.0f, 0.9f, 0.9f, "Scenery/Lit", sandstone};
    wallStrip(media, "desert", variant, 300, style, [](PropBuilder& m, const Wall& wall, int side) {
        for (float y : spread(m, 6))
        {
            Vector3 ledge = wall.ledge(m.random(0.8f, 2.6f), y, 0.6f);
            props::rock(m, ledge, 1.1f, rgb(0.9f, 0.55f, 0.33f));
            Vector3 top = ledge + Vector3(0, 0.55f, 0);
            float pick = m.random(0, 1);
            if (pick < 0.55f)
                props::cactus(m, top, m.random(0.6f, 0.9f));
            else if (pick < 0.85f)
            {
                props::barrelCactus(m, top, 0.8f);
                props::barrelCactus(m, top + Vector3(0.5f, 0, 0.3f), 0.6f);
            }
            else
                props::rock(m, top + Vector3(0, 0.2f, 0), 0.5f, rgb(0.75f, 0.5f, 0.35f));
        }
    });
}

// --- ice: glassy walls, snowy pines and icicles -----------------------------
ColourValue glacier(PropBuilder& m, const Vector3& p, const Vector3& n)
{
    if (n.y > 0.4f)
        return m.vary(rgb(0.96f, 0.98f, 1.0f), 0.03f);  // snow on top
    float deep = 0.5f + 0.5f * std::sin(p.y * 0.5f + p.x);
    ColourValue ice = rgb(0.62f, 0.84f, 0.98f) * (1.0f - 0.15f * deep) + rgb(0.2f, 0.3f, 0.35f) * 0.15f * deep;
    ice.a = 1;
    return m.vary(ice, 0.07f);
}

void iceStrip(Media& media, char variant)
{
    WallStyle style{6.3f, -6.5f, 8.5f, 1.0f, 1.1f, "Scenery/Ice", glacier};
    wallStrip(media, "ice", variant, 400, style, [](PropBuilder& m, const Wall& wall, int side) {
        for (float y : spread(m, 5))
        {
            Vector3 ledge = wall.ledge(m.random(0.8f, 2.4f), y, 0.5f);
            props::rock(m, ledge, 1.0f, rgb(0.97f, 0.99f, 1.0f));
            int trees = 1 + static_cast<int>(m.random(0, 2.5f));
            for (int k = 0; k < trees; ++k)
            {
                float size = m.random(0.9f, 1.4f), z = m.random(-0.3f, 0.4f), x = m.random(-0.5f, 0.5f);
                props::pine(m, ledge + Vector3(x, 0.4f, z), size, true);
            }
            m.setMaterial("Scenery/Ice");
            for (int k = 0; k < 4; ++k)
            {
                float length = m.random(0.7f, 1.5f), z = m.random(0.0f, 0.6f), x = m.random(-0.8f, 0.8f);
                props::hangingSpike(m, ledge + Vector3(x, -0.5f, z), length, 0.12f, rgb(0.75f, 0.92f, 1.0f));
            }
        }
        for (float y : spread(m, 4))
        {
            Vector3 out;
            Vector3 at = wall.anchor(m.random(0.3f, 2.0f), y, &out);
            props::crystals(m, at, out + Vector3(0, 0.4f, 0), m.random(1.0f, 1.8f), rgb(0.7f, 0.92f, 1.0f),
                            "Scenery/Ice");
        }
    });
}

// --- lava: dark basalt, molten rivulets, glowing shards and embers ----------
ColourValue basalt(PropBuilder& m, const Vector3& p, const Vector3& n)
{
    ColourValue base = rgb(0.30f, 0.14f, 0.11f);
    if (n.y > 0.45f)
        base = rgb(0.44f, 0.22f, 0.13f);  // warm ash on the ledges
    float streak = 0.85f + 0.15f * std::sin(p.y * 1.1f + p.x * 0.5f);
    ColourValue c = base * streak;
    // The lake below lights every face that looks down.
    c += rgb(0.45f, 0.14f, 0.02f) * std::max(0.0f, -n.y);
    c.a = 1;
    return m.vary(c, 0.1f);
}

/// A thread of molten rock running down the wall from (u, top), just off its face.
void lavaRivulet(PropBuilder& m, const Wall& wall, float u, float top, float length)
{
    m.setMaterial("Scenery/Glow");
    const float step = 0.7f;
    // The normal is read only once the anchor has set it.
    auto offWall = [&wall](float u, float y) {
        Vector3 out;
        Vector3 p = wall.anchor(u, y, &out);
        return p + out * 0.12f;
    };
    Vector3 previous = offWall(u, top);
    for (float y = top - step; y > top - length; y -= step)
    {
        float wander = 0.25f * std::sin(y * 1.7f + u * 3.0f);
        Vector3 next = offWall(u + wander, y);
        float heat = (top - y) / length;  // hottest where it wells out
        ColourValue c = rgb(1.0f, 0.85f - 0.45f * heat, 0.35f - 0.3f * heat);
        m.along(previous, next, 0.15f, 0.15f, 5, c, 0.0f, false);
        previous = next;
    }
}

void lavaStrip(Media& media, char variant)
{
    static const ColourValue glows[] = {rgb(1.0f, 0.55f, 0.1f), rgb(1.0f, 0.28f, 0.12f), rgb(1.0f, 0.85f, 0.3f),
                                        rgb(1.0f, 0.4f, 0.55f)};
    WallStyle style{6.4f, -7.0f, 8.0f, 1.1f, 1.9f, "Scenery/Lit", basalt};
    wallStrip(media, "lava", variant, 500, style, [](PropBuilder& m, const Wall& wall, int side) {
        for (float y : spread(m, 5))
        {
            float top = std::min(y + 4.0f, kHalf - 1.0f);
            float length = std::min(m.random(6.0f, 11.0f), top + kHalf - 1.0f), u = m.random(0.4f, 2.4f);
            lavaRivulet(m, wall, u, top, length);
        }
        glowingShards(m, wall, 7, 1.2f, 2.0f, glows);
        for (float y : spread(m, 4))
        {
            Vector3 at = wall.anchor(m.random(0.6f, 2.0f), y);
            props::rock(m, at + Vector3(-side * 0.5f, -0.2f, 0.3f), 0.9f, rgb(0.28f, 0.13f, 0.1f));
            // Embers glowing in the cracks of the boulder.
            m.setMaterial("Scenery/Glow");
            for (int k = 0; k < 3; ++k)
            {
                float back = m.random(0.2f, 0.7f), across = m.random(0.2f, 0.9f);
                m.blob(at + Vector3(-side * across, 0.35f, back), Vector3(0.16f, 0.12f, 0.16f), glows[k % 2], 0.2f, 0);
            }
            spikesUnder(m, at, side, rgb(0.26f, 0.12f, 0.1f));
        }
    });
}
}

void buildSceneStrips(Media& media)
{
    for (char variant : {'a', 'b', 'c'})
    {
        skyStrip(media, variant);
        caveStrip(media, variant);
        desertStrip(media, variant);
        iceStrip(media, variant);
        lavaStrip(media, variant);
    }
}
