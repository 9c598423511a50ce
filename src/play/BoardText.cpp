#include "play/BoardText.h"

#include "board/Board.h"
#include "board/Brick.h"
#include "board/BrickType.h"

#include <cctype>

char BoardText::cellChar(int type)
{
    switch (type)
    {
    case BrickGreen: return 'g';
    case BrickRed: return 'r';
    case BrickBlue: return 'b';
    case BrickRock: return 'o';
    case BrickYellow: return 'y';
    case BrickAir: return 'a';
    case BrickHeart: return 'h';
    case BrickFixed: return '#';
    default: return '.';
    }
}

std::string BoardText::describe(const Board& board)
{
    std::string text;
    for (int row = 0; row < board.getRows(); ++row)
    {
        for (int column = 0; column < board.getColumns(); ++column)
        {
            const Brick* brick = board.getBrickAt(column, row);
            char c = brick ? cellChar(brick->getType()) : '.';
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
