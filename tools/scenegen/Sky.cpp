#include "Sky.h"

#include "Canvas.h"
#include "Media.h"
#include "SceneryNoise.h"

#include <OgreColourValue.h>
#include <OgreMath.h>
#include <OgreVector.h>

#include <cairo.h>

#include <cmath>
#include <functional>
#include <future>
#include <vector>

using Ogre::ColourValue;
using Ogre::Vector3;

namespace
{
typedef std::function<ColourValue(const Vector3& dir)> SkyFunction;

ColourValue rgb(float r, float g, float b) { return ColourValue(r, g, b, 1.0f); }
ColourValue mix(const ColourValue& a, const ColourValue& b, float t)
{
    t = Ogre::Math::Clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}
float smoothstep(float a, float b, float x)
{
    float t = Ogre::Math::Clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The engine's sky box puts the faces around the camera like this: each face's
/// texture runs from -right to +right and from +up at the top to -up.
Vector3 faceDirection(int face, float u, float v)
{
    static const Vector3 middles[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    static const Vector3 rights[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}};
    static const Vector3 ups[6] = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}};
    return (middles[face] + rights[face] * (2 * u - 1) + ups[face] * (1 - 2 * v)).normalisedCopy();
}

typedef std::function<void(Canvas&)> Painting;
typedef std::function<bool(const Vector3& dir)> Mask;

void fill(Canvas& canvas, int face, const SkyFunction& sky, const Mask& only)
{
    int size = canvas.width();
    canvas.editPixels([&](unsigned char* data, int stride) {
        for (int y = 0; y < size; ++y)
        {
            auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int x = 0; x < size; ++x)
            {
                Vector3 dir = faceDirection(face, (x + 0.5f) / size, (y + 0.5f) / size);
                if (only && !only(dir))
                    continue;
                ColourValue c = sky(dir);
                c.saturate();
                row[x] = (uint32_t(c.r * 255) << 16) | (uint32_t(c.g * 255) << 8) | uint32_t(c.b * 255);
            }
        }
    });
}

/// The sky, then the painting over it, then the sky again where `foreground`
/// holds, so that painted things can stand behind the nearer ground.
void writeFace(const std::string& path, int size, int face, const SkyFunction& sky, const Painting& extra,
               const Mask& foreground)
{
    Canvas canvas(size, size, Canvas::Lines::Sharp, CAIRO_FORMAT_RGB24);
    fill(canvas, face, sky, nullptr);
    if (face == 0 && extra)
    {
        extra(canvas);
        if (foreground)
            fill(canvas, face, sky, foreground);
    }
    canvas.writePng(path);
}

void paintSky(Media& media, const std::string& scene, const SkyFunction& sky,
              const Painting& extra = nullptr, const Mask& foreground = nullptr)
{
    static const char* faces[6] = {"fr", "bk", "lf", "rt", "up", "dn"};
    std::vector<std::future<void>> painting;
    // Play and the menus look straight ahead: the front face fills most of the
    // screen at about a texel a pixel and gets the painted details; the sides,
    // the top and the bottom show only at the edges and the back never, so
    // they are smaller and load faster (each face is a picture of its own).
    static const int sizes[6] = {1024, 256, 512, 512, 512, 512};
    for (int f = 0; f < 6; ++f)
    {
        std::string path = media.texture("scenery_" + scene + "_" + faces[f] + ".png");
        painting.push_back(std::async(std::launch::async,
                                      [=] { writeFace(path, sizes[f], f, sky, extra, foreground); }));
    }
    for (auto& face : painting)
        face.get();
}

float elevation(const Vector3& d) { return std::asin(Ogre::Math::Clamp(d.y, -1.0f, 1.0f)); }

/// A ridge line around the horizon: its height in radians at this direction.
float ridge(const Noise& n, const Vector3& d, float base, float height, float frequency)
{
    Vector3 flat(d.x, 0, d.z);
    flat.normalise();
    return base + height * (0.5f + 0.5f * n.fractal(flat.x * frequency + 50, flat.z * frequency, 3.0f, 4));
}

