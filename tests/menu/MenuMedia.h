#ifndef DELVORA_TEST_MENU_MEDIA_H
#define DELVORA_TEST_MENU_MEDIA_H

#include <string>

/// Stand-ins for the menu's meshes, made in memory on the running engine only
/// where the game's media lack them, so the menu's behaviour can be checked
/// before the art exists and on the real art once it does.
namespace MenuMedia
{
/// The carousel meshes, the double arrow, the pedestal and the two player
/// models with "Idle" and the three "Bored" animations.
void ensure();
/// Whether the named media came from the game's media folder.
bool isReal(const std::string& what);
/// Every piece of the menu's media is the game's own.
bool allReal();
}

#endif
