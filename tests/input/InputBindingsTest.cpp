// The one mapping from keys and pad buttons to the game's actions: what the
// settings file may hold, what it mends, and how a change of key never loses one.
#include "base/GameConfig.h"
#include "input/InputBindings.h"
#include "support/LogLines.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <OgreLogManager.h>

#include <set>

namespace
{
using A = GameAction;

InputBindings fromFile(const std::string& text, GameConfig& config)
{
    config.loadFromText(text);
    return InputBindings::fromSettings(config);
}

/// No two actions that meet on a screen share a key or a button.
void expectNoClash(const InputBindings& b, const std::string& where)
{
    for (std::size_t i = 0; i < kGameActions; ++i)
        for (std::size_t j = i + 1; j < kGameActions; ++j)
            if (InputBindings::clash(static_cast<A>(i), static_cast<A>(j)))
            {
                EXPECT_NE(b.key(static_cast<A>(i)), b.key(static_cast<A>(j))) << where << ": actions " << i << ", " << j;
                EXPECT_NE(b.pad(static_cast<A>(i)), b.pad(static_cast<A>(j))) << where << ": actions " << i << ", " << j;
            }
}
}

TEST(InputBindings, TheDefaultsAreTheGamesOwnKeysAndTheStandardPadButtons)
{
    struct Case { A action; OIS::KeyCode key; const char* pad; };
    const Case cases[] = {
        {A::WalkLeft, OIS::KC_LEFT, "dpleft"}, {A::WalkRight, OIS::KC_RIGHT, "dpright"},
        {A::FaceUp, OIS::KC_UP, "dpup"},       {A::FaceDown, OIS::KC_DOWN, "dpdown"},
        {A::Dig, OIS::KC_SPACE, "a"},          {A::Pause, OIS::KC_P, "start"},
        {A::Back, OIS::KC_ESCAPE, "b"},        {A::Choose, OIS::KC_RETURN, "a"},
    };
    InputBindings b;
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.key, b.key(c.action)) << InputBindings::action(c.action).label;
        EXPECT_EQ(c.pad, InputBindings::padName(b.pad(c.action))) << InputBindings::action(c.action).label;
    }
    expectNoClash(b, "defaults");
    EXPECT_EQ("", b.changes());
    // Pause keeps P and Escape: Escape is back, which pauses the game too.
    EXPECT_TRUE(b.ofKey(OIS::KC_ESCAPE).has(A::Back));
    GameActions a = b.ofPad(InputBindings::padFromName("a"));
    EXPECT_TRUE(a.has(A::Dig) && a.has(A::Choose));
}

TEST(InputBindings, NamesReadBackWhateverTheirCase)
{
    for (OIS::KeyCode key : {OIS::KC_SPACE, OIS::KC_D, OIS::KC_LEFT, OIS::KC_NUMPAD5, OIS::KC_F1, OIS::KC_RETURN})
    {
        OIS::KeyCode read = OIS::KC_UNASSIGNED;
        const std::string name = InputBindings::keyName(key);
        ASSERT_FALSE(name.empty()) << key;
        EXPECT_TRUE(InputBindings::keyFromName(name, read) && read == key) << name;
        std::string upper = name;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_TRUE(InputBindings::keyFromName(upper, read) && read == key) << upper;
    }
    for (int b = 0; b < InputBindings::kPadButtons; ++b)
        EXPECT_EQ(b, InputBindings::padFromName(InputBindings::padName(b)));
    EXPECT_EQ(InputBindings::kNoButton, InputBindings::padFromName("trigger9"));
    // The window's keys and the screenshot's are nobody's to bind.
    EXPECT_EQ("", InputBindings::keyName(OIS::KC_F11));
    EXPECT_EQ("", InputBindings::keyName(OIS::KC_F12));
}

