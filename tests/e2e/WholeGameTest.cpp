// The whole game through the real binary, as a player goes through it: the
// intro, the menu, a game with its pause screen, back to the menu, the credits
// twice, and Q to quit from there.
#include "support/GameRun.h"
#include "support/KeyScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const unsigned long kFade = 50; // frames of 50 ms: both halves of a fade and some more
}

TEST(WholeGame, FromTheIntroThroughAGameAndThePauseScreenToTheCreditsAndOut)
{
    KeyScript p;
    p.wait(3).screenshot("intro.png").key("ESCAPE").wait(kFade).dump()  // the menu's front page
        .key("RETURN").wait(20).key("RETURN").wait(20).key("RETURN")       // Play Game, Infinite, Easy
        .wait(kFade).dump().screenshot("game.png")
        .key("SPACE").hold("RIGHT", 8).key("SPACE").wait(10).dump()       // a few moves
        .key("P").wait(10).dump().screenshot("paused.png").wait(10).dump() // time stands still
        .key("DOWN").key("RETURN").wait(2).screenshot("quit.png")          // Quit asks first
        .key("DOWN").key("RETURN").wait(kFade).dump()                      // yes: back to the menu
        .key("DOWN", 2).key("RETURN").wait(kFade).dump().screenshot("credits.png")
        .wait(100).dump()
        .key("ESCAPE").wait(kFade).dump()                                  // back to the menu
        .key("DOWN", 2).key("RETURN").wait(kFade).dump()                   // the credits again
        .key("Q").wait(5).dump();                                          // never comes: Q has quit
    GameRun r = GameRun::run("whole_game", "--frame-ms 50 --seed 11", p.lines());
    ASSERT_EQ(0, r.status) << r.err;

    std::vector<std::string> d = r.logLines({"DUMP menu", "DUMP player", "DUMP credits"});
    ASSERT_EQ(10u, d.size()) << r.log();
    auto is = [&](size_t i, const std::string& start) {
        EXPECT_EQ(0u, d[i].find(start)) << "dump " << i << ": " << d[i];
    };
    is(0, "DUMP menu page=0 selected=0");
    is(1, "DUMP player");
    is(2, "DUMP player");
    is(3, "DUMP player");
    is(4, "DUMP player");
    // A player line's clock, wherever the line ends.
    auto time = [](const std::string& dump) {
        size_t at = dump.find(" time ");
        return at == std::string::npos ? std::string() : dump.substr(at, dump.find(' ', at + 6) - at);
    };
    EXPECT_EQ(time(d[3]), time(d[4])) << "the paused game stands still";
    EXPECT_NE(time(d[1]), time(d[2])) << "the game ran before the pause";
    is(5, "DUMP menu page=0");
    is(6, "DUMP credits model=-6,-7,-10 walk_speed=0 animation=on panel_top=");
    is(7, "DUMP credits");
    is(8, "DUMP menu page=0");
    is(9, "DUMP credits model=-6,-7,-10");

    EXPECT_EQ(1u, r.logLines({"Menu: starting a game of mode 1"}).size());
    EXPECT_EQ(5u, r.logLines({"Script: screenshot"}).size());
    EXPECT_EQ(1u, r.logLines({"Pause: asks \"Quit this game?\""}).size());
    for (const char* music : {"intro_music.ogg", "menu_music.ogg", "credits_music.ogg"})
        EXPECT_NE(std::string::npos, r.log().find(music)) << music;
    EXPECT_NE(std::string::npos, r.log().find("Everage FPS"));
    EXPECT_FALSE(r.file("config.cfg").empty());
}
