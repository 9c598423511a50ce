#ifndef DELVORA_PAD_BUTTON_H
#define DELVORA_PAD_BUTTON_H

#include <string>

/// A pad's buttons as the game-controller layer numbers them, the same for
/// every make of pad it has a mapping for. The names are the layer's own
/// ("a", "b", "start", "dpleft", ...), as the settings and the mapping files
/// write them.
enum PadButton : int
{
    PadA,
    PadB,
    PadX,
    PadY,
    PadBack,
    PadGuide,
    PadStart,
    PadLeftStick,
    PadRightStick,
    PadLeftShoulder,
    PadRightShoulder,
    PadDpUp,
    PadDpDown,
    PadDpLeft,
    PadDpRight,
    PadMisc1,
    PadPaddle1,
    PadPaddle2,
    PadPaddle3,
    PadPaddle4,
    PadTouchpad,
    PadButtonCount
};

/// The stick's axes as the layer numbers them; the game steers with the left stick.
enum PadAxis : int
{
    PadLeftX,
    PadLeftY,
    PadRightX,
    PadRightY,
    PadLeftTrigger,
    PadRightTrigger,
    PadAxisCount
};

/// "a", "dpleft"; "" for a number that is no button.
std::string padButtonName(int button);
/// The button of a name, whatever its letters' case; -1 for an unknown name.
int padButtonFromName(const std::string& name);

#endif
