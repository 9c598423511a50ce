#ifndef DELVORA_MESHGEN_SHAPES_H
#define DELVORA_MESHGEN_SHAPES_H

#include "MeshBuilder.h"

#include <functional>
#include <vector>

/// Shape primitives, each written in its own local space into a MeshBuilder
/// (which places, colours and binds them). Texture coordinates run 0..1 over
/// each shape as documented per function.
namespace Shapes
{
/// Moves a point of a surface along its outward direction (rocks, lumps).
using Displace = std::function<float(const Ogre::Vector3& position, const Ogre::Vector3& direction)>;

/// A box with rounded edges of `radius`, centred on the origin. Every face maps
/// the whole texture (u to the face's right, v downwards, as seen from outside);
/// the rounding takes the outer `radius / (2 * half)` of the texture on each side.
/// `bevelSteps` segments round each half-edge, `flatSteps` cross the flat part.
void roundedBox(MeshBuilder& mb, const Ogre::Vector3& half, float radius, int bevelSteps = 1, int flatSteps = 1,
                const Displace& displace = nullptr);

/// An ellipsoid; u runs once around the y axis, v from the top (0) to the bottom (1).
void ellipsoid(MeshBuilder& mb, const Ogre::Vector3& radii, int rings = 10, int segments = 16);

/// A surface of revolution about the y axis through the profile points (radius,
/// height), from top to bottom for outward normals. A point given twice makes a
/// sharp crease there. u runs around, v along the profile.
void lathe(MeshBuilder& mb, const std::vector<Ogre::Vector2>& profile, int segments = 16);

/// A tube of `radius` along a path; closed paths join their ends. u runs along
/// the path, v around the tube.
void tube(MeshBuilder& mb, const std::vector<Ogre::Vector3>& path, float radius, int sides = 10, bool closed = false);

/// A flat polygon (x, y, counter-clockwise seen from +z) extruded from
/// z = -depth/2 to z = +depth/2, its front and back edges bevelled by `bevel`.
/// Texture coordinates are the planar x, y mapped by `uvScale` around 0.5.
void prism(MeshBuilder& mb, const std::vector<Ogre::Vector2>& outline, float depth, float bevel = 0.0f,
           float uvScale = 1.0f);

/// A cushion: the outline (star-shaped about the origin) puffed up to `depth`
/// at its middle on both sides, smooth everywhere. Planar texture coordinates
/// like prism.
void cushion(MeshBuilder& mb, const std::vector<Ogre::Vector2>& outline, float depth, int rings = 6,
             float uvScale = 1.0f);

/// A circle of points in the x, y plane.
std::vector<Ogre::Vector2> circle(float radius, int points);
}

#endif
