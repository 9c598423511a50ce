// The menu's 3D objects: the carousel's double arrow, the infinity sign and
// the stopwatch of the mode choice, and the pedestal of the model preview.
#include "Art.h"
#include "Canvas.h"
#include "Media.h"
#include "Shapes.h"

#include <cmath>
#include <vector>

using Ogre::Quaternion;
using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
const float kPi = float(M_PI);

// A picture that is one gradient from its top left corner to (x1, y1).
void paintGradient(Media& media, const std::string& file, int w, int h, double x1, double y1,
                   const std::vector<GradientStop>& stops)
{
    Canvas c(w, h);
    c.setLinearGradient(0, 0, x1, y1, stops);
    cairo_paint(c.cr());
    c.writePng(media.texture(file));
}

// A glossy gold-to-orange strip: the arrow's picture (planar, across its length).
void paintArrow(Media& media)
{
    paintGradient(media, "menu_doublearrow.png", 256, 64, 0, 64,
                  {{0.0, Rgba{1.0, 0.95, 0.55}}, {0.45, Rgba{1.0, 0.72, 0.1}}, {1.0, Rgba{0.9, 0.38, 0.05}}});
}

// Stands under the selected choice, a head at each end: left or right picks
// the next one. Its node is not scaled, so it spans wider than a choice.
void makeDoubleArrow(Media& media)
{
    paintArrow(media);
    MeshBuilder mb("doublearrow.mesh");
    mb.setMaterial("doublearrow");
    const float tip = 1.55f, neck = 1.05f, head = 0.3f, shaft = 0.11f;
    std::vector<Vector2> outline = {{-tip, 0.0f},  {-neck, head},  {-neck, shaft}, {neck, shaft},
                                    {neck, head},  {tip, 0.0f},    {neck, -head},  {neck, -shaft},
                                    {-neck, -shaft}, {-neck, -head}};
    mb.setTransform(Vector3(0, -1.45f, 0.4f), Quaternion(Ogre::Degree(-12), Vector3::UNIT_X));
    mb.setUvRect(0, 0, 1, 1);
    Shapes::prism(mb, outline, 0.16f, 0.05f, 1.0f / (2.0f * tip));
    media.saveMesh(mb.build());
}

// A rainbow along the sign's loop.
void paintInfinity(Media& media)
{
    const Rgba colours[] = {{1.0, 0.25, 0.35}, {1.0, 0.6, 0.1},   {1.0, 0.9, 0.15}, {0.3, 0.85, 0.35},
                            {0.2, 0.6, 1.0},   {0.6, 0.35, 0.95}, {1.0, 0.25, 0.35}};
    std::vector<GradientStop> stops;
    for (int i = 0; i < 7; ++i)
        stops.push_back({i / 6.0, colours[i]});
    paintGradient(media, "menu_infinity.png", 512, 32, 512, 0, stops);
}

void makeInfinity(Media& media)
{
    paintInfinity(media);
    MeshBuilder mb("infinito.mesh");
    mb.setMaterial("infinito");
    std::vector<Vector3> loop;
    const int n = 96;
    for (int i = 0; i < n; ++i)
    {
        float t = 2.0f * kPi * float(i) / float(n);
        float d = 1.0f + std::sin(t) * std::sin(t);
        // A lemniscate, its two strands passing each other in depth.
        loop.emplace_back(0.46f * std::cos(t) / d, 0.62f * std::sin(t) * std::cos(t) / d, 0.07f * std::sin(t));
    }
    Shapes::tube(mb, loop, 0.095f, 14, true);
    media.saveMesh(mb.build());
}

// The dial in the left half, the case's swatches in the right half.
const float kDialU = 0.5f;
const Vector2 kCaseRed(0.625f, 0.25f), kSilver(0.875f, 0.25f), kDark(0.625f, 0.75f), kGoldSw(0.875f, 0.75f);

