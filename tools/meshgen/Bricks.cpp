// The bricks of the board: the coloured cube, the rock and its four stages of
// damage, the air capsule, the heart and the fixed block. One world unit each,
// centred on their node.
#include "Art.h"
#include "Canvas.h"
#include "Dice.h"
#include "Media.h"
#include "Noise.h"
#include "Rig.h"
#include "Shapes.h"

#include <cmath>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
const int kBrickTexture = 256;          // pixels per brick face
const float kCubeRound = 0.09f;         // units of rounding on the cube's edges
const double kBevelPx = kBrickTexture * kCubeRound; // the rounding's share of a face's picture

// Every brick that can fall warns before it does: it rocks about its depth
// axis on a one-bone skeleton of its own, which leaves its position to the rules.
const char* kBrickSkeleton = "brick.skeleton";
const float kShakeDegrees = 5.16f;   // 0.09 radians either way
const float kShakePeriod = 0.09f;    // seconds per rock to and fro
const float kShakeKeysPerSecond = 200.0f; // 18 keys: a smooth swing
const float kShakeMargin = 0.06f;    // units a rocked corner reaches beyond the cell

void makeBrickSkeleton(Media& media)
{
    Rig rig(kBrickSkeleton, {{"Brick", nullptr, Vector3::ZERO}});
    rig.animate("Shake", kShakePeriod, true, [](float t, Pose& p) {
        p.turn("Brick", 0, 0, kShakeDegrees * Motion::wave(t, kShakePeriod));
    }, kShakeKeysPerSecond);
    media.saveSkeleton(rig.skeleton());
}

void saveShakingMesh(Media& media, MeshBuilder& mb) { media.saveMesh(mb.build(kBrickSkeleton, kShakeMargin)); }

enum class Symbol
{
    Circle,
    Diamond,
    Triangle,
    Star
};

void symbolPath(cairo_t* cr, Symbol symbol, double cx, double cy, double r)
{
    cairo_new_path(cr);
    switch (symbol)
    {
    case Symbol::Circle:
        cairo_arc(cr, cx, cy, r * 0.82, 0, 2 * M_PI);
        break;
    case Symbol::Diamond:
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r * 0.8, cy);
        cairo_line_to(cr, cx, cy + r);
        cairo_line_to(cr, cx - r * 0.8, cy);
        cairo_close_path(cr);
        break;
    case Symbol::Triangle:
        cairo_move_to(cr, cx, cy - r * 0.95);
        cairo_line_to(cr, cx + r * 0.98, cy + r * 0.72);
        cairo_line_to(cr, cx - r * 0.98, cy + r * 0.72);
        cairo_close_path(cr);
        break;
    case Symbol::Star:
        for (int i = 0; i < 10; ++i)
        {
            double a = -M_PI / 2 + i * M_PI / 5;
            double rr = (i % 2 == 0) ? r : r * 0.45;
            cairo_line_to(cr, cx + rr * std::cos(a), cy + 0.08 * r + rr * std::sin(a));
        }
        cairo_close_path(cr);
        break;
    }
}

