#ifndef DELVORA_MENU_VALUES_H
#define DELVORA_MENU_VALUES_H

#include <string>

/// The values the menu's pages step through, as plain rules on the texts
/// they show and store; the menu turns them into buttons and settings.
namespace MenuValues
{
/// "640 x 480" -> "800 x 600" -> "1024 x 768" -> "640 x 480" to the right.
/// To the left a text outside the list becomes "1024 x 768"; to the right it stays.
std::string stepResolution(const std::string& shown, bool right);
/// "0" -> "2" -> "4" -> "0" to the right; other texts stay.
std::string stepAntiAliasing(const std::string& shown, bool right);
/// "Yes" and "No" swap; other texts stay.
std::string toggleFullscreen(const std::string& shown);
/// "on" and "off" in turn; anything else stays.
std::string toggleGhost(const std::string& shown);

/// The high-score browser's modes: "Adventure" -> "Infinite" -> "Time Attack" to the right.
std::string stepMode(const std::string& shown, bool right);
/// "Easy" -> "Medium" -> "Hard" -> "Easy" to the right; other texts stay.
std::string stepDifficulty(const std::string& shown, bool right);
bool isDifficultyName(const std::string& text);
/// The index (0, 1, 2) of "Easy", "Medium" or "Hard".
int difficultyIndex(const std::string& name);
/// A catalogue index one step on, wrapping at both ends.
int stepIndex(int index, int count, bool right);

/// The level page's facts: board count and difficulty, as the catalogue writes them.
std::string levelInfo(const std::string& numBoards, const std::string& difficulty);
/// "easy" -> "Easy", "normal" -> "Normal", "hard" -> "Hard", anything else "".
std::string levelDifficultyName(const std::string& catalogueValue);
}

#endif
