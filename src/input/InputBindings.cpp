/*
 * Keeps one key and one pad button for each game action, in two arrays indexed by the action's
 * number. A fresh object holds the defaults; fromSettings() and fromChanges() lay other choices
 * over them, the first mending what it cannot use, the second refusing it. ofKey(), ofPad() and
 * isHeld() read the arrays to answer input, while bindKey() and bindPad() change them through
 * rebind(). The rule throughout is that two actions may share a key or button only where clash()
 * allows it, and that Escape belongs to Back.
 */
#include "input/InputBindings.h"

#include "base/GameLog.h"
#include "input/InputManager.h"
#include "input/PadButton.h"

#include <OgreStringConverter.h>

#include <cctype>
#include <sstream>

namespace
{
using Key = GameConfig::Key;

/// The keys that can be bound, by the names the settings and the screens use.
/// F11 and F12 belong to the window and the screenshot on every screen.
struct KeyNameRow
{
    const char* name;
    OIS::KeyCode key;
};
// Names must stay free of spaces, as changes() puts spaces between its items and fromChanges()
// splits on them. Renaming a key makes stored settings with the old name fall back to the default.
const KeyNameRow kKeyNames[] = {
    {"Escape", OIS::KC_ESCAPE}, {"Space", OIS::KC_SPACE}, {"Return", OIS::KC_RETURN}, {"Tab", OIS::KC_TAB},
    {"Backspace", OIS::KC_BACK}, {"Left", OIS::KC_LEFT}, {"Right", OIS::KC_RIGHT}, {"Up", OIS::KC_UP},
    {"Down", OIS::KC_DOWN}, {"Insert", OIS::KC_INSERT}, {"Delete", OIS::KC_DELETE}, {"Home", OIS::KC_HOME},
    {"End", OIS::KC_END}, {"PageUp", OIS::KC_PGUP}, {"PageDown", OIS::KC_PGDOWN}, {"LShift", OIS::KC_LSHIFT},
    {"RShift", OIS::KC_RSHIFT}, {"LCtrl", OIS::KC_LCONTROL}, {"RCtrl", OIS::KC_RCONTROL}, {"LAlt", OIS::KC_LMENU},
    {"RAlt", OIS::KC_RMENU}, {"A", OIS::KC_A}, {"B", OIS::KC_B}, {"C", OIS::KC_C}, {"D", OIS::KC_D},
    {"E", OIS::KC_E}, {"F", OIS::KC_F}, {"G", OIS::KC_G}, {"H", OIS::KC_H}, {"I", OIS::KC_I}, {"J", OIS::KC_J},
    {"K", OIS::KC_K}, {"L", OIS::KC_L}, {"M", OIS::KC_M}, {"N", OIS::KC_N}, {"O", OIS::KC_O}, {"P", OIS::KC_P},
    {"Q", OIS::KC_Q}, {"R", OIS::KC_R}, {"S", OIS::KC_S}, {"T", OIS::KC_T}, {"U", OIS::KC_U}, {"V", OIS::KC_V},
    {"W", OIS::KC_W}, {"X", OIS::KC_X}, {"Y", OIS::KC_Y}, {"Z", OIS::KC_Z}, {"0", OIS::KC_0}, {"1", OIS::KC_1},
    {"2", OIS::KC_2}, {"3", OIS::KC_3}, {"4", OIS::KC_4}, {"5", OIS::KC_5}, {"6", OIS::KC_6}, {"7", OIS::KC_7},
    {"8", OIS::KC_8}, {"9", OIS::KC_9}, {"F1", OIS::KC_F1}, {"F2", OIS::KC_F2}, {"F3", OIS::KC_F3},
    {"F4", OIS::KC_F4}, {"F5", OIS::KC_F5}, {"F6", OIS::KC_F6}, {"F7", OIS::KC_F7}, {"F8", OIS::KC_F8},
    {"F9", OIS::KC_F9}, {"F10", OIS::KC_F10}, {"Minus", OIS::KC_MINUS}, {"Equals", OIS::KC_EQUALS},
    {"LBracket", OIS::KC_LBRACKET}, {"RBracket", OIS::KC_RBRACKET}, {"Semicolon", OIS::KC_SEMICOLON},
    {"Apostrophe", OIS::KC_APOSTROPHE}, {"Grave", OIS::KC_GRAVE}, {"Backslash", OIS::KC_BACKSLASH},
    {"Comma", OIS::KC_COMMA}, {"Period", OIS::KC_PERIOD}, {"Slash", OIS::KC_SLASH}, {"Numpad0", OIS::KC_NUMPAD0},
    {"Numpad1", OIS::KC_NUMPAD1}, {"Numpad2", OIS::KC_NUMPAD2}, {"Numpad3", OIS::KC_NUMPAD3},
    {"Numpad4", OIS::KC_NUMPAD4}, {"Numpad5", OIS::KC_NUMPAD5}, {"Numpad6", OIS::KC_NUMPAD6},
    {"Numpad7", OIS::KC_NUMPAD7}, {"Numpad8", OIS::KC_NUMPAD8}, {"Numpad9", OIS::KC_NUMPAD9},
    {"NumpadEnter", OIS::KC_NUMPADENTER}, {"Add", OIS::KC_ADD}, {"Subtract", OIS::KC_SUBTRACT},
    {"Multiply", OIS::KC_MULTIPLY}, {"Divide", OIS::KC_DIVIDE}, {"Decimal", OIS::KC_DECIMAL},
};

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

OIS::KeyCode defaultKey(GameAction a)
{
    OIS::KeyCode key = OIS::KC_UNASSIGNED;
    InputBindings::keyFromName(GameConfig::setting(InputBindings::action(a).keySetting).defaultValue, key);
    return key;
}

int defaultPad(GameAction a)
{
    return InputBindings::padFromName(GameConfig::setting(InputBindings::action(a).padSetting).defaultValue);
}

GameAction actionAt(std::size_t i) { return static_cast<GameAction>(i); }
}

