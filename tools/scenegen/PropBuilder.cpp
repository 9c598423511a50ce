/*
 * Builds scenery props from flat-shaded shapes, baking the sunlight into vertex colours before
 * handing the geometry to a coloured MeshBuilder. The shape methods all come down to triangle,
 * which works from the current transform and from the light settings that setMaterial left behind.
 * Once the shapes are in, save builds the mesh and passes it to Media. Random draws follow call
 * order, so a changed or inserted shape can alter the later ones.
 */
#include "PropBuilder.h"

#include "Media.h"

#include <Ogre.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

PropBuilder::PropBuilder(const std::string& meshName, unsigned seed)
    : mRng(seed), mName(meshName), mMesh(meshName, MeshBuilder::Layout::Coloured)
{
}

void PropBuilder::setMaterial(const std::string& material)
{
    // Material changes must come through here rather than go to mMesh directly: the two light
    // settings below describe the current material, and triangle would otherwise shade with those
    // of the previous one.
    mMesh.setMaterial(material);
    mHasMaterial = true;
    mLit = material != "Scenery/Glow";
    mEmissive = Ogre::ColourValue::Black;
    if (material == "Scenery/Ice")
        mEmissive = Ogre::ColourValue(0.06f, 0.1f, 0.14f);
    else if (material == "Scenery/Cloud")
        mEmissive = Ogre::ColourValue(0.22f, 0.22f, 0.25f);
}

void PropBuilder::triangle(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c,
                           const Ogre::ColourValue& colour)
{
    // A prop that never chose a material gets the lit default with its first triangle, even if
    // that triangle is then dropped as too thin.
    if (!mHasMaterial)
        setMaterial("Scenery/Lit");
    // mMesh receives points already placed by mTransform, and the normal is taken from them, so
    // turning a prop also changes which of its faces catch the sun.
    Ogre::Vector3 p[3] = {mTransform * a, mTransform * b, mTransform * c};
    Ogre::Vector3 n = (p[1] - p[0]).crossProduct(p[2] - p[0]);
    // Faces with almost no area are left out, since normalising their cross product would give a
    // meaningless direction and light.
    if (n.squaredLength() < 1e-12f)
        return;
    n.normalise();
    Ogre::ColourValue shaded = colour;
    if (mLit)
    {
        // The scenes' ambient 0.7 and their sun of 0.9 shining along (0.5, -1, -0.5).
        static const Ogre::Vector3 towardsSun = -Ogre::Vector3(0.5f, -1.0f, -0.5f).normalisedCopy();
        // The max keeps faces turned from the sun at the ambient 0.7 instead of darkening them
        // further. A face square to the sun reaches 1.6, so colours above 0.625 clip there.
        float light = 0.7f + 0.9f * std::max(0.0f, n.dotProduct(towardsSun));
        shaded = colour * light + mEmissive;
        shaded.a = 1;
        shaded.saturate();
    }
    // Every face its own corners: flat shading needs no shared vertices.
    Ogre::uint32 first = mMesh.vertex(p[0], shaded);
    mMesh.vertex(p[1], shaded);
    mMesh.vertex(p[2], shaded);
    // Only the first index is kept, so the three vertex calls must stay together and in this
    // order: the other two corners are taken to follow it directly.
    mMesh.triangle(first, first + 1, first + 2);
}

void PropBuilder::quad(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c, const Ogre::Vector3& d,
                       const Ogre::ColourValue& colour)
{
    // Both halves keep the order of the corners, so they face the same way when the quad is flat
    // and convex.
    triangle(a, b, c, colour);
    triangle(a, c, d, colour);
}

Ogre::ColourValue PropBuilder::vary(const Ogre::ColourValue& colour, float amount)
{
    // With an amount of 0.06 a channel of 0.5 lands between 0.47 and 0.53.
    float f = 1.0f + random(-amount, amount);
    Ogre::ColourValue c(colour.r * f, colour.g * f, colour.b * f, colour.a);
    c.saturate();
    return c;
}

void PropBuilder::prism(const Ogre::Vector3& base, float height, float radiusBottom, float radiusTop, int sides,
                        const Ogre::ColourValue& colour, float jitter, bool capBottom)
{
    std::vector<Ogre::Vector3> bottom, top;
    float turn = random(0.0f, Ogre::Math::TWO_PI);
    for (int i = 0; i < sides; ++i)
    {
        float a = turn + Ogre::Math::TWO_PI * i / sides;
        // Both draws happen even for a cone, which ignores its top ring, so changing only the top
        // radius to 0 does not shift the random sequence of the corners.
        float jb = 1.0f + random(-jitter, jitter), jt = 1.0f + random(-jitter, jitter);
        bottom.push_back(base + Ogre::Vector3(std::cos(a) * radiusBottom * jb, 0, std::sin(a) * radiusBottom * jb));
        top.push_back(base + Ogre::Vector3(std::cos(a) * radiusTop * jt, height, std::sin(a) * radiusTop * jt));
    }
    Ogre::Vector3 apex = base + Ogre::Vector3(0, height, 0);
    for (int i = 0; i < sides; ++i)
    {
        // Wraps round so that the last side joins the first corner again.
        int j = (i + 1) % sides;
        Ogre::ColourValue c = vary(colour);
        if (radiusTop <= 0.0f)
            triangle(bottom[i], apex, bottom[j], c);
        else
            quad(bottom[i], top[i], top[j], bottom[j], c);
    }
    if (radiusTop > 0.0f)
        for (int i = 1; i + 1 < sides; ++i)
            triangle(top[0], top[i + 1], top[i], vary(colour));
    // Callers can leave the bottom out where it is hidden, such as on the ground; this also skips
    // its sides - 2 colour draws.
    if (capBottom)
        for (int i = 1; i + 1 < sides; ++i)
            triangle(bottom[0], bottom[i], bottom[i + 1], vary(colour));
}

