/*
 * Starts SDL's controller layer, loads extra mappings and turns SDL events into calls on a
 * PadListener. poll() is the hub: it empties the event queue, opens and closes pads as they come
 * and go, and passes input on according to how the pad was opened. mPads, keyed by SDL's instance
 * number, is shared by opening, closing, event routing and rumble. initialise() has to succeed
 * before poll() or count() gives anything.
 */
#include "input/GamePads.h"

#include "base/FileUtilities.h"
#include "base/GameLog.h"
#include "input/PadListener.h"


#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace
{
std::string trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// A mapping written for another system belongs to that system alone.
bool forOtherSystem(const std::string& line)
{
    size_t at = line.find("platform:");
    if (at == std::string::npos)
        return false;
    // For "platform:Linux," this takes the text from 9 characters on up to the comma. With no
    // comma the count is huge and substr stops at the line's end.
    std::string system = line.substr(at + 9, line.find(',', at) - at - 9);
    return system != SDL_GetPlatform();
}

// Clamps first, so the cast stays in range: 0.5 gives 32767, 2.0 gives 65535.
Uint16 strength(float share) { return static_cast<Uint16>(std::min(1.0f, std::max(0.0f, share)) * 0xFFFF); }
}

GamePads::~GamePads()
{
    // Closing a controller also closes its joystick, so a pad gets one close or the other. All of
    // this comes before the subsystem shuts down.
    for (auto& entry : mPads)
    {
        if (entry.second.controller)
            SDL_GameControllerClose(entry.second.controller);
        else if (entry.second.joystick)
            SDL_JoystickClose(entry.second.joystick);
    }
    mPads.clear();
    if (mStarted)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamePads::initialise(const std::string& mappingFile)
{
    if (mStarted)
        return true;
    // Ctrl+C and SIGTERM are the game's; the pads speak while another window has the focus too.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    {
        logLine(std::string("No pads: the game-controller layer did not start: ") + SDL_GetError());
        return false;
    }
    // From here on the result is true: a mapping file that is missing or unreadable leaves the
    // pads working with the mappings SDL already has.
    mStarted = true;
    std::string text, reason;
    if (mappingFile.empty() || !pathTaken(mappingFile))
        return true;
    if (!readPlayerFile(mappingFile, text, reason))
    {
        logLine("Cannot read the pad mappings " + mappingFile + ": " + reason);
        return true;
    }
    std::vector<std::string> problems;
    int added = addMappings(text, problems);
    for (const std::string& problem : problems)
        logLine(mappingFile + ": " + problem);
    logLine("Pad mappings read from " + mappingFile + ": " + std::to_string(added));
    return true;
}

bool GamePads::isMapping(const std::string& line, std::string& why)
{
    // `why` must come in empty, as it doubles as the state: the loop and the result both test it,
    // and the first problem found is the one reported.
    std::vector<std::string> items;
    std::istringstream in(line);
    for (std::string item; std::getline(in, item, ',');)
        items.push_back(item);
    auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (items.empty() || items[0].size() != 32 || !std::all_of(items[0].begin(), items[0].end(), hex))
        why = "it does not begin with a pad's GUID of 32 hex digits";
    else if (items.size() < 3 || trimmed(items[1]).empty())
        why = "a GUID, a name and the pad's buttons are needed";
    for (size_t i = 2; why.empty() && i < items.size(); ++i)
    {
        std::string item = trimmed(items[i]);
        size_t colon = item.find(':');
        // An empty item passes, so a doubled comma does no harm; "a", ":b0" and "a:" are refused.
        if (!item.empty() && (colon == 0 || colon == std::string::npos || colon + 1 == item.size()))
            why = "\"" + item.substr(0, 40) + "\" is not a field:value item";
    }
    return why.empty();
}