// Row i has to belong to the action numbered i, since the loops below use kActions[i] together
// with mKeys[i], mPads[i] and actionAt(i). A row out of place would store one action's key under
// another's setting.
const InputBindings::Action InputBindings::kActions[kGameActions] = {
    {GameAction::WalkLeft, Key::KeyWalkLeft, Key::PadWalkLeft, "Walk left"},
    {GameAction::WalkRight, Key::KeyWalkRight, Key::PadWalkRight, "Walk right"},
    {GameAction::FaceUp, Key::KeyFaceUp, Key::PadFaceUp, "Face up"},
    {GameAction::FaceDown, Key::KeyFaceDown, Key::PadFaceDown, "Face down"},
    {GameAction::Dig, Key::KeyDig, Key::PadDig, "Dig"},
    {GameAction::Pause, Key::KeyPause, Key::PadPause, "Pause"},
    {GameAction::Back, Key::KeyBack, Key::PadBack, "Go back"},
    {GameAction::Choose, Key::KeyChoose, Key::PadChoose, "Choose"},
};


std::string InputBindings::keyName(OIS::KeyCode key)
{
    for (const KeyNameRow& row : kKeyNames)
        if (row.key == key)
            return row.name;
    return "";
}

// Ignores case, so "space" finds Space. `key` is left as it was when the name is unknown.
bool InputBindings::keyFromName(const std::string& name, OIS::KeyCode& key)
{
    const std::string wanted = lower(name);
    for (const KeyNameRow& row : kKeyNames)
        if (lower(row.name) == wanted)
        {
            key = row.key;
            return true;
        }
    return false;
}

std::string InputBindings::padName(int button) { return padButtonName(button); }

