// The studio's 3D logo of the intro and the credits character.
#include "Art.h"
#include "Body.h"
#include "Canvas.h"
#include "Media.h"
#include "Rig.h"
#include "Shapes.h"

#include <cmath>

using Ogre::Quaternion;
using Ogre::Vector2;
using Ogre::Vector3;

namespace
{
// --- The studio logo: a tile of turf, grass on a slab of peat, and a sun,
// matching the flat logo that fades in under it.

enum LogoColour
{
    // The value is the colour's place in kLogoPalette, so LogoSun, 3, picks the fourth entry, the
    // yellow. Adding or moving a name here means doing the same in the palette.
    LogoTeal,
    LogoTurf,
    LogoSoil,
    LogoSun,
    LogoTealDark,
    LogoSoilDark,
};

const Palette kLogoPalette({{0.06, 0.43, 0.39}, {0.32, 0.72, 0.28}, {0.54, 0.35, 0.21}, {1.0, 0.79, 0.24},
                            {0.04, 0.3, 0.28},  {0.4, 0.25, 0.14}});

// The intro lights the logo with ambient light only. This sphere map gives it
// its shape instead: added signed, mid grey changes nothing, the upper left
// brightens and the rim darkens.
void paintLogoShade(Media& media)
{
    const double s = 128;
    Canvas c(128, 128);
    // The ground outside the disc is nearly as dark as its rim (0.3 against 0.32), so a lookup
    // that blends pixels at the edge does not pick up a bright fringe.
    c.fill(Rgba{0.3, 0.3, 0.3});
    cairo_t* cr = c.cr();
    cairo_arc(cr, s / 2, s / 2, s / 2, 0, 2 * M_PI);
    // The bright focus lies at about (49, 44), up and left of the centre at (64, 64), since
    // cairo's y runs down. The stop at 0.7 is the neutral 0.5: inside it the map adds light,
    // outside it takes light away.
    c.setRadialGradient(s * 0.38, s * 0.34, 0, s / 2, s / 2, s / 2,
                        {{0.0, Rgba{0.72, 0.72, 0.72}},
                         {0.3, Rgba{0.6, 0.6, 0.6}},
                         {0.7, Rgba{0.5, 0.5, 0.5}},
                         {1.0, Rgba{0.32, 0.32, 0.32}}});
    cairo_fill(cr);
    c.writePng(media.texture("logo3d_shade.png"));
}

// Positions on the flat logo's emblem (u right, v down, 0..1) in units.
const float kTile = 6.5f;
// The centre of the emblem becomes the origin and v is turned over, because y runs up in the mesh.
// The sun's (0.773, 0.216) gives 0.273 * 6.5 = 1.77 across and 0.284 * 6.5 = 1.85 up.
Vector2 onTile(float u, float v)
{
    return Vector2((u - 0.5f) * kTile, (0.5f - v) * kTile);
}

// Builds the relief on one face of the tile: side > 0 for the front, otherwise the back. The back
// is the front turned half round about y, not mirrored, so the sun stands at the right for a
// viewer on either side.
void logoSide(MeshBuilder& mb, float side)
{
    const Palette& pal = kLogoPalette;
    Quaternion flip = side > 0 ? Quaternion::IDENTITY : Quaternion(Ogre::Degree(180), Vector3::UNIT_Y);
    auto place = [&](const Vector3& p) { return flip * p; };
    // The slab of peat.
    Vector2 soilLo = onTile(0.148f, 0.84f), soilHi = onTile(0.852f, 0.59f);
    Vector2 soilMid = (soilLo + soilHi) * 0.5f;
    pal.use(mb, LogoSoil);
    mb.setTransform(place(Vector3(soilMid.x, soilMid.y, 0.42f)), flip);
    Shapes::roundedBox(mb, Vector3((soilHi.x - soilLo.x) * 0.5f, (soilHi.y - soilLo.y) * 0.5f, 0.22f), 0.14f, 2, 1);
    // The grass: a row of blades over the peat, alternately tall and short.
    std::vector<Vector2> grass;
    const float left = 0.148f, width = 0.704f;
    grass.push_back(onTile(left, 0.6f));
    grass.push_back(onTile(left + width, 0.6f));
    // Runs from right to left because the outline so far ends at the lower right; this keeps it
    // one counter-clockwise loop without crossings. Each pass adds the tip to the right of bx,
    // then the notch at bx, and i = 6 adds only the right-hand notch, so seven notches hold six
    // blades.
    for (int i = 6; i >= 0; --i)
    {
        float bx = left + width * float(i) / 6.0f;
        if (i < 6)
        {
            float peak = (i % 2) ? 0.307f : 0.227f;
            grass.push_back(onTile(bx + width / 12.0f, peak));
        }
        grass.push_back(onTile(bx, 0.545f));
    }
    pal.use(mb, LogoTurf);
    mb.setTransform(place(Vector3(0, 0, 0.45f)), flip);
    Shapes::prism(mb, grass, 0.3f, 0.05f);
    // The sun.
    Vector2 sun = onTile(0.773f, 0.216f);
    pal.use(mb, LogoSun);
    mb.setTransform(place(Vector3(sun.x, sun.y, 0.35f)), flip);
    Shapes::ellipsoid(mb, Vector3(0.4f, 0.4f, 0.3f), 10, 16);
}

void makeLogo(Media& media)
{
    paintLogoShade(media);
    kLogoPalette.paint(media, "logo3d_palette.png");
    MeshBuilder mb("logotorv3d.mesh");
    mb.setMaterial("logotorv3d");
    // Built upright facing +z, written lying with z up and its face towards -y:
    // the intro stands it up again.
    mb.setFrame(Ogre::Affine3(Vector3::ZERO, Quaternion(Ogre::Degree(90), Vector3::UNIT_X)));
    kLogoPalette.use(mb, LogoTeal);
    mb.setTransform(Vector3::ZERO);
    // Half sizes: the tile is 6.5 by 6.5 and 0.8 thick, centred on the origin so that one relief
    // fits both faces.
    Shapes::roundedBox(mb, Vector3(kTile * 0.5f, kTile * 0.5f, 0.4f), 0.35f, 3, 1);
    logoSide(mb, 1.0f);
    logoSide(mb, -1.0f);
    media.saveMesh(mb.build());
}

// --- Quimbel, the credits' mole in a miner's helmet. Three units tall, feet
// at the origin, facing +x (the credits turn it to face the camera).

enum QuimbelColour
{
    QFur,
    QBelly,
    QPink,
    QNose,
    QHelmet,
    QLamp,
    QWhite,
    QIris,
    QPupil,
    QClaw,
    QBrim,
};

const Palette kQuimbelPalette({{0.55, 0.42, 0.72},
                               {0.98, 0.9, 0.8},
                               {1.0, 0.66, 0.72},
                               {0.95, 0.3, 0.45},
                               {1.0, 0.78, 0.1},
                               {1.0, 1.0, 0.75},
                               {0.98, 0.98, 0.98},
                               {0.3, 0.5, 0.85},
                               {0.05, 0.05, 0.08},
                               {0.98, 0.95, 0.88},
                               {0.85, 0.55, 0.05}});

const Quaternion kFaceX(Ogre::Degree(90), Vector3::UNIT_Y); // +z to +x

void quimbelBody(MeshBuilder& mb, const Rig& rig)
{
    const Palette& pal = kQuimbelPalette;
    // The trunk reaches up to y = 2.25, into the head, so its skin is shared between Body and Head
    // and bends at the neck. The setBone below ends this, and everything on the head follows Head
    // alone.
    mb.setBoneBlend(rig.bone("Body"), rig.bone("Head"), 1.6f, 2.0f);
    pal.use(mb, QFur);
    Body::blob(mb, Vector3(0, 1.2f, 0), Vector3(0.95f, 1.05f, 0.85f), Quaternion::IDENTITY, 16, 24);
    pal.use(mb, QBelly);
    Body::blob(mb, Vector3(0, 1.05f, 0.3f), Vector3(0.72f, 0.8f, 0.62f), Quaternion::IDENTITY, 14, 20);
    mb.setBone(rig.bone("Head"));
    pal.use(mb, QFur);
    Body::blob(mb, Vector3(0, 2.15f, 0.08f), Vector3(0.72f, 0.66f, 0.68f), Quaternion::IDENTITY, 14, 22);
    pal.use(mb, QPink);
    Body::blob(mb, Vector3(0, 1.98f, 0.66f), Vector3(0.34f, 0.26f, 0.3f), Quaternion::IDENTITY, 10, 16);
    pal.use(mb, QNose);
    Body::blob(mb, Vector3(0, 2.04f, 0.95f), Vector3(0.15f, 0.13f, 0.12f), Quaternion::IDENTITY, 8, 12);
    for (float side : {-1.0f, 1.0f})
        Body::eye(mb, pal, QWhite, QIris, QPupil, Vector3(side * 0.25f, 2.33f, 0.6f), 0.17f);
    // The helmet, its brim and the lamp.
    pal.use(mb, QHelmet);
    // The tilt leans the helmet back and lifts the front of the brim by 0.8 * sin 10 degrees,
    // about 0.14, to y = 2.56, clear of the eyes' centres at 2.33. The brim below is built under
    // this same transform.
    mb.setTransform(Vector3(0, 2.42f, 0.02f), Quaternion(Ogre::Degree(-10), Vector3::UNIT_X));
    std::vector<Vector2> dome;
    for (int i = 0; i <= 10; ++i)
    {
        float a = float(i) / 10.0f * float(M_PI) / 2;
        dome.emplace_back(0.76f * std::sin(a), 0.6f * std::cos(a));
    }
    dome.emplace_back(0.76f, 0.0f);
    dome.emplace_back(0.7f, -0.05f);
    Shapes::lathe(mb, dome, 28);
    pal.use(mb, QBrim);
    std::vector<Vector3> brim;
    for (int i = 0; i < 28; ++i)
    {
        float a = 2.0f * float(M_PI) * float(i) / 28.0f;
        brim.emplace_back(0.8f * std::sin(a), 0.0f, 0.8f * std::cos(a));
    }
    Shapes::tube(mb, brim, 0.06f, 8, true);
    mb.setTransform(Vector3(0, 2.78f, 0.62f), Quaternion(Ogre::Degree(55), Vector3::UNIT_X));
    Shapes::lathe(mb, {{0.0f, 0.12f}, {0.16f, 0.12f}, {0.16f, 0.12f}, {0.16f, -0.05f}}, 16);
    pal.use(mb, QLamp);
    // The glass sits on the end of the housing, 0.12 along its tilted axis, so the offset is
    // rotated too: it becomes (0, 0.07, 0.1) and puts the glass at (0, 2.85, 0.72).
    mb.setTransform(Vector3(0, 2.78f, 0.62f) + Quaternion(Ogre::Degree(55), Vector3::UNIT_X) * Vector3(0, 0.12f, 0),
                    Quaternion(Ogre::Degree(55), Vector3::UNIT_X));
    Shapes::ellipsoid(mb, Vector3(0.13f, 0.05f, 0.13f), 6, 12);
}

void quimbelLimbs(MeshBuilder& mb, const Rig& rig)
{
    const Palette& pal = kQuimbelPalette;
    for (float side : {1.0f, -1.0f})
    {
        bool left = side > 0;
        mb.setBone(rig.bone(left ? "ArmL" : "ArmR"));
        pal.use(mb, QFur);
        Body::limb(mb, Vector3(side * 1.12f, 1.0f, 0.25f), Vector3(side * 0.8f, 1.5f, 0.1f), 0.2f, 0.24f, 12);
        pal.use(mb, QPink);
        Body::blob(mb, Vector3(side * 1.18f, 0.88f, 0.3f), Vector3(0.24f, 0.2f, 0.26f), Quaternion::IDENTITY, 8, 12);
        pal.use(mb, QClaw);
        for (int k = -1; k <= 1; ++k)
            Body::blob(mb, Vector3(side * 1.22f + 0.08f * float(k), 0.72f, 0.42f + 0.02f * float(k * k)),
                       Vector3(0.05f, 0.1f, 0.05f), Quaternion(Ogre::Degree(25), Vector3::UNIT_X), 5, 8);
        mb.setBone(rig.bone(left ? "LegL" : "LegR"));
        pal.use(mb, QPink);
        // Half the height equals the centre's height, so the soles touch y = 0. The yaw follows
        // side and turns both toes outwards.
        Body::blob(mb, Vector3(side * 0.45f, 0.14f, 0.2f), Vector3(0.3f, 0.14f, 0.42f),
                   Quaternion(Ogre::Degree(side * 15.0f), Vector3::UNIT_Y), 8, 14);
    }
}

// One graceful turn on the spot with a hop and a wave, back to facing front.
void rotatePose(float t, Pose& p)
{
    // Must equal the length given to rig.animate in makeQuimbel, or the spin would be cut short or
    // finish early.
    const float L = 0.3f;
    float u = t / L;
    p.turn("Root", 0, 360.0f * Motion::ramp(u, 0.1f, 0.85f));
    p.shift("Root", Vector3(0, 0.45f * Motion::pulse(u, 0.2f, 0.75f), 0));
    float wave = Motion::pulse(u, 0.05f, 0.98f);
    // The arms wave three times per clip, the right half a period later: at full lift, while the
    // left is at 130 degrees the right is at 90. The factor wave brings both down before the end.
    p.turn("ArmL", 0, 0, (110.0f + 20.0f * Motion::wave(t, L / 3.0f)) * wave);
    p.turn("ArmR", 0, 0, -(110.0f + 20.0f * Motion::wave(t + L / 6.0f, L / 3.0f)) * wave);
    p.turn("Head", -12.0f * wave, 0, 10.0f * Motion::wave(t, L / 2.0f) * wave);
    p.turn("LegL", -25.0f * Motion::pulse(u, 0.2f, 0.75f));
    p.turn("LegR", 25.0f * Motion::pulse(u, 0.2f, 0.75f));
}

void makeQuimbel(Media& media)
{
    auto faced = [](const Vector3& v) { return kFaceX * v; };
    // Positions are in model space, not relative to the parent: Head at 1.85 is the neck. They
    // take the same turn as the mesh frame below, or the skin would turn about joints that lie
    // elsewhere.
    Rig rig("quimbel.skeleton", {{"Root", nullptr, Vector3::ZERO},
                                 {"Body", "Root", faced(Vector3(0, 0.6f, 0))},
                                 {"Head", "Body", faced(Vector3(0, 1.85f, 0))},
                                 {"ArmL", "Body", faced(Vector3(0.82f, 1.5f, 0.1f))},
                                 {"ArmR", "Body", faced(Vector3(-0.82f, 1.5f, 0.1f))},
                                 {"LegL", "Root", faced(Vector3(0.45f, 0.35f, 0))},
                                 {"LegR", "Root", faced(Vector3(-0.45f, 0.35f, 0))}});
    rig.animate("rotate", 0.3f, false, rotatePose, 80.0f);
    MeshBuilder mb("quimbel.mesh");
    mb.setMaterial("quimbel");
    mb.setFrame(Ogre::Affine3(Vector3::ZERO, kFaceX));
    quimbelBody(mb, rig);
    quimbelLimbs(mb, rig);
    kQuimbelPalette.paint(media, "quimbel_palette.png");
    media.saveSkeleton(rig.skeleton());
    // The mesh names its skeleton by file, so the name must be the one given to the Rig.
    media.saveMesh(mb.build("quimbel.skeleton", 1.0f));
}
}

namespace Art
{
void introAndCredits(Media& media)
{
    makeLogo(media);
    makeQuimbel(media);
}
}
