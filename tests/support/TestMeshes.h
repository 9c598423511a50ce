#ifndef DELVORA_TEST_MESHES_H
#define DELVORA_TEST_MESHES_H

#include <OgreMesh.h>
#include <OgreVector.h>

#include <string>

/// A lit box of the given half extents around the origin, made into a mesh of
/// the group "General": what a test shows where a model of its own is enough.
Ogre::MeshPtr makeTestBox(const std::string& meshName, const std::string& material, const Ogre::Vector3& half);

#endif
