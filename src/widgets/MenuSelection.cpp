/*
 * Moves the highlight along a caller's list of buttons and deletes that list from the back; a step
 * needs a non-empty list and a valid index.
 */
#include "widgets/MenuSelection.h"

#include "audio/SoundManager.h"
#include "widgets/MenuButton.h"

namespace MenuSelection
{
int step(const std::vector<MenuButton*>& buttons, int selected, bool down)
{
    int count = static_cast<int>(buttons.size());
    buttons[static_cast<size_t>(selected)]->setHighlight(0);
    // Adding count - 1 steps up without going negative: 0 of 3 gives 2.
    int next = (selected + (down ? 1 : count - 1)) % count;
    buttons[static_cast<size_t>(next)]->setHighlight(1);
    if (count > 1)
        if (SoundManager* sound = SoundManager::getSingletonPtr())
            sound->playSound(SoundMenu1);
    return next;
}

void destroyAll(std::vector<MenuButton*>& buttons)
{
    while (!buttons.empty())
    {
        delete buttons.back();
        buttons.pop_back();
    }
}
}
