// The two player characters: "tux", a penguin with a mallet, and "tom", a boy
// with a pickaxe. Both stand one unit tall with their feet at y = -0.5, face
// +z, and share one set of bone names and animations.
#include "Art.h"
#include "Body.h"
#include "Media.h"
#include "Moves.h"
#include "Shapes.h"

#include <cmath>

using Ogre::Quaternion;
using Ogre::Vector3;

namespace
{
// Room in the bounds for poses that reach out (arms up, lying down).
const float kAnimationMargin = 0.6f;

Quaternion turnZ(float deg)
{
    return Quaternion(Ogre::Degree(deg), Vector3::UNIT_Z);
}
Quaternion turnX(float deg)
{
    return Quaternion(Ogre::Degree(deg), Vector3::UNIT_X);
}

// Takes the joints of the left side, at positive x because the figures face +z, and gets the right
// side by negating x. The positions are in model space, not relative to the parent. Parents are
// listed before their children, as the Rig constructor looks each parent up while it adds the
// child. Only the right hand gets a bone, Tool: tux's hand at (0.3, -0.2, 0) puts it at (-0.3,
// -0.2, 0).
std::vector<Rig::BoneSpec> mirroredBones(const Vector3& hips, const Vector3& chest, const Vector3& neck,
                                         const Vector3& shoulder, const Vector3& elbow, const Vector3& hand,
                                         const Vector3& hip, const Vector3& knee, const Vector3& ankle)
{
    auto mirror = [](const Vector3& v) { return Vector3(-v.x, v.y, v.z); };
    return {
        {"Root", nullptr, Vector3::ZERO},
        {"Hips", "Root", hips},
        {"Chest", "Hips", chest},
        {"Head", "Chest", neck},
        {"ArmL", "Chest", shoulder},
        {"ForearmL", "ArmL", elbow},
        {"ArmR", "Chest", mirror(shoulder)},
        {"ForearmR", "ArmR", mirror(elbow)},
        {"Tool", "ForearmR", mirror(hand)},
        {"LegL", "Hips", hip},
        {"ShinL", "LegL", knee},
        {"FootL", "ShinL", ankle},
        {"LegR", "Hips", mirror(hip)},
        {"ShinR", "LegR", mirror(knee)},
        {"FootR", "ShinR", mirror(ankle)},
    };
}

// --- Tux ------------------------------------------------------------------

enum TuxColour
{
    // The order must match the rows of kTuxPalette: TuxOrange is 2, and the third row holds the
    // orange. A new colour goes into both lists at the same place.
    TuxBlack,
    TuxWhite,
    TuxOrange,
    TuxIris,
    TuxPupil,
    TuxWood,
    TuxMallet,
    TuxScarf,
    TuxCheek,
    TuxScarfStripe,
};

const Palette kTuxPalette({{0.17, 0.21, 0.36},
                           {0.97, 0.97, 0.95},
                           {1.0, 0.62, 0.08},
                           {0.25, 0.45, 0.85},
                           {0.03, 0.03, 0.05},
                           {0.68, 0.42, 0.2},
                           {0.95, 0.28, 0.12},
                           {0.92, 0.12, 0.2},
                           {1.0, 0.6, 0.62},
                           {1.0, 0.95, 0.9}});

// The builder keeps the current bone and colour until they are set again, so each group of parts
// depends on the settings before it, and moving a part can change what it follows or how it is
// painted.
void tuxBody(MeshBuilder& mb, const Rig& rig)
{
    const Palette& pal = kTuxPalette;
    // Body and belly bend at the waist.
    mb.setBoneBlend(rig.bone("Hips"), rig.bone("Chest"), -0.2f, 0.0f);
    pal.use(mb, TuxBlack);
    Body::blob(mb, Vector3(0, -0.12f, 0), Vector3(0.27f, 0.34f, 0.25f), Quaternion::IDENTITY, 14, 22);
    pal.use(mb, TuxWhite);
    // The belly is smaller than the body but pushed forward: its front reaches z = 0.075 + 0.2 =
    // 0.275, past the body's 0.25, while its sides and back stay buried. Only a white front shows.
    Body::blob(mb, Vector3(0, -0.16f, 0.075f), Vector3(0.215f, 0.28f, 0.2f), Quaternion::IDENTITY, 12, 20);

    mb.setBone(rig.bone("Head"));
    pal.use(mb, TuxBlack);
    Body::blob(mb, Vector3(0, 0.27f, 0.0f), Vector3(0.19f, 0.18f, 0.18f), Quaternion::IDENTITY, 12, 20);
    pal.use(mb, TuxWhite);
    // The face uses the same trick as the belly, with its front at z = 0.195 against the head's
    // 0.18.
    Body::blob(mb, Vector3(0, 0.245f, 0.065f), Vector3(0.145f, 0.125f, 0.13f), Quaternion::IDENTITY, 10, 16);
    for (float side : {-1.0f, 1.0f})
    {
        Body::eye(mb, pal, TuxWhite, TuxIris, TuxPupil, Vector3(side * 0.06f, 0.3f, 0.165f), 0.05f);
        pal.use(mb, TuxCheek);
        // The turn about y points the flat cheek outwards on its own side, so that it lies along
        // the curve of the face.
        Body::blob(mb, Vector3(side * 0.105f, 0.225f, 0.15f), Vector3(0.03f, 0.02f, 0.012f),
                   Quaternion(Ogre::Degree(side * 35.0f), Vector3::UNIT_Y), 5, 8);
    }
    pal.use(mb, TuxOrange);
    // The two halves of the beak tilt towards each other: 8 degrees dips the tip of the upper one,
    // -4 degrees lifts the tip of the shorter lower one.
    Body::blob(mb, Vector3(0, 0.235f, 0.2f), Vector3(0.07f, 0.028f, 0.075f), turnX(8.0f), 8, 12);
    Body::blob(mb, Vector3(0, 0.208f, 0.185f), Vector3(0.052f, 0.018f, 0.055f), turnX(-4.0f), 6, 10);

    // A red scarf with white stripes at its loose end.
    mb.setBone(rig.bone("Chest"));
    pal.use(mb, TuxScarf);
    std::vector<Vector3> ring;
    for (int i = 0; i < 20; ++i)
    {
        // The angle stops one step short of the full turn, because the tube is built as closed and
        // joins the last point to the first itself.
        float a = float(i) / 20.0f * 2.0f * float(M_PI);
        ring.emplace_back(0.17f * std::sin(a), 0.12f, 0.16f * std::cos(a) + 0.005f);
    }
    mb.setTransform(Vector3::ZERO);
    Shapes::tube(mb, ring, 0.035f, 8, true);
    Body::limb(mb, Vector3(0.09f, 0.11f, 0.15f), Vector3(0.12f, -0.04f, 0.2f), 0.03f, 0.03f, 8);
    pal.use(mb, TuxScarfStripe);
    // The stripe is a little thicker than the scarf end (0.032 against 0.03), so that its colour
    // lies on the outside where the two overlap.
    Body::limb(mb, Vector3(0.12f, -0.045f, 0.2f), Vector3(0.125f, -0.06f, 0.205f), 0.032f, 0.032f, 8);
}

// Builds the left side first (side = 1, positive x), then the right. The positions are those of
// the rest pose in model space, so they have to agree with the joints given in makeTux.
void tuxLimbs(MeshBuilder& mb, const Rig& rig)
{
    const Palette& pal = kTuxPalette;
    for (float side : {1.0f, -1.0f})
    {
        bool left = side > 0;
        mb.setBone(rig.bone(left ? "ArmL" : "ArmR"));
        pal.use(mb, TuxBlack);
        // The whole flipper hangs on the upper arm bone, and no part is tied to the left forearm.
        // The turn swings the lower tip outwards, to about (0.295, -0.23), close to the hand joint
        // at (0.3, -0.2).
        Body::blob(mb, Vector3(side * 0.262f, -0.07f, 0.0f), Vector3(0.045f, 0.16f, 0.085f), turnZ(side * 12.0f), 10,
                   14);
        mb.setBone(rig.bone(left ? "ShinL" : "ShinR"));
        pal.use(mb, TuxBlack);
        Body::limb(mb, Vector3(side * 0.1f, -0.44f, 0.0f), Vector3(side * 0.1f, -0.36f, 0.0f), 0.05f, 0.055f, 10);
        mb.setBone(rig.bone(left ? "FootL" : "FootR"));
        pal.use(mb, TuxOrange);
        // The toes point outwards by 12 degrees. The lowest point is -0.47 - 0.03 = -0.5, the
        // ground level that both characters share.
        Body::blob(mb, Vector3(side * 0.11f, -0.47f, 0.07f), Vector3(0.085f, 0.03f, 0.125f),
                   Quaternion(Ogre::Degree(side * 12.0f), Vector3::UNIT_Y), 8, 14);
    }
    // The mallet, held at the tip of the right flipper.
    mb.setBone(rig.bone("Tool"));
    pal.use(mb, TuxWood);
    // The handle runs through the Tool joint at y = -0.2, starting a little above it, so the
    // mallet turns about the grip and not about its end.
    Body::limb(mb, Vector3(-0.3f, -0.16f, 0.0f), Vector3(-0.3f, -0.4f, 0.0f), 0.018f, 0.018f, 8);
    pal.use(mb, TuxMallet);
    Body::limb(mb, Vector3(-0.3f, -0.41f, -0.075f), Vector3(-0.3f, -0.41f, 0.075f), 0.05f, 0.05f, 12);
}

// The rig comes first because the mesh parts ask it for bone handles, and the animations are added
// before the skeleton is saved. The mesh refers to the skeleton by name, so the name given to
// build must be the one given to the rig.
void makeTux(Media& media)
{
    Rig rig("tux.skeleton",
            mirroredBones(Vector3(0, -0.2f, 0), Vector3(0, -0.06f, 0), Vector3(0, 0.12f, 0),
                          Vector3(0.24f, 0.06f, 0), Vector3(0.27f, -0.08f, 0), Vector3(0.3f, -0.2f, 0),
                          Vector3(0.1f, -0.3f, 0), Vector3(0.1f, -0.38f, 0), Vector3(0.1f, -0.45f, 0.02f)));
    Moves::addPlayerAnimations(rig, MoveStyle{true});
    MeshBuilder mb("tux.mesh");
    mb.setMaterial("tux");
    tuxBody(mb, rig);
    tuxLimbs(mb, rig);
    kTuxPalette.paint(media, "tux_palette.png");
    media.saveSkeleton(rig.skeleton());
    media.saveMesh(mb.build("tux.skeleton", kAnimationMargin));
}

// --- Tom ------------------------------------------------------------------

enum TomColour
{
    // Same rule as for tux: the order must match the rows of kTomPalette, from TomSkin at 0 to
    // TomStar at 15.
    TomSkin,
    TomHair,
    TomCap,
    TomShirt,
    TomJeans,
    TomShoe,
    TomSole,
    TomWood,
    TomSteel,
    TomWhite,
    TomIris,
    TomPupil,
    TomMouth,
    TomCheek,
    TomBelt,
    TomStar,
};

const Palette kTomPalette({{1.0, 0.8, 0.64},
                           {0.5, 0.28, 0.1},
                           {0.12, 0.42, 0.92},
                           {0.98, 0.42, 0.12},
                           {0.2, 0.36, 0.7},
                           {0.95, 0.2, 0.18},
                           {0.97, 0.97, 0.95},
                           {0.66, 0.42, 0.2},
                           {0.78, 0.8, 0.86},
                           {0.98, 0.98, 0.98},
                           {0.35, 0.6, 0.2},
                           {0.05, 0.04, 0.04},
                           {0.6, 0.1, 0.12},
                           {1.0, 0.62, 0.6},
                           {0.35, 0.22, 0.12},
                           {1.0, 0.85, 0.2}});

void tomHead(MeshBuilder& mb, const Rig& rig)
{
    const Palette& pal = kTomPalette;
    mb.setBone(rig.bone("Head"));
    pal.use(mb, TomSkin);
    Body::limb(mb, Vector3(0, 0.1f, 0), Vector3(0, 0.16f, 0), 0.045f, 0.045f, 10);
    Body::blob(mb, Vector3(0, 0.285f, 0), Vector3(0.16f, 0.155f, 0.15f), Quaternion::IDENTITY, 14, 22);
    for (float side : {-1.0f, 1.0f})
    {
        pal.use(mb, TomSkin);
        Body::blob(mb, Vector3(side * 0.158f, 0.275f, -0.005f), Vector3(0.028f, 0.042f, 0.03f), Quaternion::IDENTITY,
                   6, 8);
        Body::eye(mb, pal, TomWhite, TomIris, TomPupil, Vector3(side * 0.056f, 0.3f, 0.125f), 0.042f);
        pal.use(mb, TomCheek);
        Body::blob(mb, Vector3(side * 0.095f, 0.245f, 0.12f), Vector3(0.028f, 0.018f, 0.012f),
                   Quaternion(Ogre::Degree(side * 38.0f), Vector3::UNIT_Y), 5, 8);
    }
    pal.use(mb, TomSkin);
    Body::blob(mb, Vector3(0, 0.262f, 0.152f), Vector3(0.024f, 0.022f, 0.024f), Quaternion::IDENTITY, 6, 8);
    // A smile.
    pal.use(mb, TomMouth);
    std::vector<Vector3> smile;
    for (int i = 0; i <= 8; ++i)
    {
        // The angle runs from -0.8 to 0.8. The middle of the mouth lies lowest, at y = 0.210, and
        // the corners rise to about 0.218 while z falls from 0.142 to about 0.134, following the
        // round face.
        float a = (float(i) / 8.0f - 0.5f) * 1.6f;
        smile.emplace_back(0.06f * std::sin(a), 0.238f - 0.028f * std::cos(a), 0.142f - 0.012f * a * a);
    }
    mb.setTransform(Vector3::ZERO);
    Shapes::tube(mb, smile, 0.011f, 6);
    // Hair peeking out under a cap, the visor forward.
    pal.use(mb, TomHair);
    // The hair is slightly wider than the head and set back by 0.02. Its front ends at z = 0.13,
    // behind the face at 0.15, so it shows at the sides and back only.
    Body::blob(mb, Vector3(0, 0.3f, -0.02f), Vector3(0.165f, 0.14f, 0.15f), Quaternion::IDENTITY, 10, 16);
    pal.use(mb, TomCap);
    // The lathe turns its profile about the y axis at the origin, so this transform puts the dome
    // on the head. The negative angle lifts the front edge.
    mb.setTransform(Vector3(0, 0.325f, 0.0f), turnX(-8.0f));
    std::vector<Ogre::Vector2> dome;
    for (int i = 0; i <= 8; ++i)
    {
        // A quarter ellipse from the crown (0, 0.125) down to the rim (0.168, 0). The profile has
        // to run downwards for the lathe's normals to point outwards.
        float a = float(i) / 8.0f * float(M_PI) / 2;
        dome.emplace_back(0.168f * std::sin(a), 0.125f * std::cos(a));
    }
    // This repeats the dome's last point on purpose: the lathe keeps a hard edge at a doubled
    // point, here between the dome and the underside of the rim.
    dome.emplace_back(0.168f, 0.0f);
    dome.emplace_back(0.15f, -0.01f);
    Shapes::lathe(mb, dome, 20);
    Body::blob(mb, Vector3(0, 0.335f, 0.16f), Vector3(0.12f, 0.014f, 0.09f), turnX(-6.0f), 6, 14);
    pal.use(mb, TomStar);
    Body::blob(mb, Vector3(0, 0.4f, 0.125f), Vector3(0.035f, 0.035f, 0.012f), turnX(-38.0f), 6, 10);
}

void tomBody(MeshBuilder& mb, const Rig& rig)
{
    const Palette& pal = kTomPalette;
    mb.setBoneBlend(rig.bone("Hips"), rig.bone("Chest"), -0.12f, -0.02f);
    pal.use(mb, TomShirt);
    // A lathe makes round shapes, and this scale turns them oval: the chest radius of 0.13 becomes
    // about 0.159 across and 0.107 deep. The belt and the jeans need the same scale to fit the
    // shirt.
    mb.setTransform(Vector3::ZERO, Quaternion::IDENTITY, Vector3(1.22f, 1.0f, 0.82f));
    Shapes::lathe(mb, {{0.0f, 0.15f}, {0.08f, 0.145f}, {0.125f, 0.12f}, {0.13f, 0.07f}, {0.12f, -0.05f},
                       {0.118f, -0.12f}, {0.118f, -0.12f}, {0.11f, -0.13f}},
                  18);
    // The belt is built before the switch to Hips, so it bends with the shirt at the waist. Its
    // radius of 0.122 covers both the shirt's hem (0.118) and the top of the jeans (0.12).
    pal.use(mb, TomBelt);
    mb.setTransform(Vector3::ZERO, Quaternion::IDENTITY, Vector3(1.22f, 1.0f, 0.82f));
    Shapes::lathe(mb, {{0.122f, -0.11f}, {0.122f, -0.11f}, {0.122f, -0.145f}, {0.122f, -0.145f}}, 18);
    mb.setBone(rig.bone("Hips"));
    pal.use(mb, TomJeans);
    mb.setTransform(Vector3::ZERO, Quaternion::IDENTITY, Vector3(1.22f, 1.0f, 0.82f));
    Shapes::lathe(mb, {{0.12f, -0.14f}, {0.12f, -0.14f}, {0.118f, -0.2f}, {0.06f, -0.225f}, {0.0f, -0.23f}}, 18);
    pal.use(mb, TomStar);
    Body::blob(mb, Vector3(0, -0.128f, 0.095f), Vector3(0.022f, 0.016f, 0.01f), Quaternion::IDENTITY, 4, 8);
}

void tomLimbs(MeshBuilder& mb, const Rig& rig)
{
    const Palette& pal = kTomPalette;
    for (float side : {1.0f, -1.0f})
    {
        bool left = side > 0;
        auto bone = [&](const char* l, const char* r) { return rig.bone(left ? l : r); };
        mb.setBone(bone("ArmL", "ArmR"));
        // A short sleeve over a bare arm.
        pal.use(mb, TomSkin);
        // The limbs overlap at the joints: this part ends at y = -0.04, where the forearm begins
        // and the elbow joint lies, so that bending opens no gap.
        Body::limb(mb, Vector3(side * 0.19f, -0.04f, 0), Vector3(side * 0.17f, 0.04f, 0), 0.036f, 0.038f, 10);
        pal.use(mb, TomShirt);
        Body::limb(mb, Vector3(side * 0.177f, 0.02f, 0), Vector3(side * 0.155f, 0.095f, 0), 0.05f, 0.055f, 10);
        mb.setBone(bone("ForearmL", "ForearmR"));
        pal.use(mb, TomSkin);
        Body::limb(mb, Vector3(side * 0.2f, -0.16f, 0), Vector3(side * 0.19f, -0.04f, 0), 0.032f, 0.036f, 10);
        Body::blob(mb, Vector3(side * 0.2f, -0.195f, 0.005f), Vector3(0.04f, 0.045f, 0.04f), Quaternion::IDENTITY, 8,
                   10);
        mb.setBone(bone("LegL", "LegR"));
        pal.use(mb, TomJeans);
        Body::limb(mb, Vector3(side * 0.078f, -0.3f, 0), Vector3(side * 0.07f, -0.16f, 0), 0.05f, 0.062f, 12);
        mb.setBone(bone("ShinL", "ShinR"));
        // The shin keeps the jeans colour set for the thigh, so the order of these two parts
        // matters.
        Body::limb(mb, Vector3(side * 0.082f, -0.42f, 0), Vector3(side * 0.078f, -0.3f, 0), 0.052f, 0.05f, 12);
        mb.setBone(bone("FootL", "FootR"));
        pal.use(mb, TomShoe);
        Body::blob(mb, Vector3(side * 0.085f, -0.455f, 0.035f), Vector3(0.065f, 0.042f, 0.1f), Quaternion::IDENTITY,
                   8, 14);
        pal.use(mb, TomSole);
        // The sole is slightly larger than the shoe, so its edge shows all round, and it ends at
        // the ground level of -0.5.
        Body::blob(mb, Vector3(side * 0.085f, -0.485f, 0.035f), Vector3(0.067f, 0.015f, 0.103f),
                   Quaternion::IDENTITY, 6, 14);
    }
    // The pickaxe, hanging from the right hand.
    mb.setBone(rig.bone("Tool"));
    pal.use(mb, TomWood);
    Body::limb(mb, Vector3(-0.2f, -0.42f, 0.0f), Vector3(-0.2f, -0.13f, 0.0f), 0.022f, 0.022f, 8);
    pal.use(mb, TomSteel);
    std::vector<Vector3> pick;
    for (int i = 0; i <= 10; ++i)
    {
        // The pick's head is an arc along z: a runs from -1 to 1, the middle is at y = -0.38 and
        // the tips at y = -0.43, z = -0.19 and 0.19. The tips thus bend away from the hand.
        float a = (float(i) / 10.0f - 0.5f) * 2.0f;
        pick.emplace_back(-0.2f, -0.43f + 0.05f * (1.0f - a * a), 0.19f * a);
    }
    mb.setTransform(Vector3::ZERO);
    Shapes::tube(mb, pick, 0.026f, 8);
    Body::blob(mb, Vector3(-0.2f, -0.385f, 0.0f), Vector3(0.036f, 0.04f, 0.05f), Quaternion::IDENTITY, 6, 8);
}

// Tom is modelled slim and written a fifth wider: a sturdier cartoon build
// that reads better next to the bricks.
const Vector3 kTomBuild(1.2f, 1.0f, 1.2f);

void makeTom(Media& media)
{
    // The joints get the same widening as the mesh gets from setFrame below. With only one of the
    // two scaled, the limbs would turn about points beside their joints: the hand moves from x =
    // 0.2 to 0.24 in both.
    auto b = [](float x, float y, float z) { return Vector3(x, y, z) * kTomBuild; };
    Rig rig("tom.skeleton", mirroredBones(b(0, -0.14f, 0), b(0, -0.05f, 0), b(0, 0.14f, 0), b(0.16f, 0.09f, 0),
                                          b(0.19f, -0.04f, 0), b(0.2f, -0.19f, 0), b(0.075f, -0.15f, 0),
                                          b(0.08f, -0.3f, 0), b(0.083f, -0.43f, 0)));
    Moves::addPlayerAnimations(rig, MoveStyle{false});
    MeshBuilder mb("tom.mesh");
    mb.setMaterial("tom");
    mb.setFrame(Ogre::Affine3(Vector3::ZERO, Quaternion::IDENTITY, kTomBuild));
    tomHead(mb, rig);
    tomBody(mb, rig);
    tomLimbs(mb, rig);
    kTomPalette.paint(media, "tom_palette.png");
    media.saveSkeleton(rig.skeleton());
    media.saveMesh(mb.build("tom.skeleton", kAnimationMargin));
}
}

namespace Art
{
void players(Media& media)
{
    makeTux(media);
    makeTom(media);
}
}
