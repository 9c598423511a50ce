/*
 * Turns a board into plain text, which PlayState::dump() appends to its line about the player.
 */
#include "play/BoardText.h"

#include "board/Board.h"
#include "board/Brick.h"
#include "rules/BrickKinds.h"

#include <cctype>

char BoardText::cellChar(int type) { return BrickKinds::letter(type); }

std::string BoardText::describe(const Board& board)
{
    std::string text;
    for (int row = 0; row < board.getRows(); ++row)
    {
        for (int column = 0; column < board.getColumns(); ++column)
        {
            const Brick* brick = board.getBrickAt(column, row);
            char c = brick ? cellChar(brick->getType()) : '.';
            // Waiting to break outranks moving, so such a brick is '*' even while it falls.
            // toupper leaves '#' unchanged, hence its own sign '%'.
            if (brick && brick->isBreakScheduled())
                c = '*';
            else if (brick && brick->isMoving())
                c = c == '#' ? '%' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            text += c;
        }
        text += '\n';
    }
    return text;
}
