#ifndef DELVORA_BACKGROUND_SCENE_MANAGER_H
#define DELVORA_BACKGROUND_SCENE_MANAGER_H

#include "base/Singleton.h"

#include <OgreColourValue.h>
#include <OgreDataStream.h>
#include <OgreQuaternion.h>

#include <map>
#include <string>

/// One decorative background: its scene file and how fog, sky box, colour and
/// a particle effect frame it.
struct SceneInfo
{
    std::string name;
    std::string long_name;
    std::string scene_filename;
    bool fog = false;
    int fog_start = 2000;
    int fog_end = 3000;
    Ogre::ColourValue background_color = Ogre::ColourValue(0, 0, 0, 0);
    std::string skybox;
    Ogre::Quaternion skybox_quaternion = Ogre::Quaternion::IDENTITY;
    std::string particle_effect;
};

/// The catalogue of background scenes, read once from "scenes.cfg"; the menu
/// and the play screen build their backdrop from it by name.
class BackgroundSceneManager : public Singleton<BackgroundSceneManager>
{
public:
    /// Reads "scenes.cfg" from the group "General"; the engine's exception when it is missing.
    BackgroundSceneManager();
    /// Reads the catalogue from a stream in the format of "scenes.cfg".
    explicit BackgroundSceneManager(const Ogre::DataStreamPtr& catalogue);
    virtual ~BackgroundSceneManager();

    static BackgroundSceneManager& getSingleton();

    /// The scene of that name; a name the catalogue lacks is added to it as a
    /// plain white scene without fog, sky box or particles.
    SceneInfo& getSceneInfo(const std::string& name);

    /// Sections read from "scenes.cfg", the unnamed leading one included.
    int getNumScenes() const { return mNumScenes; }
    const std::map<std::string, SceneInfo>& getScenes() const { return mScenes; }

    /// Builds the named scene the way the menu and the play screen show it:
    /// the scene file under a new "backgroundSceneNode", the viewport's colour,
    /// fog, sky box and particle effect. Returns "backgroundSceneNode".
    Ogre::SceneNode* buildScene(const std::string& name, Ogre::SceneManager* sceneManager,
                                Ogre::Viewport* viewport);

    /// Moves a built backdrop up by `shift` units, as the play screen does at
    /// every new board, and carries the strips that went out of sight above
    /// the board down to the bottom of their stack: the backdrop goes on
    /// however deep the player digs, with the same strips, so no frame costs
    /// more for it. Strips are the direct children named "..._strip_N".
    static void scrollScene(Ogre::SceneNode* background, float shift);

private:
    void readCatalogue(const Ogre::DataStreamPtr& catalogue);

    std::map<std::string, SceneInfo> mScenes;
    int mNumScenes = 0;
};

#endif
