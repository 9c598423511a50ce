/*
 * Checks the text given to "--play" and turns it into settings on LevelLoader. The text is split
 * at its first colon into a kind and a detail, so "infinite:easy" gives "infinite" and "easy".
 * check() judges the wording alone, while checkLevel() follows the resource list on disk to the
 * level list and looks the name up there. apply() repeats the wording check and then works through
 * the LevelLoader singleton, which must exist by then. A refusal leaves its reason in the caller's
 * error string.
 */
#include "play/QuickStart.h"

#include "base/FileUtilities.h"
#include "board/LevelLoader.h"

#include <OgreConfigFile.h>
#include <OgreDataStream.h>

#include <algorithm>

namespace
{
/// A settings file in the engine's format, read as the engine would; false
/// when it is not a regular file that can be read.
bool readConfig(const std::string& path, Ogre::ConfigFile& file)
{
    std::string text, error;
    if (!readPlayerFile(path, text, error))
        return false;
    // The stream reads straight from the buffer of text and does not free it, so text has to
    // outlive the load.
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(&text[0], text.size(), false, true));
    file.load(stream, LevelLoader::kCatalogueSeparators, true);
    return true;
}

/// The "levels.cfg" the engine will find, or "" when that is not certain: no
/// resource list, a location that is no plain folder, or more than one copy.
std::string catalogueFor(const std::string& configFolder, const std::string& dataFolder)
{
    Ogre::ConfigFile resources;
    std::string own = configFolder + "/resources.cfg";
    // Start-up copies the default list only where the player has none.
    if (!readConfig(pathTaken(own) ? own : dataFolder + "/default_config/resources.cfg", resources))
        return "";
    std::string found;
    const auto& sections = resources.getSettingsBySection();
    auto general = sections.find("General");
    if (general == sections.end())
        return "";
    for (const auto& location : general->second)
    {
        if (location.first != "FileSystem")
            return ""; // an archive may hold one too
        std::string path = resolvePath(dataFolder, location.second) + "/levels.cfg";
        if (!pathTaken(path))
            continue;
        // A second copy makes the answer uncertain. One folder listed twice counts as two copies
        // as well.
        if (!found.empty())
            return "";
        found = path;
    }
    return found;
}
}

// The result is whether error is still empty, and nothing here clears it, so it has to come in
// empty. A bare "adventure" passes; apply() refuses it for its empty level.
bool QuickStart::check(const std::string& mode, std::string& error)
{
    size_t colon = mode.find(':');
    std::string kind = mode.substr(0, colon);
    std::string what = colon == std::string::npos ? "" : mode.substr(colon + 1);
    if (kind == "infinite" && what != "easy" && what != "medium" && what != "hard")
        error = "unknown difficulty \"" + what + "\" for --play infinite: use easy, medium or hard";
    else if (kind != "infinite" && kind != "adventure")
        error = "unknown mode \"" + mode + "\" for --play: use infinite:easy|medium|hard or adventure:LEVEL";
    return error.empty();
}

bool QuickStart::checkLevel(const std::string& mode, const std::string& configFolder, const std::string& dataFolder,
                            std::string& error)
{
    const std::string prefix = "adventure:";
    // Infinite modes, and a bare "adventure" with no colon, hold no level to look up here.
    if (mode.compare(0, prefix.size(), prefix) != 0)
        return true;
    std::string level = mode.substr(prefix.size());
    Ogre::ConfigFile catalogue;
    std::string path = catalogueFor(configFolder, dataFolder);
    if (path.empty() || !readConfig(path, catalogue))
        return true;
    std::vector<std::string> levels = LevelLoader::levelNames(catalogue);
    // An empty name, as in "adventure:", is refused even if the list were to hold one.
    if (!level.empty() && std::find(levels.begin(), levels.end(), level) != levels.end())
        return true;
    error = unknownLevel(level, levels);
    return false;
}

std::string QuickStart::unknownLevel(const std::string& level, const std::vector<std::string>& levels)
{
    // A comma goes before each name but the first, so A and B read "A, B".
    std::string valid;
    for (const std::string& name : levels)
        valid += (valid.empty() ? "" : ", ") + name;
    return "unknown level \"" + level + "\" for --play adventure: the levels are " + valid;
}

bool QuickStart::apply(const std::string& mode, std::string& error)
{
    if (!check(mode, error))
        return false;
    LevelLoader* levels = LevelLoader::getSingletonPtr();
    size_t colon = mode.find(':');
    std::string kind = mode.substr(0, colon);
    std::string what = colon == std::string::npos ? "" : mode.substr(colon + 1);
    if (kind == "infinite")
    {
        // The position in this list is the difficulty number handed to LevelLoader, so "medium"
        // becomes 1 and the order must stay.
        const char* names[] = {"easy", "medium", "hard"};
        for (int d = 0; d < 3; ++d)
            if (what == names[d])
            {
                levels->setMode(ModeInfinite);
                levels->setDifficulty(d);
                return true;
            }
        error = "unknown difficulty \"" + what + "\" for --play infinite: use easy, medium or hard";
        return false;
    }
    if (kind == "adventure")
    {
        int index = levels->findLevel(what);
        // A negative index means the level was not found; an empty name is refused whatever the
        // index.
        if (index >= 0 && !what.empty())
        {
            levels->selectLevel(index);
            levels->setMode(ModeAdventure);
            return true;
        }
        std::vector<std::string> valid;
        for (int i = 0; i < levels->getLevelCount(); ++i)
            valid.push_back(levels->getLevelName(i));
        error = unknownLevel(what, valid);
        return false;
    }
    error = "unknown mode \"" + mode + "\" for --play: use infinite:easy|medium|hard or adventure:LEVEL";
    return false;
}
