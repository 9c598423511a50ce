#ifndef DELVORA_VIRTUAL_PADS_H
#define DELVORA_VIRTUAL_PADS_H

#include <map>
#include <memory>
#include <string>

struct _SDL_Joystick;

/// Pads that exist only in software, for the input script's "pad" lines: SDL
/// attaches them as real devices, so the game finds, reads and loses them as
/// it does a pad on a cable. Three makes:
///   pad    "Delvora Test Pad": the layer's own buttons, mapped as they are
///   other  "Delvora Other Pad" (USB 1209:d311): ten buttons, two axes and a
///          hat that mean nothing until a mapping names them
///   plain  "Delvora Plain Stick" (USB 1209:d312): the same, never mapped
/// A pad that is asked to rumble says so in the log ("Script: pad 1 rumbles ...").
class VirtualPads
{
public:
    ~VirtualPads();

    static bool isMake(const std::string& make);
    /// Plugs pad `id` (the script's own number) in; false with a reason.
    bool attach(int id, const std::string& make, std::string& error);
    bool detach(int id, std::string& error);
    /// The pad's own numbers: button, axis or hat, as the device reports them.
    bool setButton(int id, int button, bool down, std::string& error);
    bool setAxis(int id, int axis, int position, std::string& error);
    bool setHat(int id, int hat, int position, std::string& error);

private:
    _SDL_Joystick* find(int id, std::string& error);

    std::map<int, _SDL_Joystick*> mPads;
    std::map<int, std::unique_ptr<int>> mRumbleIds; // what the rumble callback is told: which pad it is
};

#endif
