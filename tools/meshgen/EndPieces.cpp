// The end brick under every board and the festive floor after the last one.
#include "Art.h"
#include "Canvas.h"
#include "Media.h"
#include "Noise.h"
#include "Shapes.h"

#include <cmath>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
// Sets both the chevron spacing in the picture and the width of the mesh, so the two stay in step.
const int kColumns = 9;

// A deep blue slab with gold trim and a golden chevron over every column
// pointing down: strike here to go deeper.
void paintEndBrick(Media& media)
{
    const int w = 1152, h = 128;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    Rgba slab{0.2, 0.16, 0.5}, gold{1.0, 0.78, 0.2};
    c.setVerticalGradient(0, mix(slab, Rgba{1, 1, 1}, 0.15), h, slab.scaled(0.65));
    cairo_paint(cr);
    Noise noise(11);
    // The grain goes on before the trim and chevrons, which therefore stay smooth.
    c.modulate([&](int x, int y) { return 0.92 + 0.12 * noise.fractal(x / 24.0f, y / 24.0f, 0.0f, 3); });
    for (double y : {14.0, h - 14.0})
    {
        cairo_rectangle(cr, 0, y - 5, w, 10);
        c.setVerticalGradient(y - 5, mix(gold, Rgba{1, 1, 1}, 0.4), y + 5, gold.scaled(0.7));
        cairo_fill(cr);
    }
    // 1152 / 9 gives 128 pixels, the same as the height, so each column gets a square cell; the
    // first chevron is centred on x = 64.
    double cell = double(w) / kColumns;
    for (int i = 0; i < kColumns; ++i)
    {
        double cx = (i + 0.5) * cell;
        for (int k = 0; k < 2; ++k)
        {
            // The chevrons start at y 34 and 62 with their tips 22 lower, at 56 and 84. The upper
            // one is fainter, which leads the eye downwards.
            double y0 = 34 + k * 28;
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 26, y0);
            cairo_line_to(cr, cx, y0 + 22);
            cairo_line_to(cr, cx + 26, y0);
            cairo_set_line_width(cr, 10);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            c.setColour(gold.withAlpha(k == 0 ? 0.55 : 1.0));
            cairo_stroke(cr);
        }
        // Studs between the columns.
        cairo_arc(cr, (i + 1.0) * cell, h / 2.0, 6, 0, 2 * M_PI);
        c.setRadialGradient((i + 1.0) * cell - 2, h / 2.0 - 2, 7, Rgba{1, 0.95, 0.7}, gold.scaled(0.6));
        cairo_fill(cr);
    }
    c.writePng(media.texture("endbrick.png"));
}

void makeEndBrick(Media& media)
{
    MeshBuilder mb("endsupercube.mesh");
    mb.setMaterial("endsupercube");
    // The box takes half sizes, so this is nine units wide and one unit high and deep.
    Shapes::roundedBox(mb, Vector3(kColumns * 0.5f, 0.5f, 0.5f), 0.08f, 1, 1);
    media.saveMesh(mb.build());
}

// The platform: its profile from the middle of the top out over the rim and
// down under it.
std::vector<Vector2> platformProfile()
{
    // The order of these points matters: paintPlatform relies on point 1 being the end of the flat
    // top and point 6 the foot of the upright rim. Adding or removing a point before either means
    // changing those indices too.
    std::vector<Vector2> p;
    p.emplace_back(0.0f, 0.5f);
    p.emplace_back(4.25f, 0.5f);
    for (int i = 1; i <= 4; ++i)
    {
        // A quarter circle of radius 0.3 about (4.25, 0.2). It starts after the flat top's last
        // point, since i = 0 would repeat it, and ends at (4.55, 0.2).
        float a = float(i) / 4.0f * float(M_PI) / 2;
        p.emplace_back(4.25f + 0.3f * std::sin(a), 0.2f + 0.3f * std::cos(a));
    }
    p.emplace_back(4.55f, -0.15f);
    p.emplace_back(4.1f, -0.5f);
    p.emplace_back(0.0f, -0.5f);
    return p;
}

