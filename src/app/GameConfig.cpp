#include "app/GameConfig.h"

#include "app/Utilities.h"

#include <OgreConfigFile.h>
#include <OgreDataStream.h>
#include <OgreLogManager.h>
#include <OgreStringConverter.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

const GameConfig::Setting GameConfig::kSettings[14] = {
    {"FSAA", "2"},
    {"audio_buffers", "4096"},
    {"audio_channels", "2"},
    {"audio_rate", "44100"},
    {"compositors", "1"},
    {"fullscreen", "No"},
    {"last_bg_scene", "sky"},
    {"music_volume", "40"},
    {"player_model", "tom"},
    {"player_name", "player"},
    {"render_system", "OpenGL Rendering Subsystem"},
    {"resolution", "640 x 480"},
    {"resource_path", "media"},
    {"sound_volume", "50"},
};

namespace
{
// No setting needs more; a player name of megabytes would fill the memory
// wherever it is shown.
const std::size_t kMaxValueBytes = 2048;

/// The value cut to kMaxValueBytes, never inside a UTF-8 character, and
/// without the blanks the cut may leave at its end, which the next load would
/// trim: what is saved reads back the same.
std::string fitted(std::string value)
{
    if (value.size() <= kMaxValueBytes)
        return value;
    std::size_t end = kMaxValueBytes;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
        --end;
    value.resize(end);
    Ogre::StringUtil::trim(value, false, true);
    return value;
}
}

GameConfig::GameConfig(const std::string& path, const std::string& dataFolder) : mPath(path), mDataFolder(dataFolder)
{
}

std::string GameConfig::defaultValue(const std::string& key)
{
    for (const Setting& setting : kSettings)
        if (key == setting.key)
            return setting.defaultValue;
    return "";
}

bool GameConfig::load()
{
    Ogre::LogManager::getSingleton().logMessage("Loading " + mPath);
    requireReadableFile(mPath);
    Ogre::ConfigFile file;
    file.load(mPath, "\t:=", true);
    fill(file);
    return true;
}

void GameConfig::loadFromText(const std::string& text)
{
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(const_cast<char*>(text.data()), text.size(), false, true));
    Ogre::ConfigFile file;
    file.load(stream, "\t:=", true);
    fill(file);
}

void GameConfig::fill(const Ogre::ConfigFile& file)
{
    // Only the leading, unnamed section counts; of a repeated key the first wins.
    const auto& sections = file.getSettingsBySection();
    auto unnamed = sections.find(Ogre::BLANKSTRING);
    mValues.clear();
    for (const Setting& s : kSettings)
    {
        std::string value = s.defaultValue;
        if (unnamed != sections.end())
        {
            auto found = unnamed->second.lower_bound(s.key);
            if (found != unnamed->second.end() && found->first == s.key)
                value = found->second;
        }
        mValues[s.key] = fitted(value);
    }
    mLoaded = true;
}

std::string GameConfig::toText() const
{
    std::string text = "#delvora config file\n\n";
    for (const auto& entry : mValues)
        text += entry.first + " = " + entry.second + "\n";
    return text;
}

void GameConfig::save()
{
    // Settings that were never read must not replace a file that could not be.
    if (!mLoaded)
        return;
    std::string error;
    if (!writeFileAtomically(mPath, toText(), &error))
        warnPlayer("Could not save settings to " + mPath + " (" + error + ")");
}

std::string GameConfig::getValue(const std::string& key)
{
    auto found = mValues.find(key);
    return found == mValues.end() ? std::string() : found->second;
}

int GameConfig::getInt(const std::string& key)
{
    // Leading spaces and a sign are taken, then the leading digits; "12abc" is 12, "abc" is 0.
    long value = std::strtol(getValue(key).c_str(), nullptr, 10);
    return static_cast<int>(std::max<long>(INT_MIN, std::min<long>(INT_MAX, value)));
}

void GameConfig::setValue(const std::string& key, const std::string& value) { mValues[key] = value; }

bool GameConfig::hasKey(const std::string& key) { return mValues.count(key) != 0; }
