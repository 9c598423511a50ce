/*
 * Turns simple shapes into flat-coloured triangles with the light already in their colours, and
 * exports them as an OGRE mesh. Every shape method ends in triangle, which applies the current
 * transform, shades the face and appends it to the group that setMaterial made current. save then
 * turns each non-empty group into one submesh. Jitter and tint draw from one generator, so
 * inserting or reordering shapes that use it changes the look of those after them, even with the
 * same seed. OGRE's mesh and hardware buffer managers must exist before save is called.
 */
#include "MeshBuilder.h"

#include <Ogre.h>
#include <OgreMeshSerializer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

void MeshBuilder::setMaterial(const std::string& material)
{
    // Going back to an earlier material continues its group, so each material name ends up as at
    // most one submesh however often callers switch.
    for (size_t i = 0; i < mGroups.size(); ++i)
        if (mGroups[i].material == material)
        {
            mCurrent = i;
            return;
        }
    // A constant glow that triangle adds after the light, so these two materials stay brighter
    // than their vertex colour alone would give. It is fixed when the group is created.
    Ogre::ColourValue emissive = Ogre::ColourValue::Black;
    if (material == "Scenery/Ice")
        emissive = Ogre::ColourValue(0.06f, 0.1f, 0.14f);
    else if (material == "Scenery/Cloud")
        emissive = Ogre::ColourValue(0.22f, 0.22f, 0.25f);
    mGroups.push_back(Group{material, material != "Scenery/Glow", emissive, {}, {}});
    mCurrent = mGroups.size() - 1;
}

void MeshBuilder::triangle(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c,
                           const Ogre::ColourValue& colour)
{
    if (mGroups.empty())
        setMaterial("Scenery/Lit");
    // Corners are transformed before the normal is taken, so the baked light matches where the
    // face finally stands. A mirroring transform would turn the winding, and with it the normal.
    Ogre::Vector3 p[3] = {transform * a, transform * b, transform * c};
    Ogre::Vector3 n = (p[1] - p[0]).crossProduct(p[2] - p[0]);
    // The cross product is twice the area long, so this drops faces below about 5e-7 square units,
    // which have no reliable normal. Shapes lean on it when a quad or cap collapses to a line or
    // point.
    if (n.squaredLength() < 1e-12f)
        return;
    n.normalise();
    Group& g = mGroups[mCurrent];
    Ogre::ColourValue shaded = colour;
    if (g.lit)
    {
        // The scenes' ambient 0.7 and their sun of 0.9 shining along (0.5, -1, -0.5).
        static const Ogre::Vector3 towardsSun = -Ogre::Vector3(0.5f, -1.0f, -0.5f).normalisedCopy();
        // A face looking straight up has a dot product of about 0.816 and gets 0.7 + 0.9 * 0.816 =
        // 1.43; one turned away from the sun keeps 0.7. Grey 0.5 thus becomes about 0.72 or 0.35,
        // and channels above about 0.7 clip on upward faces.
        float light = 0.7f + 0.9f * std::max(0.0f, n.dotProduct(towardsSun));
        shaded = colour * light + g.emissive;
        // The multiplication scaled alpha too, so lit faces are set back to opaque. Unlit groups
        // skip this block and keep the caller's alpha.
        shaded.a = 1;
        shaded.saturate();
    }
    for (const Ogre::Vector3& v : p)
    {
        // Three floats here go with one colour below; save and triangleCount rely on both lists
        // staying in step.
        g.vertices.insert(g.vertices.end(), {v.x, v.y, v.z});
        g.colours.push_back(shaded);
    }
}

// Corners go counter-clockwise as seen from the front. The split runs from a to c and each half is
// shaded by its own normal, so a quad that is not planar shows a crease there.
void MeshBuilder::quad(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c, const Ogre::Vector3& d,
                       const Ogre::ColourValue& colour)
{
    triangle(a, b, c, colour);
    triangle(a, c, d, colour);
}

Ogre::ColourValue MeshBuilder::vary(const Ogre::ColourValue& colour, float amount)
{
    // One factor for all three channels changes the brightness but keeps the hue, until a channel
    // clips at 1. The amount must not be negative, or the random range is reversed.
    float f = 1.0f + random(-amount, amount);
    Ogre::ColourValue c(colour.r * f, colour.g * f, colour.b * f, colour.a);
    c.saturate();
    return c;
}