// Gives each profile point its share of the outline's length, from 0 at the first to 1 at the
// last, for use as heights in the wrap picture. The profile must have at least two distinct
// points, or there is no length to divide by.
std::vector<double> profileStops(const std::vector<Vector2>& p)
{
    std::vector<double> along{0.0};
    for (size_t i = 1; i < p.size(); ++i)
        along.push_back(along.back() + (p[i] - p[i - 1]).length());
    // The total sits in the last element, which is divided last, so every earlier division still
    // sees the undivided length.
    for (double& a : along)
        a /= along.back();
    return along;
}

// The platform's wrap: a radial checker of gold and cream on the top, a red
// rim with a string of lights, a dark underside.
void paintPlatform(Media& media, const std::vector<double>& stops)
{
    const int w = 1024, h = 512;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // With the present profile the stops are about 0.436 and 0.520, so the top ends near row 223
    // and the rim near row 266 of 512.
    double topEnd = stops[1] * h, rimEnd = stops[6] * h;
    Rgba gold{1.0, 0.78, 0.22}, cream{1.0, 0.96, 0.86}, red{0.88, 0.12, 0.2};
    const int sectors = 32, rings = 5;
    // An even number of sectors keeps the checker alternating where the picture's left and right
    // edges meet around the platform.
    for (int s = 0; s < sectors; ++s)
        for (int r = 0; r < rings; ++r)
        {
            double v0 = topEnd * r / rings, v1 = topEnd * (r + 1) / rings;
            // The extra half pixel overlaps the next tile, since ring edges fall between pixel
            // rows and would otherwise leave faint seams.
            cairo_rectangle(cr, double(w) * s / sectors, v0, double(w) / sectors + 0.5, v1 - v0 + 0.5);
            c.setColour(((s + r) % 2 == 0) ? gold : cream);
            cairo_fill(cr);
        }
    // A soft ring where the checker meets the rim.
    cairo_rectangle(cr, 0, topEnd - 8, w, 8);
    c.setColour(red.scaled(0.7));
    cairo_fill(cr);
    c.setVerticalGradient(topEnd, mix(red, Rgba{1, 1, 1}, 0.2), rimEnd, red.scaled(0.75));
    cairo_rectangle(cr, 0, topEnd, w, rimEnd - topEnd);
    cairo_fill(cr);
    const int bulbs = 40;
    for (int i = 0; i < bulbs; ++i)
    {
        // Bulbs sit in the middle of 25.6-pixel steps, from x = 12.8 to 1011.2, so none is cut by
        // the picture's edge.
        double x = (i + 0.5) * double(w) / bulbs, y = (topEnd + rimEnd) / 2;
        Rgba bulb = (i % 3 == 0) ? Rgba{1, 1, 0.55} : (i % 3 == 1) ? Rgba{0.55, 1, 1} : Rgba{1, 0.7, 1};
        cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
        c.setRadialGradient(x - 2, y - 2, 8, Rgba{1, 1, 1}, bulb);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, rimEnd, w, h - rimEnd);
    c.setColour(Rgba{0.3, 0.12, 0.3});
    cairo_fill(cr);
    c.writePng(media.texture("finalbase_platform.png"));
}

// Swatches and the banner of the decorations: the banner fills the top half
// of a wide picture, about the shape of the banner itself; swatches below.
struct Swatch
{
    float u, v;
};
// The middle of the lower half, which holds the swatches.
const float kSwatchV = 0.75f;
// Each u is the centre of an eighth of the width: 1/16, 3/16 and so on.
const Swatch kWhite{0.0625f, kSwatchV}, kRed{0.1875f, kSwatchV}, kYellow{0.3125f, kSwatchV}, kBlue{0.4375f, kSwatchV},
    kGreen{0.5625f, kSwatchV}, kPink{0.6875f, kSwatchV}, kGold{0.8125f, kSwatchV}, kString{0.9375f, kSwatchV};

