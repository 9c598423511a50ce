#ifndef DELVORA_SCENE_TEARDOWN_H
#define DELVORA_SCENE_TEARDOWN_H

#include <string>

namespace Ogre
{
class SceneManager;
class SceneNode;
}

/// A screen that leaves clears its whole scene at once, and an engine error
/// can clear it before the board, the player or a label is deleted. Their
/// nodes and entities are gone then, and their pointers lead nowhere: a view
/// takes its parts down only while the scene still holds them.
class SceneTeardown
{
public:
    /// The scene's node of that name is this very node (clearing the scene
    /// destroys every node, and the entities and effects with them).
    static bool holds(const Ogre::SceneManager* scene, const std::string& name, const Ogre::SceneNode* node);
};

#endif
