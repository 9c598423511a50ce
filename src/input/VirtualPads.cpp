/*
 * Plugs in and drives SDL virtual joysticks, which then stand in SDL's device list beside the real
 * ones. attach opens a joystick and files its handle under the caller's id; the setters and detach
 * get the handle back through find, which fills in the error for an unknown id.
 */
#include "input/VirtualPads.h"

#include <OgreLogManager.h>

#include <SDL.h>

namespace
{
// SDL calls this with the userdata given in attach, the int held in mRumbleIds. Returning 0 tells
// SDL that the rumble was played.
int rumbled(void* id, Uint16 low, Uint16 high)
{
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        logs->stream() << "Script: pad " << *static_cast<int*>(id) << " rumbles " << low << " " << high;
    return 0;
}

/// Where the device with this instance stands in the layer's list, or -1.
int deviceIndex(SDL_Joystick* joystick)
{
    // The instance id stays with a device while positions in the list shift as others come and go,
    // so the position is looked up afresh for each detach.
    SDL_JoystickID instance = SDL_JoystickInstanceID(joystick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == instance)
            return i;
    return -1;
}
}

VirtualPads::~VirtualPads()
{
    std::string error;
    // detach forgets the id even when SDL refuses, so this loop ends.
    while (!mPads.empty())
        detach(mPads.begin()->first, error);
}

bool VirtualPads::isMake(const std::string& make) { return make == "pad" || make == "other" || make == "plain"; }

bool VirtualPads::attach(int id, const std::string& make, std::string& error)
{
    if (mPads.count(id) || !isMake(make))
    {
        error = mPads.count(id) ? "pad " + std::to_string(id) + " is plugged in already" : "no make of pad \"" + make + "\"";
        return false;
    }
    // The int has its own heap allocation because SDL keeps its address as userdata for as long as
    // the pad is attached.
    std::unique_ptr<int>& rumbleId = mRumbleIds[id];
    rumbleId.reset(new int(id));
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.userdata = rumbleId.get();
    desc.Rumble = rumbled;
    if (make == "pad")
    {
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Delvora Test Pad";
    }
    else
    {
        // "other" and "plain" differ in product number and name, so SDL gives them different GUIDs
        // and a mapping can match one without the other.
        desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        desc.naxes = 2;
        desc.nbuttons = 10;
        desc.nhats = 1;
        desc.vendor_id = 0x1209;
        desc.product_id = make == "other" ? 0xd311 : 0xd312;
        desc.name = make == "other" ? "Delvora Other Pad" : "Delvora Plain Stick";
    }
    int index = SDL_JoystickAttachVirtualEx(&desc);
    SDL_Joystick* joystick = index < 0 ? nullptr : SDL_JoystickOpen(index);
    if (!joystick)
    {
        error = std::string("cannot attach a virtual pad: ") + SDL_GetError();
        return false;
    }
    mPads[id] = joystick;
    return true;
}

bool VirtualPads::detach(int id, std::string& error)
{
    SDL_Joystick* joystick = find(id, error);
    if (!joystick)
        return false;
    int index = deviceIndex(joystick);
    mPads.erase(id);
    bool detached = index >= 0 && SDL_JoystickDetachVirtual(index) == 0;
    SDL_JoystickClose(joystick);
    if (!detached)
        error = std::string("cannot detach pad ") + std::to_string(id) + ": " + SDL_GetError();
    return detached;
}

_SDL_Joystick* VirtualPads::find(int id, std::string& error)
{
    auto found = mPads.find(id);
    if (found != mPads.end())
        return found->second;
    error = "pad " + std::to_string(id) + " is not plugged in";
    return nullptr;
}

bool VirtualPads::setButton(int id, int button, bool down, std::string& error)
{
    SDL_Joystick* joystick = find(id, error);
    // error must come in empty: the result is read from it, so leftover text would turn a success
    // into false. The same holds for setAxis and setHat.
    if (joystick && SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED) != 0)
        error = SDL_GetError();
    return joystick && error.empty();
}

bool VirtualPads::setAxis(int id, int axis, int position, std::string& error)
{
    SDL_Joystick* joystick = find(id, error);
    // position must lie within -32768 to 32767, the range of Sint16.
    if (joystick && SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(position)) != 0)
        error = SDL_GetError();
    return joystick && error.empty();
}

bool VirtualPads::setHat(int id, int hat, int position, std::string& error)
{
    SDL_Joystick* joystick = find(id, error);
    if (joystick && SDL_JoystickSetVirtualHat(joystick, hat, static_cast<Uint8>(position)) != 0)
        error = SDL_GetError();
    return joystick && error.empty();
}