int GamePads::addMappings(const std::string& text, std::vector<std::string>& problems)
{
    std::istringstream in(text);
    int added = 0, number = 0;
    for (std::string line; std::getline(in, line);)
    {
        // Counted before anything is skipped, so the number matches the file.
        ++number;
        line = trimmed(line);
        if (line.empty() || line[0] == '#' || forOtherSystem(line))
            continue;
        std::string why, shown = line.size() > 60 ? line.substr(0, 60) + "..." : line;
        // SDL answers 1 for a new mapping and 0 for one it replaces; both count as added.
        if (isMapping(line, why) && SDL_GameControllerAddMapping(line.c_str()) < 0)
            why = SDL_GetError();
        if (why.empty())
            ++added;
        else
            problems.push_back("line " + std::to_string(number) + " skipped (" + why + "): " + shown);
    }
    return added;
}

int GamePads::count() const { return mStarted ? std::max(0, SDL_NumJoysticks()) : 0; }

void GamePads::poll(PadListener& listener)
{
    if (!mStarted)
        return;
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        switch (e.type)
        {
        // `which` is a device index here but an instance number when a pad goes, hence the
        // different arguments of open() and close().
        case SDL_JOYDEVICEADDED: open(e.jdevice.which, listener); break;
        case SDL_JOYDEVICEREMOVED: close(e.jdevice.which, listener); break;
        // A mapped pad also sends the joystick events below, so the isMapped() and isRaw() tests
        // let each press through once.
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (isMapped(e.cbutton.which))
                listener.padButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (isMapped(e.caxis.which))
                listener.padAxis(e.caxis.axis, e.caxis.value);
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            if (isRaw(e.jbutton.which))
                listener.joystickButton(e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
            break;
        case SDL_JOYAXISMOTION:
            if (isRaw(e.jaxis.which))
                listener.joystickAxis(e.jaxis.axis, e.jaxis.value);
            break;
        default: break; // the controller's own added/removed events repeat the joystick's
        }
    }
}

void GamePads::open(int deviceIndex, PadListener& listener)
{
    int instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad reported twice is opened once; a negative number means the index no longer leads to a
    // device.
    if (instance < 0 || mPads.count(instance))
        return;
    Pad pad;
    if (SDL_IsGameController(deviceIndex))
    {
        pad.controller = SDL_GameControllerOpen(deviceIndex);
        pad.joystick = pad.controller ? SDL_GameControllerGetJoystick(pad.controller) : nullptr;
    }
    else
        pad.joystick = SDL_JoystickOpen(deviceIndex);
    if (!pad.joystick)
    {
        logLine(std::string("A pad was plugged in but cannot be opened: ") + SDL_GetError());
        return;
    }
    const char* name = pad.controller ? SDL_GameControllerName(pad.controller) : SDL_JoystickName(pad.joystick);
    pad.name = name ? name : "unnamed pad";
    char guid[33] = "";
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(pad.joystick), guid, sizeof guid);
    logLine("Pad connected: \"" + pad.name + "\" (" + guid + "), " +
        (pad.controller ? "with a mapping" : "no mapping: its stick and first three buttons"));
    mPads[instance] = pad;
    listener.padConnected(pad.name, pad.controller != nullptr);
}

void GamePads::close(int instance, PadListener& listener)
{
    auto found = mPads.find(instance);
    if (found == mPads.end())
        return;
    // Copied because erasing ends the entry, while its handle and name are still needed. By the
    // time the listener hears of it, rumble() no longer sees the pad.
    Pad pad = found->second;
    mPads.erase(found);
    if (pad.controller)
        SDL_GameControllerClose(pad.controller);
    else
        SDL_JoystickClose(pad.joystick);
    logLine("Pad disconnected: \"" + pad.name + "\"");
    listener.padDisconnected(pad.name);
}

bool GamePads::isRaw(int instance) const
{
    auto found = mPads.find(instance);
    // False for a pad that is not in the map, as in isMapped(), so input from a pad that failed to
    // open is dropped.
    return found != mPads.end() && !found->second.controller;
}

bool GamePads::isMapped(int instance) const
{
    auto found = mPads.find(instance);
    return found != mPads.end() && found->second.controller;
}

bool GamePads::rumble(float lowStrength, float highStrength, unsigned int ms)
{
    bool played = false;
    // The rumble call stands left of ||, so a pad is shaken even when an earlier one already
    // answered.
    for (auto& entry : mPads)
        played = SDL_JoystickRumble(entry.second.joystick, strength(lowStrength), strength(highStrength), ms) == 0 ||
                 played;
    return played;
}
