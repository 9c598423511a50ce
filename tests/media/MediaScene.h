#ifndef DELVORA_TEST_MEDIA_SCENE_H
#define DELVORA_TEST_MEDIA_SCENE_H

#include "support/TestEngine.h"

#include <string>

/// A clean scene lit like the play screen, for looking at the generated media.
class MediaScene
{
public:
    MediaScene();
    ~MediaScene();

    Ogre::SceneManager* scene() const { return mScene; }
    Ogre::Camera* camera() const { return mCamera; }

    /// Places the camera at `eye` looking at `target`.
    void look(const Ogre::Vector3& eye, const Ogre::Vector3& target);
    /// An entity of `mesh` on its own node.
    Ogre::Entity* place(const std::string& mesh, const Ogre::Vector3& position,
                        const Ogre::Quaternion& orientation = Ogre::Quaternion::IDENTITY, float scale = 1.0f);

private:
    Ogre::SceneManager* mScene;
    Ogre::Camera* mCamera;
    int mCount = 0;
};

#endif
