#ifndef DELVORA_TEST_PLAYER_BOARDS_H
#define DELVORA_TEST_PLAYER_BOARDS_H

// The small boards the player's tests stand the player on, shared by the
// rules' tests (tests/rules) and the view's (tests/player): plain rows of
// brick letters, and the facing turns, for either kind of player.
#include "rules/PlayerRules.h"

#include <string>
#include <vector>

/// The player stands in column 4 of row 1, on the bottom row of fixed blocks;
/// the target of the blow is put beside, over or under it.
inline std::vector<std::string> blowBoard(int facing, char target)
{
    std::vector<std::string> layout = {
        ".........",
        ".........",
        "#########",
    };
    switch (facing)
    {
    case FacingLeft: layout[1][3] = target; break;
    case FacingRight: layout[1][5] = target; break;
    case FacingUp: layout[0][4] = target; break;
    case FacingDown: layout[2][4] = target; break;
    }
    return layout;
}

/// The cell of blowBoard's target.
inline void targetCell(int facing, int& column, int& row)
{
    column = facing == FacingLeft ? 3 : facing == FacingRight ? 5 : 4;
    row = facing == FacingUp ? 0 : facing == FacingDown ? 2 : 1;
}

/// Something resting in the top row over a player standing in row 2: it
/// shakes, falls at four cells a second and comes down on the player's head.
inline std::vector<std::string> overTheHead(char falling)
{
    std::vector<std::string> layout = {
        ".........",
        ".........",
        ".........",
        "#########",
    };
    layout[0][4] = falling;
    return layout;
}

/// Turns the rules' player or the view's.
template <typename Player> void face(Player& player, int facing)
{
    // A single frame of input turns the player; moving sideways is cancelled by the target or the test.
    switch (facing)
    {
    case FacingLeft: player.moveLeft(1); break;
    case FacingRight: player.moveRight(1); break;
    case FacingUp: player.faceUp(); break;
    case FacingDown: player.faceDown(); break;
    }
}

inline const char* facingName(int facing)
{
    static const char* const names[] = {"up", "down", "left", "right"};
    return names[facing];
}

#endif
