// A game on the rules alone, as the play screen runs one. Infinite: random
// boards drawn row by row, the depth carried across boards, the game over at
// the last life, the same game from the same seed, and the rules' invariants
// through a whole game (the board of Easy seed 76 once let a falling brick
// pass the one under it and land in its cell). Adventure: a level's boards,
// the end floor under the last, the clock stopped by the ending and its two
// seconds; blows struck as a frame begins, the return to life, and the views
// called at their places in the frame.
#include "RulesChecker.h"
#include "RulesLayout.h"

#include "rules/BrickKinds.h"
#include "rules/GameModes.h"
#include "rules/GameSession.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const unsigned long kFrameMs = 20;

struct Played
{
    int depth = 0, boards = 0, timeMs = 0;
    bool over = false;
    bool depthCarried = true;
    std::string breach;
};

/// A blunt digger that only ever digs down, so its games end whatever the
/// game's own digger has learnt.
GameCommand digDown(const BoardRules&, const PlayerState& player, unsigned long)
{
    AutoKeys keys;
    keys.direction = AutoKeys::Down;
    keys.dig = player.facing == FacingDown;
    return GameCommand::fromDigger(keys);
}

Played play(int difficulty, unsigned seed, int untilMs, bool blunt = false)
{
    Played out;
    GameSession game(difficulty, seed);
    RulesChecker checker(game.board());
    while (!game.isOver() && game.playTimeMs() < untilMs && out.breach.empty())
    {
        int before = game.totalDepth();
        if (blunt)
            game.frame(kFrameMs, GameCommand{}, digDown);
        else
            game.frame(kFrameMs);
        RulesBreach breach = checker.check(game.boardLeft(), game.events());
        if (game.changedBoard())
        {
            checker = RulesChecker(game.board());
            // Ten units over the new board, the depth counted so far kept.
            out.depthCarried = out.depthCarried && game.player().y > 9.0f && game.totalDepth() >= before;
        }
        if (!breach)
            breach = RulesChecker::checkPlayer(game.board(), game.player());
        if (breach)
            out.breach = breach.what;
    }
    out.depth = game.totalDepth();
    out.boards = game.boardCounter() + 1;
    out.timeMs = game.playTimeMs();
    out.over = game.isOver();
    return out;
}
}

TEST(GameSession, DrawsRandomBoardsRowByRowAsTheLevelLoaderDid)
{
    int draws = 0;
    BoardLayout layout = GameSession::randomBoard(DifficultyHard, [&draws] { return (draws++ * 37) % 1000; });
    ASSERT_EQ(layout.rows, 10);
    ASSERT_EQ(layout.columns, 9);
    ASSERT_EQ(draws, 90);
    for (int i = 0; i < 90; ++i)
        EXPECT_EQ(layout.cells[i], BrickKinds::randomCell(DifficultyHard, (i * 37) % 1000)) << "cell " << i;
}

TEST(GameSession, PlaysToTheLastLifeWithTheDepthCarriedAcrossBoards)
{
    for (int difficulty : {DifficultyEasy, DifficultyMedium, DifficultyHard})
    {
        SCOPED_TRACE(GameModes::difficultyName(difficulty));
        Played first = play(difficulty, 3, 3600 * 1000, true);
        EXPECT_TRUE(first.breach.empty()) << first.breach;
        EXPECT_TRUE(first.over);
        EXPECT_TRUE(first.depthCarried);
        EXPECT_GE(first.depth, 10 * (first.boards - 1)) << "every board passed counts its ten rows at least";
        Played again = play(difficulty, 3, 3600 * 1000, true);
        EXPECT_EQ(again.depth, first.depth);
        EXPECT_EQ(again.timeMs, first.timeMs);
        Played other = play(difficulty, 4, 3600 * 1000, true);
        EXPECT_TRUE(other.depth != first.depth || other.timeMs != first.timeMs) << "another seed, another game";
    }
}

TEST(GameSession, FallingBricksNeverPassTheBrickUnderThem)
{
    Played played = play(DifficultyEasy, 76, 6000);
    EXPECT_TRUE(played.breach.empty()) << played.breach;
}

