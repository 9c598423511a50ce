#ifndef DELVORA_GAME_CONFIG_H
#define DELVORA_GAME_CONFIG_H

#include "app/Singleton.h"

#include <map>
#include <string>

namespace Ogre
{
class ConfigFile;
}

/// The player's settings, read once from "config.cfg" at start-up and written
/// back whole at shutdown. Every value is text; numbers are parsed on reading.
class GameConfig : public Singleton<GameConfig>
{
public:
    /// One setting the game knows: every other key in the file is dropped.
    struct Setting
    {
        const char* key;
        const char* defaultValue;
    };
    /// The keys and their defaults, in the order the file is written.
    static const Setting kSettings[14];
    /// A key's default; "" for a key outside the table.
    static std::string defaultValue(const std::string& key);

    /// `dataFolder` is the game's data folder, against which "resource_path"
    /// and the resource locations resolve when they are relative.
    explicit GameConfig(const std::string& path, const std::string& dataFolder = ".");

    /// Reads the file (the engine's exception when it cannot be opened) and
    /// fills a default for every key it lacks.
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
    void fill(const Ogre::ConfigFile& file);

    std::string mPath;
    std::string mDataFolder;
    std::map<std::string, std::string> mValues;
    bool mLoaded = false; // save() writes only settings that load() read
};

#endif
