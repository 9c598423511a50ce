#ifndef SCENEGEN_PROPS_H
#define SCENEGEN_PROPS_H

#include "PropBuilder.h"

/// The small pieces the backdrops are dressed with, in the builder's current
/// material groups: lit ("Scenery/Lit"), glowing ("Scenery/Glow") and icy ("Scenery/Ice").
namespace props
{
Ogre::ColourValue rgb(float r, float g, float b);

/// Detail 0 for trees seen from far away.
void roundTree(PropBuilder& m, const Ogre::Vector3& base, float size, int detail = 1);
void pine(PropBuilder& m, const Ogre::Vector3& base, float size, bool snowy);
void flower(PropBuilder& m, const Ogre::Vector3& base, float size);
/// Detail 1 rounds the trees' crowns, 0 keeps them faceted, -1 (far away) also drops the flowers.
void floatingIsland(PropBuilder& m, const Ogre::Vector3& centre, float radius, int detail = 1);
void cloud(PropBuilder& m, const Ogre::Vector3& centre, float size);
/// Pointed hexagonal shards fanning out from a base along `out`.
void crystals(PropBuilder& m, const Ogre::Vector3& base, const Ogre::Vector3& out, float size,
              const Ogre::ColourValue& colour, const std::string& material);
void mushroom(PropBuilder& m, const Ogre::Vector3& base, float size, const Ogre::ColourValue& cap);
void hangingSpike(PropBuilder& m, const Ogre::Vector3& top, float length, float radius, const Ogre::ColourValue& colour);
void cactus(PropBuilder& m, const Ogre::Vector3& base, float size);
void barrelCactus(PropBuilder& m, const Ogre::Vector3& base, float size);
void rock(PropBuilder& m, const Ogre::Vector3& centre, float size, const Ogre::ColourValue& colour);
}

#endif
