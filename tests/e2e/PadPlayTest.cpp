// Pads through the real binary, on SDL's virtual devices that the input
// script plugs in: whatever their make and wherever their mapping comes from,
// they play the same game as the keys, a pad unplugged in play pauses it, one
// plugged in on the pause screen works at once, and the game they played
// plays again from its replay. Replays recorded before with a joystick's
// buttons and stick still match.
#include "input/VirtualPads.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace
{
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

/// What the game is asked to do, at the frame the game is to hear it.
enum class Step
{
    Dig,
    StickLeft,
    StickCentre,
    RightDown, // the D-pad, or the stick of a pad without one
    RightUp,
    FaceDown,
    FaceUp,
};
const std::pair<int, Step> kSteps[] = {
    {41, Step::Dig},       {61, Step::Dig},       {81, Step::Dig},         {101, Step::StickLeft},
    {121, Step::Dig},      {141, Step::StickCentre}, {161, Step::Dig},     {201, Step::RightDown},
    {221, Step::Dig},      {231, Step::RightUp},  {261, Step::FaceDown},   {271, Step::Dig},
    {291, Step::Dig},      {301, Step::FaceUp},   {311, Step::Dig},
};
const int kDumps[] = {120, 180, 250, 320};
const int kUnplug = 340, kPlugAgain = 360;

/// A pad's own numbers for the game's buttons: A, Down on the D-pad, and the
/// D-pad as a hat (-1: buttons) or as the stick (-2: no D-pad at all).
struct Make
{
    const char* name;
    int a;
    int dpadRight;
    int dpadDown;
    int hat;
};
const Make kPad{"pad", 0, 14, 12, -1};
const Make kOther{"other", 3, 0, 0, 0};
const Make kPlain{"plain", 0, 0, 0, -2};

std::string at(int frame, const std::string& what) { return std::to_string(frame) + " " + what; }

void byFrame(std::vector<std::string>& lines)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::string& x, const std::string& y) { return std::atol(x.c_str()) < std::atol(y.c_str()); });
}

/// The steps as the keys press them; the pad's are read a pass later than
/// the script sets them, so the keys come one frame after.
std::vector<std::string> keyScript()
{
    std::vector<std::string> lines;
    const std::map<Step, std::vector<const char*>> keys = {
        {Step::Dig, {"key SPACE"}},           {Step::StickLeft, {"keydown LEFT"}}, {Step::StickCentre, {"keyup LEFT"}},
        {Step::RightDown, {"keydown RIGHT"}}, {Step::RightUp, {"keyup RIGHT"}},   {Step::FaceDown, {"keydown DOWN"}},
        {Step::FaceUp, {"keyup DOWN"}}};
    for (const auto& step : kSteps)
        for (const char* key : keys.at(step.second))
            lines.push_back(at(step.first, key));
    for (int frame : kDumps)
        lines.push_back(at(frame, "dump"));
    lines.push_back(at(kUnplug + 1, "key P"));
    lines.push_back(at(kUnplug + 20, "quit"));
    byFrame(lines);
    return lines;
}