/// Teeth hanging from a cavern's roof around the horizon, `frequency` of them
/// a radian: the elevation where the roof starts above this azimuth, `depth`
/// below `base` at the tip of a tooth.
float roofLine(const Noise& teeth, float az, float frequency, float base, float depth)
{
    float phase = az * frequency + 2.0f * teeth.fractal(az * 3, 0, 1, 3);
    float spike = std::pow(std::fabs(std::sin(phase)), 3.0f);
    return base - depth * spike * (0.6f + 0.4f * teeth.at(std::floor(phase / Ogre::Math::PI), 0, 2));
}

/// Colours the roof of a cavern above `ceiling`, lit from below.
void paintRoof(ColourValue& c, float e, float ceiling, const ColourValue& low, const ColourValue& high, float n)
{
    if (e > ceiling)
        c = mix(low, high, smoothstep(ceiling, ceiling + 0.2f, e)) * (0.85f + 0.3f * n);
}

float sunGlow(const Vector3& d, const Vector3& sun, float size)
{
    float angle = std::acos(Ogre::Math::Clamp(d.dotProduct(sun), -1.0f, 1.0f));
    return std::exp(-angle * angle / (size * size));
}

// --- the four skies ---------------------------------------------------------
ColourValue blueSky(const Vector3& d)
{
    static const Noise clouds = sceneryNoise(11);
    static const Vector3 sun = Vector3(0.32f, 0.26f, -0.91f).normalisedCopy();
    float e = elevation(d);
    ColourValue c = mix(rgb(0.55f, 0.82f, 1.0f), rgb(0.16f, 0.45f, 0.93f), smoothstep(-0.05f, 0.9f, e));
    // Fluffy clouds drifting in bands above and a soft sea of clouds below.
    float density = clouds.fractal(d.x * 3.0f, d.y * 6.0f, d.z * 3.0f, 5);
    // Clouds keep to a band above the middle, where the menu's captions stand on blue.
    float band = smoothstep(0.4f, 0.05f, std::fabs(e - 0.3f));
    float puff = smoothstep(0.05f, 0.35f, density * band + 0.02f);
    ColourValue cloud = mix(rgb(0.78f, 0.86f, 0.97f), rgb(1, 1, 1), smoothstep(-0.1f, 0.3f, density + d.y));
    c = mix(c, cloud, puff * 0.95f);
    float sea = smoothstep(-0.1f, -0.24f, e + 0.06f * clouds.fractal(d.x * 8, 0.0f, d.z * 8, 4));
    c = mix(c, mix(rgb(0.70f, 0.84f, 0.99f), rgb(0.96f, 0.98f, 1.0f), 0.5f + 0.5f * density), sea);
    c += rgb(1.0f, 0.95f, 0.7f) * (0.9f * sunGlow(d, sun, 0.05f) + 0.35f * sunGlow(d, sun, 0.35f));
    return c;
}

ColourValue caveSky(const Vector3& d)
{
    static const Noise rock = sceneryNoise(21), veins = sceneryNoise(22), teeth = sceneryNoise(24);
    float n = rock.fractal(d.x * 5, d.y * 5, d.z * 5, 5);
    float e = elevation(d);
    float az = std::atan2(d.x, -d.z);
    // The far wall of the cavern: purple rock in soft layers.
    ColourValue c = mix(rgb(0.09f, 0.06f, 0.16f), rgb(0.30f, 0.20f, 0.42f), 0.45f + 0.8f * n);
    float v = std::fabs(veins.fractal(d.x * 4, d.y * 4, d.z * 4, 4));
    c += rgb(0.2f, 0.8f, 1.0f) * (0.2f * smoothstep(0.012f, 0.0f, v));
    // A glow rising from the crystal lake below lights the wall's foot.
    c += rgb(0.1f, 0.45f, 0.55f) * smoothstep(0.1f, -0.3f, e) * 0.6f;

    // Stalactites hanging from the ceiling, stalagmites rising from the floor.
    paintRoof(c, e, roofLine(teeth, az, 9.0f, 0.36f, 0.18f), rgb(0.22f, 0.15f, 0.32f), rgb(0.12f, 0.08f, 0.2f), n);
    float phase2 = az * 7.0f + 1.5f * teeth.fractal(az * 3, 5, 1, 3);
    float floorLine = -0.3f + 0.12f * std::pow(std::fabs(std::sin(phase2)), 4.0f);
    // The lake glows in the middle of the cave floor.
    float lake = smoothstep(0.5f, 0.15f, std::fabs(az));
    if (e < floorLine)
    {
        ColourValue ground = mix(rgb(0.25f, 0.17f, 0.35f), rgb(0.14f, 0.1f, 0.22f), smoothstep(floorLine, floorLine - 0.3f, e));
        ColourValue water = rgb(0.2f, 0.85f, 0.95f) * (0.75f + 0.25f * n);
        c = mix(ground, water, lake * smoothstep(floorLine, floorLine - 0.05f, e));
    }
    c.a = 1;
    return c;
}

