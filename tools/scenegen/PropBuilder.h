#ifndef DELVORA_SCENEGEN_PROP_BUILDER_H
#define DELVORA_SCENEGEN_PROP_BUILDER_H

#include "MeshBuilder.h"

#include <OgreColourValue.h>
#include <OgreMatrix4.h>
#include <OgreVector.h>

#include <random>
#include <string>
#include <vector>

class Media;

/// Shapes the props of one scenery mesh out of flat-shaded, vertex-coloured
/// triangles, one part per material, under a current transform. Props are
/// low-poly on purpose: faceted rock, crystals and foliage read well at the
/// distance the backdrops stand from the camera.
///
/// The light is baked into the colours: the play screen and the menu light
/// their scenes alike (a strong ambient light and a sun from above left), and
/// a software renderer draws unlit faces far faster than lit ones.
class PropBuilder
{
public:
    PropBuilder(const std::string& meshName, unsigned seed);

    void setMaterial(const std::string& material);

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
    float random(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(mRng); }
    /// The colour a little lighter or darker, so faces do not look painted by numbers.
    Ogre::ColourValue vary(const Ogre::ColourValue& colour, float amount = 0.06f);

    size_t triangleCount() const { return mMesh.triangleCount(); }
    const std::string& name() const { return mName; }
    /// Writes the mesh into the media's models.
    void save(Media& media);

private:
    std::mt19937 mRng;
    std::string mName;
    MeshBuilder mMesh;
    /// Every shape that follows is placed by this transform.
    Ogre::Matrix4 mTransform = Ogre::Matrix4::IDENTITY;
    bool mHasMaterial = false;
    bool mLit = true; // baked sunlight; glowing things show their own colour
    Ogre::ColourValue mEmissive = Ogre::ColourValue::Black;
};

#endif