/// Plugs the pad in during play, plays the steps, unplugs it (the game
/// pauses), plugs it in again and quits the game from the pause screen with
/// it; the game then goes back to the menu.
std::vector<std::string> padScript(const Make& m)
{
    std::vector<std::string> lines = {"30 pad 1 attach " + std::string(m.name)};
    auto pad = [&](int frame, const std::string& what) { lines.push_back(at(frame - 1, "pad 1 " + what)); };
    auto button = [&](int frame, int n, bool down) {
        pad(frame, "button " + std::to_string(n) + (down ? " down" : " up"));
    };
    auto dpad = [&](int frame, int n, int hatValue, int axis, int stick) {
        if (m.hat == -1)
            button(frame, n, stick != 0);
        else if (m.hat == -2)
            pad(frame, "axis " + std::to_string(axis) + " " + std::to_string(stick));
        else
            pad(frame, "hat 0 " + std::to_string(stick != 0 ? hatValue : 0));
    };
    for (const auto& step : kSteps)
    {
        int f = step.first;
        switch (step.second)
        {
        case Step::Dig:
            button(f, m.a, true);
            button(f + 1, m.a, false);
            break;
        case Step::StickLeft: pad(f, "axis 0 -32767"); break;
        case Step::StickCentre: pad(f, "axis 0 0"); break;
        case Step::RightDown: dpad(f, m.dpadRight, SDL_HAT_RIGHT, 0, 32767); break;
        case Step::RightUp: dpad(f, m.dpadRight, SDL_HAT_RIGHT, 0, 0); break;
        case Step::FaceDown: dpad(f, m.dpadDown, SDL_HAT_DOWN, 1, 32767); break;
        case Step::FaceUp: dpad(f, m.dpadDown, SDL_HAT_DOWN, 1, 0); break;
        }
    }
    for (int frame : kDumps)
        lines.push_back(at(frame, "dump"));
    lines.push_back(at(kUnplug, "pad 1 detach"));
    lines.push_back(at(kUnplug + 5, "dump"));
    // On the pause screen: down to "Quit", then choose it, and say yes. A pad
    // without a mapping chooses with its second button (Return).
    lines.push_back(at(kPlugAgain, "pad 1 attach " + std::string(m.name)));
    dpad(kPlugAgain + 11, m.dpadDown, SDL_HAT_DOWN, 1, 32767);
    dpad(kPlugAgain + 12, m.dpadDown, SDL_HAT_DOWN, 1, 0);
    int choose = m.hat == -2 ? 1 : m.a;
    button(kPlugAgain + 21, choose, true);
    button(kPlugAgain + 22, choose, false);
    // "Quit this game?": down to "Yes, give it up", and choose it.
    dpad(kPlugAgain + 31, m.dpadDown, SDL_HAT_DOWN, 1, 32767);
    dpad(kPlugAgain + 32, m.dpadDown, SDL_HAT_DOWN, 1, 0);
    button(kPlugAgain + 41, choose, true);
    button(kPlugAgain + 42, choose, false);
    lines.push_back(at(kPlugAgain + 200, "dump"));
    lines.push_back(at(kPlugAgain + 210, "quit"));
    byFrame(lines);
    return lines;
}

/// The GUID the game-controller layer gives a virtual pad of this make.
std::string guidOf(const std::string& make)
{
    EXPECT_EQ(0, SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER));
    std::string guid, error;
    {
        VirtualPads pads;
        EXPECT_TRUE(pads.attach(1, make, error)) << error;
        char text[33] = "";
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(SDL_NumJoysticks() - 1), text, sizeof text);
        guid = text;
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return guid;
}

/// The other make's mapping: its A is its fourth button, its D-pad a hat.
std::string otherMapping()
{
    return guidOf("other") + ",Delvora Other Pad,a:b3,b:b2,x:b1,y:b0,start:b7,dpup:h0.1,dpright:h0.2,"
                             "dpdown:h0.4,dpleft:h0.8,leftx:a0,lefty:a1,";
}

std::vector<std::string> dumpsBefore(const GameRun& run, int count)
{
    std::vector<std::string> dumps = run.logLines({"DUMP "});
    // Each dump is the player's line and the board's rows, alike in length.
    std::vector<std::string> players = run.logLines({"DUMP player"});
    if (players.size() < static_cast<size_t>(count) || dumps.empty())
        return dumps;
    size_t perDump = dumps.size() / players.size();
    dumps.resize(perDump * static_cast<size_t>(count));
    return dumps;
}

struct PadCase
{
    const char* name;
    Make make;
    const char* mappingFrom; // "", "file" (the settings folder's gamecontrollerdb.txt) or "environment"
    bool mapped;
};

void PrintTo(const PadCase& c, std::ostream* out) { *out << c.name; }

class PadPlay : public ::testing::TestWithParam<PadCase>
{
};
}

