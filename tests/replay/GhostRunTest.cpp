// A recorded game read back as the frames its play screen ran, and the ghost
// that plays them on a game of its own, in step with the player's play time.
#include "input/PadButton.h"
#include "replay/GhostRun.h"
#include "replay/ReplayCommands.h"

#include <gtest/gtest.h>

#include <OISKeyboard.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace
{
const int kLeft = OIS::KC_LEFT, kRight = OIS::KC_RIGHT, kUp = OIS::KC_UP, kDown = OIS::KC_DOWN;
const int kSpace = OIS::KC_SPACE, kP = OIS::KC_P, kEscape = OIS::KC_ESCAPE, kReturn = OIS::KC_RETURN;

/// One pass a string: its frame time, then events: "K203" key down, "U203"
/// key up, "B0"/"C0" pad button down/up, "A0:-30000" an axis, "L" focus lost.
Replay passes(const std::vector<std::string>& lines)
{
    Replay replay;
    for (const std::string& line : lines)
    {
        std::istringstream words(line);
        ReplayFrame frame;
        words >> frame.elapsedMs;
        for (std::string w; words >> w;)
        {
            ReplayEvent e;
            e.kind = static_cast<ReplayEvent::Kind>(w[0] == 'L' ? 'L' : w[0]);
            if (w.size() > 1)
                e.code = std::atoi(w.c_str() + 1);
            if (w.find(':') != std::string::npos)
                e.value = std::atol(w.c_str() + w.find(':') + 1);
            frame.events.push_back(e);
        }
        replay.frames.push_back(frame);
    }
    return replay;
}

std::string key(char kind, int code) { return std::string(1, kind) + std::to_string(code); }
/// A key pressed and let go in one pass.
std::string tap(int code) { return key('K', code) + " " + key('U', code); }

char moveLetter(GameCommand::Move m) { return "NLRUD"[m]; }

/// Every frame the game ran: "20 L N 1" is 20 ms, the keys walking left, the
/// stick still, one blow; a stick that walks adds its speed ("R0.92").
std::string played(const Replay& replay, const InputBindings& bindings, bool* quit = nullptr)
{
    ReplayCommands commands(replay, bindings);
    ReplayCommands::Frame f;
    std::string out;
    while (commands.next(f))
    {
        char stick[16];
        std::snprintf(stick, sizeof(stick), "%c%.2f", moveLetter(f.command.stick.move), f.command.stick.speed);
        bool walks = f.command.stick.move == GameCommand::MoveLeft || f.command.stick.move == GameCommand::MoveRight;
        out += (out.empty() ? "" : ", ") + std::to_string(f.elapsedMs) + " " + moveLetter(f.command.keys.move) + " " +
               (walks ? std::string(stick) : std::string(1, moveLetter(f.command.stick.move))) + " " +
               std::to_string(f.command.blows);
    }
    if (quit)
        *quit = commands.wasQuit();
    return out;
}

struct CommandCase
{
    const char* name;
    std::vector<std::string> passes;
    const char* frames;
    bool quit;
};

/// Dig on D, walk left on A: Space and the left arrow mean nothing.
InputBindings rebound()
{
    InputBindings b;
    b.bindKey(GameAction::Dig, OIS::KC_D);
    b.bindKey(GameAction::WalkLeft, OIS::KC_A);
    return b;
}
}

