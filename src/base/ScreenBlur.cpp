#include "base/ScreenBlur.h"

#include "base/GameConfig.h"

#include <OgreCompositorManager.h>

namespace
{
const char* const kCompositor = "gaussian_blur";

/// Read on every call: a test or the options may turn the effects off between two screens.
bool effectsOn() { return GameConfig::getSingletonPtr()->screenEffects(); }
}

namespace ScreenBlur
{
void enable(Ogre::Viewport* viewport)
{
    if (!effectsOn())
        return;
    Ogre::CompositorManager::getSingleton().addCompositor(viewport, kCompositor);
    Ogre::CompositorManager::getSingleton().setCompositorEnabled(viewport, kCompositor, true);
}

void disable(Ogre::Viewport* viewport)
{
    if (viewport && effectsOn())
        Ogre::CompositorManager::getSingleton().setCompositorEnabled(viewport, kCompositor, false);
}
}
