#ifndef DELVORA_SCREEN_BLUR_H
#define DELVORA_SCREEN_BLUR_H

namespace Ogre
{
class Viewport;
}

/// The soft blur the menu and the pause screen lay over what stands behind
/// their buttons, when the player's "compositors" setting allows screen effects.
namespace ScreenBlur
{
/// Adds "gaussian_blur" at the end of the viewport's chain and turns it on.
void enable(Ogre::Viewport* viewport);
/// Turns it off again; nothing without a viewport, or with screen effects off.
void disable(Ogre::Viewport* viewport);
}

#endif
