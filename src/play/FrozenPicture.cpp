#include "play/FrozenPicture.h"

#include <OgreCamera.h>
#include <OgreRenderTarget.h>
#include <OgreViewport.h>

namespace FrozenPicture
{
void take(Ogre::Camera* camera, Ogre::Viewport* live, Ogre::RenderTarget* target)
{
    // A viewport on the square target gives a camera with automatic
    // proportions its own, 1:1, which would then stretch the live game too.
    const Ogre::Real aspect = camera->getAspectRatio();
    target->removeAllViewports();
    Ogre::Viewport* vp = target->addViewport(camera, 0);
    vp->setClearEveryFrame(true, Ogre::FBT_COLOUR | Ogre::FBT_DEPTH);
    vp->setBackgroundColour(live->getBackgroundColour());
    vp->setOverlaysEnabled(false);
    target->setAutoUpdated(false);
    camera->setAspectRatio(aspect);
    target->update();
    target->removeAllViewports();
    camera->_notifyViewport(live);
    camera->setAspectRatio(aspect);
}
}