std::string InputBindings::padLabel(int button)
{
    // Indexed by the button's number, so the order must follow that numbering. Some labels contain
    // spaces, so the texts that are stored use padName() instead.
    static const char* const labels[kPadButtons] = {
        "A",       "B",        "X",       "Y",       "Back",      "Guide",      "Start",
        "L stick", "R stick",  "L shoulder", "R shoulder", "D-pad up", "D-pad down", "D-pad left",
        "D-pad right", "Misc", "Paddle 1", "Paddle 2", "Paddle 3", "Paddle 4", "Touchpad",
    };
    return button >= 0 && button < kPadButtons ? labels[button] : "";
}

int InputBindings::padFromName(const std::string& name)
{
    const int button = padButtonFromName(name);
    return button < 0 ? kNoButton : button;
}

// The one place that says which pairs may share; mendClashes(), hasClashes() and rebind() all ask
// here. The order of the arguments makes no difference.
bool InputBindings::clash(GameAction a, GameAction b)
{
    if (a == b)
        return false;
    // Digging is only asked for in play, choosing everywhere else.
    auto either = [&](GameAction x, GameAction y) { return (a == x && b == y) || (a == y && b == x); };
    return !either(GameAction::Dig, GameAction::Choose);
}

InputBindings::InputBindings()
{
    for (std::size_t i = 0; i < kGameActions; ++i)
    {
        mKeys[i] = defaultKey(actionAt(i));
        mPads[i] = defaultPad(actionAt(i));
    }
}

InputBindings InputBindings::fromSettings(GameConfig& config)
{
    // b starts on the defaults, so an entry that fails a test simply keeps its own; the log line
    // therefore names the value really in use at that point.
    InputBindings b;
    for (std::size_t i = 0; i < kGameActions; ++i)
    {
        const Action& a = kActions[i];
        const std::string keyText = config.text(a.keySetting), padText = config.text(a.padSetting);
        OIS::KeyCode key = OIS::KC_UNASSIGNED;
        std::string why;
        if (!keyFromName(keyText, key))
            why = "not a key the game knows";
        else if (a.action == GameAction::Back && key != OIS::KC_ESCAPE)
            why = "the back key is always Escape";
        else if (a.action != GameAction::Back && key == OIS::KC_ESCAPE)
            why = "Escape is the back key";
        if (why.empty())
            b.mKeys[i] = key;
        else
            logLine(std::string("Unusable ") + GameConfig::setting(a.keySetting).key + " \"" + keyText + "\": " + why +
                "; using \"" + keyName(b.key(actionAt(i))) + "\"");
        int pad = padFromName(padText);
        if (pad != kNoButton)
            b.mPads[i] = pad;
        else
            logLine(std::string("Unusable ") + GameConfig::setting(a.padSetting).key + " \"" + padText +
                "\": not a pad button the game knows; using \"" + padName(b.mPads[i]) + "\"");
    }
    // Mending comes before writing back, so the settings end up with the bindings in force: an
    // unknown key name is replaced there by the default's name.
    b.mendClashes();
    b.toSettings(config);
    return b;
}

void InputBindings::mendClashes()
{
    const InputBindings defaults;
    // Each pass puts one action back on its default; the defaults never
    // clash, so this ends after at most one pass an action.
    for (std::size_t pass = 0; pass <= 2 * kGameActions; ++pass)
    {
        // An action may need one pass for its key and another for its button, and a last pass
        // finds nothing left; hence twice the actions plus one. Resetting one action can make a
        // new clash with a third, so the search restarts after each.
        bool mended = false;
        for (std::size_t i = 0; i < kGameActions && !mended; ++i)
            for (std::size_t j = i + 1; j < kGameActions && !mended; ++j)
            {
                if (!clash(actionAt(i), actionAt(j)))
                    continue;
                const bool keys = mKeys[i] == mKeys[j], pads = mPads[i] == mPads[j];
                if (!keys && !pads)
                    continue;
                // The one that left its default gives way; of two, the later.
                std::size_t k = (keys ? mKeys[j] == defaults.mKeys[j] : mPads[j] == defaults.mPads[j]) ? i : j;
                // With actions 0 and 3 both moved to Space, k is 3; with 3 on its default, k is 0
                // and 3 keeps the key.
                const Action& a = kActions[k];
                const Action& other = kActions[k == i ? j : i];
                if (keys)
                {
                    logLine(std::string("Unusable ") + GameConfig::setting(a.keySetting).key + " \"" + keyName(key(actionAt(k))) +
                        "\": that key is " + GameConfig::setting(other.keySetting).key + "'s too; using \"" +
                        keyName(defaults.key(actionAt(k))) + "\"");
                    mKeys[k] = defaults.mKeys[k];
                }
                else
                {
                    logLine(std::string("Unusable ") + GameConfig::setting(a.padSetting).key + " \"" + padName(mPads[k]) +
                        "\": that button is " + GameConfig::setting(other.padSetting).key + "'s too; using \"" +
                        padName(defaults.mPads[k]) + "\"");
                    mPads[k] = defaults.mPads[k];
                }
                mended = true;
            }
        if (!mended)
            return;
    }
}

