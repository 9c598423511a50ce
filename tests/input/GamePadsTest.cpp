// The pads through the game-controller layer, on SDL's own virtual devices:
// a pad the layer knows, one whose mapping comes from a file, and one with no
// mapping at all each say what the game expects of their make; mapping files
// a player edits are read line by line, the bad lines skipped with a reason.
#include "input/GamePads.h"
#include "input/PadButton.h"
#include "input/PadListener.h"
#include "input/VirtualPads.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace
{
/// Every event as one line: "button 0 down", "raw axis 0 -30000", "connected mapped".
struct Heard : PadListener
{
    // Each callback is flattened to one line of text, so a test can wait for an event by its exact
    // wording. Buttons of a mapped pad appear by name, while raw ones keep their number and a
    // "raw" prefix, which tells the two paths apart.
    void padButton(int button, bool down) override { add("button " + padButtonName(button) + (down ? " down" : " up")); }
    void padAxis(int axis, int position) override { add("axis " + std::to_string(axis) + " " + std::to_string(position)); }
    void joystickButton(int button, bool down) override
    {
        add("raw button " + std::to_string(button) + (down ? " down" : " up"));
    }
    void joystickAxis(int axis, int position) override
    {
        add("raw axis " + std::to_string(axis) + " " + std::to_string(position));
    }
    void padConnected(const std::string& name, bool mapped) override
    {
        add("connected " + name + (mapped ? " mapped" : " raw"));
    }
    void padDisconnected(const std::string& name) override { add("disconnected " + name); }
    void add(const std::string& line) { lines.push_back(line); }
    // Searches the whole history, not only the newest line, and the match must be exact. A line
    // left from an earlier pad therefore still counts until the list is cleared.
    bool has(const std::string& line) const
    {
        for (const std::string& l : lines)
            if (l == line)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};

// A test presses through virtualPads, polls through pads and reads the outcome from heard. Nothing
// reaches heard until pads is polled, which hear() does.
class GamePadsTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works on a layer that did
    // not start.
    void SetUp() override { ASSERT_TRUE(pads.initialise("")); }

    /// Polls until the line was heard; the layer's events come on its own
    /// update, so a deadline, never a count of polls, bounds the wait.
    bool hear(const std::string& line)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The history is looked at before the clock and before polling, so a line heard earlier
        // returns at once and only a missing one costs the full ten seconds.
        while (!heard.has(line) && std::chrono::steady_clock::now() < deadline)
            pads.poll(heard);
        return heard.has(line);
    }

    /// The GUID the layer gives the named device.
    static std::string guidOf(const std::string& name)
    {
        // The index counts the devices plugged in now, so the pad must be attached before its GUID
        // can be asked for. SDL may give a null name, hence the check before the comparison.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickNameForIndex(i) && name == SDL_JoystickNameForIndex(i))
            {
                // 32 hex digits and the closing NUL.
                char guid[33];
                SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(i), guid, sizeof guid);
                return guid;
            }
        return "";
    }

    GamePads pads;
    VirtualPads virtualPads; // after the layer: unplugged before it stops
    Heard heard;
    std::string error;
};
}

TEST(PadButtons, AreNamedAsTheGameControllerLayerNamesThem)
{
    const std::pair<int, const char*> names[] = {{PadA, "a"}, {PadB, "b"}, {PadStart, "start"}, {PadDpLeft, "dpleft"},
                                                 {PadDpDown, "dpdown"}, {PadLeftShoulder, "leftshoulder"}};
    for (const auto& n : names)
    {
        EXPECT_EQ(n.second, padButtonName(n.first));
        EXPECT_EQ(n.first, padButtonFromName(n.second));
    }
    // The round trip also proves the names distinct: if two buttons shared one, the lookup could
    // give back only one of their numbers.
    for (int button = 0; button < PadButtonCount; ++button)
        EXPECT_EQ(button, padButtonFromName(padButtonName(button))) << button;
    EXPECT_EQ(PadStart, padButtonFromName("Start"));
    // A trailing space is not trimmed, so "a " is unknown although "a" is a button.
    for (const char* unknown : {"", "z", "button1", "a "})
        EXPECT_EQ(-1, padButtonFromName(unknown)) << unknown;
    // Both ends of the range are tried: the count itself is the first number past the last button.
    EXPECT_EQ("", padButtonName(PadButtonCount));
    EXPECT_EQ("", padButtonName(-1));
}