// Builds two rings of corners, joins them with sides and closes the ends with fans. Six sides with
// both caps give 12 + 4 + 4 = 20 triangles; a cone has 6 + 4 = 10.
void MeshBuilder::prism(const Ogre::Vector3& base, float height, float radiusBottom, float radiusTop, int sides,
                        const Ogre::ColourValue& colour, float jitter, bool capBottom)
{
    std::vector<Ogre::Vector3> bottom, top;
    // A random start angle keeps neighbouring props from lining up their edges.
    float turn = random(0.0f, Ogre::Math::TWO_PI);
    for (int i = 0; i < sides; ++i)
    {
        float a = turn + Ogre::Math::TWO_PI * i / sides;
        // Each corner is jittered once and then shared by both adjoining sides and the cap, so the
        // surface stays closed. Only the radius varies; the rings stay level.
        float jb = 1.0f + random(-jitter, jitter), jt = 1.0f + random(-jitter, jitter);
        bottom.push_back(base + Ogre::Vector3(std::cos(a) * radiusBottom * jb, 0, std::sin(a) * radiusBottom * jb));
        top.push_back(base + Ogre::Vector3(std::cos(a) * radiusTop * jt, height, std::sin(a) * radiusTop * jt));
    }
    Ogre::Vector3 apex = base + Ogre::Vector3(0, height, 0);
    for (int i = 0; i < sides; ++i)
    {
        int j = (i + 1) % sides;
        Ogre::ColourValue c = vary(colour);
        // With no top radius the top ring would collapse to a point, so each side becomes one
        // triangle meeting the apex.
        if (radiusTop <= 0.0f)
            triangle(bottom[i], apex, bottom[j], c);
        else
            quad(bottom[i], top[i], top[j], bottom[j], c);
    }
    // The fan runs backwards through the ring so that its front looks up; the bottom fan runs
    // forwards to look down.
    if (radiusTop > 0.0f)
        for (int i = 1; i + 1 < sides; ++i)
            triangle(top[0], top[i + 1], top[i], vary(colour));
    if (capBottom)
        for (int i = 1; i + 1 < sides; ++i)
            triangle(bottom[0], bottom[i], bottom[i + 1], vary(colour));
}

void MeshBuilder::along(const Ogre::Vector3& from, const Ogre::Vector3& to, float radiusFrom, float radiusTo,
                        int sides, const Ogre::ColourValue& colour, float jitter, bool capFrom)
{
    Ogre::Vector3 axis = to - from;
    float length = axis.length();
    // Without a length there is no direction to divide out, so nothing is drawn.
    if (length < 1e-6f)
        return;
    // The second argument is the axis to turn about when the direction is exactly -Y, where the
    // half turn would otherwise have no defined axis.
    Ogre::Quaternion turn = Ogre::Vector3::UNIT_Y.getRotationTo(axis / length, Ogre::Vector3::UNIT_X);
    Ogre::Matrix4 saved = transform;
    // The turn acts inside the caller's transform, and the origin moves to the transformed start
    // point. prism can then build upwards from zero, and the caller's transform is put back
    // afterwards.
    transform = saved * Ogre::Matrix4(turn);
    transform.setTrans(saved * from);
    prism(Ogre::Vector3::ZERO, length, radiusFrom, radiusTo, sides, colour, jitter, capFrom);
    transform = saved;
}

void MeshBuilder::facing(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c,
                         const Ogre::Vector3& towards, const Ogre::ColourValue& colour)
{
    // The test runs in local space, so `towards` must be given there too. For corners (0,0,0),
    // (1,0,0), (0,1,0) the normal is +z; towards (0,0,-1) gives -1, and b and c swap.
    if ((b - a).crossProduct(c - a).dotProduct(towards) >= 0)
        triangle(a, b, c, colour);
    else
        triangle(a, c, b, colour);
}