namespace
{
/// What the views heard, one letter a call: reported, board stepped, halfway,
/// player stepped, frame stepped, changed board, end floor, ended.
struct Heard : GameSessionViews
{
    std::string calls;
    void reported() override { calls += 'r'; }
    void boardStepped(unsigned long) override { calls += 'b'; }
    void playerHalfway(unsigned long) override { calls += 'h'; }
    void playerStepped(unsigned long) override { calls += 'p'; }
    void frameStepped(unsigned long) override { calls += 'f'; }
    void boardChanged(float) override { calls += 'C'; }
    void endFloorReached() override { calls += 'E'; }
    void ended() override { calls += 'X'; }
};

// Two short boards the digger goes through.
std::vector<BoardLayout> shortLevel()
{
    return {layoutOf({"ggggggggg", "rrrrrrrrr"}), layoutOf({"bbbbbbbbb", "yyyyyyyyy"})};
}
}

TEST(GameSession, ALevelEndsOnTheFloorUnderItsLastBoardAndLeavesTwoSecondsLater)
{
    GameSession game(GameSession::levelBoards(shortLevel()), 2);
    Heard heard;
    game.setViews(&heard);
    int frames = 0, changes = 0, endFloors = 0;
    while (!game.isOver() && frames < 100000)
    {
        heard.calls.clear();
        game.frame(kFrameMs);
        ++frames;
        changes += game.changedBoard();
        endFloors += heard.calls.find('E') != std::string::npos;
    }
    ASSERT_TRUE(game.isOver());
    EXPECT_EQ(1, endFloors);
    // The frame that finds the game over begins its ending and tells the views.
    EXPECT_NE(std::string::npos, heard.calls.find('X'));
    EXPECT_TRUE(game.isWon());
    EXPECT_EQ(1, changes);
    EXPECT_EQ(1, game.boardCounter()) << "the counter stays on the last board";
    EXPECT_TRUE(game.reachedEndFloor());
    int seconds = game.shownSeconds(), depth = game.totalDepth();
    EXPECT_GE(depth, 2 + 2) << "both boards' rows";
    // Two seconds from that frame on, the clock and the depth standing still.
    int endingFrames = 1;
    while (!game.isEndingOver() && endingFrames < 1000)
    {
        game.frame(kFrameMs);
        ++endingFrames;
    }
    EXPECT_EQ(GameSession::kEndingMs / static_cast<int>(kFrameMs), endingFrames);
    EXPECT_EQ(seconds, game.shownSeconds());
    EXPECT_EQ(depth, game.totalDepth());
}

TEST(GameSession, AFrameRunsInItsOrderAndBlowsStrikeAsItBegins)
{
    GameSession game(GameSession::levelBoards({layoutOf({".........", "....g....", "....g....", "#########"})}), 1);
    Heard heard;
    game.setViews(&heard);
    for (int i = 0; i < 200; ++i)
        game.frame(kFrameMs); // dropped from ten above, standing on the top green
    heard.calls.clear();
    EXPECT_EQ("bhpf", (game.frame(kFrameMs), heard.calls));

    // A blow in a frame of 0 ms still strikes: the board reports the break at once.
    GameCommand dig;
    dig.keys.move = GameCommand::FaceDown;
    game.frame(kFrameMs, dig);
    dig = GameCommand();
    dig.blows = 1;
    heard.calls.clear();
    game.frame(0, dig);
    EXPECT_EQ("r", heard.calls);
    EXPECT_EQ('.', describe(game.board())[10 + 4]) << "the blow broke the green under the player:\n"
                                                    << describe(game.board());
    bool dug = false;
    for (const PlayerEvent& e : game.playerEvents())
        dug = dug || e.kind == PlayerDug;
    EXPECT_TRUE(dug);
}

TEST(GameSession, ThePlayerComesBackThreeSecondsAfterADeath)
{
    GameSession game(GameSession::levelBoards({layoutOf({".........", "....g....", "#########"})}), 1);
    for (int i = 0; i < 200; ++i)
        game.frame(kFrameMs);
    game.playerRules().setAir(0);
    int frames = 0;
    while (game.player().alive && frames < 100)
    {
        game.frame(kFrameMs);
        ++frames;
    }
    ASSERT_FALSE(game.player().alive);
    int lives = game.player().lives;
    int dead = 0;
    while (!game.player().alive && dead < 1000)
    {
        game.frame(kFrameMs);
        ++dead;
    }
    // The frame of the death counts 20 ms; 150 more take the timer past 3000 ms.
    EXPECT_EQ(GameSession::kRespawnMs / static_cast<int>(kFrameMs), dead);
    EXPECT_EQ(lives, game.player().lives);
    bool back = false;
    for (const PlayerEvent& e : game.playerEvents())
        back = back || e.kind == PlayerRespawned;
    EXPECT_TRUE(back);
}