void paintStopwatch(Media& media)
{
    Canvas c(512, 256);
    cairo_t* cr = c.cr();
    const double r = 128, cx = 128, cy = 128;
    c.fill(Rgba{1, 1, 1});
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    c.setRadialGradient(cx - 30, cy - 40, r * 1.2, Rgba{1, 1, 1}, Rgba{0.86, 0.9, 0.96});
    cairo_fill(cr);
    for (int i = 0; i < 60; ++i)
    {
        double a = i * 2 * M_PI / 60;
        double r0 = (i % 5 == 0) ? r * 0.76 : r * 0.84;
        cairo_move_to(cr, cx + r0 * std::sin(a), cy - r0 * std::cos(a));
        cairo_line_to(cr, cx + r * 0.92 * std::sin(a), cy - r * 0.92 * std::cos(a));
        cairo_set_line_width(cr, (i % 5 == 0) ? 6 : 2.5);
        c.setColour(Rgba{0.15, 0.18, 0.3});
        cairo_stroke(cr);
    }
    for (int i = 0; i < 12; i += 3)
    {
        double a = i * 2 * M_PI / 12;
        c.centredText(std::to_string(i == 0 ? 60 : i * 5), cx + r * 0.56 * std::sin(a), cy - r * 0.56 * std::cos(a), 26,
                      Rgba{0.15, 0.18, 0.3});
    }
    // A red sweep hand at ten seconds, a black one at the minute.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.5 * std::sin(-0.6), cy - r * 0.5 * std::cos(-0.6));
    c.setColour(Rgba{0.1, 0.1, 0.15});
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, cx - r * 0.15 * std::sin(1.05), cy + r * 0.15 * std::cos(1.05));
    cairo_line_to(cr, cx + r * 0.82 * std::sin(1.05), cy - r * 0.82 * std::cos(1.05));
    c.setColour(Rgba{0.9, 0.1, 0.12});
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
    cairo_fill(cr);
    const std::pair<Vector2, Rgba> swatches[] = {{kCaseRed, {0.9, 0.15, 0.18}},
                                                {kSilver, {0.85, 0.87, 0.92}},
                                                {kDark, {0.2, 0.2, 0.25}},
                                                {kGoldSw, {1.0, 0.78, 0.25}}};
    for (const auto& s : swatches)
    {
        cairo_rectangle(cr, (s.first.x - 0.125) * 512, (s.first.y - 0.25) * 256, 128, 128);
        c.setColour(s.second);
        cairo_fill(cr);
    }
    c.writePng(media.texture("menu_stopwatch.png"));
}

void makeStopwatch(Media& media)
{
    paintStopwatch(media);
    MeshBuilder mb("reloj.mesh");
    mb.setMaterial("reloj");
    const float radius = 0.4f, depth = 0.2f;
    // The case: a rounded drum facing +z.
    std::vector<Vector2> drum;
    for (int i = 0; i <= 6; ++i)
    {
        float a = float(i) / 6.0f * kPi;
        drum.emplace_back(radius + 0.06f * std::sin(a), depth * 0.5f * std::cos(a));
    }
    mb.setSwatch(kCaseRed.x, kCaseRed.y);
    mb.setTransform(Vector3::ZERO, Quaternion(Ogre::Degree(90), Vector3::UNIT_X));
    Shapes::lathe(mb, drum, 36);
    // Back plate and the glass-covered dial.
    mb.setSwatch(kSilver.x, kSilver.y);
    mb.setTransform(Vector3(0, 0, -depth * 0.5f));
    Shapes::prism(mb, Shapes::circle(radius + 0.01f, 36), 0.02f);
    mb.setUvRect(0, 0, kDialU, 1);
    mb.setTransform(Vector3(0, 0, depth * 0.5f - 0.01f));
    Shapes::prism(mb, Shapes::circle(radius, 36), 0.03f, 0.0f, 0.5f / radius);
    // The bezel ring.
    mb.setSwatch(kSilver.x, kSilver.y);
    std::vector<Vector3> bezel;
    for (int i = 0; i < 36; ++i)
    {
        float a = 2.0f * kPi * float(i) / 36.0f;
        bezel.emplace_back(radius * std::cos(a), radius * std::sin(a), depth * 0.5f + 0.01f);
    }
    mb.setTransform(Vector3::ZERO);
    Shapes::tube(mb, bezel, 0.035f, 8, true);
    // The crown with its ring on top, and two side buttons.
    mb.setTransform(Vector3(0, radius + 0.05f, 0));
    Shapes::lathe(mb, {{0.0f, 0.1f}, {0.06f, 0.1f}, {0.06f, 0.1f}, {0.06f, 0.0f}}, 14);
    mb.setSwatch(kGoldSw.x, kGoldSw.y);
    mb.setTransform(Vector3(0, radius + 0.2f, 0));
    std::vector<Vector3> ring;
    for (int i = 0; i < 20; ++i)
    {
        float a = 2.0f * kPi * float(i) / 20.0f;
        ring.emplace_back(0.075f * std::cos(a), 0.075f * std::sin(a), 0.0f);
    }
    Shapes::tube(mb, ring, 0.022f, 8, true);
    mb.setSwatch(kSilver.x, kSilver.y);
    for (float side : {-1.0f, 1.0f})
    {
        Quaternion q(Ogre::Degree(side * -40.0f), Vector3::UNIT_Z);
        mb.setTransform(q * Vector3(0, radius + 0.04f, 0), q);
        Shapes::lathe(mb, {{0.0f, 0.06f}, {0.04f, 0.06f}, {0.04f, 0.06f}, {0.04f, 0.0f}}, 10);
    }
    media.saveMesh(mb.build());
}

