/*
 * Translates modes and difficulties between their ids and display names through two fixed tables.
 * Ids reach their names by direct indexing, names reach their ids by an exact, case-sensitive
 * search.
 */
#include "rules/GameModes.h"

namespace
{
struct Named
{
    int id;
    const char* name;
};

// The names are the high-score file's table names as well as the captions.
const Named kModes[GameModes::kModeCount] = {
    {ModeAdventure, "Adventure"}, {ModeInfinite, "Infinite"}, {ModeTimeAttack, "Time Attack"}};
const Named kDifficulties[GameModes::kDifficultyCount] = {
    {DifficultyEasy, "Easy"}, {DifficultyMedium, "Medium"}, {DifficultyHard, "Hard"}};

template <int N>
const char* nameOf(const Named (&table)[N], int id)
{
    // The id serves as the index, so a table must list its rows in id order from 0; with three
    // rows, -1 or 3 gives an empty string.
    return id >= 0 && id < N ? table[id].name : "";
}

template <int N>
int idOf(const Named (&table)[N], const std::string& name)
{
    for (const Named& entry : table)
        if (name == entry.name)
            return entry.id;
    return -1;
}
}

namespace GameModes
{
const char* modeName(int mode) { return nameOf(kModes, mode); }
int modeId(const std::string& name) { return idOf(kModes, name); }
bool isPlayable(int mode) { return mode == ModeAdventure || mode == ModeInfinite; }
const char* difficultyName(int difficulty) { return nameOf(kDifficulties, difficulty); }
int difficultyId(const std::string& name) { return idOf(kDifficulties, name); }
}