// An older file has none of the lines: the defaults, no complaint. A bad
// line costs its action its default and a log line, nothing more.
TEST(InputBindings, TheSettingsFileIsReadAndMendedLineByLine)
{
    TestEngine::get();
    struct Case
    {
        const char* file;
        A action;
        const char* key; // the key it ends with
        const char* pad; // the pad button it ends with
        size_t complaints;
    };
    const Case cases[] = {
        {"player_name = old\nmusic_volume = 30\n", A::Dig, "Space", "a", 0},
        {"key_dig = D\npad_dig = x\n", A::Dig, "D", "x", 0},
        {"key_dig = d\n", A::Dig, "D", "a", 0},
        {"key_dig = Shovel\n", A::Dig, "Space", "a", 1},
        {"pad_dig = trigger9\n", A::Dig, "Space", "a", 1},
        {"key_dig =\n", A::Dig, "Space", "a", 1},
        {"key_dig = Escape\n", A::Dig, "Space", "a", 1},
        {"key_back = Q\n", A::Back, "Escape", "b", 1},
        {"key_dig = F12\n", A::Dig, "Space", "a", 1},
        // The same key twice: the one moved off its default gives way.
        {"key_walk_left = Space\n", A::WalkLeft, "Left", "dpleft", 1},
        {"key_walk_left = Space\n", A::Dig, "Space", "a", 1},
        {"key_dig = X\nkey_pause = X\n", A::Dig, "X", "a", 1},
        {"key_dig = X\nkey_pause = X\n", A::Pause, "P", "start", 1},
        {"pad_pause = b\n", A::Pause, "P", "start", 1},
        {"pad_pause = b\n", A::Back, "Escape", "b", 1},
        // Digging and choosing never meet on one screen: they may share.
        {"key_choose = Space\n", A::Choose, "Space", "a", 0},
    };
    for (const Case& c : cases)
    {
        GameConfig config("unused.cfg");
        LogLines log({"Unusable "});
        InputBindings b = fromFile(c.file, config);
        EXPECT_EQ(c.key, InputBindings::keyName(b.key(c.action))) << c.file;
        EXPECT_EQ(c.pad, InputBindings::padName(b.pad(c.action))) << c.file;
        EXPECT_EQ(c.complaints, log.lines.size()) << c.file << (log.lines.empty() ? "" : log.lines[0]);
        expectNoClash(b, c.file);
        // The mended bindings are what the file gets at the next save.
        EXPECT_EQ(c.key, config.text(InputBindings::action(c.action).keySetting)) << c.file;
        EXPECT_EQ(c.pad, config.text(InputBindings::action(c.action).padSetting)) << c.file;
        // Nothing else in the settings is lost.
        if (std::string(c.file).find("player_name") != std::string::npos)
        {
            EXPECT_EQ("old", config.playerName());
        }
    }
}

