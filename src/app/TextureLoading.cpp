#include "app/TextureLoading.h"

#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

int TextureLoading::skipUnusedMipmaps()
{
    int changed = 0;
    for (const auto& entry : Ogre::MaterialManager::getSingleton().getResourceIterator())
    {
        auto material = Ogre::static_pointer_cast<Ogre::Material>(entry.second);
        for (Ogre::Technique* technique : material->getTechniques())
            for (Ogre::Pass* pass : technique->getPasses())
                for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                    if (unit->getTextureFiltering(Ogre::FT_MIP) == Ogre::FO_NONE && unit->getNumMipmaps() != 0)
                    {
                        unit->setNumMipmaps(0);
                        ++changed;
                    }
    }
    Ogre::LogManager::getSingleton().logMessage("Textures without mipmaps for " + std::to_string(changed) +
                                                " texture units that never sample them");
    return changed;
}
