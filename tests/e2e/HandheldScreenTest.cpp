// Every screen at 1280 x 800, a handheld's screen, through the real game on
// an X screen of that size: the texts the overlays show never run into one
// another or off the window, and no letter is under 9 pixels tall.
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/KeyScript.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const int kWidth = 1280, kHeight = 800;
const float kSmallestLetter = 9; // pixels

// One TEXT line of the log: the position, which may be negative, the size, and the height of a
// letter, which may be a fraction of a pixel.
struct Text
{
    std::string name, caption;
    float left, top, width, height, letter;
    /// A shadow or an outline: an offset copy under its own text.
    bool isShadow() const { return name.find("hadow") != std::string::npos || name.find("#Outline") == 0; }
    // The credits scroll through the window and out of it.
    bool scrolls() const { return name.compare(0, 14, "CreditsOverlay") == 0; }
};

struct Screen
{
    std::string where; // the marker logged before it
    std::vector<Text> texts;
};

/// The "texts" blocks of a run's log, each with the last marker before it.
std::vector<Screen> screens(const GameRun& r)
{
    std::vector<Screen> out;
    std::string marker = "start";
    // The groups are name, left, top, width, height, letter height and caption, the last taking
    // the rest of the line with its spaces. "TEXT Title -4 10 200 24 18.5 Play Game" gives left
    // -4, width 200, letter 18.5. Left and top accept a minus sign so that a text off the window's
    // left or upper edge is still read, and then fails in expectFits.
    const std::regex text("TEXT (\\S+) (-?\\d+) (-?\\d+) (\\d+) (\\d+) ([0-9.]+) (.*)");
    std::istringstream log(r.log());
    for (std::string line; std::getline(log, line);)
    {
        std::smatch m;
        size_t at = line.find("Script: ");
        // The marker starts after the eight characters of "Script: ", and stays in force until the
        // next such line, so a script has to log its marker before it asks for the texts.
        if (at != std::string::npos)
            marker = line.substr(at + 8);
        if (line.find("TEXTS ") != std::string::npos)
        {
            // The game reports the size it really drew at; at another size the limits in
            // expectFits would mean nothing.
            EXPECT_NE(std::string::npos, line.find("TEXTS 1280 x 800")) << marker << ": " << line;
            // The block starts without texts, so a header that no TEXT line follows is kept as an
            // empty screen, which expectFits fails.
            out.push_back({marker, {}});
        }
        else if (!out.empty() && std::regex_search(line, m, text))
            out.back().texts.push_back({m[1], m[7], std::stof(m[2]), std::stof(m[3]), std::stof(m[4]),
                                        std::stof(m[5]), std::stof(m[6])});
    }
    return out;
}

bool overlap(const Text& a, const Text& b)
{
    // The comparisons are strict, so texts that only touch do not overlap: one from 100 with width
    // 50 ends at 150, and another starting at 150 is clear of it.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The checks are EXPECTs, so one run lists all the misfits of a screen. The letter height is
// checked for shadows and scrolling credits too; only the window's edges and the pair comparison
// make exceptions.
void expectFits(const Screen& s)
{
    SCOPED_TRACE(s.where);
    EXPECT_FALSE(s.texts.empty());
    for (size_t i = 0; i < s.texts.size(); ++i)
    {
        const Text& a = s.texts[i];
        EXPECT_GE(a.letter, kSmallestLetter) << a.name << " \"" << a.caption << "\"";
        if (!a.isShadow() && !a.scrolls())
        {
            EXPECT_GE(a.left, 0) << a.name;
            EXPECT_GE(a.top, 0) << a.name;
            EXPECT_LE(a.left + a.width, kWidth) << a.name << " \"" << a.caption << "\"";
            EXPECT_LE(a.top + a.height, kHeight) << a.name << " \"" << a.caption << "\"";
        }
        // A shadow or an outline lies under its own text, by design.
        for (size_t j = i + 1; j < s.texts.size(); ++j)
        {
            const Text& b = s.texts[j];
            // Pairs with equal captions are passed over whatever their names, as are pairs with a
            // shadow in them. Scrolling credits are still compared with the other texts.
            if (a.isShadow() || b.isShadow() || a.caption == b.caption)
                continue;
            EXPECT_FALSE(overlap(a, b)) << a.name << " \"" << a.caption << "\" runs into " << b.name << " \""
                                        << b.caption << "\"";
        }
    }
}

/// A fresh settings folder whose window is 1280 x 800; the run's folder.
std::string handheldFolder(const std::string& name)
{
    const std::string folder = TestEngine::scratchDir(name);
    // The folder has to exist first: an ofstream creates no directories, and without the setting
    // the window would not be asked for at 1280 x 800.
    runShell("mkdir -p '" + folder + "/config'", 10);
    std::ofstream(folder + "/config/config.cfg") << "resolution = 1280 x 800\n";
    return folder;
}

GameRun runOnHandheld(const std::string& name, const std::string& args, const std::vector<std::string>& script)
{
    const std::string wrapper = "env DELVORA_SCREEN=1280x800x24 sh '" + std::string(DELVORA_TEST_SOURCE_DIR) +
                                "/support/own-display.sh' ";
    return GameRun::run(handheldFolder(name), args, script, false, wrapper);
}
}

