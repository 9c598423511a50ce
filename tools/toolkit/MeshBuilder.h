#ifndef DELVORA_TOOLKIT_MESH_BUILDER_H
#define DELVORA_TOOLKIT_MESH_BUILDER_H

#include <Ogre.h>

#include <string>
#include <vector>

/// An empty mesh of the engine's to fill by hand, in the default group. It is
/// marked loaded first: the engine frees a mesh's sub-meshes only when it
/// unloads it, and one never loaded keeps them to the end.
Ogre::MeshPtr createManualMesh(const std::string& name);

/// Collects triangles for one mesh, one part per material, and turns them into
/// an engine mesh. Shapes are written in their own local space; the builder
/// places them with the current transform, colours them through the current
/// texture rectangle and binds them to the current bone.
class MeshBuilder
{
public:
    /// What a vertex carries into the mesh file besides its position.
    enum class Layout
    {
        Textured, // a normal and texture coordinates, for lit and skinned art
        Coloured  // a colour with the light baked in, for the scenery's flat faces
    };

    struct Vertex
    {
        Ogre::Vector3 position;
        Ogre::Vector3 normal;
        Ogre::Vector2 uv;
        Ogre::ColourValue colour;
        unsigned short bone = 0;
        unsigned short bone2 = 0; // a second bone sharing the vertex
        float weight2 = 0.0f;     // its share, 0..1
    };

    explicit MeshBuilder(const std::string& name, Layout layout = Layout::Textured);

    void setMaterial(const std::string& material);
    void setTransform(const Ogre::Affine3& transform);
    void setTransform(const Ogre::Vector3& position,
                      const Ogre::Quaternion& orientation = Ogre::Quaternion::IDENTITY,
                      const Ogre::Vector3& scale = Ogre::Vector3::UNIT_SCALE);
    const Ogre::Affine3& transform() const { return mTransform; }
    /// A frame applied after every transform: a model built upright facing
    /// +z can be written out lying in another frame (a logo modelled z-up).
    void setFrame(const Ogre::Affine3& frame);
    /// Shapes emit texture coordinates in 0..1; they land in this rectangle.
    /// A rectangle of zero size picks one texel, a palette swatch.
    void setUvRect(float u0, float v0, float u1, float v1);
    void setSwatch(float u, float v) { setUvRect(u, v, u, v); }
    void setBone(unsigned short bone) { mBone = bone; mBlend = false; }
    /// Binds following vertices to `low` below height y0 and to `high` above
    /// y1, blending between them in the band: a joint that bends smoothly.
    void setBoneBlend(unsigned short low, unsigned short high, float y0, float y1);

    /// Adds a vertex given in shape space; returns its index in the current part.
    Ogre::uint32 vertex(const Ogre::Vector3& position, const Ogre::Vector3& normal, const Ogre::Vector2& uv);
    /// The same for the coloured layout.
    Ogre::uint32 vertex(const Ogre::Vector3& position, const Ogre::ColourValue& colour);
    void triangle(Ogre::uint32 a, Ogre::uint32 b, Ogre::uint32 c);
    void quad(Ogre::uint32 a, Ogre::uint32 b, Ogre::uint32 c, Ogre::uint32 d);

    /// Index the current part's next vertex will get; marks where a shape starts.
    Ogre::uint32 mark();
    /// Smooth normals for the current part's vertices from `first` on, from
    /// their triangles: vertices at the same place share one normal, so seams
    /// of a displaced surface stay invisible.
    void smoothNormals(Ogre::uint32 first);

    size_t vertexCount() const;
    size_t triangleCount() const;

    /// Builds the engine mesh. Bounds get `boundsMargin` extra on every side,
    /// room for animations that reach beyond the rest pose.
    Ogre::MeshPtr build(const std::string& skeletonName = "", float boundsMargin = 0.0f);

private:
    struct Part
    {
        std::string material;
        std::vector<Vertex> vertices;
        std::vector<Ogre::uint32> indices;
    };

    Part& current();
    Vertex placed(const Ogre::Vector3& position) const;

    std::string mName;
    Layout mLayout;
    std::vector<Part> mParts;
    size_t mCurrent = 0;
    Ogre::Affine3 mFrame = Ogre::Affine3::IDENTITY;
    Ogre::Affine3 mLocal = Ogre::Affine3::IDENTITY;
    Ogre::Affine3 mTransform = Ogre::Affine3::IDENTITY;
    Ogre::Matrix3 mNormalMatrix = Ogre::Matrix3::IDENTITY;
    Ogre::Vector2 mUvLow = Ogre::Vector2::ZERO;
    Ogre::Vector2 mUvHigh = Ogre::Vector2::UNIT_SCALE;
    unsigned short mBone = 0;
    bool mBlend = false;
    unsigned short mBlendLow = 0, mBlendHigh = 0;
    float mBlendY0 = 0.0f, mBlendY1 = 0.0f;
};

#endif
