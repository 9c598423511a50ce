#include "play/CameraController.h"

#include "play/PlayHud.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace
{
const float kLookAhead = 3;           // the look-ahead view stands this far below the player
const float kBoardFront = 0.5f;       // the bricks' front faces, toward the camera
const float kBottleClearance = 0.01f; // screen widths between the board and the bottle
}

Ogre::Radian CameraController::fieldOfView(float aspect, float distance)
{
    // The board's edge at a height sy (-1 bottom, 1 top of the picture) lies at
    // sx = H (cos p - sy t sin p) / (D a t) across it, for a camera pitched up
    // by p with t the tangent of half the vertical view: the look-ahead view,
    // pitched up, sees the bottom rows widest, at the bottle's lower end.
    const float H = kBoardHalfWidth, D = distance - kBoardFront;
    const float edge = 2 * (PlayHud::kBottleLeft - kBottleClearance) - 1;
    const float low = 1 - 2 * (PlayHud::kBottleTop + PlayHud::kBottleHeight); // sy of the bottle's foot
    float t = std::tan(Ogre::Degree(22.5f).valueRadians());
    for (float pitch : {0.0f, std::atan(kLookAhead / distance)})
    {
        float room = edge * D * aspect + H * low * std::sin(pitch);
        if (room > 0)
            t = std::max(t, H * std::cos(pitch) / room);
    }
    return Ogre::Radian(2 * std::atan(t));
}

CameraController::CameraController(Ogre::Camera* camera, Ogre::SceneNode* cameraNode, Ogre::SceneNode* targetNode)
    : mCamera(camera), mCameraNode(cameraNode), mTargetNode(targetNode)
{
}

void CameraController::setView(int view)
{
    mView = view;
    mCamera->setFOVy(fieldOfView(mCamera->getAspectRatio(), mDistance));
    mCamera->setOrientation(Ogre::Quaternion::IDENTITY);
}

void CameraController::setTarget(const Ogre::Vector3& position) { mTargetNode->setPosition(position); }

float CameraController::easeHeight(float cameraY, float targetY, int view, unsigned long elapsedMs)
{
    float goal = view == 1 ? targetY - kLookAhead : targetY; // the look-ahead view sees three rows deeper
    return cameraY + (elapsedMs / 1000.0f) * (goal - cameraY);
}

void CameraController::update(unsigned long elapsedMs)
{
    const Ogre::Vector3& c = mCameraNode->getPosition();
    const Ogre::Vector3& t = mTargetNode->getPosition();
    mCameraNode->setPosition(0, easeHeight(c.y, t.y, mView, elapsedMs), mDistance);
    // The window may have changed its proportions since the view was set.
    mCamera->setFOVy(fieldOfView(mCamera->getAspectRatio(), mDistance));
    mCameraNode->lookAt(Ogre::Vector3(0, t.y, t.z), Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
}