const Noise desertHills = sceneryNoise(31);
float duneLine(const Vector3& d) { return ridge(desertHills, d, -0.14f, 0.07f, 3.0f); }

ColourValue desertSky(const Vector3& d)
{
    static const Noise haze = sceneryNoise(32);
    static const Vector3 sun = Vector3(-0.2f, 0.22f, -0.95f).normalisedCopy();
    float e = elevation(d);
    ColourValue c = mix(rgb(1.0f, 0.83f, 0.55f), rgb(0.22f, 0.52f, 0.92f), smoothstep(-0.05f, 0.7f, e));
    c += rgb(1.0f, 0.9f, 0.6f) * (1.2f * sunGlow(d, sun, 0.07f) + 0.4f * sunGlow(d, sun, 0.45f));
    float wisps = haze.fractal(d.x * 2, d.y * 14, d.z * 2, 4);
    c = mix(c, rgb(1.0f, 0.95f, 0.88f), smoothstep(0.15f, 0.5f, wisps) * smoothstep(0.0f, 0.3f, e) * 0.6f);
    // Dunes rolling to the horizon below the mesas painted on the front.
    float dune = duneLine(d);
    if (e < dune)
    {
        c = mix(rgb(0.98f, 0.74f, 0.42f), rgb(0.88f, 0.55f, 0.30f), smoothstep(dune, dune - 0.25f, e));
        // Rows of nearer dunes, each with a bright crest and a shadowed lee.
        float az = std::atan2(d.x, -d.z);
        float rows = (dune - e) * 18.0f + 0.6f * std::sin(az * 5.0f + std::floor((dune - e) * 18.0f) * 2.1f);
        float wave = rows - std::floor(rows);
        c = c * (0.9f + 0.18f * smoothstep(0.0f, 0.25f, wave) - 0.12f * smoothstep(0.7f, 1.0f, wave));
        c.a = 1;
    }
    return c;
}

const Noise icePeaks = sceneryNoise(43);
/// Sharp ridged peaks: the crease where the noise crosses zero becomes a summit.
float peakLine(const Vector3& d, float offset, float base, float height)
{
    Vector3 flat(d.x, 0, d.z);
    flat.normalise();
    float n = icePeaks.fractal(flat.x * 3.0f + 50 + offset, flat.z * 3.0f, offset, 5);
    float r = std::max(0.0f, 1.0f - std::fabs(n) * 2.5f);
    return base + height * r * r;
}

ColourValue iceSky(const Vector3& d)
{
    static const Noise curtain = sceneryNoise(41), stars = sceneryNoise(42);
    float e = elevation(d);
    float az = std::atan2(d.x, -d.z);
    ColourValue c = mix(rgb(0.30f, 0.62f, 0.78f), rgb(0.04f, 0.08f, 0.28f), smoothstep(-0.05f, 0.8f, e));
    // Stars: sparse bright points.
    float s = stars.at(d.x * 300, d.y * 300, d.z * 300);
    c += rgb(1, 1, 1) * smoothstep(0.82f, 0.95f, s) * smoothstep(0.0f, 0.3f, e);
    // Aurora curtains: a wavy band with vertical rays, green below, pink at the top.
    float centre = 0.32f + 0.08f * std::sin(az * 3.0f + 1.0f) + 0.05f * curtain.fractal(az * 2, 0, 0, 3);
    float height = e - centre;
    float rays = 0.6f + 0.4f * curtain.fractal(az * 40, e * 2, 1.0f, 3);
    float band = std::exp(-height * height / 0.006f) * rays;
    float top = std::exp(-(height - 0.12f) * (height - 0.12f) / 0.01f) * rays;
    c += rgb(0.25f, 1.0f, 0.55f) * band * 0.9f + rgb(0.9f, 0.35f, 0.9f) * top * 0.45f;
    // Two snowy ranges on the horizon: a tall, hazy one behind a bright near one.
    float far = peakLine(d, 7.0f, 0.03f, 0.26f);
    if (e < far)
        c = mix(rgb(0.72f, 0.80f, 0.95f), rgb(0.55f, 0.66f, 0.86f), smoothstep(far, far - 0.25f, e));
    float nearRange = peakLine(d, 3.0f, -0.05f, 0.17f);
    if (e < nearRange)
        c = mix(rgb(0.98f, 0.99f, 1.0f), rgb(0.74f, 0.84f, 0.97f), smoothstep(nearRange, nearRange - 0.2f, e));
    // A snowfield in front of the range.
    float field = -0.06f + 0.01f * curtain.fractal(az * 8, 3.0f, 0, 2);
    if (e < field)
        c = mix(rgb(0.9f, 0.95f, 1.0f), rgb(0.7f, 0.82f, 0.95f), smoothstep(field, field - 0.3f, e));
    return c;
}

