#include "input/RumbleManager.h"

#include "input/InputManager.h"

// A pickup buzzes lightly, a kick thumps, coming back to life swells, being
// squashed is the hardest.
const RumbleManager::Effect RumbleManager::kEffects[4] = {
    {0.0f, 0.4f, 120}, // air and life
    {0.6f, 0.2f, 150}, // kick
    {0.3f, 0.5f, 400}, // resurrect
    {1.0f, 0.8f, 350}, // squash
};

RumbleManager::RumbleManager() = default;

bool RumbleManager::rumble(int effect)
{
    InputManager* input = InputManager::getSingletonPtr();
    if (effect < 0 || effect >= 4 || !input)
        return false;
    const Effect& e = kEffects[effect];
    return input->getPads().rumble(e.low, e.high, e.ms);
}
