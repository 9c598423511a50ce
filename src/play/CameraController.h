#ifndef DELVORA_CAMERA_CONTROLLER_H
#define DELVORA_CAMERA_CONTROLLER_H

#include <OgreMath.h>
#include <OgreVector.h>

namespace Ogre
{
class Camera;
class SceneNode;
}

/// Eases the play camera toward the player's height (or three units below it
/// in the look-ahead view) and keeps it looking at the board; never sideways.
class CameraController
{
public:
    static constexpr float kBoardHalfWidth = 4.5f; // units from the middle to the outer edge of column 8

    CameraController(Ogre::Camera* camera, Ogre::SceneNode* cameraNode, Ogre::SceneNode* targetNode);

    void setDistance(float distance) { mDistance = distance; }
    /// 0 looks at the player, 1 looks three units below it.
    void setView(int view);
    int getView() const { return mView; }
    void setTarget(const Ogre::Vector3& position);
    void update(unsigned long elapsedMs);

    /// The camera height after one step: a fraction ms / 1000 of the way to the goal.
    static float easeHeight(float cameraY, float targetY, int view, unsigned long elapsedMs);

    /// The vertical field of view for a picture of `aspect` (width / height)
    /// seen from `distance`: 45 degrees, or wider where the window is too
    /// narrow for the nine columns to stay left of the HUD's air bottle in
    /// both views (4:3 and 5:4 windows).
    static Ogre::Radian fieldOfView(float aspect, float distance);

private:
    Ogre::Camera* mCamera;
    Ogre::SceneNode* mCameraNode;
    Ogre::SceneNode* mTargetNode;
    float mDistance = 0;
    int mView = 0;
};

#endif