ColourValue lavaSky(const Vector3& d)
{
    static const Noise rock = sceneryNoise(51), veins = sceneryNoise(52), teeth = sceneryNoise(53),
                       crust = sceneryNoise(54);
    float n = rock.fractal(d.x * 5, d.y * 5, d.z * 5, 5);
    float e = elevation(d);
    float az = std::atan2(d.x, -d.z);
    // The far wall: dark red basalt, warmer lower down where the lake lights it.
    ColourValue c = mix(rgb(0.22f, 0.07f, 0.05f), rgb(0.48f, 0.16f, 0.08f), 0.45f + 0.8f * n);
    c += rgb(0.34f, 0.1f, 0.02f) * smoothstep(0.3f, -0.25f, e);
    // Glowing cracks of molten rock through the wall.
    float v = std::fabs(veins.fractal(d.x * 3.5f, d.y * 3.5f, d.z * 3.5f, 4));
    c += rgb(1.0f, 0.5f, 0.1f) * (0.75f * smoothstep(0.016f, 0.0f, v));
    c += rgb(1.0f, 0.3f, 0.05f) * (0.2f * smoothstep(0.06f, 0.0f, v));

    // Basalt teeth hanging from the roof, dark against the glow.
    paintRoof(c, e, roofLine(teeth, az, 8.0f, 0.38f, 0.2f), rgb(0.30f, 0.10f, 0.06f), rgb(0.14f, 0.05f, 0.04f), n);

    // The lava lake: a glowing red crust broken by bright cracks of molten rock.
    float shore = -0.28f + 0.08f * std::pow(std::fabs(std::sin(az * 6.0f + 1.3f)), 4.0f);
    if (e < shore)
    {
        float plates = crust.fractal(d.x * 14, d.z * 14, 0.5f, 4);
        float crack = smoothstep(0.07f, 0.0f, std::fabs(plates));
        ColourValue molten = mix(rgb(1.0f, 0.9f, 0.4f), rgb(1.0f, 0.55f, 0.1f), smoothstep(shore, shore - 0.4f, e));
        ColourValue cooled = mix(rgb(0.5f, 0.12f, 0.05f), rgb(0.72f, 0.22f, 0.06f), 0.5f + 0.5f * n);
        c = mix(cooled, molten, crack);
        c = mix(c, molten, smoothstep(shore - 0.04f, shore, e)); // the shore line glows
    }
    // A red-orange haze over the lake.
    c += rgb(0.45f, 0.14f, 0.03f) * std::exp(-(e + 0.2f) * (e + 0.2f) / 0.03f) * 0.35f;
    c.a = 1;
    return c;
}

