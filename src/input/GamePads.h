#ifndef DELVORA_GAME_PADS_H
#define DELVORA_GAME_PADS_H

#include <map>
#include <string>
#include <vector>

struct _SDL_GameController;
struct _SDL_Joystick;
class PadListener;

/// The pads, through SDL's game-controller layer: whatever the make, a pad
/// with a mapping speaks in the layer's buttons (A, B, Start, the D-pad, the
/// left stick), one without speaks in its raw numbers. Pads may come and go
/// at any time; each pass's poll opens the new ones and closes the gone ones.
///
/// The mappings are SDL's own, those of SDL_GAMECONTROLLERCONFIG, and those of
/// "gamecontrollerdb.txt" in the settings folder (read last, so they win).
/// Nothing here opens a window: the layer needs no display.
class GamePads
{
public:
    GamePads() = default;
    ~GamePads();
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    /// Starts the layer and reads `mappingFile` when there is one; false, with
    /// a log line, when the layer cannot start (the game then has no pads).
    bool initialise(const std::string& mappingFile);
    /// Every event since the last poll, in order, to `listener`.
    void poll(PadListener& listener);
    /// The joysticks the layer sees, opened or not.
    int count() const;

    /// Shakes every pad that can (strength 0 to 1); true when one did.
    bool rumble(float lowStrength, float highStrength, unsigned int ms);

    /// Reads one mapping file: each line a mapping for the layer, '#' lines
    /// and blank ones skipped, lines for other systems ("platform:Windows")
    /// passed over. A line that is no mapping is skipped with a reason in
    /// `problems` ("line 3: ..."). The number of mappings taken.
    static int addMappings(const std::string& text, std::vector<std::string>& problems);
    /// Whether a line can be a mapping: a GUID of 32 hex digits, a name, then
    /// "field:value" items. `why` says what is wrong.
    static bool isMapping(const std::string& line, std::string& why);

private:
    struct Pad
    {
        _SDL_GameController* controller = nullptr; // with a mapping
        _SDL_Joystick* joystick = nullptr;          // its joystick, or the raw one
        std::string name;
    };

    void open(int deviceIndex, PadListener& listener);
    void close(int instance, PadListener& listener);
    bool isRaw(int instance) const;
    bool isMapped(int instance) const;

    bool mStarted = false;
    std::map<int, Pad> mPads; // by the layer's instance number
};

#endif
