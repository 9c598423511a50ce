#ifndef DELVORA_BOARD_TEXT_H
#define DELVORA_BOARD_TEXT_H

#include <string>

class Board;

/// A board as text, one line a row and one character a cell, in the letters of
/// the level sources (. g r b y o a h #). A brick that shakes or falls is in
/// upper case ('%' for a fixed block); one that waits to break after a join is '*'.
class BoardText
{
public:
    static std::string describe(const Board& board);
    static char cellChar(int type);
};

#endif