// --- painted details of the front faces ------------------------------------
void mesas(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const int size = canvas.width();
    // Flat-topped rocks on the horizon, far ones pale with haze, near ones deep red.
    struct Mesa { double x, width, top, r, g, b; };
    const Mesa layers[] = {
        {0.14, 0.16, 0.43, 0.95, 0.70, 0.64}, {0.56, 0.12, 0.41, 0.95, 0.70, 0.64}, {0.86, 0.14, 0.44, 0.95, 0.70, 0.64},
        {0.30, 0.14, 0.46, 0.90, 0.52, 0.40}, {0.70, 0.18, 0.47, 0.90, 0.52, 0.40},
        {0.44, 0.09, 0.50, 0.82, 0.38, 0.26}, {0.62, 0.06, 0.515, 0.82, 0.38, 0.26}};
    double horizon = 0.58 * size;  // below the dunes' crest, which hides the feet
    for (const Mesa& m : layers)
    {
        double left = (m.x - m.width / 2) * size, right = (m.x + m.width / 2) * size, top = m.top * size;
        double slope = 0.035 * size;
        cairo_move_to(cr, left - slope, horizon);
        cairo_line_to(cr, left, top + 0.01 * size);
        cairo_line_to(cr, left + 0.01 * size, top);
        cairo_line_to(cr, right - 0.01 * size, top);
        cairo_line_to(cr, right, top + 0.012 * size);
        cairo_line_to(cr, right + slope, horizon);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, m.r, m.g, m.b);
        cairo_fill(cr);
        // Sunlit cap stripe.
        cairo_rectangle(cr, left + 0.01 * size, top, right - left - 0.02 * size, 0.006 * size);
        cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.6);
        cairo_fill(cr);
    }
    // A little pyramid for good measure.
    double px = 0.80 * size, pw = 0.06 * size, ph = 0.07 * size, base = 0.555 * size;
    cairo_move_to(cr, px - pw, base);
    cairo_line_to(cr, px, base - ph);
    cairo_line_to(cr, px + pw, base);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.95, 0.72, 0.42);
    cairo_fill(cr);
    cairo_move_to(cr, px, base - ph);
    cairo_line_to(cr, px + pw, base);
    cairo_line_to(cr, px + pw * 0.3, base);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.82, 0.55, 0.32);
    cairo_fill(cr);
}

void caveCrystals(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const int size = canvas.width();
    // Far crystal shards glowing in the gloom.
    const double shards[][5] = {{0.30, 0.66, 0.07, 0.2, 0.9}, {0.70, 0.64, 0.08, 1.0, 0.3},
                                {0.38, 0.50, 0.045, 0.3, 1.0}, {0.62, 0.47, 0.05, 1.0, 0.85},
                                {0.55, 0.69, 0.04, 0.5, 1.0},  {0.45, 0.63, 0.035, 1.0, 0.3}};
    for (const auto& s : shards)
    {
        double x = s[0] * size, y = s[1] * size, h = s[2] * size;
        double r = s[3], g = s[4], b = 1.0;
        if (r > 0.9 && g < 0.5)
            b = 0.85;
        canvas.setRadialGradient(x, y - h * 0.5, 0, x, y - h * 0.5, h * 2.5,
                                 {{0, Rgba{r, g, b, 0.45}}, {1, Rgba{r, g, b, 0}}});
        cairo_arc(cr, x, y - h * 0.5, h * 2.5, 0, 2 * M_PI);
        cairo_fill(cr);
        for (int k = -1; k <= 1; ++k)
        {
            double lean = k * 0.35, w = h * 0.18, len = h * (k == 0 ? 1.0 : 0.7);
            double tx = x + std::sin(lean) * len, ty = y - std::cos(lean) * len;
            cairo_move_to(cr, x - w, y);
            cairo_line_to(cr, tx - w * 0.6, ty + w);
            cairo_line_to(cr, tx, ty);
            cairo_line_to(cr, tx + w * 0.6, ty + w);
            cairo_line_to(cr, x + w, y);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, std::min(1.0, r + 0.3), std::min(1.0, g + 0.3), 1.0, 0.9);
            cairo_fill(cr);
        }
    }
}