void paintDecorations(Media& media)
{
    const int w = 1024, h = 256, bh = h / 2;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.fill(Rgba{1, 1, 1});
    cairo_rectangle(cr, 0, 0, w, bh);
    c.setVerticalGradient(0, Rgba{1.0, 0.35, 0.4}, bh, Rgba{0.8, 0.08, 0.2});
    cairo_fill(cr);
    // Checkered ends, a gold frame, the word in the middle.
    const int cell = 32;
    for (int x = 0; x < w; x += cell)
        for (int y = 0; y < bh; y += cell)
        {
            // Only the four cells at either end are checkered; x from 128 up to 896 stays clear
            // for the word.
            if (x >= 4 * cell && x < w - 4 * cell)
                continue;
            cairo_rectangle(cr, x, y, cell, cell);
            c.setColour(((x / cell + y / cell) % 2 == 0) ? Rgba{0.08, 0.08, 0.1} : Rgba{1, 1, 1});
            cairo_fill(cr);
        }
    cairo_set_line_width(cr, 8);
    c.setColour(Rgba{1.0, 0.85, 0.25});
    cairo_rectangle(cr, 4 * cell + 6, 6, w - 8 * cell - 12, bh - 12);
    cairo_stroke(cr);
    // The dark copy goes first, slightly down and right, as a shadow for the bright one.
    c.centredText("GOAL!", w / 2 + 4, bh / 2 + 5, 92, Rgba{0.45, 0.0, 0.1});
    c.centredText("GOAL!", w / 2, bh / 2, 92, Rgba{1.0, 0.9, 0.3});
    // The two lists are matched by position, so a new or moved swatch needs its colour at the same
    // index.
    const Swatch all[] = {kWhite, kRed, kYellow, kBlue, kGreen, kPink, kGold, kString};
    const Rgba colours[] = {{1, 1, 1},       {0.92, 0.14, 0.18}, {1.0, 0.85, 0.1}, {0.15, 0.45, 0.95},
                           {0.2, 0.8, 0.3}, {1.0, 0.45, 0.75},  {1.0, 0.75, 0.2}, {0.3, 0.25, 0.2}};
    for (int i = 0; i < 8; ++i)
    {
        // Steps back from the swatch's centre to its left edge: kRed gives (0.1875 - 0.0625) *
        // 1024 = 128.
        cairo_rectangle(cr, (all[i].u - 0.0625) * w, bh, w / 8.0, bh);
        c.setColour(colours[i]);
        cairo_fill(cr);
    }
    c.writePng(media.texture("finalbase_deco.png"));
}

// Stacks eight short open cylinders, since a colour comes from a swatch and each band needs its
// own. From 0.5 to 3.4 a band is 0.3625 high, with white at the bottom and red at the top.
void candyPost(MeshBuilder& mb, float x, float z, float y0, float y1)
{
    const int bands = 8;
    for (int i = 0; i < bands; ++i)
    {
        float a = y0 + (y1 - y0) * float(i) / bands, b = y0 + (y1 - y0) * float(i + 1) / bands;
        mb.setSwatch((i % 2 ? kRed : kWhite).u, kWhite.v);
        mb.setTransform(Vector3(x, 0, z));
        Shapes::lathe(mb, {{0.1f, b}, {0.1f, a}}, 12);
    }
    mb.setSwatch(kGold.u, kGold.v);
    mb.setTransform(Vector3(x, y1 + 0.06f, z));
    // The ball is still about 0.137 wide in radius at the height of y1, enough to cover the post's
    // open end of radius 0.1.
    Shapes::ellipsoid(mb, Vector3(0.15f), 8, 12);
}