TEST(HandheldScreen, EveryMenuPageAndTheCreditsFit)
{
    KeyScript t;
    // The DOWN counts start from a page's first item each time it is entered again: in Options one
    // reaches audio, two the controls and three the player. On the quit question RETURN takes the
    // first answer, "No!", so the run goes on. From Time Attack two LEFTs pass Infinite and stop
    // at Adventure, whose RETURN opens the levels. A step added in the middle must leave the
    // selection where the next one expects it.
    t.wait(3).key("ESCAPE").wait(60).look("main")
        .key("DOWN").key("RETURN").look("options")
        .key("RETURN").look("graphics").key("ESCAPE")
        .key("DOWN").key("RETURN").look("audio").key("ESCAPE")
        .key("DOWN", 2).key("RETURN").look("controls")
        .key("RETURN").look("bindings").key("RETURN").look("bindings waiting").key("ESCAPE").key("ESCAPE").key("ESCAPE")
        .key("DOWN", 3).key("RETURN").wait(10).look("player").key("ESCAPE").key("ESCAPE")
        .key("ESCAPE").look("quit").key("RETURN")
        .key("RETURN").wait(10).look("mode").key("RIGHT").wait(10).look("mode time attack")
        .key("LEFT", 2).wait(10).key("RETURN").wait(10).look("level").key("ESCAPE")
        .key("RETURN").wait(10).look("difficulty").key("ESCAPE").key("ESCAPE")
        .key("DOWN", 3).key("RETURN").look("high scores").key("ESCAPE")
        .key("DOWN", 2).key("RETURN").wait(60).look("credits").wait(100).look("credits later");
    GameRun r = runOnHandheld("handheld_menu", "--frame-ms 50 --seed 3", t.lines());
    ASSERT_EQ(0, r.status) << r.err;
    std::vector<Screen> seen = screens(r);
    // One screen for each look() above. A key that went astray or a run that ended early would
    // otherwise just leave fewer screens to check.
    ASSERT_EQ(16u, seen.size()) << r.log();
    for (const Screen& s : seen)
        expectFits(s);
}

TEST(HandheldScreen, PlayThePauseScreenAndTheResultFit)
{
    std::vector<std::string> script = GameRun::diggingScript(36);
    script.pop_back(); // its quit: the menu that follows the result is looked at too
    for (const auto& look : std::vector<std::pair<int, const char*>>{
             {60, "play start"}, {150, "play hint"}, {700, "play board two"}, {1550, "result"}, {1790, "menu after"}})
    {
        // The marker goes in before the texts of the same frame, because screens() names a block
        // after the last marker seen.
        script.push_back(std::to_string(look.first) + " log " + look.second);
        script.push_back(std::to_string(look.first) + " texts");
    }
    // Only the leading frame number is compared, so the sort must be stable: at frame 60 the "log"
    // line has to stay ahead of "texts".
    std::stable_sort(script.begin(), script.end(),
                     [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
    // At 20 ms a frame, 36 seconds are 1800 frames, so this quit comes after the last look at
    // 1790.
    script.push_back("1801 quit");
    GameRun play = runOnHandheld("handheld_play", "--play adventure:burrow --seed 1 --frame-ms 20", script);
    ASSERT_EQ(0, play.status) << play.err;
    std::vector<Screen> seen = screens(play);
    ASSERT_EQ(5u, seen.size()) << play.log();
    for (const Screen& s : seen)
        expectFits(s);

    // The pause screen is read twice, the second time with the selection moved to Quit. UP at 58
    // moves it back, so RETURN at 60 does not choose Quit before the script ends the run itself.
    GameRun paused = runOnHandheld("handheld_pause", "--play infinite:easy --seed 2 --frame-ms 20",
                                   {"40 key P", "50 log pause", "50 texts", "52 key DOWN", "56 log pause quit",
                                    "56 texts", "58 key UP", "60 key RETURN", "70 quit"});
    ASSERT_EQ(0, paused.status) << paused.err;
    seen = screens(paused);
    ASSERT_EQ(2u, seen.size()) << paused.log();
    for (const Screen& s : seen)
        expectFits(s);
}
