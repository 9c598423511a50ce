/*
 * Turns a few rounded shapes and a swatch picture into the parts of a character. Palette keeps one
 * list of colours and gives it two matching uses: paint lays the colours out in a grid, and use
 * aims a mesh part at the centre of one cell. The Body functions place lathes and ellipsoids in
 * model space, and eye combines both halves by choosing a swatch before each blob.
 */
#include "Body.h"

#include "Media.h"
#include "Shapes.h"

#include <cmath>

using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
const int kSwatchesPerRow = 16;
const int kSwatchRows = 2;
const int kSwatchPx = 16;
}

void Palette::use(MeshBuilder& mb, int index) const
{
    // The half steps aim at a cell's centre, away from its neighbours. Index 17 is column 1, row
    // 1, giving u = 1.5 / 16 and v = 1.5 / 2. An index must stay below 32.
    float u = (float(index % kSwatchesPerRow) + 0.5f) / kSwatchesPerRow;
    float v = (float(index / kSwatchesPerRow) + 0.5f) / kSwatchRows;
    mb.setSwatch(u, v);
}

void Palette::paint(Media& media, const std::string& file) const
{
    Canvas c(kSwatchesPerRow * kSwatchPx, kSwatchRows * kSwatchPx);
    // Magenta marks the cells that have no colour.
    c.fill(Rgba{1, 0, 1});
    for (size_t i = 0; i < mColours.size(); ++i)
    {
        cairo_rectangle(c.cr(), double(i % kSwatchesPerRow) * kSwatchPx, double(i / kSwatchesPerRow) * kSwatchPx,
                        kSwatchPx, kSwatchPx);
        c.setColour(mColours[i]);
        cairo_fill(c.cr());
    }
    c.writePng(media.texture(file));
}

namespace Body
{
void limb(MeshBuilder& mb, const Vector3& a, const Vector3& b, float ra, float rb, int segments)
{
    Vector3 d = b - a;
    float len = d.length();
    // The profile is built along +y from a, so a and b must differ to give a direction.
    mb.setTransform(a, Vector3::UNIT_Y.getRotationTo(d / len));
    std::vector<Vector2> profile;
    const int capSteps = 4;
    for (int i = 0; i <= capSteps; ++i)
    {
        float t = float(i) / capSteps * float(M_PI) / 2;
        profile.emplace_back(rb * std::sin(t), len + rb * std::cos(t));
    }
    for (int i = 0; i <= capSteps; ++i)
    {
        float t = float(i) / capSteps * float(M_PI) / 2;
        profile.emplace_back(ra * std::cos(t), -ra * std::sin(t));
    }
    Shapes::lathe(mb, profile, segments);
}

void blob(MeshBuilder& mb, const Vector3& centre, const Vector3& radii, const Ogre::Quaternion& orientation,
          int rings, int segments)
{
    mb.setTransform(centre, orientation);
    Shapes::ellipsoid(mb, radii, rings, segments);
}

void eye(MeshBuilder& mb, const Palette& palette, int white, int iris, int pupil, const Vector3& centre, float size)
{
    palette.use(mb, white);
    blob(mb, centre, Vector3(size * 0.8f, size, size * 0.45f), Ogre::Quaternion::IDENTITY, 8, 12);
    palette.use(mb, iris);
    // Each layer reaches further forward than the last: for size 1 the fronts lie at z 0.45, 0.54,
    // 0.58 and 0.62.
    blob(mb, centre + Vector3(0, -size * 0.12f, size * 0.36f), Vector3(size * 0.5f, size * 0.6f, size * 0.18f),
         Ogre::Quaternion::IDENTITY, 6, 10);
    palette.use(mb, pupil);
    blob(mb, centre + Vector3(0, -size * 0.12f, size * 0.46f), Vector3(size * 0.28f, size * 0.34f, size * 0.12f),
         Ogre::Quaternion::IDENTITY, 5, 8);
    palette.use(mb, white);
    blob(mb, centre + Vector3(size * 0.18f, size * 0.14f, size * 0.5f), Vector3(size * 0.12f),
         Ogre::Quaternion::IDENTITY, 4, 6);
}
}