TEST(ReplayCommands, TheFramesTheGameRanComeBackFromItsInput)
{
    const CommandCase cases[] = {
        {"the first direction held of left, right, up, down walks",
         {"20 " + key('K', kRight), "20 " + key('K', kLeft), "20 " + key('U', kLeft), "20 " + key('K', kDown),
          "20 " + key('U', kRight)},
         "20 R N 0, 20 L N 0, 20 R N 0, 20 R N 0, 20 D N 0", false},
        {"every press of space is a blow of the frame it came in, a 0 ms one too",
         {"20 " + key('K', kSpace) + " " + key('U', kSpace) + " " + key('K', kSpace), "0 " + key('K', kSpace), "20"},
         "20 N N 2, 0 N N 1, 20 N N 0", false},
        {"P let go pauses after its frame; the pause screen runs no frame until P again",
         {"20 " + key('K', kP), "20 " + key('U', kP), "16", "17 " + key('K', kSpace), "18 " + key('K', kP),
          "19 " + key('U', kP), "21"},
         "20 N N 0, 20 N N 0, 19 N N 0, 21 N N 0", false},
        {"a pause asked for in a 0 ms frame waits for a frame of some length",
         {"0 " + key('U', kEscape), "0", "20", "20", "20 " + key('U', kEscape), "30"},
         "0 N N 0, 0 N N 0, 20 N N 0, 20 N N 0, 30 N N 0", false},
        {"the pause screen's Down then Up comes back to Continue, and Return continues",
         {"20 " + key('U', kP), "20 " + key('K', kDown) + " " + key('K', kUp) + " " + key('U', kDown) + " " + key('U', kUp),
          "20 " + key('K', kReturn), "20"},
         "20 N N 0, 20 N N 0, 20 N N 0", false},
        {"Return on Quit asks first, and Yes ends the game",
         {"20 " + key('U', kP), "20 " + key('K', kDown), "20 " + key('K', kReturn), "20 " + key('K', kDown),
          "20 " + key('K', kReturn), "20"},
         "20 N N 0", true},
        {"No on the question comes back to the pause menu on Quit, whose Up and Return continue",
         {"20 " + key('U', kP), "20 " + tap(kDown), "20 " + key('K', kReturn), "20 " + key('K', kReturn),
          "20 " + tap(kUp), "20 " + key('K', kReturn), "20"},
         "20 N N 0, 20 N N 0, 20 N N 0", false},
        {"P on the question comes back to the pause menu, and P again continues",
         {"20 " + key('U', kP), "20 " + tap(kDown), "20 " + key('K', kReturn), "20 " + key('U', kP),
          "20 " + key('K', kReturn), "20 " + key('K', kReturn), "20 " + key('U', kP), "20"},
         "20 N N 0, 20 N N 0, 20 N N 0", false},
        {"a key held over the pause walks on after it",
         {"20 " + key('U', kP), "20 " + key('K', kLeft), "20 " + key('U', kP), "20"}, "20 N N 0, 20 L N 0, 20 L N 0",
         false},
        {"a lost focus pauses, Escape let go comes back",
         {"20 L", "20", "20 " + key('U', kEscape), "20"}, "20 N N 0, 20 N N 0, 20 N N 0", false},
        {"pad button 0 digs, button 2 let go pauses and comes back",
         {"20 B0 C0", "20 B2 C2", "20 B0", "20 C2", "20"}, "20 N N 1, 20 N N 0, 20 N N 0, 20 N N 0", false},
        {"a mapped pad's D-pad walks while held, its A digs, Start let go pauses and comes back",
         {"20 D" + std::to_string(PadDpLeft), "20 D" + std::to_string(PadA) + " E" + std::to_string(PadA),
          "20 E" + std::to_string(PadDpLeft), "20 D" + std::to_string(PadStart) + " E" + std::to_string(PadStart),
          "20", "20 E" + std::to_string(PadStart), "20"},
         "20 L N 0, 20 L N 1, 20 N N 0, 20 N N 0, 20 N N 0, 20 N N 0", false},
        {"a pad unplugged pauses, and lets go of what it held",
         {"20 A0:-30000 D" + std::to_string(PadDpRight), "20 R0", "20", "20 " + key('U', kP), "20"},
         "20 R L-0.92 0, 20 N N 0, 20 N N 0, 20 N N 0", false},
        {"the stick walks past a third of its travel, as fast as it leans",
         {"20 A0:-30000", "20 A0:-10000", "20 A0:20000 A1:-32767", "20 A0:0", "20 A1:15000"},
         "20 N L-0.92 0, 20 N N 0, 20 N R0.61 0, 20 N U 0, 20 N D 0", false},
        {"on the pause screen the stick presses an arrow once, until it comes back to the middle",
         {"20 " + key('U', kP), "20 A1:30000", "20 A1:25000 A1:30000", "20 " + key('K', kReturn), "20"}, "20 N N 0",
         false},
    };
    for (const CommandCase& c : cases)
    {
        bool quit = false;
        EXPECT_EQ(c.frames, played(passes(c.passes), InputBindings(), &quit)) << c.name;
        EXPECT_EQ(c.quit, quit) << c.name;
    }
    // A game recorded before Quit asked left at once.
    Replay old = passes({"20 " + key('U', kP), "20 " + key('K', kDown), "20 " + key('K', kReturn), "20"});
    old.format = 1;
    bool quit = false;
    EXPECT_EQ("20 N N 0", played(old, InputBindings(), &quit));
    EXPECT_TRUE(quit) << "format 1 quits on the first Return";

    // Keys count as the actions they are bound to.
    EXPECT_EQ("20 N N 1, 20 N N 0, 20 L N 0",
              played(passes({"20 " + key('K', OIS::KC_D) + " " + key('K', kSpace), "20 " + key('K', kLeft),
                             "20 " + key('K', OIS::KC_A)}),
                     rebound()));
}

