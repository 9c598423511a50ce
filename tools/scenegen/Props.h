#ifndef SCENEGEN_PROPS_H
#define SCENEGEN_PROPS_H

#include "MeshBuilder.h"

/// The small pieces the backdrops are dressed with, in the builder's current
/// material groups: lit ("Scenery/Lit"), glowing ("Scenery/Glow") and icy ("Scenery/Ice").
namespace props
{
Ogre::ColourValue rgb(float r, float g, float b);

/// Detail 0 for trees seen from far away.
void roundTree(MeshBuilder& m, const Ogre::Vector3& base, float size, int detail = 1);
void pine(MeshBuilder& m, const Ogre::Vector3& base, float size, bool snowy);
void flower(MeshBuilder& m, const Ogre::Vector3& base, float size);
/// Detail 1 rounds the trees' crowns, 0 keeps them faceted, -1 (far away) also drops the flowers.
void floatingIsland(MeshBuilder& m, const Ogre::Vector3& centre, float radius, int detail = 1);
void cloud(MeshBuilder& m, const Ogre::Vector3& centre, float size);
/// Pointed hexagonal shards fanning out from a base along `out`.
void crystals(MeshBuilder& m, const Ogre::Vector3& base, const Ogre::Vector3& out, float size,
              const Ogre::ColourValue& colour, const std::string& material);
void mushroom(MeshBuilder& m, const Ogre::Vector3& base, float size, const Ogre::ColourValue& cap);
void hangingSpike(MeshBuilder& m, const Ogre::Vector3& top, float length, float radius, const Ogre::ColourValue& colour);
void cactus(MeshBuilder& m, const Ogre::Vector3& base, float size);
void barrelCactus(MeshBuilder& m, const Ogre::Vector3& base, float size);
void rock(MeshBuilder& m, const Ogre::Vector3& centre, float size, const Ogre::ColourValue& colour);
}

#endif