// The pedestal: its profile from the middle of the top over a glowing lip
// down two steps to the foot. Top at y = 0, where the model's feet stand.
std::vector<Vector2> pedestalProfile()
{
    return {{0.0f, 0.0f},    {1.35f, 0.0f},   {1.42f, -0.03f}, {1.45f, -0.1f},  {1.45f, -0.1f},
            {1.45f, -0.16f}, {1.45f, -0.16f}, {1.6f, -0.2f},   {1.62f, -0.26f}, {1.62f, -0.26f},
            {1.62f, -0.42f}, {1.62f, -0.42f}, {1.45f, -0.5f},  {0.0f, -0.5f}};
}

void paintPedestal(Media& media)
{
    const std::vector<Vector2> p = pedestalProfile();
    std::vector<double> along{0.0};
    for (size_t i = 1; i < p.size(); ++i)
        along.push_back(along.back() + (p[i] - p[i - 1]).length());
    for (double& a : along)
        a /= along.back();
    const int w = 512, h = 512;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Rgba deep{0.16, 0.2, 0.5}, glow{0.35, 0.95, 1.0}, light{0.85, 0.9, 1.0};
    // The top: rings of light and deep blue towards the lip.
    double lip = along[1] * h;
    c.setVerticalGradient(0, Rgba{0.55, 0.62, 0.95}, lip, deep);
    cairo_rectangle(cr, 0, 0, w, lip);
    cairo_fill(cr);
    for (double f : {0.35, 0.7, 0.93})
    {
        cairo_rectangle(cr, 0, f * lip - 4, w, 8);
        c.setColour(light.withAlpha(0.8));
        cairo_fill(cr);
    }
    // The lip glows.
    c.setVerticalGradient(along[1] * h, mix(glow, Rgba{1, 1, 1}, 0.5), along[6] * h, glow);
    cairo_rectangle(cr, 0, along[1] * h, w, (along[6] - along[1]) * h);
    cairo_fill(cr);
    // The steps: deep blue with a row of lights on the lower band.
    cairo_rectangle(cr, 0, along[6] * h, w, h - along[6] * h);
    c.setColour(deep);
    cairo_fill(cr);
    double band = (along[10] + along[11]) * 0.5 * h;
    for (int i = 0; i < 32; ++i)
    {
        double x = (i + 0.5) * w / 32.0;
        cairo_arc(cr, x, band - (along[11] - along[9]) * h * 0.25, 5, 0, 2 * M_PI);
        c.setColour(glow);
        cairo_fill(cr);
    }
    c.writePng(media.texture("menu_pedestal.png"));
}

void makePedestal(Media& media)
{
    paintPedestal(media);
    MeshBuilder mb("basecool.mesh");
    mb.setMaterial("basecool");
    Shapes::lathe(mb, pedestalProfile(), 48);
    media.saveMesh(mb.build());
}
}

namespace Art
{
void menuObjects(Media& media)
{
    makeDoubleArrow(media);
    makeInfinity(media);
    makeStopwatch(media);
    makePedestal(media);
}
}