void MeshBuilder::blob(const Ogre::Vector3& centre, const Ogre::Vector3& radii, const Ogre::ColourValue& colour,
                       float jitter, int detail)
{
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<Ogre::Vector3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                    {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<int, 3>> f = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                         {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                         {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                         {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (auto& p : v)
        p.normalise();
    // One subdivision, sharing the midpoints so the jitter keeps the surface closed.
    std::map<std::pair<int, int>, int> mid;
    auto midpoint = [&](int a, int b) {
        // The smaller index goes first, so the two faces sharing an edge look up the same key
        // although they walk it in opposite directions.
        auto key = std::make_pair(std::min(a, b), std::max(a, b));
        auto found = mid.find(key);
        if (found != mid.end())
            return found->second;
        v.push_back((v[a] + v[b]).normalisedCopy());
        return mid[key] = static_cast<int>(v.size() - 1);
    };
    std::vector<std::array<int, 3>> faces;
    for (auto& tri : f)
    {
        // Any detail other than 0 gives the single subdivision: 80 faces on 12 + 30 = 42 points.
        if (detail == 0)
        {
            faces.push_back(tri);
            continue;
        }
        int ab = midpoint(tri[0], tri[1]), bc = midpoint(tri[1], tri[2]), ca = midpoint(tri[2], tri[0]);
        faces.push_back({tri[0], ab, ca});
        faces.push_back({tri[1], bc, ab});
        faces.push_back({tri[2], ca, bc});
        faces.push_back({ab, bc, ca});
    }
    // Jitter comes after subdivision and once per point, scaling it along its line from the
    // centre; doing it per face would tear the surface open.
    for (auto& p : v)
        p = centre + p * radii * (1.0f + random(-jitter, jitter));
    for (auto& tri : faces)
        triangle(v[tri[0]], v[tri[2]], v[tri[1]], vary(colour));
}

void MeshBuilder::box(const Ogre::Vector3& c, const Ogre::Vector3& s, const Ogre::ColourValue& colour)
{
    Ogre::Vector3 h = s * 0.5f;
    Ogre::Vector3 p[8];
    // Bits 0, 1 and 2 of the index pick the positive side in x, y and z: corner 5 is (+x, -y, +z).
    // The quads below depend on this numbering.
    for (int i = 0; i < 8; ++i)
        p[i] = c + Ogre::Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    quad(p[4], p[5], p[7], p[6], vary(colour));  // +z
    quad(p[1], p[0], p[2], p[3], vary(colour));  // -z
    quad(p[5], p[1], p[3], p[7], vary(colour));  // +x
    quad(p[0], p[4], p[6], p[2], vary(colour));  // -x
    quad(p[6], p[7], p[3], p[2], vary(colour));  // +y
    quad(p[0], p[1], p[5], p[4], vary(colour));  // -y
}

size_t MeshBuilder::triangleCount() const
{
    size_t n = 0;
    // Counts the triangles kept, without those dropped as too thin.
    for (const Group& g : mGroups)
        n += g.colours.size() / 3;
    return n;
}

void MeshBuilder::save(const std::string& folder, const std::string& name) const
{
    // The name must not be in use in the mesh manager; the removal at the end frees it again.
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, "General");
    Ogre::AxisAlignedBox bounds;
    float radius = 0;
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    for (const Group& g : mGroups)
    {
        size_t count = g.colours.size();
        // A material that was chosen but never drawn with would make an empty submesh.
        if (count == 0)
            continue;
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = false;
        sub->setMaterialName(g.material);
        sub->vertexData = new Ogre::VertexData();
        sub->vertexData->vertexCount = count;
        Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
        // Positions and colours lie in separate buffers, bound as sources 0 and 1, with strides of
        // 12 and 4 bytes.
        decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        decl->addElement(1, 0, Ogre::VET_COLOUR_ABGR, Ogre::VES_DIFFUSE);

        auto vbuf = buffers.createVertexBuffer(12, count, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
        vbuf->writeData(0, vbuf->getSizeInBytes(), g.vertices.data());
        std::vector<Ogre::uint32> packed(count);
        for (size_t i = 0; i < count; ++i)
            packed[i] = g.colours[i].getAsABGR();
        auto cbuf = buffers.createVertexBuffer(4, count, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
        cbuf->writeData(0, cbuf->getSizeInBytes(), packed.data());
        sub->vertexData->vertexBufferBinding->setBinding(0, vbuf);
        sub->vertexData->vertexBufferBinding->setBinding(1, cbuf);

        // Corners are not shared, so indices simply count up to count - 1. Up to 65535 corners, or
        // 21845 triangles, 16 bits are enough.
        bool wide = count > 65535;
        auto ibuf = buffers.createIndexBuffer(wide ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT,
                                              count, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
        if (wide)
        {
            std::vector<Ogre::uint32> idx(count);
            for (size_t i = 0; i < count; ++i)
                idx[i] = static_cast<Ogre::uint32>(i);
            ibuf->writeData(0, ibuf->getSizeInBytes(), idx.data());
        }
        else
        {
            std::vector<Ogre::uint16> idx(count);
            for (size_t i = 0; i < count; ++i)
                idx[i] = static_cast<Ogre::uint16>(i);
            ibuf->writeData(0, ibuf->getSizeInBytes(), idx.data());
        }
        sub->indexData->indexBuffer = ibuf;
        sub->indexData->indexCount = count;
        sub->indexData->indexStart = 0;

        for (size_t i = 0; i < count; ++i)
        {
            Ogre::Vector3 p(g.vertices[i * 3], g.vertices[i * 3 + 1], g.vertices[i * 3 + 2]);
            bounds.merge(p);
            // The sphere is measured from the mesh's origin, not from the middle of its box.
            radius = std::max(radius, p.length());
        }
    }
    mesh->_setBounds(bounds);
    mesh->_setBoundingSphereRadius(radius);
    Ogre::MeshSerializer().exportMesh(mesh.get(), folder + "/" + name);
    Ogre::MeshManager::getSingleton().remove(mesh);
}
