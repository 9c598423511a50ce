#ifndef DELVORA_LEVELGEN_PREVIEW_H
#define DELVORA_LEVELGEN_PREVIEW_H

#include "Layout.h"

#include <string>

/// Writes a board as its level image: one pixel a cell in the colour code.
bool writeLevelImage(const Board& board, const std::string& path, std::string& error);

/// Writes the menu's picture of a level: the top of its first board drawn as
/// the game shows it, before the level's background.
bool writePreview(const Level& level, const std::string& path, std::string& error);

#endif
