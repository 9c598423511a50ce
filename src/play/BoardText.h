#ifndef DELVORA_BOARD_TEXT_H
#define DELVORA_BOARD_TEXT_H

#include <string>

class Board;
class BoardRules;
struct PlayerState;

/// A board as text, one line a row and one character a cell, in the letters of
/// the level sources (. g r b y o a h #). A brick that shakes or falls is in
/// upper case ('%' for a fixed block); one that waits to break after a join is '*'.
class BoardText
{
public:
    static std::string describe(const Board& board);
    static std::string describe(const BoardRules& board);
    static char cellChar(int type);

    /// Where the game stands, as the play screen's dump writes it on one line.
    struct Standing
    {
        bool finished;
        int depth;
        int board;
        int music;
        int timeMs;
    };
    static std::string describePlayer(const PlayerState& player, const Standing& standing);
    /// "ghost X Y" where the ghost's player stands, "ghost none" without a ghost.
    static std::string describeGhost(const PlayerState* ghost);
};

#endif