TEST(InputBindings, AKeyTakenElsewhereIsSwappedNeverLost)
{
    struct Case
    {
        A action;
        OIS::KeyCode key;
        bool taken;
        A other;            // whose key it was
        OIS::KeyCode after; // what the other has then
    };
    const Case cases[] = {
        {A::Dig, OIS::KC_D, true, A::Dig, OIS::KC_D},             // a free key
        {A::Dig, OIS::KC_LEFT, true, A::WalkLeft, OIS::KC_SPACE}, // walk left takes Space
        {A::FaceUp, OIS::KC_DOWN, true, A::FaceDown, OIS::KC_UP},
        {A::Choose, OIS::KC_SPACE, true, A::Dig, OIS::KC_SPACE}, // no clash: both keep Space
        {A::Dig, OIS::KC_ESCAPE, false, A::Back, OIS::KC_ESCAPE},
        {A::Back, OIS::KC_B, false, A::Back, OIS::KC_ESCAPE},
        {A::Pause, OIS::KC_F12, false, A::Pause, OIS::KC_P},
    };
    for (const Case& c : cases)
    {
        InputBindings b;
        const OIS::KeyCode before = b.key(c.action);
        EXPECT_EQ(c.taken, b.bindKey(c.action, c.key)) << InputBindings::action(c.action).label;
        EXPECT_EQ(c.taken ? c.key : before, b.key(c.action)) << InputBindings::action(c.action).label;
        EXPECT_EQ(c.after, b.key(c.other)) << InputBindings::action(c.action).label;
        expectNoClash(b, InputBindings::action(c.action).label);
        // A swap keeps every key the defaults had bound to something.
        std::set<OIS::KeyCode> keys, defaults;
        for (std::size_t i = 0; i < kGameActions; ++i)
        {
            keys.insert(b.key(static_cast<A>(i)));
            defaults.insert(InputBindings().key(static_cast<A>(i)));
        }
        if (c.other != c.action && c.after != c.key)
        {
            EXPECT_EQ(defaults, keys) << InputBindings::action(c.action).label;
        }
    }
    // A button taken elsewhere goes the same way.
    InputBindings b;
    EXPECT_TRUE(b.bindPad(A::Pause, InputBindings::padFromName("b")));
    EXPECT_EQ("b", InputBindings::padName(b.pad(A::Pause)));
    EXPECT_EQ("start", InputBindings::padName(b.pad(A::Back)));
    // Dig and choose share A; when choose takes walk left's button, walk
    // left cannot take A (dig has it too) and goes back to its own.
    InputBindings shared;
    ASSERT_TRUE(shared.bindPad(A::WalkLeft, InputBindings::padFromName("y")));
    EXPECT_TRUE(shared.bindPad(A::Choose, InputBindings::padFromName("y")));
    EXPECT_EQ("y", InputBindings::padName(shared.pad(A::Choose)));
    EXPECT_EQ("dpleft", InputBindings::padName(shared.pad(A::WalkLeft)));
    expectNoClash(shared, "choose takes y");
}

// A replay keeps only what differs from the defaults, and reads it back.
TEST(InputBindings, ChangesReadBackAndRefuseWhatCouldNotBeBound)
{
    InputBindings b;
    ASSERT_TRUE(b.bindKey(A::Dig, OIS::KC_D));
    ASSERT_TRUE(b.bindPad(A::Pause, InputBindings::padFromName("back")));
    EXPECT_EQ("key_dig=D pad_pause=back", b.changes());
    InputBindings read;
    std::string error;
    ASSERT_TRUE(InputBindings::fromChanges(b.changes(), read, error)) << error;
    EXPECT_TRUE(read == b);
    ASSERT_TRUE(InputBindings::fromChanges("", read, error)) << error;
    EXPECT_TRUE(read == InputBindings());
    for (const char* bad : {"key_dig=Shovel", "key_shovel=D", "key_dig=Left", "key_back=Q", "key_dig"})
        EXPECT_FALSE(InputBindings::fromChanges(bad, read, error)) << bad;
}

TEST(InputBindings, TheStickSteersPastAThirdOfItsTravel)
{
    struct Case { int x, y; bool steers; A direction; };
    const Case cases[] = {
        {-10923, 0, true, A::WalkLeft}, {-10922, 0, false, A::WalkLeft}, {10923, 0, true, A::WalkRight},
        {0, -10923, true, A::FaceUp},   {0, 10923, true, A::FaceDown},   {8192, 8192, false, A::WalkLeft},
        {-20000, 30000, true, A::WalkLeft}, // across first
    };
    for (const Case& c : cases)
    {
        GameAction direction = A::Count;
        float speed = 0;
        EXPECT_EQ(c.steers, InputBindings::stickDirection(c.x, c.y, direction, speed)) << c.x << "," << c.y;
        if (c.steers)
        {
            EXPECT_EQ(c.direction, direction) << c.x << "," << c.y;
        }
        if (c.steers && c.x != 0)
        {
            EXPECT_FLOAT_EQ(static_cast<float>(c.x) / 32767, speed);
        }
    }
}
