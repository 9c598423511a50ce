// The player's rules on the board's rules, with no engine and no model.
#include "RulesChecker.h"
#include "RulesLayout.h"
#include "rules/PlayerRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
const float kStand = 1.0001f; // over the centre of the brick stood on

/// A board and a player on it, stepped as a game steps them: the board first.
struct Game
{
    BoardRules board;
    PlayerRules player;

    explicit Game(const Rows& rows) : board(layoutOf(rows))
    {
        player.setBoard(&board);
        board.step(0);
    }
    /// The player standing on the brick of cell (column, row).
    void standOn(int column, int row) { player.setPosition(column - 4.0f, -row + kStand, 0.0f); }
    void run(int frames, unsigned long ms, const std::function<void()>& input = {})
    {
        for (int f = 0; f < frames; ++f)
        {
            board.step(ms);
            if (input)
                input();
            player.step(ms);
        }
    }
    int count(int kind) const
    {
        int n = 0;
        for (const PlayerEvent& e : const_cast<PlayerRules&>(player).events())
            n += e.kind == kind;
        return n;
    }
};
}

TEST(PlayerRules, StandsWalksIntoWallsAndClimbsSteps)
{
    Game game({".........", ".........", "......g..", "ggggggggg"});
    game.standOn(4, 3);
    game.run(50, 16);
    EXPECT_FLOAT_EQ(-3 + kStand, game.player.state().y) << "it stands";
    EXPECT_FALSE(game.player.state().inAir);
    // Walking right meets the step at column 6 and stops 0.9001 from its centre.
    game.run(30, 16, [&] { game.player.moveRight(1); });
    EXPECT_NEAR(2.0f - 0.9001f, game.player.state().x, 1e-4f);
    EXPECT_LE(game.player.state().velocityX, 0.004f);
    // Half a second of pushing more makes it hop onto the step.
    game.player.events().clear();
    for (int frame = 0; frame < 60 && game.count(PlayerJumped) == 0; ++frame)
        game.run(1, 16, [&] { game.player.moveRight(1); });
    EXPECT_EQ(1, game.count(PlayerJumped));
    game.run(1, 16, [&] { game.player.moveRight(1); });
    for (int frame = 0; frame < 60 && game.player.state().inAir; ++frame)
        game.run(1, 16, [&] { game.player.moveRight(1); });
    EXPECT_NEAR(-2 + kStand, game.player.state().y, 1e-4f) << "on top of the step";
    EXPECT_GT(game.player.state().x, 1.0f);
}

TEST(PlayerRules, AHopUnderBricksThatStartToFallNeverThrowsThePlayerIntoABrick)
{
    // The player pushes left against the step in column 4 and hops while the
    // red bricks over its own column come down into it. Taken for a floor they
    // would lift it onto themselves, beside the fixed block; taken for walls,
    // throw it across their column, under them. For every start of the push
    // the player rises no faster than a hop and never stands in a resting brick.
    const unsigned long kFrameMs = 20;
    const float kMostRise = 0.015f * kFrameMs + 1e-3f; // a hop's speed
    const std::vector<Rows> boards{
        {"....#r...", ".....r...", ".........", "....g....", "ggggggggg"},
        {"....#rr..", ".....rr..", ".........", "....g....", "ggggggggg"},
        {"....#bb..", ".....rr..", ".....yy..", ".........", "....g....", "ggggggggg"},
    };
    for (size_t board = 0; board < boards.size(); ++board)
    {
        int hops = 0;
        for (int wait = 0; wait < 50; ++wait)
        {
            SCOPED_TRACE("board " + std::to_string(board) + ", pushing from frame " + std::to_string(wait));
            Game game(boards[board]);
            const int floorRow = game.board.getRows() - 1;
            game.standOn(5, floorRow);
            game.run(wait, kFrameMs);
            for (int frame = 0; frame < 150 && game.player.state().alive; ++frame)
            {
                const float x = game.player.state().x, y = game.player.state().y;
                game.run(1, kFrameMs, [&] { game.player.moveLeft(1); });
                hops += game.count(PlayerJumped);
                game.player.events().clear();
                const PlayerState& p = game.player.state();
                ASSERT_LE(p.y - y, kMostRise) << "from (" << x << ", " << y << ") to (" << p.x << ", " << p.y << ")";
                ASSERT_FALSE(RulesChecker::checkPlayer(game.board, p)) << "at (" << p.x << ", " << p.y << ")";
            }
        }
        EXPECT_GT(hops, 0) << "board " << board << ": the push makes the player hop";
    }
}

