/*
 * Parses the level catalogue and the board layouts, and checks that a board can be dug through.
 * The two readers work line by line, append to the caller's vector and stop at the first fault
 * with a "file:line: " message, so after a failure the vector still holds what was read before it.
 * Reading settles the width and the letters of each row; checkBoard relies on that and judges the
 * board as a whole.
 */
#include "Layout.h"

#include <fstream>
#include <sstream>

namespace
{
std::string trim(const std::string& s)
{
    // The carriage return is in the set so that files with Windows line ends read the same.
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string where(const std::string& path, int line) { return path + ":" + std::to_string(line) + ": "; }

const int kColumns = 9; // the game's boards are nine bricks wide
}

bool readCatalogue(const std::string& path, std::vector<Level>& levels, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = "cannot read " + path;
        return false;
    }
    return readCatalogue(in, path, levels, error);
}

bool readCatalogue(std::istream& in, const std::string& path, std::vector<Level>& levels, std::string& error)
{
    std::string text;
    int number = 0;
    while (std::getline(in, text))
    {
        ++number;
        std::string line = trim(text);
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        if (line[0] == '[')
        {
            // The line is trimmed, so its last character must be the bracket. "[ Cave ]" gives the
            // name "Cave"; a lone "[" fails here, before the substr below could count below zero.
            if (line.back() != ']')
            {
                error = where(path, number) + "unclosed section header";
                return false;
            }
            levels.push_back(Level{trim(line.substr(1, line.size() - 2)), {}, {}});
            continue;
        }
        // Splits at the first separator only, so in "a = b:c" the value is "b:c". A key given
        // twice keeps its last value.
        size_t sep = line.find_first_of("\t:=");
        if (sep == std::string::npos || levels.empty())
        {
            error = where(path, number) + "expected key = value inside a level section";
            return false;
        }
        levels.back().keys[trim(line.substr(0, sep))] = trim(line.substr(sep + 1));
    }
    return true;
}

bool readBoards(const std::string& path, std::vector<Board>& boards, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = "cannot read " + path;
        return false;
    }
    return readBoards(in, path, boards, error);
}

bool readBoards(std::istream& in, const std::string& path, std::vector<Board>& boards, std::string& error)
{
    std::string text;
    int number = 0;
    while (std::getline(in, text))
    {
        ++number;
        std::string line = trim(text);
        if (line.empty() || line.compare(0, 2, "//") == 0)
            continue;
        // Whatever follows the '=' is ignored. A board without rows passes here and is caught by
        // checkBoard.
        if (line[0] == '=')
        {
            boards.emplace_back();
            continue;
        }
        if (boards.empty())
        {
            error = where(path, number) + "a row before the first board line ('=')";
            return false;
        }
        std::istringstream words(line);
        std::string row;
        // Takes the first word only, so a row may be followed by a note.
        words >> row;
        for (char c : row)
        {
            // The colour itself is thrown away; the call only tells whether the letter is known.
            // It comes before the width check, so a stray character is named rather than counted.
            unsigned char rgb[3];
            if (!cellColour(c, rgb))
            {
                error = where(path, number) + "unknown cell '" + std::string(1, c) + "'";
                return false;
            }
        }
        if (static_cast<int>(row.size()) != kColumns)
        {
            error = where(path, number) + "a row must have " + std::to_string(kColumns) + " cells, not " +
                    std::to_string(row.size());
            return false;
        }
        boards.back().push_back(row);
    }
    return true;
}

// Floods from the open cells of the top row until it touches the bottom row. Rows must already be
// nine cells wide, as readBoards ensures, since they are indexed without a check.
bool checkBoard(const Board& board, std::string& error)
{
    if (board.empty())
    {
        error = "an empty board";
        return false;
    }
    // Fixed blocks never break: some cell of the bottom row must be reachable
    // from the top row through the others.
    const int rows = static_cast<int>(board.size());
    // Cells are numbered row by row: row 2, column 4 is 2 * 9 + 4 = 22, and 22 / 9 and 22 % 9 give
    // them back.
    std::vector<char> seen(rows * kColumns, 0);
    std::vector<int> open;
    for (int c = 0; c < kColumns; ++c)
        if (board[0][c] != '#')
        {
            seen[c] = 1;
            open.push_back(c);
        }
    while (!open.empty())
    {
        int at = open.back();
        open.pop_back();
        int r = at / kColumns, c = at % kColumns;
        if (r == rows - 1)
            return true;
        // Left, right, up and down. Up is needed because a way round fixed blocks may have to
        // climb before it goes down.
        const int dr[] = {0, 0, -1, 1}, dc[] = {-1, 1, 0, 0};
        for (int d = 0; d < 4; ++d)
        {
            int nr = r + dr[d], nc = c + dc[d];
            if (nr < 0 || nr >= rows || nc < 0 || nc >= kColumns)
                continue;
            int next = nr * kColumns + nc;
            if (seen[next] || board[nr][nc] == '#')
                continue;
            // Marked when pushed, not when popped, so a cell enters the list once at most and the
            // search ends.
            seen[next] = 1;
            open.push_back(next);
        }
    }
    error = "fixed blocks close the way down";
    return false;
}
