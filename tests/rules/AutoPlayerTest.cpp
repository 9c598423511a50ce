// The digger that plays by itself, on the rules alone: it gets to the bottom
// of ordinary boards, and its first choice in the moments that matter is the
// one a careful player makes.
#include "RulesLayout.h"

#include "rules/AutoPlayer.h"
#include "rules/GameSession.h"
#include "rules/PlayerRules.h"

#include <gtest/gtest.h>

namespace
{
const unsigned long kDiggerFrameMs = 20;

struct Outcome
{
    int depth = 0;
    int livesLost = 0;
};

/// Plays one board as the game does, dropped on from above, until the player
/// stands on the end brick or a minute has passed.
Outcome playBoard(const Rows& rows)
{
    GameSession game(GameSession::levelBoards({layoutOf(rows)}), 1);
    Outcome outcome;
    for (int frame = 0; frame < 60000 / static_cast<int>(kDiggerFrameMs) && !game.isOver(); ++frame)
    {
        bool wasAlive = game.player().alive;
        game.frame(kDiggerFrameMs);
        outcome.livesLost += wasAlive && !game.player().alive;
        outcome.depth = std::max(outcome.depth, game.player().depth);
        if (game.player().depth >= game.board().getRows() - 1 && !game.player().inAir)
            break;
    }
    return outcome;
}
}

TEST(AutoPlayer, DigsToTheBottomOfOrdinaryBoards)
{
    std::mt19937 random(11);
    int bottoms = 0, lives = 0;
    const int games = 40;
    for (int game = 0; game < games; ++game)
    {
        Outcome o = playBoard(randomRows(14, random, "ggrrbbyyyo.a"));
        bottoms += o.depth >= 13;
        lives += o.livesLost;
    }
    EXPECT_GE(bottoms, games * 8 / 10) << "boards dug to the end brick";
    EXPECT_LE(lives, games / 2) << "lives lost on the way";
}

TEST(AutoPlayer, ChoosesAsACarefulPlayerWould)
{
    struct Case
    {
        const char* what;
        Rows rows;
        float air;
        int shakeColumn; // a brick of this column's first row is set shaking, or -1
        AutoKeys::Direction direction;
        bool dig;
    };
    // The player stands on row 2 of column 4 (x = 0, y = -1.9999).
    const Case cases[] = {
        {"digs down on a colour", {".........", ".........", "ggggggggg", "rrrrrrrrr"}, 1.0f, -1, AutoKeys::None, true},
        {"steps aside from a brick shaking over its head",
         {"....g....", ".........", "rrrrrrrrr", "bbbbbbbbb"}, 1.0f, 4, AutoKeys::Left, false},
        {"walks round a block that never breaks",
         {".........", ".........", "#####g###", "bbbbbbbbb"}, 1.0f, -1, AutoKeys::Right, false},
        {"goes for air when it runs low", {".........", "..a......", "ggggggggg", "bbbbbbbbb"}, 0.2f, -1,
         AutoKeys::Left, false},
        {"leaves a capsule with a full bottle", {".........", "..a......", "ggggggggg", "bbbbbbbbb"}, 1.0f, -1,
         AutoKeys::None, true},
        {"goes round a rock that a step aside avoids", {".........", ".........", "rrrrorrrr", "bbbbbbbbb"}, 1.0f,
         -1, AutoKeys::Left, false},
        {"takes the far way down past a nearer dead end",
         {".........", ".........", "###g####g", "########b", "bbbbbbbbb"}, 1.0f, -1, AutoKeys::Right, false},
        {"hammers a rock when nothing else leads down", {".........", ".........", "####o####", "bbbbbbbbb"}, 1.0f,
         -1, AutoKeys::None, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BoardRules board(layoutOf(c.rows));
        board.step(0);
        if (c.shakeColumn >= 0)
            board.setShaking(board.brickAt(c.shakeColumn, 0), true);
        PlayerState player;
        player.x = 0;
        player.y = -2 + 1.0001f;
        player.inAir = false;
        player.air = c.air;
        player.facing = FacingDown;
        AutoPlayer bot;
        AutoKeys keys = bot.decide(board, player, kDiggerFrameMs);
        EXPECT_EQ(c.direction, keys.direction);
        EXPECT_EQ(c.dig, keys.dig);
    }
}

TEST(AutoPlayer, HoldsItsPushThroughAHopButDoesNotSteerAFall)
{
    // Walking right round the fixed floor, as in the case above; a hop onto a
    // step lands on it only if the push goes on while the player is up.
    BoardRules board(layoutOf({".........", ".........", "#####g###", "bbbbbbbbb"}));
    board.step(0);
    PlayerState player;
    player.y = -2 + 1.0001f;
    player.inAir = false;
    player.facing = FacingDown;
    struct Frame
    {
        bool inAir;
        float velocityY;
        AutoKeys::Direction expected;
    };
    const Frame hop[] = {{false, 0.0f, AutoKeys::Right}, {false, 0.015f, AutoKeys::Right},
                         {true, 0.013f, AutoKeys::Right}, {true, -0.002f, AutoKeys::Right},
                         {true, -0.004f, AutoKeys::Right}};
    AutoPlayer bot;
    for (const Frame& f : hop)
    {
        player.inAir = f.inAir;
        player.velocityY = f.velocityY;
        EXPECT_EQ(f.expected, bot.decide(board, player, kDiggerFrameMs).direction)
            << "in the air " << f.inAir << ", rising at " << f.velocityY;
    }
    // Walking off an edge is a fall, not a hop: nothing is held.
    AutoPlayer faller;
    player.inAir = false;
    player.velocityY = 0;
    ASSERT_EQ(AutoKeys::Right, faller.decide(board, player, kDiggerFrameMs).direction);
    player.inAir = true;
    player.velocityY = -0.002f;
    EXPECT_EQ(AutoKeys::None, faller.decide(board, player, kDiggerFrameMs).direction);
}

TEST(AutoPlayer, DigsThroughAStepWhoseHopWouldMeetABrickOverIt)
{
    // Under a fixed row a hop onto the step meets that row and lifts the
    // player on top of it, rows above its way down: the step is dug through,
    // even a rock, which with room over it is climbed.
    const Rows rows = {".........", "#########", ".........", ".....o...", "######bbb", "bbbbbbbbb"};
    for (bool roofed : {true, false})
    {
        SCOPED_TRACE(roofed ? "a fixed row over the step" : "room over the step");
        Rows board = rows;
        if (!roofed)
            board[1] = ".........";
        BoardRules rules(layoutOf(board));
        rules.step(0);
        PlayerState player;
        player.x = 0;
        player.y = -4 + 1.0001f; // on the fixed block of row 4, column 4
        player.inAir = false;
        player.facing = FacingDown;
        AutoPlayer bot;
        AutoKeys keys = bot.decide(rules, player, kDiggerFrameMs);
        EXPECT_EQ(AutoKeys::Right, keys.direction);
        EXPECT_EQ(roofed, keys.dig) << "a blow into the step, else a climb";
    }
}
