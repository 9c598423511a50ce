#ifndef DELVORA_PAD_LISTENER_H
#define DELVORA_PAD_LISTENER_H

#include <string>

/// What the pads tell the game. A pad the game-controller layer has a mapping
/// for speaks in its buttons and axes (PadButton, PadAxis), whatever its make;
/// one without a mapping speaks in its own raw numbers, as joysticks always did.
class PadListener
{
public:
    virtual ~PadListener() = default;

    virtual void padButton(int button, bool down) = 0; // a PadButton
    virtual void padAxis(int axis, int position) = 0;  // a PadAxis, -32768 to 32767
    virtual void joystickButton(int button, bool down) = 0;
    virtual void joystickAxis(int axis, int position) = 0;
    /// A pad was plugged in (or was there at start-up); `mapped` when it
    /// speaks in the layer's buttons.
    virtual void padConnected(const std::string& name, bool mapped) = 0;
    virtual void padDisconnected(const std::string& name) = 0;
};

#endif
