// Fatal errors through the real binary: whatever ends the game, the player
// gets the error box's text on standard error and in the log, the status is
// 1, and the shutdown still saves the settings and the high scores.
#include "support/DesktopSession.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sys/stat.h>

namespace
{
/// A scratch folder whose settings name the player and hold a key the game
/// does not know: that key is gone once the shutdown has saved the settings.
std::string folderWithSettings(const std::string& name)
{
    std::string dir = TestEngine::scratchDir(name);
    mkdir((dir + "/config").c_str(), 0755);
    std::ofstream(dir + "/config/config.cfg") << "player_name = Ada\nshoe_size = 9\nresolution = " << testResolution()
                                              << "\n";
    return dir;
}

void expectFatal(const GameRun& r, const std::string& message)
{
    EXPECT_EQ(1, r.status) << r.err;
    EXPECT_TRUE(contains(r.err, "An exception has occurred!")) << r.err;
    EXPECT_TRUE(contains(r.err, message)) << r.err;
    EXPECT_TRUE(contains(r.log(), message)) << "the log tells it too";
}

void expectSavedAtShutdown(const GameRun& r)
{
    std::string settings = r.file("config.cfg");
    EXPECT_TRUE(contains(settings, "player_name = Ada\n")) << settings;
    EXPECT_FALSE(contains(settings, "shoe_size")) << "the settings were written again";
    EXPECT_TRUE(contains(r.file("highscores.xml"), "<highscores>"));
    EXPECT_TRUE(contains(r.log(), "Everage FPS")) << "the shutdown ran to its end";
}
}

TEST(FatalError, WithoutADisplayTheGameSaysWhyAndEndsWithStatusOne)
{
    struct Case { const char* wrapper; const char* reason; };
    const Case cases[] = {
        {"env -u DISPLAY", "DISPLAY is not set"},
        {"env DISPLAY=:999", "cannot connect to the display \":999\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.wrapper);
        GameRun r = GameRun::run("nodisplay", "", {"1 quit"}, true, c.wrapper);
        expectFatal(r, std::string("There is no display for the game's window: ") + c.reason);
        EXPECT_FALSE(r.file("config.cfg").empty());
    }
}

// A file missing from an incomplete data folder makes the engine throw in a
// screen's enter() or in the middle of play; the screen is left, half made as
// it is, and the shutdown finishes.
TEST(FatalError, AnEngineErrorInAScreenEndsTheGameInOrderAndSavesEverything)
{
    struct Case { const char* missing; const char* args; int seconds; };
    const Case cases[] = {
        {"media/models/logotorv3d.mesh", "", 0},                    // in the intro's enter()
        {"media/levels/burrow0.png", "--play adventure:burrow", 0}, // in the play screen's enter()
        {"media/levels/burrow1.png", "--play adventure:burrow --seed 1 --frame-ms 20", 36}, // at the second board
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.missing);
        std::string dir = folderWithSettings("screen_error");
        std::string data = linkedDataFolder(dir);
        ASSERT_EQ(0, std::remove((data + "/" + c.missing).c_str()));
        std::vector<std::string> script =
            c.seconds ? GameRun::diggingScript(c.seconds) : std::vector<std::string>{"20 quit"};
        GameRun r = GameRun::run("screen_error", std::string(c.args) + " --data-dir '" + data + "'", script, false);
        std::string name = c.missing;
        expectFatal(r, name.substr(name.rfind('/') + 1));
        expectSavedAtShutdown(r);
    }
}

