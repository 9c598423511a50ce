// The player's blows on the board's rules.
#include "RulesLayout.h"

#include <gtest/gtest.h>

namespace
{
const float kStandOnBrick = 1.0001f; // a player's height over the centre of the brick it stands on
}

TEST(BoardBlows, WhatEachKindOfBrickDoesUnderABlow)
{
    BoardRules board(layoutOf({"gga#oh...", "ggbbbbbbb", "yyyyyyyyy"}));
    board.step(0);
    // Standing on row 0 of column c: x = c - 4, y = kStandOnBrick.
    EXPECT_EQ(BrickGreen, board.digDown(-4.0f, kStandOnBrick));
    EXPECT_EQ(1, countEvents(board.events(), EventGroupBroken));
    EXPECT_EQ(4, board.events().front().count) << "the whole green group";
    EXPECT_EQ(BrickAir, board.digDown(-2.0f, kStandOnBrick)) << "collected";
    EXPECT_EQ(BrickFixed, board.digDown(-1.0f, kStandOnBrick));
    EXPECT_TRUE(board.brick(board.brickAt(3, 0)).present) << "fixed blocks take blows for ever";
    for (int blow = 0; blow < 4; ++blow)
        EXPECT_EQ(BrickRock, board.digDown(0.0f, kStandOnBrick));
    EXPECT_EQ(4, countEvents(board.events(), EventKicked)) << "three on the rock, one on the fixed block";
    EXPECT_EQ(1, countEvents(board.events(), EventRockBroke));
    EXPECT_EQ(-2, board.digDown(4.0f, kStandOnBrick)) << "an empty cell";
    EXPECT_EQ(-2, board.digDown(6.0f, kStandOnBrick)) << "beside the board";
    EXPECT_EQ(-1, board.digDown(0.0f, -3.0f + kStandOnBrick)) << "standing on the end brick";
    EXPECT_FALSE(board.isEndLocked());
}

TEST(BoardBlows, APickUpAlreadyTakenIsNotPaidAgainByABlow)
{
    // The player walks into a heart; its cell names it until the board's next
    // step, and a blow on the very next frame must find nothing there.
    BoardRules board(layoutOf({"....h....", "....o....", "ggggggggg"}));
    board.step(0);
    board.breakNow(board.brickAt(4, 0), CausePickUp);
    EXPECT_EQ(-2, board.digDown(0.0f, kStandOnBrick));
    EXPECT_EQ(-2, board.digUp(0.0f, -1.0f + kStandOnBrick - 1.0f)) << "nor from below";
    // A rock broken by its last blow is gone for a second blow in the same frame.
    for (int blow = 0; blow < 4; ++blow)
        board.digDown(0.0f, -1.0f + kStandOnBrick);
    EXPECT_EQ(-2, board.digDown(0.0f, -1.0f + kStandOnBrick));
    EXPECT_EQ(1, countEvents(board.events(), EventRockBroke));
}

TEST(BoardBlows, CellsAboveTheBoardAreOutsideIt)
{
    // A player standing on the top row: the cells beside it are above the
    // board, not the row it stands on.
    BoardRules board(layoutOf({"ggggggggg", "rrrrrrrrr", "bbbbbbbbb"}));
    board.step(0);
    EXPECT_EQ(-2, board.digLeft(0.0f, kStandOnBrick));
    EXPECT_EQ(-2, board.digRight(0.0f, kStandOnBrick));
    board.clearColumnAbove(0.0f, kStandOnBrick); // coming back to life there
    EXPECT_EQ(0, countEvents(board.events(), EventBroke)) << "the brick under the player stays";
    EXPECT_TRUE(board.brick(board.brickAt(4, 0)).present);
    // One row lower the same blows reach the row the player stands in.
    BoardRules lower(layoutOf({"....g....", "gggg.gggg", "rrrrrrrrr", "bbbbbbbbb"}));
    lower.step(0);
    const float y = -2.0f + kStandOnBrick; // in row 1, on the red brick of row 2
    lower.clearColumnAbove(0.0f, y);
    EXPECT_EQ(1, countEvents(lower.events(), EventBroke)) << "the green brick over the player";
    EXPECT_EQ(BrickGreen, lower.digLeft(0.0f, y));
    EXPECT_EQ(BrickGreen, lower.digRight(0.0f, y));
}