void PropBuilder::along(const Ogre::Vector3& from, const Ogre::Vector3& to, float radiusFrom, float radiusTo,
                        int sides, const Ogre::ColourValue& colour, float jitter, bool capFrom)
{
    Ogre::Vector3 axis = to - from;
    float length = axis.length();
    if (length < 1e-6f)
        return;
    Ogre::Quaternion turn = Ogre::Vector3::UNIT_Y.getRotationTo(axis / length, Ogre::Vector3::UNIT_X);
    Ogre::Matrix4 saved = mTransform;
    // The rotation carries prism's +Y onto the axis. It has no translation of its own, so the next
    // line must set the start point, transformed by the saved matrix and not by the turned one.
    mTransform = saved * Ogre::Matrix4(turn);
    mTransform.setTrans(saved * from);
    prism(Ogre::Vector3::ZERO, length, radiusFrom, radiusTo, sides, colour, jitter, capFrom);
    // Restored so that later shapes are placed by the caller's transform again.
    mTransform = saved;
}

void PropBuilder::facing(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c,
                         const Ogre::Vector3& towards, const Ogre::ColourValue& colour)
{
    // Lets callers give corners in either order. If `towards` lies in the plane of the triangle
    // the product is 0 and the given order stands.
    if ((b - a).crossProduct(c - a).dotProduct(towards) >= 0)
        triangle(a, b, c, colour);
    else
        triangle(a, c, b, colour);
}

void PropBuilder::blob(const Ogre::Vector3& centre, const Ogre::Vector3& radii, const Ogre::ColourValue& colour,
                       float jitter, int detail)
{
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<Ogre::Vector3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                    {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<int, 3>> f = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                         {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                         {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                         {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Puts the corners at distance 1, so that the radii below are the true half-sizes before
    // jitter.
    for (auto& p : v)
        p.normalise();
    // One subdivision, sharing the midpoints so the jitter keeps the surface closed.
    std::map<std::pair<int, int>, int> mid;
    auto midpoint = [&](int a, int b) {
        auto key = std::make_pair(std::min(a, b), std::max(a, b));
        auto found = mid.find(key);
        if (found != mid.end())
            return found->second;
        // Pushed out to the unit sphere; left on the flat edge, the new points would add faces but
        // no roundness.
        v.push_back((v[a] + v[b]).normalisedCopy());
        return mid[key] = static_cast<int>(v.size() - 1);
    };
    std::vector<std::array<int, 3>> faces;
    for (auto& tri : f)
    {
        if (detail == 0)
        {
            faces.push_back(tri);
            continue;
        }
        // All three midpoints are found before the faces are added: each triangle gives three
        // corner pieces and one in the middle.
        int ab = midpoint(tri[0], tri[1]), bc = midpoint(tri[1], tri[2]), ca = midpoint(tri[2], tri[0]);
        faces.push_back({tri[0], ab, ca});
        faces.push_back({tri[1], bc, ab});
        faces.push_back({tri[2], ca, bc});
        faces.push_back({ab, bc, ca});
    }
    // Scales by each radius separately. With a jitter of 0.15 a point lies between 0.85 and 1.15
    // times its distance from the centre.
    for (auto& p : v)
        p = centre + p * radii * (1.0f + random(-jitter, jitter));
    for (auto& tri : faces)
        triangle(v[tri[0]], v[tri[2]], v[tri[1]], vary(colour));
}

void PropBuilder::box(const Ogre::Vector3& c, const Ogre::Vector3& s, const Ogre::ColourValue& colour)
{
    // s is the full size, so each corner lies half of it from the centre c.
    Ogre::Vector3 h = s * 0.5f;
    Ogre::Vector3 p[8];
    for (int i = 0; i < 8; ++i)
        p[i] = c + Ogre::Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    quad(p[4], p[5], p[7], p[6], vary(colour));  // +z
    quad(p[1], p[0], p[2], p[3], vary(colour));  // -z
    quad(p[5], p[1], p[3], p[7], vary(colour));  // +x
    quad(p[0], p[4], p[6], p[2], vary(colour));  // -x
    quad(p[6], p[7], p[3], p[2], vary(colour));  // +y
    quad(p[0], p[1], p[5], p[4], vary(colour));  // -y
}

void PropBuilder::save(Media& media)
{
    // Call this after the last shape, since the mesh is built from what mMesh holds at this
    // moment.
    media.saveMesh(mMesh.build());
}