void InputBindings::toSettings(GameConfig& config) const
{
    for (std::size_t i = 0; i < kGameActions; ++i)
    {
        config.setText(kActions[i].keySetting, keyName(key(actionAt(i))));
        config.setText(kActions[i].padSetting, padName(mPads[i]));
    }
}

std::string InputBindings::changes() const
{
    // Only what differs from the defaults is written, as "setting=name" items with a space
    // between; the defaults themselves give an empty text. fromChanges() starts from the defaults
    // and so gets the same bindings back.
    const InputBindings defaults;
    std::string text;
    auto add = [&](GameConfig::Key setting, const std::string& value) {
        text += (text.empty() ? "" : " ") + std::string(GameConfig::setting(setting).key) + "=" + value;
    };
    for (std::size_t i = 0; i < kGameActions; ++i)
    {
        if (mKeys[i] != defaults.mKeys[i])
            add(kActions[i].keySetting, keyName(key(actionAt(i))));
        if (mPads[i] != defaults.mPads[i])
            add(kActions[i].padSetting, padName(mPads[i]));
    }
    return text;
}

bool InputBindings::fromChanges(const std::string& text, InputBindings& out, std::string& error)
{
    // Works on b, so `out` keeps its old value on failure. A setting given twice takes the later
    // value.
    InputBindings b;
    std::istringstream in(text);
    for (std::string item; in >> item;)
    {
        const std::size_t equals = item.find('=');
        const std::string name = item.substr(0, equals), value = equals == std::string::npos ? "" : item.substr(equals + 1);
        bool known = false;
        for (std::size_t i = 0; i < kGameActions && !known; ++i)
        {
            OIS::KeyCode key;
            if (name == GameConfig::setting(kActions[i].keySetting).key && keyFromName(value, key))
            {
                b.mKeys[i] = key;
                known = true;
            }
            else if (name == GameConfig::setting(kActions[i].padSetting).key && padFromName(value) != kNoButton)
            {
                b.mPads[i] = padFromName(value);
                known = true;
            }
        }
        if (!known)
        {
            error = "\"" + item.substr(0, 60) + "\" is not a binding";
            return false;
        }
    }
    // Mending a copy serves as the check: if it changes something, the text held a clash. That
    // also catches Escape given to another action, as Back must hold it too.
    InputBindings mended = b;
    mended.mendClashes();
    if (mended != b || b.key(GameAction::Back) != OIS::KC_ESCAPE)
    {
        error = "the bindings \"" + text.substr(0, 200) + "\" give one key or button to two actions";
        return false;
    }
    out = b;
    return true;
}

GameActions InputBindings::ofKey(OIS::KeyCode key) const
{
    GameActions actions;
    for (std::size_t i = 0; i < kGameActions; ++i)
        if (mKeys[i] == key)
            actions.add(actionAt(i));
    if (key == OIS::KC_ESCAPE)
        actions.add(GameAction::Back);
    return actions;
}