// A glossy candy tile: the colour with a soft top light, a dark seam where
// bricks meet, a lit rim where the rounding starts, and an embossed symbol
// so that the colours can also be told apart by shape.
void paintBrick(Media& media, const std::string& file, const Rgba& base, Symbol symbol)
{
    const double s = kBrickTexture;
    Canvas c(kBrickTexture, kBrickTexture);
    cairo_t* cr = c.cr();
    c.setVerticalGradient(0, mix(base, Rgba{1, 1, 1}, 0.18), s, base.scaled(0.78));
    cairo_paint(cr);

    // The seam and the rim of the rounding.
    cairo_set_line_width(cr, 6);
    c.setColour(base.scaled(0.45));
    cairo_rectangle(cr, 3, 3, s - 6, s - 6);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    c.setColour(mix(base, Rgba{1, 1, 1}, 0.45).withAlpha(0.8));
    c.roundedRect(kBevelPx, kBevelPx, s - 2 * kBevelPx, s - 2 * kBevelPx, 10);
    cairo_stroke(cr);

    // The raised panel, lit from its middle.
    double inset = kBevelPx + 12;
    c.roundedRect(inset, inset, s - 2 * inset, s - 2 * inset, 22);
    c.setRadialGradient(s * 0.45, s * 0.4, s * 0.6, mix(base, Rgba{1, 1, 1}, 0.22), base.scaled(0.88));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    c.setColour(base.scaled(0.62).withAlpha(0.9));
    cairo_stroke(cr);

    // The symbol: a soft shadow, a light body and a dark outline.
    double r = s * 0.23;
    symbolPath(cr, symbol, s / 2 + 4, s / 2 + 6, r);
    c.setColour(Rgba{0, 0, 0, 0.28});
    cairo_fill(cr);
    symbolPath(cr, symbol, s / 2, s / 2, r);
    c.setVerticalGradient(s / 2 - r, mix(base, Rgba{1, 1, 1}, 0.75), s / 2 + r, mix(base, Rgba{1, 1, 1}, 0.35));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.setColour(base.scaled(0.5));
    cairo_stroke(cr);

    // The candy gloss over the upper half of the panel.
    cairo_save(cr);
    cairo_translate(cr, s * 0.5, s * 0.3);
    cairo_scale(cr, 1.0, 0.42);
    cairo_arc(cr, 0, 0, s * 0.36, 0, 2 * M_PI);
    cairo_restore(cr);
    c.setVerticalGradient(s * 0.15, Rgba{1, 1, 1, 0.42}, s * 0.45, Rgba{1, 1, 1, 0.0});
    cairo_fill(cr);
    c.writePng(media.texture(file));
}

struct Crack
{
    std::vector<Vector2> points;
    double width;
};

// Cracks that grow from the edges towards the middle and fork on the way.
std::vector<Crack> crackPattern()
{
    Dice dice(20611);
    std::vector<Crack> cracks;
    const Vector2 starts[] = {{0.05f, 0.3f}, {0.7f, 0.02f}, {0.98f, 0.62f}, {0.35f, 0.97f},
                              {0.02f, 0.8f}, {0.4f, 0.03f}, {0.97f, 0.2f}, {0.75f, 0.98f}};
    for (const Vector2& start : starts)
    {
        Crack crack{{start}, 4.5};
        Vector2 dir = (Vector2(0.5f, 0.5f) - start).normalisedCopy();
        Vector2 p = start;
        int steps = 5 + int(dice.next() * 4);
        for (int i = 0; i < steps; ++i)
        {
            float turn = dice.range(-0.7f, 0.7f);
            dir = Vector2(dir.x * std::cos(turn) - dir.y * std::sin(turn), dir.x * std::sin(turn) + dir.y * std::cos(turn));
            dir = (dir * 0.6f + (Vector2(0.5f, 0.5f) - p).normalisedCopy() * 0.4f).normalisedCopy();
            p += dir * dice.range(0.05f, 0.09f);
            crack.points.push_back(p);
            if (i == 2)
            {
                // A fork off the main line.
                Crack fork{{p}, 2.5};
                Vector2 q = p, fd(dir.y, -dir.x);
                if (dice.next() < 0.5f)
                    fd = -fd;
                for (int k = 0; k < 3; ++k)
                {
                    q += (fd + dir * 0.5f).normalisedCopy() * dice.range(0.04f, 0.07f);
                    fork.points.push_back(q);
                }
                cracks.push_back(crack);
                cracks.push_back(fork);
                crack = Crack{{p}, crack.width * 0.8};
            }
        }
        cracks.push_back(crack);
    }
    return cracks;
}

void strokeCrack(Canvas& c, const Crack& crack, double s, double widen)
{
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass)
    {
        cairo_new_path(cr);
        double off = pass == 0 ? 1.8 : 0.0;
        for (const Vector2& p : crack.points)
            cairo_line_to(cr, p.x * s + off, p.y * s + off);
        cairo_set_line_width(cr, crack.width * widen * (pass == 0 ? 1.0 : 0.75));
        c.setColour(pass == 0 ? Rgba{0.86, 0.8, 0.7, 0.55} : Rgba{0.12, 0.09, 0.07, 0.95});
        cairo_stroke(cr);
    }
}