namespace
{
/// Three rows of fixed blocks with an empty column down the middle: nothing falls, and the player drops through.
GameSession::BoardSource shaft()
{
    BoardLayout layout;
    layout.rows = 3;
    layout.columns = 9;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9; ++c)
            layout.cells.push_back(c == 4 ? BrickEmpty : BrickFixed);
    return GameSession::levelBoards({layout, layout});
}
}

TEST(GhostRun, StepsEveryRecordedFrameThatEndsByThePlayersPlayTime)
{
    // A frame counts at most 100 ms, as in any game; a 0 ms one goes with the frame before it.
    Replay replay = passes({"20", "20", "150", "0 " + key('K', kSpace), "20", "30"});
    GhostRun ghost(replay, InputBindings(), shaft(), 2);
    const struct
    {
        int playerMs;
        int ghostMs;
    } steps[] = {{0, 0}, {19, 0}, {30, 20}, {40, 40}, {139, 40}, {140, 140}, {159, 140}, {160, 160}, {500, 190}};
    for (const auto& s : steps)
    {
        ghost.catchUp(s.playerMs);
        EXPECT_EQ(s.ghostMs, ghost.game().playTimeMs()) << "at " << s.playerMs << " ms of the player's game";
        // The blow of the 0 ms frame is told once, facing down as the player starts, for its swing.
        EXPECT_EQ(s.playerMs == 140 ? FacingDown : -1, ghost.takeBlow()) << "at " << s.playerMs << " ms";
    }
}

TEST(GhostRun, ARehearsalSaysWhetherTheGameEndsAsRecordedAndWhenItReachedEachBoard)
{
    // The player falls down the shaft, facing down and striking now and then:
    // ten units to the first board, through its end brick to the next, and to the end floor.
    std::vector<std::string> frames(2000, "20");
    frames[0] = "20 " + key('K', kDown);
    for (size_t i = 10; i < frames.size(); i += 10)
        frames[i] = "20 " + key('K', kSpace) + " " + key('U', kSpace);
    Replay replay = passes(frames);
    GameSession alone(shaft(), 2);
    ReplayCommands commands(replay, InputBindings());
    ReplayCommands::Frame f;
    while (!alone.isEndingOver() && commands.next(f))
        alone.frame(f.elapsedMs, f.command);
    ASSERT_TRUE(alone.isOver()) << "the shaft leads to the end floor: " << alone.player().y << " on board "
                                << alone.boardCounter();

    ReplayResult same{alone.isWon() ? "floor" : "over", alone.shownSeconds(), alone.totalDepth(), alone.player().lives,
                      alone.boardCounter()};
    const struct
    {
        const char* name;
        ReplayResult recorded;
        const char* difference;
    } cases[] = {
        {"as recorded", same, ""},
        {"deeper", {same.ending, same.time, same.depth + 3, same.lives, same.board}, "depth: recorded "},
        {"lost", {"over", same.time, same.depth, same.lives, same.board}, "ending: recorded over"},
    };
    for (const auto& c : cases)
    {
        replay.result = c.recorded;
        GhostRun ghost(replay, InputBindings(), shaft(), 2);
        std::string difference = ghost.rehearse();
        EXPECT_EQ(0u, difference.find(c.difference)) << c.name << ": " << difference;
        EXPECT_EQ(0, ghost.arrivalMs(0)) << c.name;
        EXPECT_GT(ghost.arrivalMs(1), 0) << c.name;
        EXPECT_GT(ghost.arrivalMs(2), ghost.arrivalMs(1)) << c.name << ": the end floor comes last";
        EXPECT_EQ(-1, ghost.arrivalMs(3)) << c.name;
        // Reaching board 1 later than the ghost is a lead below 0.
        EXPECT_EQ(ghost.arrivalMs(1) - 1000, ghost.leadMs(1, 1000)) << c.name;
        EXPECT_EQ(0, ghost.game().playTimeMs()) << c.name << ": the rehearsal leaves the racing game at its start";
    }
}
