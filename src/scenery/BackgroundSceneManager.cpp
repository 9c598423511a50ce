#include "scenery/BackgroundSceneManager.h"

#include "base/GameLog.h"
#include "scenery/CDotScene.h"
#include "scenery/SkyOrder.h"

#include <OgreConfigFile.h>
#include <OgreMaterialManager.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace
{
// A strip this far above the board's top (its centre, in units) is out of
// sight even from the farthest props' depth, and two boards above the player.
const float kStripOutOfSightAbove = 150.0f;

bool finite(std::initializer_list<float> values)
{
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

/// A colour or an orientation of "nan" or "inf" would end the game inside the
/// engine; the value stays as it was, with a line that says so.
template <typename T>
void setFinite(T& field, const T& parsed, bool isFinite, const SceneInfo& info, const std::string& key)
{
    if (isFinite)
        field = parsed;
    else
        logLine("SceneManager: " + info.name + ": " + key + " is not a finite number and is ignored");
}

void applySetting(SceneInfo& info, const std::string& key, const std::string& value)
{
    if (key == "long_name")
        info.long_name = value;
    else if (key == "scene_filename")
        info.scene_filename = value;
    else if (key == "fog")
        info.fog = Ogre::StringConverter::parseBool(value, false);
    else if (key == "fog_start")
        info.fog_start = Ogre::StringConverter::parseInt(value, 0);
    else if (key == "fog_end")
        info.fog_end = Ogre::StringConverter::parseInt(value, 0);
    else if (key == "background_color")
    {
        Ogre::ColourValue c = Ogre::StringConverter::parseColourValue(value); // black when it does not parse
        setFinite(info.background_color, c, finite({c.r, c.g, c.b, c.a}), info, key);
    }
    else if (key == "skybox")
        info.skybox = value;
    else if (key == "skybox_quaternion")
    {
        Ogre::Quaternion q = Ogre::StringConverter::parseQuaternion(value, info.skybox_quaternion);
        setFinite(info.skybox_quaternion, q, finite({q.w, q.x, q.y, q.z}), info, key);
    }
    else if (key == "particle_effect")
        info.particle_effect = value;
}
}

BackgroundSceneManager& BackgroundSceneManager::getSingleton()
{
    assert(getSingletonPtr());
    return *getSingletonPtr();
}

BackgroundSceneManager::BackgroundSceneManager()
{
    readCatalogue(Ogre::ResourceGroupManager::getSingleton().openResource("scenes.cfg", "General"));
}

BackgroundSceneManager::BackgroundSceneManager(const Ogre::DataStreamPtr& catalogue) { readCatalogue(catalogue); }

void BackgroundSceneManager::readCatalogue(const Ogre::DataStreamPtr& catalogue)
{
    Ogre::ConfigFile file;
    file.load(catalogue, "\t:=", true);

    // The reader always reports the unnamed section of the lines above the
    // first header; it is a scene like the others and counts.
    for (const auto& section : file.getSettingsBySection())
    {
        SceneInfo& info = mScenes[section.first];
        info = SceneInfo();
        info.name = section.first;
        // Settings of one key keep their file order, so a repeated key ends on its last line.
        for (const auto& setting : section.second)
            applySetting(info, setting.first, setting.second);
        ++mNumScenes;
    }
    logLine("SceneManager: Loaded scenes.cfg. Number of Scenes: " + Ogre::StringConverter::toString(mNumScenes));
}

BackgroundSceneManager::~BackgroundSceneManager() = default;

SceneInfo& BackgroundSceneManager::getSceneInfo(const std::string& name)
{
    auto found = mScenes.find(name);
    if (found != mScenes.end())
        return found->second;
    SceneInfo& info = mScenes[name];
    info.name = name;
    info.background_color = Ogre::ColourValue::White;
    return info;
}

Ogre::SceneNode* BackgroundSceneManager::buildScene(const std::string& name, Ogre::SceneManager* sceneManager,
                                                    Ogre::Viewport* viewport)
{
    Ogre::SceneNode* node = sceneManager->getRootSceneNode()->createChildSceneNode("backgroundSceneNode");
    const SceneInfo& info = getSceneInfo(name);

    CDotScene loader;
    loader.loadScene(info.scene_filename, "General", sceneManager, node, "background_");

    viewport->setBackgroundColour(info.background_color);
    if (info.fog)
        sceneManager->setFog(Ogre::FOG_LINEAR, info.background_color, 0.0f, info.fog_start, info.fog_end);
    else
        sceneManager->setFog(Ogre::FOG_NONE, Ogre::ColourValue::White, 0.001f, 0.0f, 1.0f);

    // A catalogue entry a player mistyped costs its sky or its particles, not the game.
    if (!info.skybox.empty())
    {
        if (Ogre::MaterialManager::getSingleton().resourceExists(info.skybox, Ogre::RGN_DEFAULT))
            SkyOrder::showSkyBox(sceneManager, info.skybox, 1000, info.skybox_quaternion, Ogre::RGN_DEFAULT);
        else
            logLine("SceneManager: scene " + name + " names the sky box material " + info.skybox +
                ", which does not exist");
    }
    if (!info.particle_effect.empty())
    {
        if (Ogre::ParticleSystemManager::getSingleton().getTemplate(info.particle_effect))
        {
            Ogre::ParticleSystem* particles =
                sceneManager->createParticleSystem("sceneParticleEffect", info.particle_effect);
            Ogre::SceneNode* effectNode =
                sceneManager->getRootSceneNode()->createChildSceneNode("sceneParticleEffectNode");
            effectNode->attachObject(particles);
            effectNode->setPosition(0, 0, 10);
        }
        else
            logLine("SceneManager: scene " + name + " names the particle template " + info.particle_effect +
                ", which does not exist");
    }
    return node;
}

void BackgroundSceneManager::scrollScene(Ogre::SceneNode* background, float shift)
{
    background->translate(0, shift, 0, Ogre::Node::TS_PARENT);
    std::vector<Ogre::Node*> strips;
    for (Ogre::Node* child : background->getChildren())
        if (child->getName().find("_strip_") != std::string::npos)
            strips.push_back(child);
    if (strips.size() < 2)
        return;
    auto byHeight = [](Ogre::Node* a, Ogre::Node* b) { return a->getPosition().y > b->getPosition().y; };
    std::sort(strips.begin(), strips.end(), byHeight);
    // The stack is evenly spaced: its length is one spacing per strip.
    float top = strips.front()->getPosition().y, bottom = strips.back()->getPosition().y;
    float length = (top - bottom) * strips.size() / (strips.size() - 1);
    for (Ogre::Node* strip : strips)
        if (background->getPosition().y + strip->getPosition().y > kStripOutOfSightAbove)
            strip->translate(0, -length, 0, Ogre::Node::TS_PARENT);
}
