#ifndef DELVORA_FROZEN_PICTURE_H
#define DELVORA_FROZEN_PICTURE_H

namespace Ogre
{
class Camera;
class RenderTarget;
class Viewport;
}

/// The game's picture at the moment of pausing, drawn once into the square
/// screenshot texture that the pause screen lays behind its menu.
namespace FrozenPicture
{
/// Draws what `camera` sees in `live` into `target` with the window's
/// proportions (stretched back over the window it looks as it did), without
/// overlays; the camera leaves with the proportions and viewport it had.
void take(Ogre::Camera* camera, Ogre::Viewport* live, Ogre::RenderTarget* target);
}

#endif
