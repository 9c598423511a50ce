#ifndef DELVORA_HIGH_SCORE_MANAGER_H
#define DELVORA_HIGH_SCORE_MANAGER_H

#include "base/Singleton.h"
#include "scores/HighScoreEntry.h"

#include <memory>
#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;

/// The ten best results of every (mode, level) pair: "Adventure" and
/// "Time Attack" per level of the catalogue, "Infinite" per difficulty.
/// Read from "highscores.xml" once at start-up and written back at shutdown.
class HighScoreManager : public Singleton<HighScoreManager>
{
public:
    static constexpr int kPlaces = 10; // results kept per table

    /// One table per level of the level catalogue, which must exist already.
    explicit HighScoreManager(const std::string& filePath);
    /// The tables get one level per name, in catalogue order; the catalogue
    /// does not change while the game runs, so its names are taken once here.
    HighScoreManager(const std::string& filePath, const std::vector<std::string>& levelNames);
    ~HighScoreManager();

    /// 0 when the file was read, 1 when it was missing or unreadable (logged).
    /// Whatever the file holds, only what fits the tables is taken.
    int load();
    /// 0 when the file was written; 1 when it could not be, and then the file
    /// on disk is the previous one, untouched.
    int save();

    /// The same reading and writing without the file, for tools and tests.
    int loadFromText(const std::string& xml);
    std::string toXml() const;

    /// True when the result entered the table of that mode and level.
    bool addScore(const std::string& mode, const std::string& level, const HighScoreEntry& entry);
    /// Position 0 to 9 of a table. Outside the tables: a free entry.
    HighScoreEntry& getEntry(const std::string& mode, const std::string& level, int position);
    void sortLevel(const std::string& mode, const std::string& level);
    /// True while no table of any mode holds a result: a new player.
    bool isEveryTableFree() const;

    const std::string& getFilePath() const { return mPath; }

    /// A name as the tables keep it: valid UTF-8 and of a sane length (far
    /// more than typing can fill), however long the file or the settings made it.
    static std::string fittedName(const std::string& name);

private:
    enum Mode { ModeNone = -1, Adventure = 0, Infinite = 1, TimeAttack = 2, ModeCount = 3 };

    static int modeIndex(const std::string& mode);
    int levelIndex(int mode, const std::string& level) const;
    int levelCount(int mode) const;
    std::string levelName(int mode, int level) const;
    HighScoreEntry* places(int mode, int level);

    bool parse(TiXmlDocument& doc, std::string text, std::string& error);
    int readDocument(const TiXmlDocument& doc);
    void readMode(const TiXmlElement& modeElement);
    /// At most kPlaces scores; the number read.
    int readLevel(const TiXmlElement& levelElement, HighScoreEntry* table, const std::string& where);
    static void writeLevel(TiXmlElement& mode, const std::string& name, const HighScoreEntry* scores, int count);
    void keepUnreadableFile(const std::string& reason, bool readable);


    std::string mPath;
    std::vector<std::string> mLevelNames;
    std::vector<HighScoreEntry> mTables[ModeCount]; // level L, place P at L * kPlaces + P
    /// A table of a level the catalogue lacks: its scores go back into the
    /// file, written as every table is, so that each save reads back the same.
    struct KeptLevel
    {
        std::string name;
        std::vector<HighScoreEntry> scores;
    };
    std::vector<KeptLevel> mUnknownLevels[ModeCount];
    bool mKeepFile = false; // the file could not be read nor kept aside: save() leaves it
};

#endif
