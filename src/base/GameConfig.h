#ifndef DELVORA_GAME_CONFIG_H
#define DELVORA_GAME_CONFIG_H

#include "base/Singleton.h"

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
    /// The settings by their row in kSettings.
    enum class Key : std::size_t
    {
        AntiAliasing,
        AudioBuffers,
        AudioChannels,
        AudioRate,
        ScreenEffects,
        Fullscreen,
        Ghost,
        KeyBack,
        KeyChoose,
        KeyDig,
        KeyFaceDown,
        KeyFaceUp,
        KeyPause,
        KeyWalkLeft,
        KeyWalkRight,
        LastBackgroundScene,
        MusicVolume,
        PadBack,
        PadChoose,
        PadDig,
        PadFaceDown,
        PadFaceUp,
        PadPause,
        PadWalkLeft,
        PadWalkRight,
        PlayerModel,
        PlayerName,
        RenderSystem,
        Resolution,
        ResourcePath,
        SoundVolume,
        Count
    };
    /// The settings, in the order the file is written (byte-wise by key).
    static const Setting kSettings[static_cast<std::size_t>(Key::Count)];
    static const Setting& setting(Key key) { return kSettings[static_cast<std::size_t>(key)]; }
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

    // What the game reads and changes. A typed setter stores its value
    // through the setting's repair: the table never holds a value its setting
    // cannot take.
    int antiAliasing() const { return number(Key::AntiAliasing); }
    int audioBuffers() const { return number(Key::AudioBuffers); }
    int audioChannels() const { return number(Key::AudioChannels); }
    int audioRate() const { return number(Key::AudioRate); }
    bool screenEffects() const { return number(Key::ScreenEffects) != 0; }
    bool fullscreen() const { return text(Key::Fullscreen) == "Yes"; }
    /// The best run of an Adventure table plays beside the player's game.
    bool ghost() const { return text(Key::Ghost) == "on"; }
    std::string lastBackgroundScene() const { return text(Key::LastBackgroundScene); }
    int musicVolume() const { return number(Key::MusicVolume); }
    std::string playerModel() const { return text(Key::PlayerModel); }
    std::string playerName() const { return text(Key::PlayerName); }
    /// As the file holds it ("800 x 600"); VideoMode reads it.
    std::string resolution() const { return text(Key::Resolution); }
    std::string resourcePath() const { return text(Key::ResourcePath); }
    int soundVolume() const { return number(Key::SoundVolume); }

    void setLastBackgroundScene(const std::string& scene) { store(Key::LastBackgroundScene, scene); }
    void setMusicVolume(int volume) { store(Key::MusicVolume, std::to_string(volume)); }
    void setPlayerModel(const std::string& model) { store(Key::PlayerModel, model); }
    void setPlayerName(const std::string& name) { store(Key::PlayerName, name); }
    void setResolution(const std::string& mode) { store(Key::Resolution, mode); }
    void setSoundVolume(int volume) { store(Key::SoundVolume, std::to_string(volume)); }
    void setFullscreen(bool on) { store(Key::Fullscreen, on ? "Yes" : "No"); }

    /// A setting's value as text, as the file holds it and the menu shows it.
    std::string text(Key key) const;
    /// Stores the text as it is, as the menu steps through the values it shows.
    void setText(Key key, const std::string& value) { mValues[setting(key).key] = value; }

    // By key name: the fuzz target and the tests, which also store values a
    // setting would repair.
    std::string getValue(const std::string& key);
    int getInt(const std::string& key);
    void setValue(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key);

    const std::string& getDataFolder() const { return mDataFolder; }
    void setDataFolder(const std::string& folder) { mDataFolder = folder; }

private:
    int number(Key key) const;
    /// Stores the text through the setting's repair (a log line when it repairs).
    void store(Key key, const std::string& value);
    /// Fills the table; the number of values that had to be repaired.
    int fill(const Ogre::ConfigFile& file);

    std::string mPath;
    std::string mDataFolder;
    std::map<std::string, std::string> mValues;
    bool mLoaded = false; // save() writes only settings that load() read
};

#endif
