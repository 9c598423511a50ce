// The main menu through the real game: scripted key presses from the intro
// on, what the screen reports, the pictures it draws and the files it leaves.
#include "support/GameRun.h"
#include "support/KeyScript.h"
#include "support/ScopedEnv.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const char* kMenuArgs = "--frame-ms 50 --seed 3";

std::vector<std::string> dumps(const GameRun& r) { return r.logLines({"DUMP menu"}); }
}

TEST(MenuRun, TheIntroLeadsToTheFrontPageAndEscapeAsksBeforeQuitting)
{
    KeyScript s;
    // The last dump never comes: "Yes, quit!" ends the game first.
    s.toMenu().dump().key("ESCAPE").dump().key("ESCAPE").dump().key("DOWN").dump().key("RETURN").wait(10).dump();
    GameRun r = GameRun::run("menu_quit", kMenuArgs, s.lines());
    ASSERT_EQ(0, r.status) << r.err;
    std::vector<std::string> d = dumps(r);
    ASSERT_EQ(4u, d.size()) << r.log();
    EXPECT_EQ(0u, d[0].find("DUMP menu page=0 selected=0 items=\"Play Game\",\"Options\",\"Credits\",\"High Scores\",\"Exit\" arrows=hidden"))
        << d[0];
    EXPECT_EQ(0u, d[1].find("DUMP menu page=3 selected=0 title=\"Are you sure you want to quit?\" items=\"No!\",\"Yes, quit!\""))
        << d[1];
    EXPECT_EQ(0u, d[2].find("DUMP menu page=3 selected=0")) << "escape does nothing on the question";
    EXPECT_EQ(0u, d[3].find("DUMP menu page=3 selected=1")) << d[3];
}

// F11 and Alt+Enter switch the window on every screen, as "Fullscreen" and
// "Apply" would, and the setting is kept; the Enter of Alt+Enter never reaches
// the screen (on the front page it would open the mode carousel).
TEST(MenuRun, TheFullscreenKeysSwitchTheWindowOnEveryScreenAndAreKept)
{
    KeyScript s;
    s.key("F11").toMenu().dump().down("LALT").key("RETURN").up("LALT").wait(4).dump()
        .key("DOWN").key("RETURN").key("RETURN").wait(4).dump() // the graphics page shows the setting
        .key("F11").wait(4).dump()
        .key("ESCAPE").key("ESCAPE").key("ESCAPE").key("DOWN").key("RETURN");
    GameRun r = GameRun::run("menu_fullscreen", kMenuArgs, s.lines());
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ((std::vector<std::string>{"Switching to full screen", "Switching to a window", "Switching to full screen"}),
              r.logLines({"Switching to "}));
    std::vector<std::string> d = dumps(r);
    ASSERT_EQ(4u, d.size()) << r.log();
    EXPECT_EQ(0u, d[0].find("DUMP menu page=0 selected=0")) << d[0];
    EXPECT_EQ(0u, d[1].find("DUMP menu page=0 selected=0")) << "Alt+Enter chose nothing: " << d[1];
    EXPECT_NE(std::string::npos, d[2].find("\"Fullscreen\"=\"No\"")) << d[2];
    EXPECT_NE(std::string::npos, d[3].find("\"Fullscreen\"=\"Yes\"")) << d[3];
    EXPECT_NE(std::string::npos, r.file("config.cfg").find("\nfullscreen = Yes\n"));

    // In a game too, and the keys are no input of the game's: its replay has none.
    GameRun play = GameRun::run("menu_fullscreen_play", "--play infinite:easy --seed 3 --frame-ms 20",
                                {"20 key F11", "30 keydown LALT", "31 key RETURN", "33 keyup LALT", "40 quit"});
    ASSERT_EQ(0, play.status) << play.err;
    EXPECT_EQ((std::vector<std::string>{"Switching to full screen", "Switching to a window"}),
              play.logLines({"Switching to "}));
    EXPECT_EQ(std::string::npos, play.file("replays/last.replay").find("\nK 87 ")) << "F11 is the window's";
    EXPECT_EQ(std::string::npos, play.file("replays/last.replay").find("\nK 28 ")) << "so is Alt+Enter's Enter";
}

