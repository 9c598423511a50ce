/*
 * Gathers vertices and triangles into one part per material, then turns each part into a sub-mesh
 * with its own buffers. Transform, frame, texture rectangle and bone are state that vertex()
 * applies at once, so they must be set before the vertices they concern and never move earlier
 * ones. Indices count from the start of the current part. A shape therefore adds its vertices and
 * triangles under one material, may call smoothNormals() on them, and build() comes last.
 */
#include "MeshBuilder.h"

#include <OgreHardwareBufferManager.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace
{
const Ogre::String& kGroup = Ogre::RGN_DEFAULT;

// A sub-mesh keeps a material handle, not a name: a name the material manager
// does not know is written out empty. Materials live in text scripts the
// generator never reads, so it registers an empty stand-in for each name.
void ensureMaterial(const std::string& name)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (!materials.resourceExists(name, kGroup))
        materials.create(name, kGroup);
}
}

MeshBuilder::MeshBuilder(const std::string& name, Layout layout) : mName(name), mLayout(layout) {}

// Without an earlier setMaterial() the first use opens a "BaseWhite" part, so there is always one
// to add to. The reference lasts only until setMaterial() adds another part, which may move the
// vector's contents.
MeshBuilder::Part& MeshBuilder::current()
{
    if (mParts.empty())
        mParts.push_back(Part{"BaseWhite", {}, {}});
    return mParts[mCurrent];
}

// Going back to a material used before resumes its part, so a mesh gets one sub-mesh per material
// however often shapes switch. Indices obtained under one material mean nothing under another.
void MeshBuilder::setMaterial(const std::string& material)
{
    for (size_t i = 0; i < mParts.size(); ++i)
        if (mParts[i].material == material)
        {
            mCurrent = i;
            return;
        }
    mParts.push_back(Part{material, {}, {}});
    mCurrent = mParts.size() - 1;
}

void MeshBuilder::setTransform(const Ogre::Affine3& transform)
{
    mLocal = transform;
    mTransform = mFrame * transform;
    // The inverse transpose keeps normals perpendicular to a surface that is scaled unevenly: a
    // scale of (2, 1, 1) halves a normal's x instead of doubling it. The transform must be
    // invertible, so no axis may have zero scale.
    mNormalMatrix = mTransform.linear().Inverse().Transpose();
}

void MeshBuilder::setFrame(const Ogre::Affine3& frame)
{
    mFrame = frame;
    // Combines the last local transform with the new frame, so the two setters work in either
    // order.
    setTransform(mLocal);
}

void MeshBuilder::setTransform(const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                               const Ogre::Vector3& scale)
{
    setTransform(Ogre::Affine3(position, orientation, scale));
}

void MeshBuilder::setUvRect(float u0, float v0, float u1, float v1)
{
    mUvLow = Ogre::Vector2(u0, v0);
    mUvHigh = Ogre::Vector2(u1, v1);
}

// Stays in force until setBone(). The heights are compared with positions after transform and
// frame, so they are in mesh space, not shape space.
void MeshBuilder::setBoneBlend(unsigned short low, unsigned short high, float y0, float y1)
{
    mBlend = true;
    mBlendLow = low;
    mBlendHigh = high;
    mBlendY0 = y0;
    mBlendY1 = y1;
}

MeshBuilder::Vertex MeshBuilder::placed(const Ogre::Vector3& position) const
{
    Vertex v;
    v.position = mTransform * position;
    v.bone = mBone;
    if (mBlend)
    {
        // The lower limit on the divisor turns a band of no height into a hard step instead of
        // dividing by zero.
        float t = std::clamp((v.position.y - mBlendY0) / std::max(mBlendY1 - mBlendY0, 1e-6f), 0.0f, 1.0f);
        // Smoothstep flattens the blend at both ends of the band. With y0 = 1 and y1 = 2, a vertex
        // at y = 1.25 has t = 0.25, which becomes 0.0625 * 2.5 = 0.156, the share of the high
        // bone.
        t = t * t * (3.0f - 2.0f * t);
        v.bone = mBlendLow;
        v.bone2 = mBlendHigh;
        v.weight2 = t;
    }
    return v;
}

Ogre::uint32 MeshBuilder::vertex(const Ogre::Vector3& position, const Ogre::Vector3& normal, const Ogre::Vector2& uv)
{
    Part& part = current();
    Vertex v = placed(position);
    v.normal = (mNormalMatrix * normal).normalisedCopy();
    // The product is taken per component: in the rectangle (0.5, 0) to (1, 0.5), uv (0.5, 0.5)
    // lands on (0.75, 0.25).
    v.uv = mUvLow + (mUvHigh - mUvLow) * uv;
    part.vertices.push_back(v);
    return Ogre::uint32(part.vertices.size() - 1);
}

