#include "scenery/SkyOrder.h"

#include "base/TextureUnits.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderQueue.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>

#include <set>

namespace
{
std::set<std::string> gSkyMaterials;

/// The main queue draws its opaque passes in the order of their hashes, then
/// what is see-through, far to near. Fixed-function passes all hash to 0 (the
/// engine's hash only counts GPU programs), so the sky's passes, given the
/// highest hash, come after every other opaque pass of the queue.
class SkyLastHash : public Ogre::Pass::HashFunc
{
public:
    explicit SkyLastHash(Ogre::Pass::HashFunc* engines) : mEngines(engines) {}
    Ogre::uint32 operator()(const Ogre::Pass* pass) const override
    {
        // The engine puts the pass's index in the top four bits, from the rest.
        return SkyOrder::isSkyPass(pass) ? 0xFFFFFFFFu : (*mEngines)(pass);
    }

private:
    Ogre::Pass::HashFunc* mEngines;
};

void installHash()
{
    static SkyLastHash hash(Ogre::Pass::getHashFunction());
    if (Ogre::Pass::getHashFunction() != &hash)
        Ogre::Pass::setHashFunction(&hash);
}
}

bool SkyOrder::isSkyPass(const Ogre::Pass* pass)
{
    const Ogre::Technique* technique = pass->getParent();
    return technique && technique->getParent() && gSkyMaterials.count(technique->getParent()->getName()) > 0;
}

void SkyOrder::showSkyBox(Ogre::SceneManager* sceneManager, const std::string& material, float distance,
                          const Ogre::Quaternion& orientation, const std::string& group)
{
    installHash();
    Ogre::MaterialPtr sky = Ogre::MaterialManager::getSingleton().getByName(material, group);
    if (sky && gSkyMaterials.insert(material).second)
    {
        // A sky drawn first never took the menu model's shadow; in the main queue it would.
        sky->setReceiveShadows(false);
        for (Ogre::Technique* technique : sky->getTechniques())
            for (Ogre::Pass* pass : technique->getPasses())
                pass->_dirtyHash(); // the queue takes the new hash when it is next cleared
    }
    sceneManager->_setSkyBox(true, material, distance, Ogre::RENDER_QUEUE_MAIN, orientation, group);
    // The sky's smaller faces are scaled as they load. A sky drawn first put
    // the units right every frame; now the backdrop's untextured props come first.
    TextureUnits::resync();
}