TEST_P(PadPlay, APadPlaysAsTheKeysPausesWhenUnpluggedAndPlaysAgainFromTheReplay)
{
    const PadCase& c = GetParam();
    const std::string args = "--play infinite:easy --seed 3 --frame-ms 20";
    GameRun keys = GameRun::run(std::string("pad_keys_") + c.name, args, keyScript());
    ASSERT_EQ(0, keys.status) << keys.err;
    std::vector<std::string> expected = dumpsBefore(keys, 4);
    ASSERT_EQ(4u, keys.logLines({"DUMP player"}).size()) << keys.log();

    std::string dir = TestEngine::scratchDir(std::string("pad_") + c.name);
    std::string config = dir + "/config";
    std::string wrapper;
    if (std::string(c.mappingFrom) == "file")
    {
        ASSERT_EQ(0, system(("mkdir -p '" + config + "'").c_str()));
        // A line the layer cannot take is skipped; the pad's own line still counts.
        writeFile(config + "/gamecontrollerdb.txt", "# my pads\nnot a mapping at all\n" + otherMapping() + "\n");
    }
    else if (std::string(c.mappingFrom) == "environment")
        wrapper = "env 'SDL_GAMECONTROLLERCONFIG=" + otherMapping() + "'";
    GameRun game = GameRun::run(dir, args, padScript(c.make), false, wrapper);
    ASSERT_EQ(0, game.status) << game.err;

    EXPECT_EQ(std::vector<std::string>{"Number of joysticks = 0"}, game.logLines({"Number of joysticks"}));
    std::vector<std::string> connected = game.logLines({"Pad connected: "});
    ASSERT_EQ(2u, connected.size()) << game.log();
    EXPECT_NE(std::string::npos, connected[0].find(c.mapped ? "with a mapping" : "no mapping")) << connected[0];
    if (std::string(c.mappingFrom) == "file")
    {
        EXPECT_EQ(1u, game.logLines({config + "/gamecontrollerdb.txt: line 2 skipped"}).size()) << game.log();
        EXPECT_EQ(1u, game.logLines({"Pad mappings read from " + config + "/gamecontrollerdb.txt: 1"}).size());
    }

    // Dug, walked and faced as the keys did, frame for frame.
    EXPECT_EQ(expected, dumpsBefore(game, 4));
    EXPECT_EQ(1u, game.logLines({"Pausing the game: a pad was unplugged"}).size()) << game.log();
    EXPECT_EQ(0u, game.logLines({"Pausing the game while the window has no focus"}).size());
    // The pad plugged in on the pause screen chose "Quit": the game went back to the menu.
    std::string replay = game.file("replays/last.replay");
    EXPECT_NE(std::string::npos, replay.find("\nresult quit ")) << replay.substr(0, 300);
    for (const char* line : {c.mapped ? "\nP 1 0\n" : "\nP 0 0\n", "\nR 0 0\n", c.mapped ? "\nD 0 0\n" : "\nB 0 0\n"})
        EXPECT_NE(std::string::npos, replay.find(line)) << line << " in\n" << replay.substr(0, 2000);
    std::vector<std::string> menuDump = game.logLines({"DUMP "});
    ASSERT_FALSE(menuDump.empty());
    EXPECT_EQ(std::string::npos, menuDump.back().find("DUMP player")) << "still playing: " << menuDump.back();

    // Watched: the recorded pad plays the same game, with no pad plugged in.
    writeFile(config + "/pad.replay", replay);
    std::vector<std::string> dumps;
    for (int frame : kDumps)
        dumps.push_back(at(frame, "dump"));
    dumps.push_back(at(1000000, "quit")); // the watched game ends the run itself
    GameRun watch = GameRun::run(std::string("pad_watch_") + c.name, "--replay '" + config + "/pad.replay'", dumps);
    EXPECT_EQ(0, watch.status) << watch.err;
    EXPECT_EQ(1u, watch.logLines({"Replay matches"}).size()) << watch.log();
    EXPECT_EQ(expected, dumpsBefore(watch, 4));
    EXPECT_EQ(1u, watch.logLines({"Pausing the game: a pad was unplugged"}).size()) << watch.log();
}

INSTANTIATE_TEST_SUITE_P(Makes, PadPlay,
                         ::testing::Values(PadCase{"known", kPad, "", true}, PadCase{"mapped_by_file", kOther, "file", true},
                                           PadCase{"mapped_by_environment", kOther, "environment", true},
                                           PadCase{"without_mapping", kPlain, "", false}),
                         [](const ::testing::TestParamInfo<PadCase>& info) { return info.param.name; });

// Recorded by the game before pads went through the game-controller layer:
// the stick faces down and walks, button 0 digs, button 2 pauses, and the
// keys quit. It still plays to the recorded end.
TEST(PadReplay, AReplayOfAJoysticksButtonsAndStickStillMatches)
{
    std::string replay = std::string(DELVORA_TEST_SOURCE_DIR) + "/e2e/replays/stick_and_buttons.replay";
    GameRun watch = GameRun::run("pad_old_replay", "--replay '" + replay + "'");
    EXPECT_EQ(0, watch.status) << watch.err;
    EXPECT_EQ(1u, watch.logLines({"Replay matches"}).size()) << watch.log();
}

// The rumble the game asks for reaches the pad: the digger plays by itself
// and picks up air, which buzzes.
TEST(PadRumble, TheGameShakesAPluggedInPad)
{
    GameRun game = GameRun::run("pad_rumble", "--autoplay infinite:easy --seed 3 --frame-ms 20",
                                {"5 pad 1 attach pad", "1500 quit"});
    ASSERT_EQ(0, game.status) << game.err;
    std::vector<std::string> rumbles = game.logLines({"Script: pad 1 rumbles "});
    ASSERT_FALSE(rumbles.empty()) << game.log();
    EXPECT_NE("Script: pad 1 rumbles 0 0", rumbles.front());
}
