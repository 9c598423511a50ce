#ifndef DELVORA_RULES_GAME_MODES_H
#define DELVORA_RULES_GAME_MODES_H

#include <string>

/// The ways to play. The values are stored by the level catalogue and index
/// the high-score tables, so they never change.
enum GameMode
{
    ModeAdventure = 0,
    ModeInfinite = 1,
    ModeTimeAttack = 2 // shown and browsed, never played
};

/// How hard Infinite mode's random boards are; also names its score tables.
enum Difficulty
{
    DifficultyEasy = 0,
    DifficultyMedium = 1,
    DifficultyHard = 2
};

namespace GameModes
{
constexpr int kModeCount = 3;
constexpr int kDifficultyCount = 3;

/// "Adventure", "Infinite", "Time Attack"; "" for an id outside them.
const char* modeName(int mode);
/// The id of a mode's name, or -1.
int modeId(const std::string& name);
/// Whether a game of that mode can be started.
bool isPlayable(int mode);

/// "Easy", "Medium", "Hard"; "" for an id outside them.
const char* difficultyName(int difficulty);
/// The id of a difficulty's name, or -1.
int difficultyId(const std::string& name);
}

#endif