TEST(PadMappings, EachLineIsTakenOrSkippedWithItsReason)
{
    // This test has no fixture, so it starts the controller layer itself and must balance that
    // with the quit at the end.
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER));
    const std::string good = "03000000d0120000aaaa000010010000,Odd Pad,a:b1,b:b0,start:b9,leftx:a0,lefty:a1,";
    struct Case
    {
        const char* what;
        std::string text;
        // The number of mappings taken, not of lines read: a comment, a blank or a line for
        // another platform adds 0 without being a problem.
        int added;
        const char* problem; // in the one problem reported; "" for none
    };
    // The platform cases expect a Linux build, where platform:Linux is taken and platform:Windows
    // passed over in silence. A mapping given twice counts twice, hence 2 for the bad line between
    // good ones. The junk text states its length of 5 because it holds a NUL, at which a plain
    // literal would end.
    const Case cases[] = {
        {"a mapping", good, 1, ""},
        {"comments, blanks and spaces", "# mine\n\n   \n  " + good + "  \r\n", 1, ""},
        {"another system's line", "03000000d0120000bbbb000010010000,Win Pad,a:b1,platform:Windows,", 0, ""},
        {"this system's line", "03000000d0120000cccc000010010000,Lin Pad,a:b1,platform:Linux,", 1, ""},
        {"no GUID", "hello", 0, "line 1 skipped (it does not begin with a pad's GUID"},
        {"a short GUID", "03000000d0120000,Pad,a:b1,", 0, "GUID of 32 hex digits"},
        {"a GUID that is no hex", "zz000000d0120000aaaa000010010000,Pad,a:b1,", 0, "GUID of 32 hex digits"},
        {"no name", "03000000d0120000aaaa000010010000,", 0, "a GUID, a name and the pad's buttons are needed"},
        {"an item that is no field", "03000000d0120000aaaa000010010000,Pad,a:b1,banana,", 0, "\"banana\" is not a field:value"},
        {"an empty value", "03000000d0120000aaaa000010010000,Pad,a:,", 0, "\"a:\" is not a field:value"},
        {"a bad line between good ones", good + "\nnot a mapping\n" + good, 2, "line 2 skipped"},
        {"binary junk", std::string("\x01\xff\x00\x7f,", 5), 0, "line 1 skipped"},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> problems;
        EXPECT_EQ(c.added, GamePads::addMappings(c.text, problems)) << c.what;
        if (*c.problem)
        {
            // Fatal on purpose: the next line reads problems[0], which must exist.
            ASSERT_EQ(1u, problems.size()) << c.what;
            EXPECT_NE(std::string::npos, problems[0].find(c.problem)) << c.what << ": " << problems[0];
        }
        else
            EXPECT_TRUE(problems.empty()) << c.what << ": " << problems[0];
    }
    // The first case's mapping is the layer's now.
    SDL_JoystickGUID guid = SDL_JoystickGetGUIDFromString("03000000d0120000aaaa000010010000");
    // SDL hands over an allocated string, or null when it has no mapping for the GUID; the caller
    // frees it with SDL_free.
    char* mapping = SDL_GameControllerMappingForGUID(guid);
    ASSERT_TRUE(mapping);
    EXPECT_NE(std::string::npos, std::string(mapping).find("Odd Pad,a:b1,b:b0,start:b9"));
    SDL_free(mapping);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Three makes, each pressed in its own numbers, each heard as the game expects.
