#include "menu/MenuValues.h"

#include "rules/GameModes.h"

namespace
{
/// The entry after (or before) `shown` in a ring of values; "" when it is none of them.
template <size_t N>
std::string stepRing(const char* const (&ring)[N], const std::string& shown, bool right)
{
    for (size_t i = 0; i < N; ++i)
        if (shown == ring[i])
            return ring[right ? (i + 1) % N : (i + N - 1) % N];
    return "";
}

const char* const kResolutions[] = {"640 x 480", "800 x 600", "1024 x 768"};
const char* const kAntiAliasing[] = {"0", "2", "4"};
/// The name one step on from `shown` in a ring of named ids; `shown` itself when it names none.
std::string stepNamed(const std::string& shown, bool right, int count, int (*idOf)(const std::string&),
                      const char* (*nameOf)(int))
{
    int id = idOf(shown);
    if (id < 0)
        return shown;
    return nameOf(right ? (id + 1) % count : (id + count - 1) % count);
}
}

namespace MenuValues
{
std::string stepResolution(const std::string& shown, bool right)
{
    std::string next = stepRing(kResolutions, shown, right);
    if (!next.empty())
        return next;
    // A size typed into the settings file by hand: left offers the largest
    // size of the list, right keeps the player's own.
    return right ? shown : kResolutions[2];
}

std::string stepAntiAliasing(const std::string& shown, bool right)
{
    std::string next = stepRing(kAntiAliasing, shown, right);
    return next.empty() ? shown : next;
}

std::string toggleFullscreen(const std::string& shown)
{
    if (shown == "Yes")
        return "No";
    if (shown == "No")
        return "Yes";
    return shown;
}

std::string toggleGhost(const std::string& shown)
{
    if (shown == "on")
        return "off";
    if (shown == "off")
        return "on";
    return shown;
}

std::string stepMode(const std::string& shown, bool right)
{
    return stepNamed(shown, right, GameModes::kModeCount, GameModes::modeId, GameModes::modeName);
}

std::string stepDifficulty(const std::string& shown, bool right)
{
    return stepNamed(shown, right, GameModes::kDifficultyCount, GameModes::difficultyId, GameModes::difficultyName);
}

bool isDifficultyName(const std::string& text) { return difficultyIndex(text) >= 0; }

int difficultyIndex(const std::string& name) { return GameModes::difficultyId(name); }

int stepIndex(int index, int count, bool right)
{
    if (count <= 0)
        return 0;
    int next = right ? index + 1 : index - 1;
    if (next < 0)
        return count - 1;
    if (next > count - 1)
        return 0;
    return next;
}

std::string levelDifficultyName(const std::string& catalogueValue)
{
    if (catalogueValue == "easy")
        return "Easy";
    if (catalogueValue == "normal")
        return "Normal";
    if (catalogueValue == "hard")
        return "Hard";
    return "";
}

std::string levelInfo(const std::string& numBoards, const std::string& difficulty)
{
    return "Number of boards: " + numBoards + "\n\nDifficulty: " + levelDifficultyName(difficulty) + "\n\n";
}
}