void lavaFalls(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const int size = canvas.width();
    // Streams of lava pouring from cracks in the far wall into the lake, each in its own glow.
    const double falls[][4] = {{0.22, 0.26, 0.016, 0.9}, {0.78, 0.24, 0.022, 1.0}, {0.40, 0.3, 0.01, 0.7},
                               {0.63, 0.28, 0.012, 0.8}};
    const double lake = 0.64 * size;
    for (const auto& f : falls)
    {
        double x = f[0] * size, top = f[1] * size, w = f[2] * size, a = f[3];
        canvas.setRadialGradient(x, (top + lake) / 2, 0, x, (top + lake) / 2, (lake - top),
                                 {{0, Rgba{1.0, 0.45, 0.1, 0.3 * a}}, {1, Rgba{1.0, 0.3, 0.05, 0}}});
        cairo_arc(cr, x, (top + lake) / 2, lake - top, 0, 2 * M_PI);
        cairo_fill(cr);
        // The stream widens as it falls, bright at its heart.
        canvas.setLinearGradient(
            x - w, 0, x + w, 0,
            {{0, Rgba{1.0, 0.35, 0.05, 0}}, {0.5, Rgba{1.0, 0.9, 0.45, a}}, {1, Rgba{1.0, 0.35, 0.05, 0}}});
        cairo_move_to(cr, x - w * 0.5, top);
        cairo_curve_to(cr, x - w * 0.6, top + (lake - top) * 0.4, x - w, lake - (lake - top) * 0.3, x - w * 1.1, lake);
        cairo_line_to(cr, x + w * 1.1, lake);
        cairo_curve_to(cr, x + w, lake - (lake - top) * 0.3, x + w * 0.6, top + (lake - top) * 0.4, x + w * 0.5, top);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void cloudSprite(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const int size = canvas.width();
    const double puffs[][3] = {{0.30, 0.60, 0.20}, {0.50, 0.50, 0.26}, {0.70, 0.60, 0.19}, {0.42, 0.66, 0.18},
                               {0.60, 0.67, 0.18}};
    for (const auto& p : puffs)
    {
        double x = p[0] * size, y = p[1] * size, r = p[2] * size;
        canvas.setRadialGradient(x, y - r * 0.3, r * 0.1, x, y, r,
                                 {{0, Rgba{1, 1, 1, 1}}, {0.7, Rgba{0.93, 0.96, 1, 0.95}}, {1, Rgba{0.85, 0.9, 1, 0}}});
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void writeSprite(const std::string& path, int size, const Painting& paint)
{
    Canvas canvas(size, size);
    paint(canvas);
    canvas.writePng(path);
}

void softDot(Canvas& canvas)
{
    double c = canvas.width() / 2.0;
    canvas.setRadialGradient(c, c, 0, c, c, c,
                             {{0, Rgba{1, 1, 1, 1}}, {0.25, Rgba{1, 1, 1, 0.8}}, {1, Rgba{1, 1, 1, 0}}});
    cairo_paint(canvas.cr());
}

void snowflake(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    const int size = canvas.width();
    double c = size / 2.0;
    softDot(canvas);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_set_line_width(cr, size * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i)
    {
        double a = i * M_PI / 3;
        double ex = c + std::cos(a) * c * 0.85, ey = c + std::sin(a) * c * 0.85;
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, ex, ey);
        for (int s = -1; s <= 1; s += 2)
        {
            double mx = c + std::cos(a) * c * 0.5, my = c + std::sin(a) * c * 0.5;
            cairo_move_to(cr, mx, my);
            cairo_line_to(cr, mx + std::cos(a + s * 0.8) * c * 0.25, my + std::sin(a + s * 0.8) * c * 0.25);
        }
    }
    cairo_stroke(cr);
}

void petal(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    double c = canvas.width() / 2.0;
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, 1.0, 0.6);
    canvas.setRadialGradient(-c * 0.2, -c * 0.2, 0, 0, 0, c * 0.8, {{0, Rgba{1, 1, 1, 1}}, {1, Rgba{1, 0.85, 0.92, 1}}});
    cairo_arc(cr, 0, 0, c * 0.8, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}
}

void paintSkies(Media& media)
{
    paintSky(media, "sky", blueSky);
    paintSky(media, "cave", caveSky, caveCrystals);
    paintSky(media, "desert", desertSky, mesas, [](const Vector3& d) { return elevation(d) < duneLine(d); });
    paintSky(media, "ice", iceSky);
    paintSky(media, "lava", lavaSky, lavaFalls);
}

void paintSprites(Media& media)
{
    writeSprite(media.texture("scenery_cloud.png"), 256, cloudSprite);
    writeSprite(media.texture("scenery_glow_dot.png"), 64, softDot);
    writeSprite(media.texture("scenery_snowflake.png"), 64, snowflake);
    writeSprite(media.texture("scenery_petal.png"), 64, petal);
}