// Sets neither normal nor uv, so it belongs with the Coloured layout, whose buffers hold neither.
Ogre::uint32 MeshBuilder::vertex(const Ogre::Vector3& position, const Ogre::ColourValue& colour)
{
    Part& part = current();
    Vertex v = placed(position);
    v.colour = colour;
    part.vertices.push_back(v);
    return Ogre::uint32(part.vertices.size() - 1);
}

void MeshBuilder::triangle(Ogre::uint32 a, Ogre::uint32 b, Ogre::uint32 c)
{
    Part& part = current();
    part.indices.push_back(a);
    part.indices.push_back(b);
    part.indices.push_back(c);
}

// Corners go round the edge in order; the split runs from a to c and both triangles keep the same
// winding.
void MeshBuilder::quad(Ogre::uint32 a, Ogre::uint32 b, Ogre::uint32 c, Ogre::uint32 d)
{
    triangle(a, b, c);
    triangle(a, c, d);
}

Ogre::uint32 MeshBuilder::mark()
{
    return Ogre::uint32(current().vertices.size());
}

// Works in two passes: the first sums face normals by position, the second gives each vertex the
// normalised sum for its place. Triangles must already be added, and their winding decides which
// way the normals point.
void MeshBuilder::smoothNormals(Ogre::uint32 first)
{
    Part& part = current();
    // Positions are rounded to a grid of 1/10000 unit, so tiny float differences still meet:
    // 1.00002 and 1.00004 both give 10000.
    auto key = [](const Ogre::Vector3& p) {
        auto q = [](float f) { return long(std::lround(f * 10000.0f)); };
        return std::make_tuple(q(p.x), q(p.y), q(p.z));
    };
    std::map<std::tuple<long, long, long>, Ogre::Vector3> sums;
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3)
    {
        Ogre::uint32 a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
        // Shapes added before `first` do not bend the normals of this one, even where they touch.
        if (a < first || b < first || c < first)
            continue;
        const Ogre::Vector3& pa = part.vertices[a].position;
        // Area-weighted: the cross product's length is twice the area.
        Ogre::Vector3 n = (part.vertices[b].position - pa).crossProduct(part.vertices[c].position - pa);
        for (Ogre::uint32 v : {a, b, c})
        {
            // Ogre's vectors start uninitialised.
            auto it = sums.emplace(key(part.vertices[v].position), Ogre::Vector3::ZERO).first;
            it->second += n;
        }
    }
    for (size_t i = first; i < part.vertices.size(); ++i)
    {
        auto it = sums.find(key(part.vertices[i].position));
        // A vertex with no triangle, or whose face normals cancel out, keeps the normal it was
        // given.
        if (it != sums.end() && it->second.squaredLength() > 1e-12f)
            part.vertices[i].normal = it->second.normalisedCopy();
    }
}

size_t MeshBuilder::vertexCount() const
{
    size_t n = 0;
    for (const Part& p : mParts)
        n += p.vertices.size();
    return n;
}

size_t MeshBuilder::triangleCount() const
{
    size_t n = 0;
    for (const Part& p : mParts)
        n += p.indices.size() / 3;
    return n;
}

