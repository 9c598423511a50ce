// An Infinite game on the rules alone, as the play screen runs one: random
// boards drawn row by row, the depth carried across boards, the game over at
// the last life, the same game from the same seed, and the rules' invariants
// through a whole game (the board of Easy seed 76 once let a falling brick
// pass the one under it and land in its cell).
#include "RulesChecker.h"

#include "rules/BrickKinds.h"
#include "rules/GameModes.h"
#include "rules/InfiniteGame.h"

#include <gtest/gtest.h>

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
AutoKeys digDown(const BoardRules&, const PlayerState& player, unsigned long)
{
    AutoKeys keys;
    keys.direction = AutoKeys::Down;
    keys.dig = player.facing == FacingDown;
    return keys;
}

Played play(int difficulty, unsigned seed, int untilMs, bool blunt = false)
{
    Played out;
    InfiniteGame game(difficulty, seed);
    RulesChecker checker(game.board());
    while (!game.isOver() && game.playTimeMs() < untilMs && out.breach.empty())
    {
        int before = game.totalDepth();
        if (blunt)
            game.frame(kFrameMs, digDown);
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

TEST(InfiniteGame, DrawsRandomBoardsRowByRowAsTheLevelLoaderDid)
{
    int draws = 0;
    BoardLayout layout = InfiniteGame::randomBoard(DifficultyHard, [&draws] { return (draws++ * 37) % 1000; });
    ASSERT_EQ(layout.rows, 10);
    ASSERT_EQ(layout.columns, 9);
    ASSERT_EQ(draws, 90);
    for (int i = 0; i < 90; ++i)
        EXPECT_EQ(layout.cells[i], BrickKinds::randomCell(DifficultyHard, (i * 37) % 1000)) << "cell " << i;
}

TEST(InfiniteGame, PlaysToTheLastLifeWithTheDepthCarriedAcrossBoards)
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

TEST(InfiniteGame, FallingBricksNeverPassTheBrickUnderThem)
{
    Played played = play(DifficultyEasy, 76, 6000);
    EXPECT_TRUE(played.breach.empty()) << played.breach;
}
