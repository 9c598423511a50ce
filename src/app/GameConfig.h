#ifndef DELVORA_GAME_CONFIG_H
#define DELVORA_GAME_CONFIG_H

#include "app/Singleton.h"

#include <cstddef>
#include <map>
#include <string>

namespace Ogre
{
class ConfigFile;
}

/// The player's settings, read once from "config.cfg" at start-up and written
/// back whole at shutdown. Every value is kept as text, as the file holds it;
/// a hand-edited value the setting cannot take is mended as it is read.
class GameConfig : public Singleton<GameConfig>
{
public:
    /// What a setting holds, and so which values it takes.
    enum class Kind
    {
        Number,     // a decimal integer from `minimum` to `maximum`
        Choice,     // one of `choices`, spelt exactly
        WindowSize, // "W x H" as the engine's video modes are written
        Text,       // anything up to kMaxValueBytes
    };
    /// What becomes of a value the setting cannot take.
    enum class Repair
    {
        UseDefault, // the default replaces it
        CutToFit,   // text is cut to kMaxValueBytes, never inside a character
    };
    /// One setting the game knows: every other key in the file is dropped.
    struct Setting
    {
        const char* key;
        const char* defaultValue;
        Kind kind;
        Repair repair;
        long minimum;        // Number only
        long maximum;        // Number only
        const char* choices; // Choice only: the values, "|" between them
    };
    /// The settings, in the order the file is written (byte-wise by key).
    static const Setting kSettings[14];
    /// No setting needs more; a player name of megabytes would fill the
    /// memory wherever it is shown.
    static constexpr std::size_t kMaxValueBytes = 2048;
    /// A key's default; "" for a key outside the table.
    static std::string defaultValue(const std::string& key);
    /// The setting of that key; null for a key outside the table.
    static const Setting* find(const std::string& key);
    /// The value as the setting takes it: `value` itself when it is fine,
    /// else its repair, with `why` saying what was wrong.
    static std::string repaired(const Setting& setting, const std::string& value, std::string& why);

    /// `dataFolder` is the game's data folder, against which "resource_path"
    /// and the resource locations resolve when they are relative.
    explicit GameConfig(const std::string& path, const std::string& dataFolder = ".");

    /// Reads the file (the engine's exception when it cannot be opened) and
    /// fills a default for every key it lacks. A value a setting cannot take
    /// is repaired with a log line, and the file is written again at once.
    bool load();
    /// Fills the table from text in the format of "config.cfg", as load() does
    /// from the file; the fuzz target and the tests read settings this way.
    void loadFromText(const std::string& text);
    /// The file's content as save() writes it.
    std::string toText() const;
    /// Writes every setting; a file that cannot be written loses nothing on disk
    /// and costs one log line.
    void save();

    std::string getValue(const std::string& key);
    int getInt(const std::string& key);
    void setValue(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key);

    const std::string& getDataFolder() const { return mDataFolder; }
    void setDataFolder(const std::string& folder) { mDataFolder = folder; }

private:
    /// Fills the table; the number of values that had to be repaired.
    int fill(const Ogre::ConfigFile& file);

    std::string mPath;
    std::string mDataFolder;
    std::map<std::string, std::string> mValues;
    bool mLoaded = false; // save() writes only settings that load() read
};

#endif
