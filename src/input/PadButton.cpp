/*
 * Translates between pad button numbers and the names SDL gives them, and stops the build when the
 * values checked here drift from SDL's numbering. Both directions go through padButtonName, so
 * they agree.
 */
#include "input/PadButton.h"

#include <SDL.h>

#include <cctype>

namespace
{
constexpr bool same(int ours, int layers) { return ours == layers; }
}

static_assert(same(PadA, SDL_CONTROLLER_BUTTON_A) && same(PadStart, SDL_CONTROLLER_BUTTON_START) &&
                  same(PadDpLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT) && same(PadButtonCount, SDL_CONTROLLER_BUTTON_MAX),
              "the pad's buttons are numbered as the game-controller layer numbers them");
static_assert(same(PadLeftX, SDL_CONTROLLER_AXIS_LEFTX) && same(PadLeftY, SDL_CONTROLLER_AXIS_LEFTY) &&
                  same(PadAxisCount, SDL_CONTROLLER_AXIS_MAX),
              "the pad's axes are numbered as the game-controller layer numbers them");

std::string padButtonName(int button)
{
    if (button < 0 || button >= PadButtonCount)
        return "";
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    return name ? name : "";
}

int padButtonFromName(const std::string& name)
{
    std::string lower;
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // An empty name is refused first because padButtonName also answers "" when SDL has no name
    // for a number. "DpLeft" becomes "dpleft" and gives PadDpLeft, 13.
    for (int button = 0; button < PadButtonCount; ++button)
        if (!lower.empty() && padButtonName(button) == lower)
            return button;
    return -1;
}
