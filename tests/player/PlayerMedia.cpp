/*
 * Builds the models and sound files the player's tests run on, straight from code. Both models are
 * the same vertex-coloured box; the rigged one also gets a skeleton whose animations come from one
 * table of lengths, and tests read their expected times from that same table. Models stay
 * registered with the engine under fixed names, so asking again for one builds nothing. Ogre and
 * its scene manager must be running before a model is made.
 */
#include "PlayerMedia.h"

#include "audio/SoundManager.h"

#include <Ogre.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <vector>

namespace
{
const char* const kGroup = "General";

// Ogre throws on a second resource of the same name in a group, so the model builders ask here
// first.
bool haveMesh(const std::string& name) { return Ogre::MeshManager::getSingleton().resourceExists(name, kGroup); }

void makeMaterial()
{
    if (Ogre::MaterialManager::getSingleton().resourceExists("TestPlayerBox", kGroup))
        return;
    Ogre::MaterialPtr mat = Ogre::MaterialManager::getSingleton().create("TestPlayerBox", kGroup);
    // Without this a lit pass would colour the box from the material alone and its orange front
    // would not show.
    mat->getTechnique(0)->getPass(0)->setVertexColourTracking(Ogre::TVC_AMBIENT | Ogre::TVC_DIFFUSE);
}

// A box 0.6 wide and deep and one unit tall around the origin, its front
// (toward +z) orange and the rest blue, so turns show in pictures.
Ogre::MeshPtr makeBox(const std::string& meshName)
{
    makeMaterial();
    Ogre::SceneManager* sm = Ogre::Root::getSingleton().getSceneManager("ST_GENERIC");
    Ogre::ManualObject* box = sm->createManualObject();
    box->begin("TestPlayerBox", Ogre::RenderOperation::OT_TRIANGLE_LIST, kGroup);
    const Ogre::Vector3 half(0.3f, 0.5f, 0.3f);
    const Ogre::Vector3 normals[6] = {Ogre::Vector3::UNIT_Z, Ogre::Vector3::NEGATIVE_UNIT_Z, Ogre::Vector3::UNIT_X,
                                      Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_Y,
                                      Ogre::Vector3::NEGATIVE_UNIT_Y};
    // Faces share no vertices, as each needs its own normal and colour, so the index moves on by
    // four a face, 24 in all.
    Ogre::uint32 index = 0;
    for (const Ogre::Vector3& n : normals)
    {
        // u x v gives n, so the corners run anticlockwise seen from outside and Ogre's default
        // culling keeps the face. For n = +z, u is +y and v is -x, and the first corner lands at
        // (0.3, -0.5, 0.3).
        Ogre::Vector3 u = n.perpendicular();
        Ogre::Vector3 v = n.crossProduct(u);
        Ogre::ColourValue colour =
            n == Ogre::Vector3::UNIT_Z ? Ogre::ColourValue(1, 0.5f, 0.1f) : Ogre::ColourValue(0.2f, 0.4f, 1);
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners)
        {
            Ogre::Vector3 p = n + u * c[0] + v * c[1];
            box->position(p * half);
            box->normal(n);
            box->colour(colour);
        }
        box->triangle(index, index + 1, index + 2);
        box->triangle(index, index + 2, index + 3);
        index += 4;
    }
    box->end();
    Ogre::MeshPtr mesh = box->convertToMesh(meshName, kGroup);
    sm->destroyManualObject(box);
    return mesh;
}

const std::map<std::string, float>& lengths()
{
    static const std::map<std::string, float> table = {
        {"Idle", 1.0f},       {"Walk", 0.8f},       {"Falling", 0.6f},  {"Break_up", 0.4f},
        {"Break_down", 0.4f}, {"Front_break", 0.4f}, {"Bored_1", 1.5f}, {"Bored_2", 1.5f},
        {"Bored_3", 1.5f},    {"Dye", 1.2f},
    };
    return table;
}

void put16(std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); }
void put32(std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); }
}

namespace PlayerMedia
{
void makePlainModel()
{
    if (!haveMesh("testbox.mesh"))
        makeBox("testbox.mesh");
}

void makeRiggedModel()
{
    if (haveMesh("testrig.mesh"))
        return;
    // Made by hand, so Ogre reads no file for it; it must exist before the mesh refers to it by
    // name.
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create("testrig.skeleton", kGroup, true);
    Ogre::Bone* bone = skeleton->createBone("Root");
    skeleton->setBindingPose();
    for (const auto& entry : lengths())
    {
        // Each animation nods the box by its own amount, so a picture tells them apart.
        Ogre::Animation* animation = skeleton->createAnimation(entry.first, entry.second);
        // The nod begins and ends in the rest pose, so a loop joins without a jump. Idle, four
        // letters long, peaks at 14 degrees after 0.5 s.
        Ogre::NodeAnimationTrack* track = animation->createNodeTrack(bone->getHandle(), bone);
        track->createNodeKeyFrame(0);
        track->createNodeKeyFrame(entry.second / 2)->setRotation(
            Ogre::Quaternion(Ogre::Degree(10.0f + entry.first.size()), Ogre::Vector3::UNIT_X));
        track->createNodeKeyFrame(entry.second);
    }
    skeleton->load();

    Ogre::MeshPtr mesh = makeBox("testrig.mesh");
    mesh->setSkeletonName("testrig.skeleton");
    Ogre::SubMesh* sub = mesh->getSubMesh(0);
    // Software skinning needs positions and normals apart from the colours, or it draws black.
    Ogre::VertexData* vd = sub->vertexData;
    vd->reorganiseBuffers(vd->vertexDeclaration->getAutoOrganisedDeclaration(true, false, false));
    // Root is the first bone and so has handle 0; at full weight it carries the whole box stiffly.
    for (size_t v = 0; v < sub->vertexData->vertexCount; ++v)
        sub->addBoneAssignment(Ogre::VertexBoneAssignment{static_cast<unsigned int>(v), 0, 1.0f});
    mesh->_compileBoneAssignments();
    mesh->_setBoundingSphereRadius(2);
}

// Throws std::out_of_range for a name missing from the table.
float animationLength(const std::string& name) { return lengths().at(name); }

void writeSilentSounds(const std::string& folder, float seconds)
{
    std::string dir = folder + "/sounds";
    mkdir(folder.c_str(), 0755);
    mkdir(dir.c_str(), 0755);
    const std::uint32_t rate = 22050;
    const std::uint32_t samples = static_cast<std::uint32_t>(rate * seconds);
    for (int id = 0; id < SoundCount; ++id)
    {
        // The mixer tells a file's kind from its content, so WAV data under .ogg names plays.
        std::ofstream out(dir + "/" + SoundManager::getSoundFileName(static_cast<SoundId>(id)), std::ios::binary);
        out.write("RIFF", 4);
        // This size skips the first 8 bytes of the file: 36 more of header, then two bytes a
        // sample. Half a second is 11025 samples, 22050 bytes of silence and a size of 22086.
        put32(out, 36 + samples * 2);
        out.write("WAVEfmt ", 8);
        put32(out, 16);
        put16(out, 1); // PCM
        put16(out, 1); // mono
        put32(out, rate);
        put32(out, rate * 2);
        put16(out, 2);
        put16(out, 16);
        out.write("data", 4);
        put32(out, samples * 2);
        std::vector<char> silence(samples * 2, 0);
        out.write(silence.data(), silence.size());
    }
}
}
