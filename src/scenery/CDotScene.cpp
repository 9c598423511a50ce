/*
 * Turns the XML text of a scene file into scene nodes with the objects they carry. A load fetches
 * the text through the resource groups, or is handed it directly, checks its size and depth,
 * parses it whole and only then walks it, creating each node before its attached objects and its
 * child nodes. The scene manager, name prefix and file name are put into members at the start of
 * that walk, and the element readers rely on them. Small helpers check attributes before the
 * engine sees them, so a faulty element is logged and left out or falls back to a default while
 * the rest of the scene is still built.
 */
#include "scenery/CDotScene.h"

#include "base/GameLog.h"
#include "base/TextUtilities.h"
#include "scores/Utf8Text.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>
#include <OgreSubEntity.h>

#include <tinyxml.h>

#include <cmath>
#include <initializer_list>

namespace
{
// The game's scene files are a few kilobytes and a few elements deep; a
// document far beyond that is refused before the parser, which recurses
// once a level, and the node reader, which does too, could overflow.
const std::size_t kMaxSceneBytes = 4u << 20;
const int kMaxSceneDepth = 64;

std::string where(TiXmlElement* element, const std::string& file)
{
    return "[dotSceneLoader] " + file + " line " + Ogre::StringConverter::toString(element->Row()) + ": <" +
           element->ValueStr() + ">";
}

/// Players may edit the scene files, so an element that lacks an attribute it
/// cannot do without is skipped with a line that says where it is.
bool hasAttributes(TiXmlElement* element, std::initializer_list<const char*> names, const std::string& file)
{
    // The search stops at the first missing name, so an element lacking two attributes logs only
    // one. An attribute that is present but empty passes, because the parser returns null only for
    // an absent one.
    for (const char* name : names)
        if (!element->Attribute(name))
        {
            logLine(where(element, file) + " without attribute \"" + name + "\" skipped");
            return false;
        }
    return true;
}

/// A "nan" or "inf" would trip the engine's checks and end the game, so an
/// element with one is skipped; values that do not parse still read as 0.
bool finiteAttributes(TiXmlElement* element, std::initializer_list<const char*> names, const std::string& file)
{
    // Absent attributes pass this check. Readers that need them call hasAttributes first; the
    // light's attenuation and position use this check alone, because there each attribute is
    // optional.
    for (const char* name : names)
        if (const char* value = element->Attribute(name))
            if (!std::isfinite(Ogre::StringConverter::parseReal(value, 0.0f)))
            {
                logLine(where(element, file) + " with \"" + name + "\" not a finite number skipped");
                return false;
            }
    return true;
}

/// Each name lives once in the scene manager; the engine throws on a second.
bool nameIsFree(bool taken, TiXmlElement* element, const std::string& name, const std::string& file)
{
    // The caller does the lookup, since each kind of object has its own query in the scene
    // manager. Callers chain this after hasAttributes with ||, so the lookup only runs once the
    // name is known to be there.
    if (taken)
        logLine(where(element, file) + " named \"" + name + "\" like an object that exists already, skipped");
    return !taken;
}

/// Numbers that do not parse read as 0, and so do "nan" and "inf" where no
/// check above has skipped their element already.
float real(TiXmlElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    // A missing attribute gives 0 silently, while a value that is not finite gives 0 with a log
    // line. Callers for which 0 would be a wrong default must test for the attribute themselves.
    float number = value ? Ogre::StringConverter::parseReal(value, 0.0f) : 0.0f;
    if (std::isfinite(number))
        return number;
    logLine("[dotSceneLoader] line " + Ogre::StringConverter::toString(element->Row()) + ": <" + element->ValueStr() +
        "> attribute \"" + name + "\" is not a finite number, 0 used");
    return 0.0f;
}

// Absent and empty attributes look the same in the result; where the difference matters, the
// callers test the attribute itself.
std::string text(TiXmlElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value ? value : "";
}

// Accepts null, so the result of FirstChildElement can be passed straight in. It is all or
// nothing: with x and y but no z it returns false and leaves `out` untouched, which lets a caller
// preset a default or keep the engine's value.
bool readVector(TiXmlElement* element, const std::string& file, Ogre::Vector3& out)
{
    if (!element || !hasAttributes(element, {"x", "y", "z"}, file) ||
        !finiteAttributes(element, {"x", "y", "z"}, file))
        return false;
    out = Ogre::Vector3(real(element, "x"), real(element, "y"), real(element, "z"));
    return true;
}

// Follows the same contract as readVector. Alpha is fixed at 1 and an alpha in the file is not
// looked at; the components are not clamped.
bool readColour(TiXmlElement* element, const std::string& file, Ogre::ColourValue& out)
{
    if (!element || !hasAttributes(element, {"r", "g", "b"}, file) ||
        !finiteAttributes(element, {"r", "g", "b"}, file))
        return false;
    out = Ogre::ColourValue(real(element, "r"), real(element, "g"), real(element, "b"), 1.0f);
    return true;
}

// The billboard set hands the same "type" string to this function and to billboardOrigin, so one
// value can choose only one of the two: "orientedSelf" gives that type with a centred origin,
// "topLeft" gives a point billboard with a top left origin.
Ogre::BillboardType billboardType(const std::string& type)
{
    if (type == "orientedCommon")
        return Ogre::BBT_ORIENTED_COMMON;
    if (type == "orientedSelf")
        return Ogre::BBT_ORIENTED_SELF;
    return Ogre::BBT_POINT;
}

Ogre::BillboardOrigin billboardOrigin(const std::string& type)
{
    static const std::pair<const char*, Ogre::BillboardOrigin> origins[] = {
        {"topLeft", Ogre::BBO_TOP_LEFT},          {"topCenter", Ogre::BBO_TOP_CENTER},
        {"topRight", Ogre::BBO_TOP_RIGHT},        {"left", Ogre::BBO_CENTER_LEFT},
        {"right", Ogre::BBO_CENTER_RIGHT},        {"bottom_left", Ogre::BBO_BOTTOM_LEFT},
        {"bottom_center", Ogre::BBO_BOTTOM_CENTER}, {"bottomRight", Ogre::BBO_BOTTOM_RIGHT},
    };
    // The comparison is exact and case-sensitive; a string outside the table, including the type
    // names above, ends up centred.
    for (const auto& origin : origins)
        if (type == origin.first)
            return origin.second;
    return Ogre::BBO_CENTER;
}
}