TEST(MenuRun, OptionsChangedInTheMenuAreFoundInTheSettingsFileAfterShutdown)
{
    // The resolution is stepped on from the default one: no small test window here.
    ScopedEnv defaultWindow("DELVORA_TEST_RESOLUTION", nullptr);
    KeyScript s;
    s.toMenu()
        .key("DOWN").key("RETURN")            // Options
        .key("RETURN")                        // Graphic Options
        .key("RIGHT")                         // 640 x 480 -> 800 x 600
        .key("DOWN").key("RIGHT")             // anti-aliasing 2 -> 4
        .key("DOWN").key("LEFT")              // full screen No -> Yes
        .wait(6).screenshot("graphics.png").dump()
        .key("ESCAPE")
        .key("DOWN").key("RETURN")            // Audio Options
        .key("RIGHT")                         // music 40 -> 50
        .key("DOWN").key("LEFT", 2)           // effects 50 -> 30
        .dump()
        .key("ESCAPE")
        .key("DOWN", 3).key("RETURN")         // Player
        .key("BACK", 6).type("Zed")           // the name
        .key("DOWN").key("RIGHT")             // tom -> tux
        .wait(10).screenshot("player.png").dump()
        .key("ESCAPE")
        .key("ESCAPE").key("ESCAPE").key("DOWN").key("RETURN"); // quit
    GameRun r = GameRun::run("menu_options", kMenuArgs, s.lines());
    ASSERT_EQ(0, r.status) << r.err;
    std::vector<std::string> d = dumps(r);
    ASSERT_EQ(3u, d.size()) << r.log();
    EXPECT_NE(std::string::npos,
              d[0].find("items=\"Resolution\"=\"800 x 600\",\"Anti-aliasing\"=\"4\",\"Fullscreen\"=\"Yes\""))
        << d[0];
    EXPECT_NE(std::string::npos, d[1].find("items=\"Music Volume\"=\"50\",\"FX Volume\"=\"30\"")) << d[1];
    EXPECT_NE(std::string::npos, d[2].find("items=\"Player name\"=\"Zed\",\"Model\"=\"Tux\"")) << d[2];

    std::string saved = r.file("config.cfg");
    for (const char* line : {"resolution = 800 x 600\n", "FSAA = 4\n", "fullscreen = Yes\n", "music_volume = 50\n",
                             "sound_volume = 30\n", "player_name = Zed\n", "player_model = tux\n"})
        EXPECT_NE(std::string::npos, saved.find(line)) << line << " in\n" << saved;

    // The next start reads them back: the pages show the stored values.
    KeyScript again;
    again.toMenu().key("DOWN").key("RETURN").key("RETURN").dump().key("ESCAPE").key("DOWN", 3).key("RETURN").dump();
    GameRun second = GameRun::run("menu_options", kMenuArgs, again.lines(), false);
    ASSERT_EQ(0, second.status) << second.err;
    std::vector<std::string> d2 = dumps(second);
    ASSERT_EQ(2u, d2.size()) << second.log();
    EXPECT_NE(std::string::npos, d2[0].find("\"Resolution\"=\"800 x 600\",\"Anti-aliasing\"=\"4\"")) << d2[0];
    EXPECT_NE(std::string::npos, d2[1].find("\"Player name\"=\"Zed\",\"Model\"=\"Tux\"")) << d2[1];
}

TEST(MenuRun, EveryPageIsDrawnByTheGame)
{
    KeyScript s;
    s.toMenu().screenshot("main.png")
        .key("RETURN").wait(20).screenshot("mode.png")
        .key("RETURN").wait(20).screenshot("difficulty.png").key("ESCAPE")
        .key("LEFT").key("RETURN").wait(10).screenshot("level.png").key("ESCAPE").key("ESCAPE")
        .key("DOWN", 3).key("RETURN").wait(10).screenshot("highscores.png").key("ESCAPE")
        .key("DOWN").key("RETURN").wait(10).screenshot("options.png")
        .key("DOWN", 2).key("RETURN").wait(10).screenshot("controls.png").key("ESCAPE")
        .key("ESCAPE").key("ESCAPE").wait(10).screenshot("quit.png");
    GameRun r = GameRun::run("menu_pages", kMenuArgs, s.lines());
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(8u, r.logLines({"Script: screenshot"}).size()) << r.log();
    for (const char* name : {"main.png", "mode.png", "difficulty.png", "level.png", "highscores.png", "options.png",
                             "controls.png", "quit.png"})
    {
        std::string path = TestEngine::buildDir() + "/test-output/menu_pages/" + name;
        EXPECT_FALSE(readFile(path).empty()) << path;
    }
}

