#include "base/GameConfig.h"

#include "base/FileUtilities.h"
#include "base/GameLog.h"
#include "base/TextUtilities.h"
#include "base/VideoMode.h"

#include <OgreConfigFile.h>
#include <OgreDataStream.h>
#include <OgreLogManager.h>
#include <OgreStringConverter.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace
{
using Kind = GameConfig::Kind;
using Repair = GameConfig::Repair;
}

// Volumes are percentages; the audio limits are what the mixer can open; the
// anti-aliasing levels are those the GL render system offers.
const GameConfig::Setting GameConfig::kSettings[static_cast<std::size_t>(GameConfig::Key::Count)] = {
    {"FSAA", "2", Kind::Choice, Repair::UseDefault, 0, 0, "0|2|4|8|16"},
    {"audio_buffers", "4096", Kind::Number, Repair::UseDefault, 256, 65536, nullptr},
    {"audio_channels", "2", Kind::Number, Repair::UseDefault, 1, 8, nullptr},
    {"audio_rate", "44100", Kind::Number, Repair::UseDefault, 8000, 192000, nullptr},
    {"compositors", "1", Kind::Choice, Repair::UseDefault, 0, 0, "0|1"},
    {"fullscreen", "No", Kind::Choice, Repair::UseDefault, 0, 0, "Yes|No"},
    {"ghost", "on", Kind::Choice, Repair::UseDefault, 0, 0, "on|off"},
    // The keys and pad buttons of the game's actions, by name; InputBindings
    // knows the names and mends a key it cannot bind.
    {"key_back", "Escape", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"key_choose", "Return", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"key_dig", "Space", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"key_face_down", "Down", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"key_face_up", "Up", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"key_pause", "P", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"key_walk_left", "Left", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"key_walk_right", "Right", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"last_bg_scene", "sky", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"music_volume", "40", Kind::Number, Repair::UseDefault, 0, 100, nullptr},
    {"pad_back", "b", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"pad_choose", "a", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"pad_dig", "a", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"pad_face_down", "dpdown", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"pad_face_up", "dpup", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"pad_pause", "start", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"pad_walk_left", "dpleft", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"pad_walk_right", "dpright", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"player_model", "tom", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"player_name", "player", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"render_system", "OpenGL Rendering Subsystem", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"resolution", "640 x 480", Kind::WindowSize, Repair::UseDefault, 0, 0, nullptr},
    {"resource_path", "media", Kind::Text, Repair::CutToFit, 0, 0, nullptr},
    {"sound_volume", "50", Kind::Number, Repair::UseDefault, 0, 100, nullptr},
};