CDotScene::CDotScene() = default;

// Nothing is freed here: the nodes and objects belong to the scene manager and outlive the loader.
CDotScene::~CDotScene() = default;

void CDotScene::loadScene(const std::string& fileName, const std::string& groupName,
                          Ogre::SceneManager* sceneManager, Ogre::SceneNode* parentNode,
                          const std::string& prefix)
{
    std::string content;
    try
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        // The requested group is tried first, then whichever group has the file. When none has it,
        // the engine's search throws, and the handler below turns that into a log line and an
        // early return with nothing built.
        std::string group = groupName;
        if (!groups.resourceExists(group, fileName))
            group = groups.findGroupContainingResource(fileName);
        content = groups.openResource(fileName, group)->getAsString();
    }
    catch (const std::exception& e)
    {
        logLine("[dotSceneLoader] Error creating TiXmlDocument");
        logLine("[dotSceneLoader] " + fileName + ": " + e.what());
        return;
    }
    loadSceneFromText(content, fileName, sceneManager, parentNode, prefix);
}

void CDotScene::loadSceneFromText(const std::string& content, const std::string& fileName,
                                  Ogre::SceneManager* sceneManager, Ogre::SceneNode* parentNode,
                                  const std::string& prefix)
{
    // Set before any element is read, because every process method uses these members instead of
    // taking them as parameters. The scene manager is borrowed, not owned.
    mSceneMgr = sceneManager;
    mPrefix = prefix;
    mFileName = fileName;

    std::string reason;
    if (!xmlWithinLimits(content, kMaxSceneBytes, kMaxSceneDepth, reason))
    {
        logLine("[dotSceneLoader] Error creating TiXmlDocument");
        logLine("[dotSceneLoader] " + fileName + ": " + reason);
        return;
    }
    // Read as UTF-8, a character cut off by the end of the text makes the
    // reader step over that end; text that is not UTF-8 is read byte by byte.
    TiXmlDocument document;
    document.Parse(content.c_str(), nullptr,
                   Utf8Text::isValid(content) ? TIXML_DEFAULT_ENCODING : TIXML_ENCODING_LEGACY);
    // The document is parsed completely before the first node is created, so a syntax error near
    // the end of the file leaves the scene graph as it was instead of half built.
    if (document.Error())
    {
        logLine("[dotSceneLoader] The TiXmlDocument reported an error");
        logLine("[dotSceneLoader] " + fileName + " line " + Ogre::StringConverter::toString(document.ErrorRow()) +
            ": " + document.ErrorDesc());
        return;
    }

    TiXmlElement* root = document.RootElement();
    if (!root || root->ValueStr() != "scene")
    {
        logLine("[dotSceneLoader]Error: Invalid .scene File. Missing <scene>");
        return;
    }

    // Only the top-level nodes are visited here; processNode descends into the nested ones. Other
    // children of the root element are passed over.
    Ogre::SceneNode* parent = parentNode ? parentNode : mSceneMgr->getRootSceneNode();
    if (TiXmlElement* nodes = root->FirstChildElement("nodes"))
        for (TiXmlElement* node = nodes->FirstChildElement("node"); node; node = node->NextSiblingElement("node"))
            processNode(node, parent);
}

