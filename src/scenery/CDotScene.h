#ifndef DELVORA_CDOTSCENE_H
#define DELVORA_CDOTSCENE_H

#include <OgrePrerequisites.h>

#include <string>

class TiXmlElement;

/// Builds the tree of scene nodes described by a scene file (XML) under a
/// parent node: entities, lights, billboards, cameras and particle systems.
/// One loader loads one file; it keeps nothing once the call has returned.
/// A missing or broken file is logged and builds nothing; the game goes on.
class CDotScene
{
public:
    CDotScene();
    virtual ~CDotScene();

    /// A null parent means the scene manager's root node. Node names get the
    /// prefix; entity, light, camera and particle system names are used as written.
    void loadScene(const std::string& fileName, const std::string& groupName,
                   Ogre::SceneManager* sceneManager, Ogre::SceneNode* parentNode,
                   const std::string& prefix);
    /// The same from the text of a scene file; `fileName` names it in the log.
    void loadSceneFromText(const std::string& content, const std::string& fileName,
                           Ogre::SceneManager* sceneManager, Ogre::SceneNode* parentNode,
                           const std::string& prefix);

private:
    void processNode(TiXmlElement* element, Ogre::SceneNode* parent);
    void processLight(TiXmlElement* element, Ogre::SceneNode* node);
    void processEntity(TiXmlElement* element, Ogre::SceneNode* node);
    void processBillboardSet(TiXmlElement* element, Ogre::SceneNode* node);
    void processCamera(TiXmlElement* element, Ogre::SceneNode* node);
    void processParticleSystem(TiXmlElement* element, Ogre::SceneNode* node);

    Ogre::SceneManager* mSceneMgr = nullptr;
    std::string mPrefix;
    std::string mFileName;
};

#endif
