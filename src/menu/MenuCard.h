#ifndef DELVORA_MENU_CARD_H
#define DELVORA_MENU_CARD_H

#include <OgrePrerequisites.h>

#include <string>

/// The light cards the menu lays under its dark texts (the level page's facts,
/// the high-score table), so they read well over every backdrop, the dark cave
/// included: cream with rounded corners and a golden rim that matches the frame
/// of the level preview, a little see-through so the backdrop still shows.
namespace MenuCard
{
/// The material `name` (texture `name` + ".png") of a card drawn `width` x
/// `height` pixels, made on the first call. Draw it near the size it is shown
/// at, so the corners stay round.
std::string material(const std::string& name, Ogre::uint32 width, Ogre::uint32 height);

/// Opacity of the card's picture at a pixel of a card `width` x `height`
/// pixels with corners of `radius`: 1 inside, 0 outside, smooth over one pixel.
float coverage(float x, float y, float width, float height, float radius);
}

#endif
