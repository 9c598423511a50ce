/*
 * Looks the node up by name and compares addresses, never dereferencing `node`.
 */
#include "base/SceneTeardown.h"

#include <OgreSceneManager.h>

bool SceneTeardown::holds(const Ogre::SceneManager* scene, const std::string& name, const Ogre::SceneNode* node)
{
    return scene && node && scene->getSceneNode(name, false) == node;
}