TEST(MenuRun, GamesStartFromTheMenuAndComeBackToIt)
{
    KeyScript s;
    s.toMenu()
        .key("RETURN").key("RETURN").key("RETURN") // Play Game, Infinite, Medium
        .wait(40).dump()
        .key("P").wait(4).key("DOWN").key("RETURN").key("DOWN").key("RETURN") // the pause screen's Quit, and yes
        .wait(50).dump()
        .key("RETURN").key("LEFT").key("RETURN")   // Play Game, Adventure
        .dump().key("RIGHT", 2).dump().key("RETURN") // from the last level on to the second
        .wait(40).dump()
        .key("P").wait(4).key("DOWN").key("RETURN").key("DOWN").key("RETURN")
        .wait(50).dump().screenshot("back.png");
    GameRun r = GameRun::run("menu_games", kMenuArgs, s.lines());
    ASSERT_EQ(0, r.status) << r.err;
    std::vector<std::string> d = r.logLines({"DUMP menu", "DUMP player", "Menu: starting"});
    ASSERT_EQ(8u, d.size()) << r.log();
    EXPECT_EQ(d[0], "Menu: starting a game of mode 1");
    EXPECT_EQ(0u, d[1].find("DUMP player")) << d[1];
    EXPECT_EQ(0u, d[2].find("DUMP menu page=0 selected=0")) << d[2];
    // After start-up the last level of the catalogue is the current one.
    EXPECT_NE(std::string::npos, d[3].find("page=4 selected=0 items=\"Inferno Depths\" arrows=shown level=inferno")) << d[3];
    EXPECT_NE(std::string::npos, d[4].find("page=4 selected=0 items=\"Crystal Cavern\" arrows=shown level=cavern")) << d[4];
    EXPECT_EQ(d[5], "Menu: starting a game of mode 0");
    EXPECT_EQ(0u, d[6].find("DUMP player")) << d[6];
    EXPECT_NE(std::string::npos, d[6].find("board 0")) << d[6];
    EXPECT_EQ(0u, d[7].find("DUMP menu page=0 selected=0")) << d[7];
    // The Adventure game played the chosen level: its backdrop is the one the menu shows now.
    EXPECT_NE(std::string::npos, r.file("config.cfg").find("last_bg_scene = cave\n"));
}

TEST(MenuRun, AnAdventureChosenAfterInfiniteEndsOnItsLevelsEndFloor)
{
    // At 20 ms a frame: the first level made the current one on the level
    // page, back to the modes, Infinite to the difficulty page and back, then
    // Adventure on that level. Its first frame is the 232nd; from there on it
    // is the recorded game of that level, frame for frame.
    std::vector<std::string> lines = {"3 key ESCAPE",   "120 key RETURN", "126 key LEFT",   "132 key RETURN",
                                      "138 key RIGHT",  "144 key ESCAPE", "150 key RETURN", "156 key ESCAPE",
                                      "162 key LEFT",   "168 key RETURN", "180 key RETURN"};
    for (const std::string& line : GameRun::diggingScript(36, 231))
        lines.push_back(line);
    GameRun r = GameRun::run("menu_adventure_after_infinite", "--frame-ms 20 --seed 1", lines);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(1u, r.logLines({"Menu: starting a game of mode 0"}).size()) << r.log();
    std::string played;
    for (const std::string& line : r.logLines({"DUMP "}))
        played += line + "\n";
    // Burrow has three boards: the game ends on the end floor below the third.
    EXPECT_NE(std::string::npos, played.find("finished 1 depth 81")) << played;
    EXPECT_EQ(readFile(std::string(DELVORA_TEST_SOURCE_DIR) + "/e2e/golden/adventure_burrow.txt"), played);
    EXPECT_EQ(std::string::npos, r.log().find("burrow3.png"));
}

TEST(MenuRun, TheHighScoreBrowserShowsAResultJustMade)
{
    KeyScript s;
    s.toMenu()
        .key("DOWN").key("RETURN").key("DOWN", 3).key("RETURN") // Options, Player
        .key("BACK", 6).type("Zed").key("ESCAPE").key("ESCAPE")
        .key("RETURN").key("RETURN").key("LEFT").key("RETURN")  // Infinite, Easy
        // Three lives of 100 s of air each at 100 ms a frame, the game's end, the fades.
        .wait(3400).dump()
        .key("DOWN", 3).key("RETURN").key("RIGHT")              // High Scores: Infinite, Easy
        .wait(4).dump().screenshot("highscores.png");
    GameRun r = GameRun::run("menu_result", "--frame-ms 100 --seed 5", s.lines());
    ASSERT_EQ(0, r.status) << r.err;
    // The last life lost sounds the end of the game, and the new result its record after it.
    EXPECT_EQ((std::vector<std::string>{"PlayState: the ending plays game_over.ogg",
                                        "PlayState: the ending plays record.ogg"}),
              r.logLines({"PlayState: the ending plays "}));
    std::vector<std::string> d = dumps(r);
    ASSERT_EQ(2u, d.size()) << r.log();
    EXPECT_EQ(0u, d[0].find("DUMP menu page=0")) << "the game is over and the menu back: " << d[0];
    EXPECT_NE(std::string::npos, d[1].find("items=\"Mode\"=\"Infinite\",\"Level\"=\"Easy\"")) << d[1];
    // The first row of the table holds the result, under the name typed in the menu.
    size_t table = d[1].find("table=\"");
    ASSERT_NE(std::string::npos, table) << d[1];
    EXPECT_EQ(0u, d[1].compare(table + 7, 3, "Zed")) << d[1];
    EXPECT_NE(std::string::npos, r.file("highscores.xml").find("Zed"));
}