// A bunch of three on strings from one anchor. A side of 1 or -1 mirrors the sideways offsets, so
// the two bunches match.
void balloons(MeshBuilder& mb, const Vector3& anchor, float side)
{
    const Swatch colours[] = {kBlue, kPink, kYellow};
    const Vector3 offsets[] = {{0.0f, 0.75f, 0.0f}, {0.35f * side, 0.6f, 0.15f}, {-0.25f * side, 0.55f, 0.2f}};
    for (int i = 0; i < 3; ++i)
    {
        Vector3 at = anchor + offsets[i];
        mb.setSwatch(colours[i].u, colours[i].v);
        mb.setTransform(at);
        Shapes::ellipsoid(mb, Vector3(0.24f, 0.3f, 0.24f), 10, 14);
        // The string's points are already in model space, so the balloon's offset has to be
        // cleared first. The string ends 0.3 below the centre, at the balloon's lowest point.
        mb.setTransform(Vector3::ZERO);
        mb.setSwatch(kString.u, kString.v);
        Shapes::tube(mb, {anchor, at - Vector3(0, 0.3f, 0)}, 0.012f, 4);
    }
}

void bunting(MeshBuilder& mb, float x0, float x1, float y, float sag, float z)
{
    std::vector<Vector3> rope;
    const int n = 24;
    for (int i = 0; i <= n; ++i)
    {
        float t = float(i) / n;
        // A parabola that is zero at both ends and deepest in the middle: with y 2.4 and sag 0.45
        // the rope dips to 1.95.
        rope.emplace_back(x0 + (x1 - x0) * t, y - sag * 4.0f * t * (1.0f - t), z);
    }
    mb.setTransform(Vector3::ZERO);
    mb.setSwatch(kString.u, kString.v);
    Shapes::tube(mb, rope, 0.02f, 5);
    const Swatch colours[] = {kRed, kYellow, kBlue, kGreen, kPink};
    // Odd points only, which leaves the rope's ends bare and gives twelve pennants. Halving i
    // steps through the colours one by one, and the sixth pennant is red again.
    for (int i = 1; i < n; i += 2)
    {
        mb.setSwatch(colours[(i / 2) % 5].u, kRed.v);
        mb.setTransform(rope[i]);
        Shapes::prism(mb, {{-0.16f, 0.0f}, {0.16f, 0.0f}, {0.0f, -0.36f}}, 0.02f);
    }
}

void makeFinalBase(Media& media)
{
    // The same profile feeds the picture and the lathe, so the painted bands follow any change of
    // shape.
    std::vector<Vector2> profile = platformProfile();
    paintPlatform(media, profileStops(profile));
    paintDecorations(media);
    MeshBuilder mb("finalbase.mesh");
    mb.setMaterial("finalbase");
    Shapes::lathe(mb, profile, 48);

    // From here on the parts take their colours from the decorations picture, so the platform has
    // to be finished first.
    mb.setMaterial("finalbase_deco");
    const float postX = 4.3f, postZ = -1.6f, top = 3.4f;
    candyPost(mb, -postX, postZ, 0.5f, top);
    candyPost(mb, postX, postZ, 0.5f, top);
    // Limits the banner to the upper half of the picture, clear of the swatches; the bunting then
    // goes back to a swatch.
    mb.setUvRect(0.0f, 0.0f, 1.0f, 0.5f);
    mb.setTransform(Vector3(0, top - 0.45f, postZ));
    // The banner spans y 2.53 to 3.37 and stops 0.02 short of each post's surface.
    Shapes::roundedBox(mb, Vector3(postX - 0.12f, 0.42f, 0.03f), 0.02f, 1, 1);
    // The rope hangs below the banner and 0.05 in front of its middle plane, so the pennants are
    // not buried in it.
    bunting(mb, -postX, postX, top - 1.0f, 0.45f, postZ + 0.05f);
    balloons(mb, Vector3(-postX, top + 0.2f, postZ), -1.0f);
    balloons(mb, Vector3(postX, top + 0.2f, postZ), 1.0f);
    media.saveMesh(mb.build());
}
}

namespace Art
{
void endPieces(Media& media)
{
    paintEndBrick(media);
    makeEndBrick(media);
    makeFinalBase(media);
}
}
