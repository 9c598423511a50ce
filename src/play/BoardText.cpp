/*
 * Turns a board, the player and the ghost into plain text. Both board overloads end in one
 * row-by-row walk over the rules, while the player and ghost lines are formatted separately.
 */
#include "play/BoardText.h"

#include "board/Board.h"
#include "rules/BoardRules.h"
#include "rules/BrickKinds.h"
#include "rules/PlayerRules.h"

#include <cctype>
#include <cstdio>

char BoardText::cellChar(int type) { return BrickKinds::letter(type); }

std::string BoardText::describe(const Board& board) { return describe(board.rules()); }

std::string BoardText::describe(const BoardRules& board)
{
    std::string text;
    for (int row = 0; row < board.getRows(); ++row)
    {
        for (int column = 0; column < board.getColumns(); ++column)
        {
            // A negative index means an empty cell, so it must be ruled out before the brick is
            // looked up.
            int index = board.brickAt(column, row);
            const BrickState* brick = index < 0 ? nullptr : &board.brick(index);
            char c = brick ? cellChar(brick->type) : '.';
            // Breaking is tested first and wins over moving. '#' has no upper case, hence its own
            // sign.
            if (brick && brick->breakDelay > 0)
                c = '*';
            else if (brick && brick->isMoving())
                c = c == '#' ? '%' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            text += c;
        }
        // The last row ends in a newline too: two rows of three cells give eight characters.
        text += '\n';
    }
    return text;
}

std::string BoardText::describePlayer(const PlayerState& p, const Standing& s)
{
    // A line too long for the buffer is cut at 199 characters.
    char line[200];
    std::snprintf(line, sizeof(line),
                  "player x %.3f y %.3f facing %d air %.3f lives %d alive %d finished %d depth %d board %d "
                  "music %d time %d",
                  p.x, p.y, p.facing, p.air, p.lives, p.alive ? 1 : 0, s.finished ? 1 : 0, s.depth, s.board, s.music,
                  s.timeMs);
    return line;
}

std::string BoardText::describeGhost(const PlayerState* ghost)
{
    if (!ghost)
        return "ghost none";
    char line[80];
    // Rounded to three decimals: 1.0004 prints as 1.000.
    std::snprintf(line, sizeof(line), "ghost %.3f %.3f", ghost->x, ghost->y);
    return line;
}
