/*
 * Asks the running engine for each piece of media the intro and the credits need and builds a
 * simple substitute in memory where one is absent. Each substitute is recorded by name in a shared
 * set, which isReal consults, so its answers count only after the ensure functions have run. Music
 * goes another way: the sox command writes it to disk as files.
 */
#include "ScreenMedia.h"
#include "support/ChildProcess.h"
#include "support/TestMeshes.h"

#include <Ogre.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>

#include <cstdlib>
#include <stdexcept>
#include <set>
#include <sys/stat.h>

namespace
{
const char* const kGroup = "General";
// Entries are never removed: a second ensure call finds the substitute already there, builds
// nothing and leaves it marked.
std::set<std::string> gStandIns;

bool meshExists(const std::string& name)
{
    // Looks for a file and for a mesh already made in memory, because a mesh built by code has no
    // file. Without the second test a repeated call would create the same name twice, which Ogre
    // refuses.
    return Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(name) ||
           Ogre::MeshManager::getSingleton().resourceExists(name, kGroup);
}

/// A material with one texture unit over a small texture of one colour.
void makeTexturedMaterial(const std::string& name, const Ogre::ColourValue& colour)
{
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        name + "_standin.png", kGroup, Ogre::TEX_TYPE_2D, 8, 8, 0, Ogre::PF_BYTE_RGBA);
    Ogre::Image image(Ogre::PF_BYTE_RGBA, 8, 8);
    for (Ogre::uint32 y = 0; y < 8; ++y)
        for (Ogre::uint32 x = 0; x < 8; ++x)
            image.setColourAt(colour, x, y, 0);
    texture->getBuffer()->blitFromMemory(image.getPixelBox());
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, kGroup);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    // Unlit, so the colour shows as given whatever lights the scene has.
    pass->setLightingEnabled(false);
    pass->createTextureUnitState(texture->getName());
}

void makeColouredMaterial(const std::string& name, const Ogre::ColourValue& colour)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, kGroup);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setAmbient(colour);
    pass->setDiffuse(colour);
}

/// A box of the given half extents around the origin.
Ogre::MeshPtr makeBox(const std::string& meshName, const std::string& material, const Ogre::Vector3& half)
{
    return makeTestBox(meshName, material, half);
}

void makeMascot()
{
    makeColouredMaterial("QuimbelStandIn", Ogre::ColourValue(1, 0.5f, 0.1f));
    // The last argument marks the skeleton as manual, so Ogre expects no file of that name.
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create("quimbel_standin.skeleton", kGroup, true);
    Ogre::Bone* bone = skeleton->createBone("Root");
    // Key frames are offsets from the binding pose, so it is fixed before the animation is built.
    skeleton->setBindingPose();
    Ogre::Animation* rotate = skeleton->createAnimation("rotate", 2);
    Ogre::NodeAnimationTrack* track = rotate->createNodeTrack(bone->getHandle(), bone);
    track->createNodeKeyFrame(0);
    // The bone goes from rest to half a turn in 2 s and stands at 90 degrees after 1 s. A full
    // turn would end in the starting orientation and show no movement between the two keys.
    track->createNodeKeyFrame(2)->setRotation(Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y));
    skeleton->load();

    Ogre::MeshPtr mesh = makeBox("quimbel.mesh", "QuimbelStandIn", Ogre::Vector3(0.8f, 1.5f, 0.8f));
    mesh->setSkeletonName(skeleton->getName());
    Ogre::SubMesh* sub = mesh->getSubMesh(0);
    // Each vertex hangs with full weight on bone 0, the only one, so the box turns as a rigid
    // body. The loop needs a submesh with vertex data of its own.
    for (size_t v = 0; v < sub->vertexData->vertexCount; ++v)
        sub->addBoneAssignment(Ogre::VertexBoneAssignment{static_cast<unsigned int>(v), 0, 1.0f});
    mesh->_compileBoneAssignments();
    // The corners lie about 1.88 from the origin, so a radius of 3 encloses the box at every angle
    // of its turn.
    mesh->_setBoundingSphereRadius(3);
}