void CDotScene::processNode(TiXmlElement* element, Ogre::SceneNode* parent)
{
    // The prefix is part of the name that must be free: with prefix "menu_" a node "tree" is
    // looked up and created as "menu_tree". If the attribute is missing this holds the bare
    // prefix, but the check below returns before it is used. That return also drops the node's
    // objects and all its child nodes.
    std::string name = mPrefix + text(element, "name");
    if (!hasAttributes(element, {"name"}, mFileName) ||
        !nameIsFree(mSceneMgr->hasSceneNode(name), element, name, mFileName))
        return;
    Ogre::SceneNode* node = parent->createChildSceneNode(name);

    // Shared by position and scale, and read only after readVector has returned true, so a
    // rejected element cannot pass on a stale value.
    Ogre::Vector3 v;
    if (readVector(element->FirstChildElement("position"), mFileName, v))
        node->setPosition(v);
    if (TiXmlElement* rotation = element->FirstChildElement("rotation"))
        if (hasAttributes(rotation, {"qx", "qy", "qz", "qw"}, mFileName) &&
            finiteAttributes(rotation, {"qx", "qy", "qz", "qw"}, mFileName))
        {
            // The engine's constructor takes w first. For example, qw and qy of 0.7071 with the
            // other two 0 make a quarter turn about the y axis.
            Ogre::Quaternion q(real(rotation, "qw"), real(rotation, "qx"), real(rotation, "qy"), real(rotation, "qz"));
            // The engine normalises it: nothing can be made of zero, nor of a length that overflows.
            if (std::isfinite(q.Norm()) && q.Norm() > 0)
                node->setOrientation(q);
            else
                logLine(where(rotation, mFileName) + " of length 0 skipped");
        }
    if (readVector(element->FirstChildElement("scale"), mFileName, v))
        node->setScale(v);

    // Only the first child of each kind is read, so a node carries at most one light, one entity
    // and so on, though it may have several different kinds at once.
    if (TiXmlElement* light = element->FirstChildElement("light"))
        processLight(light, node);
    if (TiXmlElement* entity = element->FirstChildElement("entity"))
        processEntity(entity, node);
    if (TiXmlElement* billboards = element->FirstChildElement("billboardSet"))
        processBillboardSet(billboards, node);
    if (TiXmlElement* camera = element->FirstChildElement("camera"))
        processCamera(camera, node);
    if (TiXmlElement* particles = element->FirstChildElement("particleSystem"))
        processParticleSystem(particles, node);

    // Children are created under this node, so their position, rotation and scale are relative to
    // it. Each nested level costs one level of recursion, which the depth limit checked before
    // parsing keeps bounded.
    for (TiXmlElement* child = element->FirstChildElement("node"); child; child = child->NextSiblingElement("node"))
        processNode(child, node);
}

