#ifndef DELVORA_INPUT_BINDINGS_H
#define DELVORA_INPUT_BINDINGS_H

#include "base/GameConfig.h"
#include "base/GameAction.h"
#include "input/PadButton.h"

#include <OISKeyboard.h>

#include <array>
#include <string>

class InputManager;

/// The one mapping from the devices to the game's actions: a key and a pad
/// button for each action, as the player set them in "config.cfg" (key_dig,
/// pad_dig, ...). Every screen asks here what a key or a button means, and the
/// play screen asks here whether an action is held.
///
/// Escape is always the back key: it cannot be bound to anything else, and
/// the back action's key cannot be changed. Two actions that can be asked for
/// on one screen never share a key or a button; dig (play) and choose (the
/// menus and the pause screen) may.
class InputBindings
{
public:
    /// One action: its row in the settings for its key and its pad button,
    /// and how the controls pages name it.
    struct Action
    {
        GameAction action;
        GameConfig::Key keySetting;
        GameConfig::Key padSetting;
        const char* label;
    };
    static const Action kActions[kGameActions];
    static const Action& action(GameAction a) { return kActions[static_cast<std::size_t>(a)]; }

    /// The pad's buttons, numbered and named as the game-controller layer
    /// numbers and names them (input/PadButton).
    static constexpr int kPadButtons = PadButtonCount;
    static constexpr int kNoButton = -1;

    /// "Space", "D", "Left": the name a key has in the settings and on screen;
    /// "" for a key that cannot be bound.
    static std::string keyName(OIS::KeyCode key);
    /// The key of a name, whatever its letters' case; false for an unknown name.
    static bool keyFromName(const std::string& name, OIS::KeyCode& key);
    static std::string padName(int button);
    /// How the screens name a pad button: "A", "Start", "D-pad left".
    static std::string padLabel(int button);
    static int padFromName(const std::string& name); // kNoButton when unknown

    /// Whether the two actions can be asked for on one screen, and so may
    /// not share a key or a button.
    static bool clash(GameAction a, GameAction b);

    /// The defaults: the arrows, Space, P, Escape and Return; the D-pad, A,
    /// Start, B and A.
    InputBindings();
    /// From the settings. A name that is not a key or a button, Escape or a
    /// key already taken gets a log line and the action's default, which is
    /// stored back; nothing else changes.
    static InputBindings fromSettings(GameConfig& config);
    void toSettings(GameConfig& config) const;
    /// The bindings that differ from the defaults, as "key_dig=D pad_dig=x";
    /// "" for the defaults. A replay keeps them.
    std::string changes() const;
    /// Reads changes() back; false with a reason for anything else.
    static bool fromChanges(const std::string& text, InputBindings& out, std::string& error);
    bool operator==(const InputBindings& o) const { return mKeys == o.mKeys && mPads == o.mPads; }
    bool operator!=(const InputBindings& o) const { return !(*this == o); }

    OIS::KeyCode key(GameAction a) const { return static_cast<OIS::KeyCode>(mKeys[static_cast<std::size_t>(a)]); }
    int pad(GameAction a) const { return mPads[static_cast<std::size_t>(a)]; }

    /// What a key or a pad button stands for; Escape is always back.
    GameActions ofKey(OIS::KeyCode key) const;
    GameActions ofPad(int button) const;
    /// Whether a key or a button of the action is held down.
    bool isHeld(GameAction a, const InputManager& input) const;

    /// The first of walk left, walk right, face up and face down held down.
    bool heldDirection(const InputManager& input, GameAction& held) const;

    /// The stick's travel either way from the middle, in the device's units.
    static constexpr float kStickTravel = 32767;
    /// Past a third of its travel the stick steers the player.
    static constexpr float kStickSteer = kStickTravel / 3.0f;
    /// As arrow keys in the menus: past 0.6 of its travel it presses once;
    /// inside 0.3 it lets go of both directions of its axis.
    static constexpr double kStickPress = 0.6 * kStickTravel, kStickRelease = 0.3 * kStickTravel;
    /// Where the stick stands (x across, y down), as the direction it steers:
    /// across it walks, at `speed` (the share of its travel, signed), else it
    /// faces up or down. False inside a third of its travel.
    static bool stickDirection(int x, int y, GameAction& direction, float& speed);

    /// The action's key becomes `key`; an action that clashes with it and had
    /// that key gets the action's old one, so no key is lost. False, and
    /// nothing changes, for Escape or a key that cannot be bound, and for the
    /// back action, whose key is Escape.
    bool bindKey(GameAction a, OIS::KeyCode key);
    /// The same for a pad button.
    bool bindPad(GameAction a, int button);

    /// The bindings in effect: the player's, or a watched game's while it plays.
    static InputBindings& current();
    static void setCurrent(const InputBindings& bindings) { current() = bindings; }

private:
    /// Resets to its default, with a log line, every action that shares a key
    /// or a button with one it clashes with (the one off its default first).
    void mendClashes();
    bool hasClashes() const;
    /// Moves the key or button of `a` to `code`; what clashes with it and had
    /// it takes a's old one, or its own default when that is free. False when
    /// neither is.
    bool rebind(std::array<int, kGameActions>& codes, GameAction a, int code, const std::array<int, kGameActions>& defaults);

    std::array<int, kGameActions> mKeys; // OIS key codes
    std::array<int, kGameActions> mPads;
};

#endif