GameActions InputBindings::ofPad(int button) const
{
    GameActions actions;
    // kNoButton never matches; otherwise an action left without a button would answer to it.
    for (std::size_t i = 0; i < kGameActions; ++i)
        if (button != kNoButton && mPads[i] == button)
            actions.add(actionAt(i));
    return actions;
}

bool InputBindings::isHeld(GameAction a, const InputManager& input) const
{
    return input.isKeyDown(key(a)) || input.isPadDown(pad(a));
}

bool InputBindings::heldDirection(const InputManager& input, GameAction& held) const
{
    // The order decides when several are held: left and up together give WalkLeft. `held` is
    // untouched when none is.
    for (GameAction a : {GameAction::WalkLeft, GameAction::WalkRight, GameAction::FaceUp, GameAction::FaceDown})
        if (isHeld(a, input))
        {
            held = a;
            return true;
        }
    return false;
}

bool InputBindings::stickDirection(int x, int y, GameAction& direction, float& speed)
{
    const float across = static_cast<float>(x), down = static_cast<float>(y);
    // The sideways axis is tested first, so a diagonal past both thresholds walks. Only walking
    // carries a speed, signed by direction: x at half of kStickTravel to the left, if past
    // kStickSteer, gives -0.5. Facing up or down leaves it at 1.
    speed = 1;
    if (across <= -kStickSteer || across >= kStickSteer)
    {
        direction = across < 0 ? GameAction::WalkLeft : GameAction::WalkRight;
        speed = across / kStickTravel;
        return true;
    }
    if (down <= -kStickSteer || down >= kStickSteer)
    {
        direction = down < 0 ? GameAction::FaceUp : GameAction::FaceDown;
        return true;
    }
    return false;
}

bool InputBindings::hasClashes() const
{
    for (std::size_t i = 0; i < kGameActions; ++i)
        for (std::size_t j = i + 1; j < kGameActions; ++j)
            if (clash(actionAt(i), actionAt(j)) && (mKeys[i] == mKeys[j] || mPads[i] == mPads[j]))
                return true;
    return false;
}

// `codes` must be this object's own mKeys or mPads, because hasClashes() looks at the members. The
// action that held the code takes over the old one, or its default if a clash shows; if one
// remains at the end, everything goes back and the answer is false.
bool InputBindings::rebind(std::array<int, kGameActions>& codes, GameAction a, int code,
                           const std::array<int, kGameActions>& defaults)
{
    const std::array<int, kGameActions> before = codes;
    const std::size_t i = static_cast<std::size_t>(a);
    const int old = codes[i];
    codes[i] = code;
    for (std::size_t j = 0; j < kGameActions; ++j)
    {
        if (j == i || before[j] != code || !clash(a, actionAt(j)))
            continue;
        // Suppose Dig and Choose share Space, Walk left has A, and Dig takes A. Walk left is
        // offered Space, but Choose still holds it, so Walk left goes to its default. Were that A,
        // it would clash with Dig and the whole change would be undone.
        codes[j] = old;
        if (hasClashes())
            codes[j] = defaults[j];
    }
    if (!hasClashes())
        return true;
    codes = before;
    return false;
}

bool InputBindings::bindKey(GameAction a, OIS::KeyCode key)
{
    // Back stays on Escape, and a key without a name is refused because it could not be written to
    // the settings.
    if (a == GameAction::Back || key == OIS::KC_ESCAPE || keyName(key).empty())
        return false;
    return rebind(mKeys, a, key, InputBindings().mKeys);
}

bool InputBindings::bindPad(GameAction a, int button)
{
    // Back is not barred here: its pad button may change, unlike its key.
    if (button < 0 || button >= kPadButtons)
        return false;
    return rebind(mPads, a, button, InputBindings().mPads);
}

InputBindings& InputBindings::current()
{
    // Made on the first call with the defaults. fromSettings() returns its own object, so loaded
    // bindings take effect here only once they are assigned to this reference.
    static InputBindings bindings;
    return bindings;
}