void makeCreditsOverlay()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    auto* panel = static_cast<Ogre::OverlayContainer*>(
        overlays.createOverlayElement("Panel", "CreditsOverlay/MobilePanel"));
    panel->setMetricsMode(Ogre::GMM_RELATIVE);
    // As wide as the screen and two screens tall, in relative units.
    panel->setDimensions(1, 2);
    const char* captions[] = {"Made by</br>the Delvora team</br></br>Thanks for playing", "No breaks here"};
    const char* names[] = {"CreditsOverlay/Text", "CreditsOverlay/Text2"};
    for (int i = 0; i < 2; ++i)
    {
        Ogre::OverlayElement* text = overlays.createOverlayElement("TextArea", names[i]);
        text->setMetricsMode(Ogre::GMM_RELATIVE);
        // Puts the texts at 0.1 and 0.6 of a screen height below the panel's top.
        text->setPosition(0.1f, 0.1f + 0.5f * i);
        text->setCaption(captions[i]);
        panel->addChild(text);
    }
    overlays.create("CreditsOverlay")->add2D(panel);
}

}

namespace ScreenMedia
{
void ensureIntroMedia()
{
    // Material and mesh are tested apart, so real art for one is kept while the other gets a
    // substitute. Real media must be known to the engine before this runs, or the substitute takes
    // the name.
    if (!Ogre::MaterialManager::getSingleton().resourceExists("logoTorv", kGroup))
    {
        makeTexturedMaterial("logoTorv", Ogre::ColourValue(0.9f, 0.3f, 0.1f, 1));
        gStandIns.insert("logoTorv");
    }
    if (!meshExists("logotorv3d.mesh"))
    {
        makeColouredMaterial("LogoTorvStandIn", Ogre::ColourValue(0.1f, 0.4f, 0.9f));
        // Modelled with z up like the real logo: wide in x, tall in z, thin in y.
        makeBox("logotorv3d.mesh", "LogoTorvStandIn", Ogre::Vector3(3, 0.5f, 1.5f));
        gStandIns.insert("logotorv3d.mesh");
    }
}

void ensureCreditsMedia()
{
    if (!meshExists("quimbel.mesh"))
    {
        makeMascot();
        gStandIns.insert("quimbel.mesh");
    }
    if (!Ogre::MaterialManager::getSingleton().resourceExists("fondo_nubes", kGroup))
    {
        makeTexturedMaterial("fondo_nubes", Ogre::ColourValue(0.6f, 0.8f, 1, 1));
        // A background drawn first must not hide the scene in front of it.
        Ogre::Pass* pass = Ogre::MaterialManager::getSingleton().getByName("fondo_nubes")->getTechnique(0)->getPass(0);
        pass->setDepthWriteEnabled(false);
        pass->setDepthCheckEnabled(false);
        gStandIns.insert("fondo_nubes");
    }
    if (!Ogre::OverlayManager::getSingleton().getByName("CreditsOverlay"))
    {
        makeCreditsOverlay();
        gStandIns.insert("CreditsOverlay");
    }
}

// A name absent from the set counts as real, even one that no ensure function handles.
bool isReal(const std::string& what) { return gStandIns.count(what) == 0; }

void writeSilentMusic(const std::string& folder, float seconds)
{
    std::string dir = folder + "/sounds";
    // Results are ignored because the folders may exist already; a folder that could not be made
    // shows up when sox fails. Only these two levels are created, so the parent must exist.
    mkdir(folder.c_str(), 0755);
    mkdir(dir.c_str(), 0755);
    // The mixer picks the music decoder by the file's extension, so these are real Ogg Vorbis.
    for (const char* name : {"intro_music.ogg", "credits_music.ogg"})
    {
        // The null input -n is endless silence, which trim cuts to the wanted length. The path
        // stands in single quotes, so it must not contain one.
        std::string cmd = "sox -q -n -r 22050 -c 2 '" + dir + "/" + name + "' trim 0 " + std::to_string(seconds);
        if (runShell(cmd, 120) != 0)
            throw std::runtime_error("sox could not write " + dir + "/" + name);
    }
}
}
