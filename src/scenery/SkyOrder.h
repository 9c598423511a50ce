#ifndef DELVORA_SKY_ORDER_H
#define DELVORA_SKY_ORDER_H

#include <OgreQuaternion.h>

#include <string>

namespace Ogre
{
class Pass;
class SceneManager;
}

/// Where the sky box comes in a frame. Drawn first, it paints the whole window
/// and the board and the backdrop then paint over most of it: on a software
/// renderer that is a whole window of texturing for nothing. So the sky comes
/// after every opaque thing of the main render queue, where the depth test
/// throws away what they hide, and before everything see-through there
/// (clouds, petals, fading bricks), which has to blend with the sky behind it.
/// The sky writes no depth and lies far behind the scene, so the picture is
/// the one a sky drawn first gives.
class SkyOrder
{
public:
    /// The sky box of that material at `distance` around the camera, drawn as above.
    static void showSkyBox(Ogre::SceneManager* sceneManager, const std::string& material, float distance,
                           const Ogre::Quaternion& orientation, const std::string& group);

    /// Whether the pass belongs to a material that a sky box shows.
    static bool isSkyPass(const Ogre::Pass* pass);
};

#endif
