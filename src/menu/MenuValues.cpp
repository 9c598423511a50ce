#include "menu/MenuValues.h"

#include <OgreStringConverter.h>

#include <sstream>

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
const char* const kModes[] = {"Adventure", "Infinite", "Time Attack"};
const char* const kDifficulties[] = {"Easy", "Medium", "Hard"};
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

std::string stepMode(const std::string& shown, bool right)
{
    std::string next = stepRing(kModes, shown, right);
    return next.empty() ? shown : next;
}

std::string stepDifficulty(const std::string& shown, bool right)
{
    std::string next = stepRing(kDifficulties, shown, right);
    return next.empty() ? shown : next;
}

bool isDifficultyName(const std::string& text) { return difficultyIndex(text) >= 0; }

int difficultyIndex(const std::string& name)
{
    for (int i = 0; i < 3; ++i)
        if (name == kDifficulties[i])
            return i;
    return -1;
}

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

WindowSize parseResolution(const std::string& resolution)
{
    std::istringstream words(resolution);
    std::string width, by, height;
    words >> width >> by >> height;
    return {Ogre::StringConverter::parseUnsignedInt(width), Ogre::StringConverter::parseUnsignedInt(height)};
}
}