void CDotScene::processLight(TiXmlElement* element, Ogre::SceneNode* node)
{
    // Light names carry no prefix. A second scene loaded into the same scene manager therefore
    // loses a light whose name is already in use, even when the node prefixes differ; the same
    // holds for entities, cameras and particle systems.
    if (!hasAttributes(element, {"name"}, mFileName) ||
        !nameIsFree(mSceneMgr->hasLight(text(element, "name")), element, text(element, "name"), mFileName))
        return;
    Ogre::Light* light = mSceneMgr->createLight(text(element, "name"));

    // A light without a type becomes a point light; an unknown type changes nothing, which leaves
    // the engine's default, also a point light.
    const char* type = element->Attribute("type");
    if (!type || std::string(type) == "point" || std::string(type) == "radPoint")
        light->setType(Ogre::Light::LT_POINT);
    else if (std::string(type) == "directional")
        light->setType(Ogre::Light::LT_DIRECTIONAL);
    else if (std::string(type) == "spot")
        light->setType(Ogre::Light::LT_SPOTLIGHT);

    Ogre::ColourValue colour;
    if (readColour(element->FirstChildElement("colourDiffuse"), mFileName, colour))
        light->setDiffuseColour(colour);
    if (readColour(element->FirstChildElement("colourSpecular"), mFileName, colour))
        light->setSpecularColour(colour);
    TiXmlElement* att = element->FirstChildElement("lightAttenuation");
    if (att && finiteAttributes(att, {"range", "constant", "linear", "quadratic"}, mFileName))
    {
        // The engine sets all four attenuation values in one call, so those absent from the file
        // are filled with the light's current ones. With only range="500", the range changes and
        // the constant, linear and quadratic terms stay.
        auto value = [att](const char* name, float current) {
            return att->Attribute(name) ? real(att, name) : current;
        };
        light->setAttenuation(value("range", light->getAttenuationRange()),
                              value("constant", light->getAttenuationConstant()),
                              value("linear", light->getAttenuationLinear()),
                              value("quadratic", light->getAttenuationQuadric()));
    }
    // This depends on the type having been set above: for a directional light the three numbers
    // are its direction, not a place. Unlike readVector, a missing coordinate counts as 0, so
    // x="10" alone gives (10, 0, 0).
    TiXmlElement* position = element->FirstChildElement("position");
    if (position && finiteAttributes(position, {"x", "y", "z"}, mFileName))
    {
        Ogre::Vector3 p(real(position, "x"), real(position, "y"), real(position, "z"));
        if (light->getType() == Ogre::Light::LT_DIRECTIONAL)
            light->setDirection(p);
        else
            light->setPosition(p);
    }
    // Both switches are on unless the text is exactly "false"; a missing attribute or "False"
    // leaves them on. Entities treat castShadows the other way round.
    light->setCastShadows(text(element, "castShadows") != "false");
    light->setVisible(text(element, "visible") != "false");
    node->attachObject(light);
}

void CDotScene::processEntity(TiXmlElement* element, Ogre::SceneNode* node)
{
    if (!hasAttributes(element, {"name", "meshFile"}, mFileName) ||
        !nameIsFree(mSceneMgr->hasEntity(text(element, "name")), element, text(element, "name"), mFileName))
        return;
    // Either lookup is enough: the mesh manager knows meshes already loaded or made in code, which
    // need no file, and the resource groups know files that have not been loaded yet.
    std::string meshFile = text(element, "meshFile");
    // A mesh the media lack would end the game from deep inside the engine.
    if (meshFile.empty() || (!Ogre::MeshManager::getSingleton().getByName(meshFile, Ogre::RGN_AUTODETECT) &&
                             !Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(meshFile)))
    {
        logLine("[dotSceneLoader] " + mFileName + ": mesh " + meshFile + " not found, entity " +
            text(element, "name") + " skipped");
        return;
    }
    Ogre::Entity* entity = nullptr;
    try
    {
        entity = mSceneMgr->createEntity(text(element, "name"), meshFile);
    }
    catch (const std::exception& e) // a file of that name that is no mesh, or a broken one
    {
        logLine(where(element, mFileName) + ": " + meshFile + " is not a usable mesh (" + e.what() + "), skipped");
        return;
    }
    // Off unless the text is exactly "true", so an entity that says nothing casts no shadow.
    entity->setCastShadows(text(element, "castShadows") == "true");

    if (TiXmlElement* subentities = element->FirstChildElement("subentities"))
        for (TiXmlElement* sub = subentities->FirstChildElement("subentity"); sub;
             sub = sub->NextSiblingElement("subentity"))
        {
            if (!hasAttributes(sub, {"index"}, mFileName))
                continue;
            // Text that is not a number becomes -1 and so falls to the same range check as a
            // negative index. For an entity with two subentities, 0 and 1 pass, while "2" and
            // "abc" are logged and the loop goes on to the next override.
            int index = Ogre::StringConverter::parseInt(text(sub, "index"), -1);
            if (index < 0 || index >= static_cast<int>(entity->getNumSubEntities()))
            {
                logLine("[dotSceneLoader] " + mFileName + ": entity " + entity->getName() + " has no subentity " +
                    text(sub, "index"));
                continue;
            }
            // Without a materialName the subentity keeps the material the mesh gave it.
            if (sub->Attribute("materialName"))
                entity->getSubEntity(index)->setMaterialName(text(sub, "materialName"));
        }
    node->attachObject(entity);
}

