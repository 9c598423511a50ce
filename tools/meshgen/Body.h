#ifndef DELVORA_MESHGEN_BODY_H
#define DELVORA_MESHGEN_BODY_H

#include "Canvas.h"
#include "MeshBuilder.h"

#include <string>
#include <vector>

class Media;

/// A character's colours as one small picture of swatches; a part picks its
/// colour by pointing all its texture coordinates at one swatch.
class Palette
{
public:
    explicit Palette(const std::vector<Rgba>& colours) : mColours(colours) {}
    void use(MeshBuilder& mb, int index) const;
    void paint(Media& media, const std::string& file) const;

private:
    std::vector<Rgba> mColours;
};

/// Body parts in model space, for characters made of rounded pieces.
namespace Body
{
/// A tapered capsule from a (radius ra) to b (radius rb).
void limb(MeshBuilder& mb, const Ogre::Vector3& a, const Ogre::Vector3& b, float ra, float rb, int segments = 12);
/// An ellipsoid at `centre`, turned by `orientation`.
void blob(MeshBuilder& mb, const Ogre::Vector3& centre, const Ogre::Vector3& radii,
          const Ogre::Quaternion& orientation = Ogre::Quaternion::IDENTITY, int rings = 10, int segments = 16);
/// An eye looking along +z: white, iris, pupil and a glint.
void eye(MeshBuilder& mb, const Palette& palette, int white, int iris, int pupil, const Ogre::Vector3& centre,
         float size);
}

#endif
