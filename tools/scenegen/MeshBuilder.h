#ifndef SCENEGEN_MESH_BUILDER_H
#define SCENEGEN_MESH_BUILDER_H

#include <OgreColourValue.h>
#include <OgreMatrix4.h>
#include <OgreVector.h>

#include <random>
#include <string>
#include <vector>

/// Collects flat-shaded, vertex-coloured triangles, one group per material,
/// under a current transform, and writes them as a .mesh file. Props are
/// low-poly on purpose: faceted rock, crystals and foliage read well at the
/// distance the backdrops stand from the camera.
///
/// The light is baked into the colours: the play screen and the menu light
/// their scenes alike (a strong ambient light and a sun from above left), and
/// a software renderer draws unlit faces far faster than lit ones.
class MeshBuilder
{
public:
    explicit MeshBuilder(unsigned seed) : rng(seed) {}

    void setMaterial(const std::string& material);
    /// Every shape that follows is placed by this transform.
    Ogre::Matrix4 transform = Ogre::Matrix4::IDENTITY;

    void triangle(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c, const Ogre::ColourValue& colour);
    void quad(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c, const Ogre::Vector3& d,
              const Ogre::ColourValue& colour);

    /// A frustum along local +Y from the base centre, its rim jittered by
    /// `jitter` (a fraction of the radius); a top radius of 0 makes a cone.
    void prism(const Ogre::Vector3& base, float height, float radiusBottom, float radiusTop, int sides,
               const Ogre::ColourValue& colour, float jitter = 0.0f, bool capBottom = true);
    /// The same frustum between two points in any direction.
    void along(const Ogre::Vector3& from, const Ogre::Vector3& to, float radiusFrom, float radiusTo, int sides,
               const Ogre::ColourValue& colour, float jitter = 0.0f, bool capFrom = true);
    /// A triangle turned so that its front faces `towards`.
    void facing(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c, const Ogre::Vector3& towards,
                const Ogre::ColourValue& colour);
    /// A faceted lump: a once-subdivided icosahedron with the given radii.
    /// Detail 0 is the bare icosahedron (20 faces), for small or far things.
    void blob(const Ogre::Vector3& centre, const Ogre::Vector3& radii, const Ogre::ColourValue& colour,
              float jitter = 0.15f, int detail = 1);
    void box(const Ogre::Vector3& centre, const Ogre::Vector3& size, const Ogre::ColourValue& colour);

    /// Uniform random number in [lo, hi).
    float random(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    /// The colour a little lighter or darker, so faces do not look painted by numbers.
    Ogre::ColourValue vary(const Ogre::ColourValue& colour, float amount = 0.06f);

    size_t triangleCount() const;
    /// Writes <folder>/<name>; the mesh's materials must already exist by name.
    void save(const std::string& folder, const std::string& name) const;

    std::mt19937 rng;

private:
    struct Group
    {
        std::string material;
        bool lit;                      // baked sunlight; glowing things show their own colour
        Ogre::ColourValue emissive;
        std::vector<float> vertices;  // positions
        std::vector<Ogre::ColourValue> colours;
    };
    std::vector<Group> mGroups;
    size_t mCurrent = 0;
};

#endif