// The record of a finished level survives an error in the next screen: here a
// scene file's light takes the name of one of the menu's own lights.
TEST(FatalError, ARecordSurvivesAnErrorInTheScreenAfterTheGame)
{
    std::string dir = folderWithSettings("record_then_error");
    std::string data = linkedDataFolder(dir);
    std::string scene = readFile(TestEngine::buildDir() + "/media/scenes/sky.scene");
    size_t end = scene.find("</nodes>");
    ASSERT_NE(std::string::npos, end);
    scene.insert(end, "<node name=\"lamp\"><light name=\"MenuLight1\" type=\"point\"/></node>\n");
    replaceDataFile(data, "media/scenes/sky.scene", scene);

    std::string args = "--play adventure:burrow --seed 1 --frame-ms 20 --data-dir '" + data + "'";
    GameRun r = GameRun::run("record_then_error", args, GameRun::diggingScript(36), false);
    expectFatal(r, "MenuLight1");
    expectSavedAtShutdown(r);
    std::string scores = r.file("highscores.xml");
    size_t level = scores.find("<level name=\"burrow\">");
    ASSERT_NE(std::string::npos, level) << scores;
    size_t record = scores.find("<score name=\"Ada\"", level);
    EXPECT_LT(record, scores.find("</level>", level)) << scores.substr(level, 300);
}

TEST(FatalError, ACorruptLevelImageIsNamed)
{
    std::string dir = folderWithSettings("corrupt_image");
    std::string data = linkedDataFolder(dir);
    replaceDataFile(data, "media/levels/burrow0.png", "\x89PNG but not really");
    GameRun r = GameRun::run("corrupt_image", "--play adventure:burrow --data-dir '" + data + "'", {"20 quit"}, false);
    expectFatal(r, "The level image burrow0.png cannot be read");
    expectSavedAtShutdown(r);
}

// With a display, the error box stays until the player closes it; a logout
// or a service manager that sends SIGTERM or SIGINT must not hang on it. On
// an X server of its own: the box is found there by its title.
TEST(FatalError, TheErrorBoxClosesAndTheGameEndsOnSigtermOrSigint)
{
    for (const char* signal : {"TERM", "INT"})
    {
        SCOPED_TRACE(signal);
        std::string dir = TestEngine::scratchDir(std::string("error_box_") + signal);
        std::string script = R"SH(
mkdir -p home cfg
env -u DELVORA_NO_ERROR_BOX HOME="$PWD/home" SDL_AUDIODRIVER=dummy "$DELVORA" --config-dir cfg \
    --data-dir "$PWD/nowhere" >out.txt 2>err.txt &
game=$!
boxes() { xwininfo -root -tree 2>/dev/null | grep -c '"An exception has occurred!"'; }
running() { [ -d /proc/$game ] && ! grep -q '^State:[[:space:]]*Z' /proc/$game/status 2>/dev/null; }
i=0
until [ "$(boxes)" -gt 0 ]; do
    i=$((i + 1)); [ $i -gt 600 ] && { echo "no box" > box; break; }; sleep 0.1
done
kill -SIGNAL $game
# The game closes its box and ends (it kills a box that outlives 2 s); a
# minute tells a hung game from a slow machine.
give_up=$(( $(date +%s) + 60 ))
while running && [ "$(date +%s)" -lt $give_up ]; do sleep 0.1; done
if running; then
    echo hung > status
    for p in $(ps -o pid= --ppid $game); do kill -KILL -- -$p $p 2>/dev/null; done
    kill -KILL $game
    wait $game
else
    wait $game
    echo $? > status
fi
boxes > boxes_after
)SH";
        script.replace(script.find("SIGNAL"), 6, signal);
        ASSERT_EQ(0, DesktopSession::run(dir, script, false, 120)) << readFile(dir + "/session.txt");
        EXPECT_EQ("", readFile(dir + "/box")) << "the box was shown";
        EXPECT_EQ("1\n", readFile(dir + "/status")) << readFile(dir + "/err.txt");
        EXPECT_EQ("0\n", readFile(dir + "/boxes_after")) << "the box is closed";
        std::string err = readFile(dir + "/err.txt");
        EXPECT_TRUE(contains(err, "An exception has occurred!")) << err;
        EXPECT_TRUE(contains(err, "nowhere")) << err;
        EXPECT_TRUE(contains(readFile(dir + "/cfg/delvora.log"), "An exception has occurred!"));
    }
}
