// Any scene catalogue "scenes.cfg" and any scene file: reading them never
// ends the game, every number that reaches the scene graph is finite, and
// every node built carries the prefix under the parent it was given.
//
// The input is the catalogue, then optionally a NUL byte and the scene file;
// without a NUL byte the whole input is read as both.

#include "scenery/BackgroundSceneManager.h"
#include "scenery/CDotScene.h"

#include <OgreBillboardSet.h>
#include <OgreControllerManager.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLight.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreParticleSystemManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_scenes: %s\n", what);
    std::abort();
}

/// An engine without a window: what the loader needs to build a scene graph,
/// with one mesh, one material and one particle template for the files to name.
Ogre::SceneManager* engine()
{
    static Ogre::SceneManager* scene = [] {
        auto* logs = new Ogre::LogManager();
        logs->createLog("fuzz.log", true, false, true); // no file, no console
        auto* root = new Ogre::Root("", "", "");
        new Ogre::DefaultHardwareBufferManager();
        new Ogre::ControllerManager();
        Ogre::MaterialManager::getSingleton().initialise();
        Ogre::ParticleSystemManager::getSingleton()._initialise();
        Ogre::MaterialManager::getSingleton().create("Scenery/Rock", Ogre::RGN_DEFAULT);
        Ogre::MeshManager::getSingleton().createPlane("rock.mesh", Ogre::RGN_DEFAULT,
                                                      Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 10, 10);
        Ogre::ParticleSystemManager::getSingleton().createTemplate("Scenery/Snow", Ogre::RGN_DEFAULT);
        return root->createSceneManager();
    }();
    return scene;
}

bool finite(const Ogre::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool finite(const Ogre::Quaternion& q) { return finite(Ogre::Vector3(q.x, q.y, q.z)) && std::isfinite(q.w); }

bool finite(const Ogre::ColourValue& c) { return finite(Ogre::Vector3(c.r, c.g, c.b)) && std::isfinite(c.a); }

void checkCatalogue(std::string& text)
{
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(&text[0], text.size(), false, true));
    BackgroundSceneManager catalogue(stream);
    if (catalogue.getNumScenes() < 1 || catalogue.getNumScenes() < static_cast<int>(catalogue.getScenes().size()))
        fail("the scenes counted and the scenes kept differ");
    for (const auto& entry : catalogue.getScenes())
    {
        const SceneInfo& info = entry.second;
        if (info.name != entry.first)
            fail("a scene is kept under another name");
        if (!finite(info.background_color) || !finite(info.skybox_quaternion))
            fail("a scene's colour or sky box orientation is not finite");
    }
    catalogue.getSceneInfo("no such scene");
}

void checkNode(Ogre::Node* node, const std::string& prefix)
{
    if (!finite(node->getPosition()) || !finite(node->getOrientation()) || !finite(node->getScale()))
        fail("a node's position, orientation or scale is not finite");
    if (node->getName().compare(0, prefix.size(), prefix) != 0)
        fail("a node was built without the prefix");
    for (Ogre::Node* child : node->getChildren())
        checkNode(child, prefix);
    auto* scene = static_cast<Ogre::SceneNode*>(node);
    for (Ogre::MovableObject* object : scene->getAttachedObjects())
        if (auto* light = dynamic_cast<Ogre::Light*>(object))
        {
            if (!finite(light->getDiffuseColour()) || !finite(light->getSpecularColour()) ||
                !std::isfinite(light->getAttenuationRange()) || !std::isfinite(light->getAttenuationQuadric()) ||
                !finite(light->getDirection()) || !finite(light->getPosition()))
                fail("a light's colour, attenuation, direction or position is not finite");
        }
        else if (auto* billboards = dynamic_cast<Ogre::BillboardSet*>(object))
        {
            if (!std::isfinite(billboards->getDefaultWidth()) || !std::isfinite(billboards->getDefaultHeight()))
                fail("a billboard size is not finite");
        }
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Ogre::SceneManager* scene = engine();
    const char* bytes = reinterpret_cast<const char*>(data);
    const void* nul = std::memchr(data, 0, size);
    std::size_t split = nul ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - data) : size;
    std::string catalogue(bytes, split);
    std::string file = nul ? std::string(bytes + split + 1, size - split - 1) : catalogue;

    checkCatalogue(catalogue);

    Ogre::SceneNode* parent = scene->getRootSceneNode()->createChildSceneNode("background_parent");
    CDotScene loader;
    loader.loadSceneFromText(file, "fuzz.scene", scene, parent, "background_");
    checkNode(parent, "background_");
    scene->clearScene();
    scene->destroyAllCameras();
    return 0;
}
