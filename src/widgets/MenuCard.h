#ifndef DELVORA_MENU_CARD_H
#define DELVORA_MENU_CARD_H

#include <OgrePrerequisites.h>

#include <string>

/// The cards the menu and the play screen lay under their texts (the level
/// page's facts, the high-score table, a game's result), so they read well over
/// every backdrop, bright sky and dark cave alike: rounded corners and a golden
/// rim that matches the frame of the level preview, a little see-through so the
/// backdrop still shows; cream under dark texts, night blue under bright ones.
namespace MenuCard
{
/// The material `name` (texture `name` + ".png") of a card drawn `width` x
/// `height` pixels, made on the first call. Draw it near the size it is shown
/// at, so the corners stay round.
std::string material(const std::string& name, Ogre::uint32 width, Ogre::uint32 height);

/// The same card in night colours, for light and bright texts: a deep blue,
/// half see-through, with the same golden rim.
std::string darkMaterial(const std::string& name, Ogre::uint32 width, Ogre::uint32 height);

/// The night card with hardly any backdrop through it, for a card that
/// covers a busy picture (the player page's model under the letter picker).
std::string deepMaterial(const std::string& name, Ogre::uint32 width, Ogre::uint32 height);

/// Night above `split` (a share of the height, from the top) and cream below,
/// parted by a golden line: for bright texts over dark ones, as in the
/// high-score table, whose headers and first three rows are coloured and the rest black.
std::string podiumMaterial(const std::string& name, Ogre::uint32 width, Ogre::uint32 height, float split);

/// Opacity of the card's picture at a pixel of a card `width` x `height`
/// pixels with corners of `radius`: 1 inside, 0 outside, smooth over one pixel.
float coverage(float x, float y, float width, float height, float radius);
}

#endif