TEST_F(GamePadsTest, EveryMakeSpeaksInTheButtonsItsMappingGivesIt)
{
    struct Case
    {
        const char* make;
        const char* name;
        bool mapped;
        std::function<void(VirtualPads&, std::string&)> press;
        std::vector<std::string> expected;
    };
    // Each press uses the numbers of its own make. For "other", button 3 is heard as "a" through
    // a:b3, and SDL_HAT_LEFT, which is 8, as dpleft through h0.8. The plain stick has no mapping,
    // so the same button 3 stays "raw button 3".
    const Case cases[] = {
        {"pad", "Delvora Test Pad", true,
         [](VirtualPads& v, std::string& e) {
             v.setButton(1, PadA, true, e);
             v.setButton(1, PadDpLeft, true, e);
             v.setAxis(1, PadLeftX, -30000, e);
         },
         {"button a down", "button dpleft down", "axis 0 -30000"}},
        // Its A is its fourth button and its D-pad a hat, as its mapping says.
        {"other", "Delvora Other Pad", true,
         [](VirtualPads& v, std::string& e) {
             v.setButton(1, 3, true, e);
             v.setHat(1, 0, SDL_HAT_LEFT, e);
             v.setAxis(1, 0, -30000, e);
         },
         {"button a down", "button dpleft down", "axis 0 -30000"}},
        {"plain", "Delvora Plain Stick", false,
         [](VirtualPads& v, std::string& e) {
             v.setButton(1, 3, true, e);
             v.setAxis(1, 0, -30000, e);
         },
         {"raw button 3 down", "raw axis 0 -30000"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.make);
        // Without this, "button a down" from the first pad would satisfy the wait for the second.
        heard.lines.clear();
        ASSERT_TRUE(virtualPads.attach(1, c.make, error)) << error;
        if (std::string(c.make) == "other")
        {
            std::vector<std::string> problems;
            // The pad is attached already, since its GUID is needed, but not yet polled, so its
            // connection is heard with the mapping in place.
            ASSERT_EQ(1, GamePads::addMappings(guidOf(c.name) + "," + c.name +
                                                   ",a:b3,b:b2,x:b1,start:b7,dpup:h0.1,dpright:h0.2,dpdown:h0.4,"
                                                   "dpleft:h0.8,leftx:a0,lefty:a1,",
                                               problems));
        }
        ASSERT_TRUE(hear(std::string("connected ") + c.name + (c.mapped ? " mapped" : " raw")));
        EXPECT_EQ(1, pads.count());
        c.press(virtualPads, error);
        // The press functions return nothing, so a refused button, hat or axis shows only in this
        // string.
        ASSERT_EQ("", error);
        for (const std::string& line : c.expected)
            EXPECT_TRUE(hear(line)) << line;
        // A mapped pad's raw numbers never reach the game as well, nor the other way round.
        for (const std::string& line : heard.lines)
        {
            if (line.compare(0, 9, "connected") != 0)
            {
                // The comparison is true for a line without the "raw " prefix. "button a down"
                // gives true and suits a mapped pad; "raw button 3 down" gives false and suits the
                // plain stick.
                EXPECT_EQ(c.mapped, line.compare(0, 4, "raw ") != 0) << line;
            }
        }
        EXPECT_TRUE(pads.rumble(1.0f, 0.5f, 100)) << "the virtual pads take a rumble";
        ASSERT_TRUE(virtualPads.detach(1, error)) << error;
        // The polling in hear() brings the news of the unplugging, so the count is checked after
        // it. The next make then finds number 1 free again.
        EXPECT_TRUE(hear(std::string("disconnected ") + c.name));
        EXPECT_EQ(0, pads.count());
    }
    EXPECT_FALSE(pads.rumble(1.0f, 1.0f, 100)) << "no pad, nothing shakes";
}

TEST_F(GamePadsTest, ThePadsScriptsUseAreCheckedBeforeTheyAreTouched)
{
    EXPECT_FALSE(virtualPads.attach(1, "toaster", error));
    EXPECT_EQ("no make of pad \"toaster\"", error);
    EXPECT_FALSE(virtualPads.setButton(2, 0, true, error));
    EXPECT_EQ("pad 2 is not plugged in", error);
    // Cleared between steps so that a reason left by one refusal is not taken for that of the next
    // call.
    error.clear();
    ASSERT_TRUE(virtualPads.attach(2, "pad", error)) << error;
    EXPECT_FALSE(virtualPads.attach(2, "pad", error));
    EXPECT_EQ("pad 2 is plugged in already", error);
    error.clear();
    // Pad 2 is plugged in here, so the refusal is about the button and not about the pad.
    EXPECT_FALSE(virtualPads.setButton(2, 99, true, error)) << "no such button";
    EXPECT_NE("", error);
    error.clear();
    EXPECT_TRUE(virtualPads.detach(2, error)) << error;
    // The first detach freed the number, so a second one has nothing to unplug and is refused.
    EXPECT_FALSE(virtualPads.detach(2, error));
}
