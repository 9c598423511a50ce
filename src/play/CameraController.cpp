#include "play/CameraController.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

CameraController::CameraController(Ogre::Camera* camera, Ogre::SceneNode* cameraNode, Ogre::SceneNode* targetNode)
    : mCamera(camera), mCameraNode(cameraNode), mTargetNode(targetNode)
{
}

void CameraController::setView(int view)
{
    mView = view;
    mCamera->setFOVy(Ogre::Degree(45));
    mCamera->setOrientation(Ogre::Quaternion::IDENTITY);
}

void CameraController::setTarget(const Ogre::Vector3& position) { mTargetNode->setPosition(position); }

float CameraController::easeHeight(float cameraY, float targetY, int view, unsigned long elapsedMs)
{
    float goal = view == 1 ? targetY - 3 : targetY; // the look-ahead view sees three rows deeper
    return cameraY + (elapsedMs / 1000.0f) * (goal - cameraY);
}

void CameraController::update(unsigned long elapsedMs)
{
    const Ogre::Vector3& c = mCameraNode->getPosition();
    const Ogre::Vector3& t = mTargetNode->getPosition();
    mCameraNode->setPosition(0, easeHeight(c.y, t.y, mView, elapsedMs), mDistance);
    mCameraNode->lookAt(Ogre::Vector3(0, t.y, t.z), Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
}
