#ifndef DELVORA_LEVELGEN_LAYOUT_H
#define DELVORA_LEVELGEN_LAYOUT_H

#include "LevelCodes.h"

#include <istream>
#include <map>
#include <string>
#include <vector>

/// One board, one character a cell, top row first:
/// '.' empty, 'g' green, 'r' red, 'b' blue, 'y' yellow, 'o' rock,
/// 'a' air capsule, 'h' heart, '#' fixed block.
using Board = std::vector<std::string>;

struct Level
{
    std::string name;                          // the catalogue's section name
    std::map<std::string, std::string> keys;   // its settings
    std::vector<Board> boards;
};


/// Reads the sections of the catalogue, in file order. Errors name file and line.
bool readCatalogue(const std::string& path, std::vector<Level>& levels, std::string& error);
/// The same from a stream; errors name it `path`.
bool readCatalogue(std::istream& in, const std::string& path, std::vector<Level>& levels, std::string& error);

/// Reads the boards of one level's layout file: a line starting with '='
/// begins a board, "//" begins a comment line, and a row is the first word
/// of any other line (rows may start with '#', the fixed block).
bool readBoards(const std::string& path, std::vector<Board>& boards, std::string& error);
bool readBoards(std::istream& in, const std::string& path, std::vector<Board>& boards, std::string& error);

/// Checks what the game needs of a board: nine columns, known cells, and a
/// way down that no fixed block closes.
bool checkBoard(const Board& board, std::string& error);

#endif