TEST(PlayerRules, AStepThePlayerOnlyTouchesIsNotItsFloor)
{
    // A walk can end, by rounding, exactly 0.9 from the centre of the step
    // beside the player, where the floor probe's edge touches the step's.
    // The player stays on its floor and is not lifted onto the step.
    struct Case
    {
        Rows rows;
        float x;
    };
    const Case cases[] = {
        {{".........", ".........", ".....g...", "ggggggggg"}, 0.1f},   // the step on the right
        {{".........", ".........", "...g.....", "ggggggggg"}, -0.1f},  // on the left
        {{".........", ".........", "g........", "ggggggggg"}, -3.1f},  // against the left border
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("standing at x " + std::to_string(c.x));
        Game game(c.rows);
        game.player.setPosition(c.x, -3 + kStand, 0.0f);
        game.player.state().inAir = false;
        game.player.state().airTime = 0;
        game.run(20, 10);
        EXPECT_NEAR(-3 + kStand, game.player.state().y, 1e-4f) << "at x " << game.player.state().x;
        EXPECT_EQ(0, game.count(PlayerJumped));
    }
}

TEST(PlayerRules, APlayerWhoDiedBetweenTwoColumnsComesBackInTheClearedOne)
{
    // The play screen clears the column over the player, then brings it back
    // in the middle of a cell: the same column, even half-way between two.
    const float positions[] = {-3.5f, -0.5f, std::nextafter(-0.5f, -1.0f), 0.5f, 2.5f, 0.3f};
    for (float x : positions)
    {
        SCOPED_TRACE("died at x " + std::to_string(x));
        Game game({"ggggggggg", "rrrrrrrrr"});
        game.player.setPosition(x, -1 + kStand, 0.0f);
        game.player.state().alive = false;
        game.player.state().lives = 2;
        game.board.clearColumnAbove(x, game.player.state().y);
        game.player.respawn();
        game.board.step(16);
        EXPECT_FALSE(RulesChecker::checkPlayer(game.board, game.player.state()))
            << "came back at x " << game.player.state().x;
    }
}

TEST(PlayerRules, AirRunsOutAfterAHundredSecondsAndCapsulesRefillIt)
{
    Game game({".........", "ggggggggg"});
    game.standOn(4, 1);
    game.run(10, 16);
    game.player.setAir(0.9f);
    game.player.setAir(game.player.state().air + 0.2f);
    EXPECT_FLOAT_EQ(1.0f, game.player.state().air) << "never more than full";
    EXPECT_EQ(1, game.count(PlayerAirGained));
    game.run(999, 100);
    EXPECT_TRUE(game.player.state().alive);
    game.run(2, 100);
    EXPECT_FALSE(game.player.state().alive);
    EXPECT_EQ(2, game.player.state().lives);
    EXPECT_EQ(1, game.count(PlayerOutOfAir));
}

TEST(PlayerRules, AHeartCollectedByWalkingIsNotPaidAgainByABlowOnTheNextFrame)
{
    // The heart stands in the player's row, right of it. Walking into it
    // collects it; a blow to the right on the very next frame, before the
    // board's next step, finds its cell empty.
    Game game({".........", "....h....", "ggggggggg"});
    game.standOn(3, 2);
    game.run(5, 16);
    ASSERT_EQ(3, game.player.state().lives);
    for (int frame = 0; frame < 30 && game.player.state().lives == 3; ++frame)
        game.run(1, 16, [&] { game.player.moveRight(1); });
    ASSERT_EQ(4, game.player.state().lives) << "collected";
    ASSERT_EQ(FacingRight, game.player.state().facing);
    ASSERT_LT(std::fabs(game.player.state().x - -1.0f), 0.2f) << "near enough to its column to strike sideways";
    EXPECT_EQ(-2, game.player.dig());
    EXPECT_EQ(4, game.player.state().lives) << "one heart, one life";
}

