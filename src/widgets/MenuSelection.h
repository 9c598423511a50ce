#ifndef DELVORA_MENU_SELECTION_H
#define DELVORA_MENU_SELECTION_H

#include <vector>

class MenuButton;

/// The selection of a column of buttons, as the main menu and the pause
/// screen share it: one highlighted button, moved with up and down.
namespace MenuSelection
{
/// Moves the highlight from `selected` one button down (or up), round past
/// either end, plays the selection sound where there was somewhere to go, and
/// returns the new index.
int step(const std::vector<MenuButton*>& buttons, int selected, bool down);
/// Deletes the buttons, the last made first (their names count from a shared
/// counter), and empties the list.
void destroyAll(std::vector<MenuButton*>& buttons);
}

#endif