void CDotScene::processBillboardSet(TiXmlElement* element, Ogre::SceneNode* node)
{
    // The set is named after its node, prefix included, because the element's "name" attribute
    // holds the material. The 20 given at creation is the starting pool size, not a limit, since
    // the engine's sets grow by default.
    if (!hasAttributes(element, {"type", "name", "width", "height"}, mFileName) ||
        !finiteAttributes(element, {"width", "height"}, mFileName) ||
        !nameIsFree(mSceneMgr->hasBillboardSet(node->getName()), element, node->getName(), mFileName))
        return;
    Ogre::BillboardSet* set = mSceneMgr->createBillboardSet(node->getName(), 20);
    std::string type = text(element, "type");
    set->setBillboardType(billboardType(type));
    set->setBillboardOrigin(billboardOrigin(type));
    // The engine throws on a material it does not know; the set keeps its plain white.
    std::string material = text(element, "name");
    if (Ogre::MaterialManager::getSingleton().getByName(material, Ogre::RGN_AUTODETECT))
        set->setMaterialName(material);
    else
        logLine("[dotSceneLoader] " + mFileName + " line " + Ogre::StringConverter::toString(element->Row()) +
            ": <billboardSet> material " + material + " not found, plain white used");
    // Sizes are cut to whole units toward zero: 12.9 becomes 12, and anything between -1 and 1
    // becomes 0.
    set->setDefaultDimensions(std::trunc(real(element, "width")), std::trunc(real(element, "height")));
    set->setVisible(true);

    for (TiXmlElement* b = element->FirstChildElement("billboard"); b; b = b->NextSiblingElement("billboard"))
    {
        // Declared inside the loop so that each billboard starts from the defaults and not from
        // the one before. A billboard with a missing or faulty position or colour is still
        // created, at the node's origin or in white.
        Ogre::Vector3 position = Ogre::Vector3::ZERO;
        Ogre::ColourValue colour = Ogre::ColourValue::White;
        readVector(b->FirstChildElement("position"), mFileName, position);
        readColour(b->FirstChildElement("colourDiffuse"), mFileName, colour);
        set->createBillboard(position, colour);
    }
    node->attachObject(set);
}

void CDotScene::processCamera(TiXmlElement* element, Ogre::SceneNode* node)
{
    if (!hasAttributes(element, {"name"}, mFileName) ||
        !nameIsFree(mSceneMgr->hasCamera(text(element, "name")), element, text(element, "name"), mFileName))
        return;
    // Only the name is read, so the camera keeps the engine's default lens settings and takes its
    // place from the node. No viewport is switched to it here.
    node->attachObject(mSceneMgr->createCamera(text(element, "name")));
}

void CDotScene::processParticleSystem(TiXmlElement* element, Ogre::SceneNode* node)
{
    if (!hasAttributes(element, {"name", "file"}, mFileName) ||
        !nameIsFree(mSceneMgr->hasParticleSystem(text(element, "name")), element, text(element, "name"), mFileName))
        return;
    // Despite its name, "file" holds the name of a particle template, not a path. It is looked up
    // first because the engine throws when asked to create a system from an unknown template.
    std::string templateName = text(element, "file");
    if (!Ogre::ParticleSystemManager::getSingleton().getTemplate(templateName))
    {
        logLine("[dotSceneLoader] " + mFileName + ": particle template " + templateName + " not found, " +
            text(element, "name") + " skipped");
        return;
    }
    node->attachObject(mSceneMgr->createParticleSystem(text(element, "name"), templateName));
}