TEST(PlayerRules, ARespawnOnTheTopRowKeepsTheBrickUnderThePlayer)
{
    // As the play state brings a player back: the column above is cleared, then the player returns.
    Game game({"ggggggggg", "rrrrrrrrr", "bbbbbbbbb"});
    game.standOn(4, 0);
    game.run(5, 16);
    game.player.state().alive = false;
    game.player.state().lives = 2;
    const float y = game.player.state().y;
    game.board.clearColumnAbove(game.player.state().x, y);
    game.player.respawn();
    game.run(60, 16);
    EXPECT_TRUE(game.board.brick(game.board.brickAt(4, 0)).present);
    EXPECT_NEAR(kStand, game.player.state().y, 1e-3f) << "still standing on the top row";
}

TEST(PlayerRules, APickUpCollectedEarlierInAFrameNeverHidesAWall)
{
    // The hearts fall into the player's way and are collected by its walk; a
    // heart broken but still in the board's cells until its next step must
    // not hide the red step behind it from the right wall probe. Hold Right
    // from frame 62 of 50 ms frames: the wall stops the player 0.9001 short
    // of the step, and its box never reaches into a resting brick.
    Game game({".....hh..", ".....hr..", "......r..", "ggggggggg"});
    game.player.setPosition(0, 2, 0);
    game.run(62, 50);
    int lives = game.player.state().lives;
    for (int frame = 62; frame < 100; ++frame)
    {
        game.run(1, 50, [&] { game.player.moveRight(1); });
        const PlayerState& p = game.player.state();
        ASSERT_FALSE(RulesChecker::checkPlayer(game.board, p)) << "frame " << frame << " at (" << p.x << ", " << p.y
                                                               << ")";
    }
    EXPECT_NEAR(2.0f - 0.9001f, game.player.state().x, 1e-4f) << "stopped by the step";
    EXPECT_NEAR(-3 + kStand, game.player.state().y, 1e-4f) << "on its floor, not lifted onto the step";
    EXPECT_GT(game.player.state().lives, lives) << "the hearts were collected";
}

TEST(PlayerRules, ABrickMetInAHopLiftsThePlayerOntoItOnlyWhereTheCellOverItIsFree)
{
    // The player pushes left against the step in column 3 and hops; its head
    // meets the fixed block two rows over its floor. With the cell over the
    // block free it is lifted onto the block; with a brick there it is taken
    // back down under the block instead. Never inside a brick, at every frame length.
    struct Case
    {
        const char* name;
        Rows rows;
        bool lifted;
    };
    const Case cases[] = {
        {"free over the block", {".........", "....#....", ".........", "...g.....", "ggggggggg"}, true},
        {"a brick over the block", {"....r....", "....#....", ".........", "...g.....", "ggggggggg"}, false},
    };
    for (const Case& c : cases)
        for (unsigned long ms : {10ul, 20ul, 50ul})
        {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(ms) + " ms frames");
            Game game(c.rows);
            game.standOn(4, 4);
            float highest = game.player.state().y;
            int hops = 0;
            for (int frame = 0; frame < 2000 / static_cast<int>(ms); ++frame)
            {
                game.run(1, ms, [&] { game.player.moveLeft(1); });
                const PlayerState& p = game.player.state();
                hops += game.count(PlayerJumped);
                game.player.events().clear();
                ASSERT_TRUE(p.alive);
                ASSERT_FALSE(RulesChecker::checkPlayer(game.board, p)) << "frame " << frame << " at (" << p.x
                                                                       << ", " << p.y << ")";
                highest = std::max(highest, p.y);
            }
            EXPECT_GT(hops, 0);
            if (c.lifted)
            {
                EXPECT_NEAR(-1 + kStand, highest, 1e-4f) << "stood on the block";
                EXPECT_GT(game.player.state().liftsInAir, 0);
            }
            else
            {
                EXPECT_LE(highest + 0.3f, -1.5f) << "its head kept under the block";
                EXPECT_EQ(0, game.player.state().liftsInAir);
                EXPECT_GT(game.player.state().pushesInAir, 0);
            }
        }
}
