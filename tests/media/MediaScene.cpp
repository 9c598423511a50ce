/*
 * Dresses the scene, camera and viewport borrowed from TestEngine for one test and removes its
 * additions at the end. The constructor sets lens, sky and two lights; place adds entities under
 * numbered names, and look moves the camera's node. The destructor finds everything again by name,
 * so two of these objects cannot be alive at once: the second would ask for names already taken.
 */
#include "MediaScene.h"

MediaScene::MediaScene()
{
    TestEngine& engine = TestEngine::get();
    mScene = engine.sceneMgr();
    mCamera = engine.camera();
    mCamera->setFOVy(Ogre::Degree(45));
    mCamera->setNearClipDistance(0.1f);
    engine.window()->getViewport(0)->setBackgroundColour(Ogre::ColourValue(0.55f, 0.75f, 0.95f));
    // The play screen's lights.
    mScene->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f));
    Ogre::Light* sun = mScene->createLight("GallerySun");
    sun->setType(Ogre::Light::LT_DIRECTIONAL);
    Ogre::SceneNode* sunNode = mScene->getRootSceneNode()->createChildSceneNode("GallerySunNode");
    sunNode->setDirection(Ogre::Vector3(0.5f, -1.0f, -0.5f).normalisedCopy(), Ogre::Node::TS_WORLD);
    sunNode->attachObject(sun);
    sun->setDiffuseColour(0.9f, 0.9f, 0.9f);
    sun->setSpecularColour(0.5f, 0.5f, 0.5f);
    Ogre::Light* lamp = mScene->createLight("GalleryLamp");
    lamp->setDiffuseColour(0.2f, 0.2f, 0.2f);
    lamp->setSpecularColour(0.2f, 0.2f, 0.2f);
    // The lamp hangs on the camera's node, so it follows each call of look.
    mCamera->getParentSceneNode()->attachObject(lamp);
}

MediaScene::~MediaScene()
{
    mCamera->getParentSceneNode()->detachObject("GalleryLamp");
    mScene->destroyLight("GalleryLamp");
    mScene->destroySceneNode("GallerySunNode");
    mScene->destroyLight("GallerySun");
    // Names run from Gallery0 up to mCount - 1, so callers must not destroy or rename what place
    // returned.
    for (int i = 0; i < mCount; ++i)
    {
        std::string name = "Gallery" + std::to_string(i);
        mScene->destroySceneNode(name);
        mScene->destroyEntity(name);
    }
}

void MediaScene::look(const Ogre::Vector3& eye, const Ogre::Vector3& target)
{
    Ogre::SceneNode* node = mCamera->getParentSceneNode();
    node->setPosition(eye);
    // The direction is worked out from the node's current position, so the position has to be set
    // first.
    node->lookAt(target, Ogre::Node::TS_WORLD);
}

Ogre::Entity* MediaScene::place(const std::string& mesh, const Ogre::Vector3& position,
                                const Ogre::Quaternion& orientation, float scale)
{
    std::string name = "Gallery" + std::to_string(mCount++);
    Ogre::Entity* entity = mScene->createEntity(name, mesh);
    Ogre::SceneNode* node = mScene->getRootSceneNode()->createChildSceneNode(name, position, orientation);
    node->setScale(Ogre::Vector3(scale));
    node->attachObject(entity);
    return entity;
}