namespace
{
// The vertex size follows from the data: 4 textured vertices give 24 floats, and 24 * 4 / 4 is 24
// bytes each. `count` must not be zero.
template <typename T>
Ogre::HardwareVertexBufferSharedPtr makeBuffer(const std::vector<T>& data, size_t count)
{
    auto buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        data.size() * sizeof(T) / count, count, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    buffer->writeData(0, buffer->getSizeInBytes(), data.data(), true);
    return buffer;
}

// Positions (and normals) alone in source 0, the rest in source 1: software
// skinning rewrites source 0 only.
Ogre::VertexData* makeVertexData(const std::vector<MeshBuilder::Vertex>& vertices, MeshBuilder::Layout layout)
{
    auto* data = OGRE_NEW Ogre::VertexData();
    data->vertexCount = vertices.size();
    Ogre::VertexDeclaration* decl = data->vertexDeclaration;
    Ogre::VertexBufferBinding* binding = data->vertexBufferBinding;
    decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    std::vector<float> geometry;
    if (layout == MeshBuilder::Layout::Coloured)
    {
        decl->addElement(1, 0, Ogre::VET_COLOUR_ABGR, Ogre::VES_DIFFUSE);
        std::vector<Ogre::uint32> colours;
        for (const MeshBuilder::Vertex& v : vertices)
        {
            geometry.insert(geometry.end(), {v.position.x, v.position.y, v.position.z});
            colours.push_back(v.colour.getAsABGR());
        }
        binding->setBinding(0, makeBuffer(geometry, vertices.size()));
        binding->setBinding(1, makeBuffer(colours, vertices.size()));
        return data;
    }
    // The normal starts at byte 12, after the position's three floats, matching the order in which
    // `geometry` is filled below.
    decl->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    decl->addElement(1, 0, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    std::vector<float> uvs;
    for (const MeshBuilder::Vertex& v : vertices)
    {
        geometry.insert(geometry.end(), {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z});
        uvs.insert(uvs.end(), {v.uv.x, v.uv.y});
    }
    binding->setBinding(0, makeBuffer(geometry, vertices.size()));
    binding->setBinding(1, makeBuffer(uvs, vertices.size()));
    return data;
}

void fillIndexData(Ogre::IndexData* data, const std::vector<Ogre::uint32>& indices, size_t vertexCount)
{
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    // With 65535 vertices the highest index is 65534, which fits 16 bits; one vertex more switches
    // to 32.
    bool wide = vertexCount > 65535;
    data->indexBuffer = buffers.createIndexBuffer(wide ? Ogre::HardwareIndexBuffer::IT_32BIT
                                                       : Ogre::HardwareIndexBuffer::IT_16BIT,
                                                  indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    data->indexCount = indices.size();
    data->indexStart = 0;
    if (wide)
    {
        data->indexBuffer->writeData(0, data->indexBuffer->getSizeInBytes(), indices.data(), true);
        return;
    }
    // The buffer is filled with raw bytes, so the indices must first be converted to its 16-bit
    // width.
    std::vector<Ogre::uint16> narrow(indices.begin(), indices.end());
    data->indexBuffer->writeData(0, data->indexBuffer->getSizeInBytes(), narrow.data(), true);
}
}

Ogre::MeshPtr createManualMesh(const std::string& name)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, kGroup);
    mesh->load(); // with no loader: only the state changes, and a log line says so
    return mesh;
}

Ogre::MeshPtr MeshBuilder::build(const std::string& skeletonName, float boundsMargin)
{
    Ogre::MeshPtr mesh = createManualMesh(mName);
    Ogre::AxisAlignedBox box;
    for (const Part& part : mParts)
    {
        // A part that has no triangles gets no sub-mesh, even if it has vertices; the same goes
        // for a default part left unused.
        if (part.indices.empty())
            continue;
        ensureMaterial(part.material);
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = false;
        sub->vertexData = makeVertexData(part.vertices, mLayout);
        fillIndexData(sub->indexData, part.indices, part.vertices.size());
        sub->setMaterialName(part.material);
        for (size_t i = 0; i < part.vertices.size(); ++i)
        {
            box.merge(part.vertices[i].position);
            if (skeletonName.empty())
                continue;
            const Vertex& v = part.vertices[i];
            // The same bone twice counts as one with full weight. The two limits below overlap, so
            // a vertex gets at least one assignment, and a negligible share is dropped: 0.156
            // gives two, 0 only the first bone, 1 only the second.
            float w2 = (v.bone2 == v.bone) ? 0.0f : v.weight2;
            if (w2 < 0.999f)
                sub->addBoneAssignment(Ogre::VertexBoneAssignment{Ogre::uint32(i), v.bone, 1.0f - w2});
            if (w2 > 0.001f)
                sub->addBoneAssignment(Ogre::VertexBoneAssignment{Ogre::uint32(i), v.bone2, w2});
        }
    }
    // The box is still null when no part had triangles, since only those parts are merged into it.
    if (box.isNull())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "mesh " + mName + " has no triangles", "MeshBuilder::build");
    Ogre::Vector3 margin(boundsMargin);
    box.setExtents(box.getMinimum() - margin, box.getMaximum() + margin);
    // The false stops the engine from adding its own padding to the margin already applied.
    mesh->_setBounds(box, false);
    mesh->_setBoundingSphereRadius(std::max(box.getMinimum().length(), box.getMaximum().length()));
    if (!skeletonName.empty())
        mesh->setSkeletonName(skeletonName);
    return mesh;
}