namespace
{
const std::size_t kShownBytes = 60; // of a hand-edited value in the log

/// The value cut to kMaxValueBytes, never inside a UTF-8 character, and
/// without the blanks the cut may leave at its end, which the next load would
/// trim: what is saved reads back the same.
std::string fitted(std::string value)
{
    if (value.size() <= GameConfig::kMaxValueBytes)
        return value;
    std::size_t end = GameConfig::kMaxValueBytes;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
        --end;
    value.resize(end);
    Ogre::StringUtil::trim(value, false, true);
    return value;
}

/// Only a whole decimal number: "12abc", "1e3", "" and a number too long for
/// a long are not read as anything.
bool readNumber(const std::string& text, long& number)
{
    std::size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (text.size() <= digits || text.find_first_not_of("0123456789", digits) != std::string::npos)
        return false;
    errno = 0;
    number = std::strtol(text.c_str(), nullptr, 10);
    return errno == 0;
}

bool isChoice(const char* choices, const std::string& value)
{
    for (const std::string& choice : Ogre::StringUtil::split(choices, "|"))
        if (choice == value)
            return true;
    return false;
}

/// Why the setting cannot take the value; "" when it can.
std::string fault(const GameConfig::Setting& setting, const std::string& value)
{
    switch (setting.kind)
    {
    case Kind::Number:
    {
        long number = 0;
        if (!readNumber(value, number))
            return "not a whole number";
        if (number < setting.minimum || number > setting.maximum)
            return "outside " + std::to_string(setting.minimum) + " to " + std::to_string(setting.maximum);
        return "";
    }
    case Kind::Choice:
        return isChoice(setting.choices, value) ? "" : "not one of " + replaceAll(setting.choices, "|", ", ");
    case Kind::WindowSize:
    {
        VideoMode mode;
        return VideoMode::parse(value, mode) ? "" : "not a window size";
    }
    case Kind::Text:
        break;
    }
    return value.size() > GameConfig::kMaxValueBytes
        ? "longer than " + std::to_string(GameConfig::kMaxValueBytes) + " bytes"
        : "";
}

/// The start of a long value, for the log, never cut inside a character.
std::string shown(const std::string& value)
{
    if (value.size() <= kShownBytes)
        return value;
    std::size_t end = kShownBytes;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
        --end;
    return value.substr(0, end) + "...";
}

void logRepair(const GameConfig::Setting& setting, const std::string& value, const std::string& repair,
               const std::string& why)
{
    // The fuzz target reads settings with no log at all.
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        logs->logMessage(std::string("Unusable ") + setting.key + " \"" + shown(value) + "\": " + why + "; using \"" +
                         shown(repair) + "\"");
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

const GameConfig::Setting* GameConfig::find(const std::string& key)
{
    for (const Setting& setting : kSettings)
        if (key == setting.key)
            return &setting;
    return nullptr;
}

std::string GameConfig::repaired(const Setting& setting, const std::string& value, std::string& why)
{
    why = fault(setting, value);
    if (why.empty())
        return value;
    return setting.repair == Repair::CutToFit ? fitted(value) : setting.defaultValue;
}

bool GameConfig::load()
{
    Ogre::LogManager::getSingleton().logMessage("Loading " + mPath);
    requireReadableFile(mPath);
    Ogre::ConfigFile file;
    file.load(mPath, "\t:=", true);
    // The player sees the mended file as soon as the game has started.
    if (fill(file) > 0)
        save();
    return true;
}

void GameConfig::loadFromText(const std::string& text)
{
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(const_cast<char*>(text.data()), text.size(), false, true));
    Ogre::ConfigFile file;
    file.load(stream, "\t:=", true);
    fill(file);
}

int GameConfig::fill(const Ogre::ConfigFile& file)
{
    // Only the leading, unnamed section counts; of a repeated key the first wins.
    const auto& sections = file.getSettingsBySection();
    auto unnamed = sections.find(Ogre::BLANKSTRING);
    mValues.clear();
    int repairs = 0;
    for (const Setting& s : kSettings)
    {
        std::string value = s.defaultValue;
        if (unnamed != sections.end())
        {
            auto found = unnamed->second.lower_bound(s.key);
            if (found != unnamed->second.end() && found->first == s.key)
                value = found->second;
        }
        std::string why;
        mValues[s.key] = repaired(s, value, why);
        if (why.empty())
            continue;
        ++repairs;
        logRepair(s, value, mValues[s.key], why);
    }
    mLoaded = true;
    return repairs;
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

std::string GameConfig::text(Key key) const
{
    auto found = mValues.find(setting(key).key);
    return found == mValues.end() ? std::string(setting(key).defaultValue) : found->second;
}

int GameConfig::number(Key key) const
{
    long value = std::strtol(text(key).c_str(), nullptr, 10);
    return static_cast<int>(std::max<long>(INT_MIN, std::min<long>(INT_MAX, value)));
}

void GameConfig::store(Key key, const std::string& value)
{
    const Setting& s = setting(key);
    std::string why;
    mValues[s.key] = repaired(s, value, why);
    if (!why.empty())
        logRepair(s, value, mValues[s.key], why);
}

void GameConfig::setValue(const std::string& key, const std::string& value) { mValues[key] = value; }

bool GameConfig::hasKey(const std::string& key) { return mValues.count(key) != 0; }
