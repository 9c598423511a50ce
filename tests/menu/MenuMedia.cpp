/*
 * Builds simple Ogre meshes in memory for menu models that are absent, and remembers which ones it
 * made. ensure() goes through a table of boxes and then the two players, asks exists() about each
 * mesh name and builds what is unknown. Each mesh passes through makeBox(), which adds its name to
 * gStandIns. isReal() and allReal() answer from that set alone, so they mean something only after
 * ensure() has run on a started engine.
 */
#include "MenuMedia.h"
#include "support/TestMeshes.h"

#include <Ogre.h>

#include <set>

namespace
{
const char* const kGroup = "General";
std::set<std::string> gStandIns;

bool exists(const std::string& name)
{
    // The mesh manager is asked too because a mesh made in memory has no file that a resource
    // group could list.
    return Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(name) ||
           Ogre::MeshManager::getSingleton().resourceExists(name, kGroup);
}

std::string standInMaterial(const Ogre::ColourValue& colour)
{
    // The colour is part of the name, so boxes of equal colour share one material instead of
    // creating the same name twice, which Ogre refuses.
    std::string name = "MenuStandIn_" + Ogre::StringConverter::toString(colour);
    if (!Ogre::MaterialManager::getSingleton().resourceExists(name, kGroup))
    {
        Ogre::Pass* pass =
            Ogre::MaterialManager::getSingleton().create(name, kGroup)->getTechnique(0)->getPass(0);
        pass->setAmbient(colour);
        pass->setDiffuse(colour);
    }
    return name;
}

/// A box of the given half extents around the origin.
Ogre::MeshPtr makeBox(const std::string& meshName, const Ogre::ColourValue& colour, const Ogre::Vector3& half)
{
    Ogre::MeshPtr mesh = makeTestBox(meshName, standInMaterial(colour), half);
    gStandIns.insert(meshName);
    return mesh;
}

/// A player model: one bone that sways while idle and turns when bored.
void makePlayer(const std::string& name, const Ogre::ColourValue& colour)
{
    Ogre::SkeletonPtr skeleton =
        Ogre::SkeletonManager::getSingleton().create(name + "_standin.skeleton", kGroup, true);
    Ogre::Bone* bone = skeleton->createBone("Root");
    skeleton->setBindingPose();
    const struct
    {
        const char* name;
        float length;
    } animations[] = {{"Idle", 1.0f}, {"Bored_1", 1.0f}, {"Bored_2", 1.5f}, {"Bored_3", 2.0f}};
    for (const auto& a : animations)
    {
        Ogre::NodeAnimationTrack* track =
            skeleton->createAnimation(a.name, a.length)->createNodeTrack(bone->getHandle(), bone);
        // The first and last key keep the bone at rest, so the motion loops without a jump; "Idle"
        // peaks at 30 degrees after 0.5 s.
        track->createNodeKeyFrame(0);
        track->createNodeKeyFrame(a.length / 2)->setRotation(Ogre::Quaternion(Ogre::Degree(30), Ogre::Vector3::UNIT_Z));
        track->createNodeKeyFrame(a.length);
    }
    skeleton->load();

    Ogre::MeshPtr mesh = makeBox(name + ".mesh", colour, Ogre::Vector3(0.4f, 0.8f, 0.3f));
    mesh->setSkeletonName(skeleton->getName());
    Ogre::SubMesh* sub = mesh->getSubMesh(0);
    for (size_t v = 0; v < sub->vertexData->vertexCount; ++v)
        sub->addBoneAssignment(Ogre::VertexBoneAssignment{static_cast<unsigned int>(v), 0, 1.0f});
    mesh->_compileBoneAssignments();
    // The box's corner lies about 0.94 from the origin, so a radius of 2 still encloses it however
    // the bone turns.
    mesh->_setBoundingSphereRadius(2);
}
}

namespace MenuMedia
{
void ensure()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const struct
    {
        const char* mesh;
        Ogre::ColourValue colour;
        Ogre::Vector3 half;
    } boxes[] = {{"corazon.mesh", Ogre::ColourValue(0.9f, 0.1f, 0.2f), Ogre::Vector3(0.5f)},
                 {"infinito.mesh", Ogre::ColourValue(0.2f, 0.5f, 1.0f), Ogre::Vector3(0.7f, 0.3f, 0.2f)},
                 {"reloj.mesh", Ogre::ColourValue(0.9f, 0.8f, 0.2f), Ogre::Vector3(0.5f, 0.5f, 0.1f)},
                 {"cube.mesh", Ogre::ColourValue(0.8f, 0.8f, 0.8f), Ogre::Vector3(0.5f)},
                 {"doublearrow.mesh", Ogre::ColourValue(1.0f, 0.5f, 0.0f), Ogre::Vector3(0.8f, 0.1f, 0.1f)},
                 {"basecool.mesh", Ogre::ColourValue(0.5f, 0.4f, 0.3f), Ogre::Vector3(1.2f, 0.2f, 1.2f)}};
    for (const auto& b : boxes)
        if (!exists(b.mesh))
            makeBox(b.mesh, b.colour, b.half);
    if (!exists("tux.mesh"))
        makePlayer("tux", Ogre::ColourValue(0.1f, 0.1f, 0.1f));
    if (!exists("tom.mesh"))
        makePlayer("tom", Ogre::ColourValue(0.2f, 0.8f, 0.3f));
}

// Names are compared whole, as in "tux.mesh"; a name that is not in the set counts as real.
bool isReal(const std::string& what) { return gStandIns.count(what) == 0; }

bool allReal() { return gStandIns.empty(); }
}