// Stone: warm grey with mottles and grain; stage 1 is whole, each later stage
// adds cracks to the ones before, and the last one is chipped as well.
void paintRock(Media& media, int stage)
{
    const double s = kBrickTexture;
    Canvas c(kBrickTexture, kBrickTexture);
    Noise noise(77);
    Rgba light{0.74, 0.66, 0.56}, dark{0.5, 0.44, 0.39};
    c.setVerticalGradient(0, light, s, dark);
    cairo_paint(c.cr());
    c.modulate([&](int x, int y) {
        float n = noise.fractal(x / 40.0f, y / 40.0f, 0.5f, 4);
        float grain = noise.at(x / 3.0f, y / 3.0f, 9.0f);
        return 0.93 + 0.22 * n + 0.07 * grain;
    });
    cairo_t* cr = c.cr();
    cairo_set_line_width(cr, 5);
    c.setColour(Rgba{0.25, 0.2, 0.17, 0.6});
    cairo_rectangle(cr, 2.5, 2.5, s - 5, s - 5);
    cairo_stroke(cr);

    static const std::vector<Crack> cracks = crackPattern();
    const size_t counts[] = {0, 3, 7, cracks.size()};
    for (size_t i = 0; i < counts[stage - 1]; ++i)
        strokeCrack(c, cracks[i], s, 0.8 + 0.25 * stage);
    if (stage == 4)
    {
        // Chips knocked out of the face.
        Dice dice(5);
        for (int i = 0; i < 6; ++i)
        {
            double x = dice.range(0.15f, 0.85f) * s, y = dice.range(0.15f, 0.85f) * s, r = dice.range(8, 16);
            cairo_new_path(cr);
            for (int k = 0; k < 7; ++k)
            {
                double a = k * 2 * M_PI / 7;
                double rr = r * dice.range(0.6f, 1.2f);
                cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
            }
            cairo_close_path(cr);
            c.setColour(Rgba{0.2, 0.16, 0.13, 0.9});
            cairo_fill_preserve(cr);
            c.setColour(Rgba{0.9, 0.84, 0.75, 0.5});
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    c.writePng(media.texture("rock_" + std::to_string(stage) + ".png"));
}

void makeCube(Media& media)
{
    MeshBuilder mb("cube.mesh");
    mb.setMaterial("verde");
    Shapes::roundedBox(mb, Vector3(0.5f), kCubeRound, 1, 1);
    saveShakingMesh(media, mb);
}

void makeRock(Media& media)
{
    Noise noise(4242);
    MeshBuilder mb("rock.mesh");
    mb.setMaterial("roca");
    Shapes::roundedBox(mb, Vector3(0.465f), 0.16f, 2, 3, [&](const Vector3& p, const Vector3&) {
        return 0.035f * noise.fractal(p.x * 3.1f + 7.0f, p.y * 3.1f, p.z * 3.1f, 2);
    });
    saveShakingMesh(media, mb);
}

// The capsule's picture: the tank's wrap (u around, v from the valve down)
// with "O2" on both sides, and metal swatches in the bottom strip.
const float kCapsuleWrapV = 0.875f;

void paintCapsule(Media& media)
{
    const int w = 512, h = 256;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    double wrap = h * kCapsuleWrapV;
    Rgba blue{0.05, 0.55, 1.0}, deep{0.07, 0.27, 0.62}, white{0.97, 0.99, 1.0};
    c.setVerticalGradient(0, mix(blue, white, 0.35), wrap, blue);
    cairo_rectangle(cr, 0, 0, w, wrap);
    cairo_fill(cr);
    // A white label band round the middle with a thin dark rim.
    double top = wrap * 0.36, bottom = wrap * 0.76;
    cairo_rectangle(cr, 0, top, w, bottom - top);
    c.setColour(white);
    cairo_fill(cr);
    c.setColour(deep);
    cairo_rectangle(cr, 0, top - 5, w, 5);
    cairo_rectangle(cr, 0, bottom, w, 5);
    cairo_fill(cr);
    // Bottom ring.
    cairo_rectangle(cr, 0, wrap * 0.9, w, wrap * 0.1);
    c.setColour(deep);
    cairo_fill(cr);
    for (double u : {0.25, 0.75})
    {
        double x = u * w, y = (top + bottom) / 2;
        c.centredText("O", x - 20, y, 84, deep);
        c.centredText("2", x + 30, y + 20, 46, deep);
    }
    // Bubbles on the blue.
    Dice dice(9);
    for (int i = 0; i < 14; ++i)
    {
        double x = dice.range(0, w), y = dice.range(wrap * 0.08f, float(top - 12)), r = dice.range(4, 9);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        c.setColour(white.withAlpha(0.55));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // Swatches: steel (left half) and red valve (right half).
    cairo_rectangle(cr, 0, wrap, w / 2, h - wrap);
    c.setColour(Rgba{0.78, 0.8, 0.84});
    cairo_fill(cr);
    cairo_rectangle(cr, w / 2, wrap, w / 2, h - wrap);
    c.setColour(Rgba{0.92, 0.2, 0.18});
    cairo_fill(cr);
    c.writePng(media.texture("capsule_o2.png"));
}

void makeCapsule(Media& media)
{
    MeshBuilder mb("O2.mesh");
    mb.setMaterial("O2");
    // The tank, from the shoulder under the valve down to the rounded foot.
    std::vector<Vector2> body;
    const float r = 0.27f;
    body.emplace_back(0.0f, 0.28f);
    for (int i = 1; i <= 5; ++i)
    {
        float a = float(i) / 5.0f * float(M_PI) / 2;
        body.emplace_back(r * std::sin(a), 0.14f + 0.14f * std::cos(a));
    }
    body.emplace_back(r, -0.26f);
    for (int i = 1; i <= 4; ++i)
    {
        float a = float(i) / 4.0f * float(M_PI) / 2;
        body.emplace_back(r * std::cos(a) * (1.0f - 0.3f * float(i == 4)), -0.26f - 0.14f * std::sin(a));
    }
    body.emplace_back(0.0f, -0.4f);
    mb.setUvRect(0, 0, 1, kCapsuleWrapV);
    Shapes::lathe(mb, body, 24);
    // Neck and valve.
    mb.setSwatch(0.25f, 0.94f);
    Shapes::lathe(mb, {{0.0f, 0.37f}, {0.07f, 0.37f}, {0.07f, 0.37f}, {0.07f, 0.25f}}, 12);
    mb.setSwatch(0.75f, 0.94f);
    mb.setTransform(Vector3(0, 0.39f, 0));
    std::vector<Vector3> ring;
    for (int i = 0; i < 16; ++i)
    {
        float a = float(i) / 16.0f * 2.0f * float(M_PI);
        ring.emplace_back(0.11f * std::cos(a), 0.0f, 0.11f * std::sin(a));
    }
    Shapes::tube(mb, ring, 0.028f, 8, true);
    Shapes::tube(mb, {{-0.11f, 0, 0}, {0.11f, 0, 0}}, 0.022f, 6);
    Shapes::tube(mb, {{0, 0, -0.11f}, {0, 0, 0.11f}}, 0.022f, 6);
    saveShakingMesh(media, mb);
}

std::vector<Vector2> heartOutline(int points)
{
    std::vector<Vector2> out;
    for (int i = 0; i < points; ++i)
    {
        float t = float(i) / float(points) * 2.0f * float(M_PI);
        float x = 16.0f * std::pow(std::sin(t), 3.0f);
        float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // Centred on the middle of the heart's height, 0.84 units wide.
        out.emplace_back(x * 0.028f, (y + 2.5f) * 0.028f);
    }
    return out;
}

void paintHeart(Media& media)
{
    const double s = 256;
    Canvas c(256, 256);
    c.setRadialGradient(s * 0.4, s * 0.35, s * 0.75, Rgba{1.0, 0.42, 0.5}, Rgba{0.72, 0.02, 0.12});
    cairo_paint(c.cr());
    c.writePng(media.texture("corazon_skin.png"));
}

void makeHeart(Media& media)
{
    MeshBuilder mb("corazon.mesh");
    mb.setMaterial("corazon");
    Shapes::cushion(mb, heartOutline(40), 0.2f, 8, 1.05f);
    saveShakingMesh(media, mb);
}

// Riveted steel: brushed grey, a dark frame with rivets and a cross brace.
void paintFixed(Media& media)
{
    const double s = kBrickTexture;
    Canvas c(kBrickTexture, kBrickTexture);
    cairo_t* cr = c.cr();
    c.setVerticalGradient(0, Rgba{0.72, 0.75, 0.8}, s, Rgba{0.45, 0.48, 0.54});
    cairo_paint(cr);
    Noise noise(3);
    c.modulate([&](int x, int y) { return 0.94 + 0.08 * noise.at(x / 60.0f, y / 1.5f, 0.0f); });
    // Frame.
    cairo_set_line_width(cr, 26);
    c.setColour(Rgba{0.3, 0.32, 0.37});
    cairo_rectangle(cr, 13, 13, s - 26, s - 26);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    c.setColour(Rgba{0.85, 0.88, 0.92, 0.8});
    cairo_rectangle(cr, 27.5, 27.5, s - 55, s - 55);
    cairo_stroke(cr);
    // The brace: two bars corner to corner.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    for (int pass = 0; pass < 2; ++pass)
    {
        double off = pass == 0 ? 4 : 0;
        cairo_set_line_width(cr, 30);
        cairo_move_to(cr, 40 + off, 40 + off);
        cairo_line_to(cr, s - 40 + off, s - 40 + off);
        cairo_move_to(cr, s - 40 + off, 40 + off);
        cairo_line_to(cr, 40 + off, s - 40 + off);
        if (pass == 0)
            c.setColour(Rgba{0, 0, 0, 0.35});
        else
            c.setVerticalGradient(40, Rgba{0.66, 0.69, 0.75}, s - 40, Rgba{0.38, 0.4, 0.46});
        cairo_stroke(cr);
    }
    // Rivets at the corners and the middles of the frame.
    for (double x : {13.0, s / 2, s - 13.0})
        for (double y : {13.0, s / 2, s - 13.0})
        {
            if (x == s / 2 && y == s / 2)
                y = s / 2;
            cairo_new_path(cr);
            cairo_arc(cr, x + 1.5, y + 2, 9, 0, 2 * M_PI);
            c.setColour(Rgba{0, 0, 0, 0.45});
            cairo_fill(cr);
            cairo_arc(cr, x, y, 8.5, 0, 2 * M_PI);
            c.setRadialGradient(x - 3, y - 3, 10, Rgba{1, 1, 1}, Rgba{0.4, 0.42, 0.48});
            cairo_fill(cr);
        }
    c.writePng(media.texture("fixed_steel.png"));
}

void makeFixed(Media& media)
{
    MeshBuilder mb("fijo.mesh");
    mb.setMaterial("fijo");
    Shapes::roundedBox(mb, Vector3(0.5f), 0.05f, 1, 1);
    media.saveMesh(mb.build());
}
}

namespace Art
{
void bricks(Media& media)
{
    paintBrick(media, "brick_verde.png", Rgba{0.2, 0.78, 0.24}, Symbol::Circle);
    paintBrick(media, "brick_rojo.png", Rgba{0.9, 0.13, 0.13}, Symbol::Diamond);
    paintBrick(media, "brick_azul.png", Rgba{0.13, 0.38, 0.95}, Symbol::Triangle);
    paintBrick(media, "brick_amarillo.png", Rgba{1.0, 0.8, 0.08}, Symbol::Star);
    for (int stage = 1; stage <= 4; ++stage)
        paintRock(media, stage);
    paintCapsule(media);
    paintHeart(media);
    paintFixed(media);
    makeBrickSkeleton(media);
    makeCube(media);
    makeRock(media);
    makeCapsule(media);
    makeHeart(media);
    makeFixed(media);
}
}
