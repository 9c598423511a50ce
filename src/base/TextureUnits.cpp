/*
 * Walks the texture units that the render system reports and disables each one with an empty
 * texture.
 */
#include "base/TextureUnits.h"

#include <OgreRenderSystem.h>
#include <OgreRenderSystemCapabilities.h>
#include <OgreRoot.h>

namespace TextureUnits
{
void resync()
{
    Ogre::RenderSystem* rs = Ogre::Root::getSingleton().getRenderSystem();
    // Without a render system or its capabilities there is no unit count to walk.
    if (!rs || !rs->getCapabilities())
        return;
    for (size_t unit = 0; unit < rs->getCapabilities()->getNumTextureUnits(); ++unit)
        rs->_setTexture(unit, false, Ogre::TexturePtr());
}
}
