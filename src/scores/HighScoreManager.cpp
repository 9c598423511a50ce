#include "scores/HighScoreManager.h"

#include "base/FileUtilities.h"
#include "base/GameLog.h"
#include "base/TextUtilities.h"
#include "board/LevelLoader.h"
#include "scores/Utf8Text.h"

#include <OgreException.h>
#include <tinyxml.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace
{
// A real file is some ten kilobytes and four elements deep; far larger or
// deeper is no high-score file, and deep nesting would overflow the parser.
const std::size_t kMaxScoreFileBytes = 8u << 20;
const int kMaxDepth = 16;
// Characters: far more than the name field lets a player type (10), while a
// name of a megabyte would cost the table page hundreds of megabytes.
const std::size_t kMaxNameLength = 512;

/// A whole decimal number that fits 32 bits, spaces around it allowed.
bool parseNumber(const char* text, std::int32_t& value)
{
    if (!text)
        return false;
    char* end = nullptr;
    errno = 0;
    long long parsed = std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')
        ++end;
    if (*end != '\0')
        return false;
    value = static_cast<std::int32_t>(parsed);
    return true;
}

/// Reads one "score" element; false with the reason when it does not fit.
bool readScore(const TiXmlElement& score, HighScoreEntry& entry, std::string& reason)
{
    const std::string* name = score.Attribute(std::string("name"));
    if (!name)
    {
        reason = "it has no name";
        return false;
    }
    const char* keys[] = {"time", "lives", "depth"};
    std::int32_t* fields[] = {&entry.time, &entry.lives, &entry.depth};
    for (int i = 0; i < 3; ++i)
    {
        if (!parseNumber(score.Attribute(keys[i]), *fields[i]))
        {
            reason = std::string("its ") + keys[i] + " is not a whole number";
            return false;
        }
    }
    entry.name = HighScoreManager::fittedName(*name);
    return true;
}

std::string attributeOrEmpty(const TiXmlElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    return value ? value : "";
}

std::vector<std::string> catalogueLevels()
{
    LevelLoader* levels = LevelLoader::getSingletonPtr();
    if (!levels)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "The level catalogue must exist before the high scores",
                    "HighScoreManager");
    std::vector<std::string> names;
    for (int i = 0; i < levels->getLevelCount(); ++i)
        names.push_back(levels->getLevelName(i));
    return names;
}
}

HighScoreManager::HighScoreManager(const std::string& filePath) : HighScoreManager(filePath, catalogueLevels()) {}

HighScoreManager::HighScoreManager(const std::string& filePath, const std::vector<std::string>& levelNames)
    : mPath(filePath), mLevelNames(levelNames)
{
    for (int mode = 0; mode < ModeCount; ++mode)
        mTables[mode].assign(static_cast<std::size_t>(levelCount(mode)) * kPlaces, HighScoreEntry());
}

HighScoreManager::~HighScoreManager()
{
}

int HighScoreManager::modeIndex(const std::string& mode)
{
    for (int i = 0; i < ModeCount; ++i)
        if (mode == GameModes::modeName(i))
            return i;
    return ModeNone;
}

int HighScoreManager::levelIndex(int mode, const std::string& level) const
{
    if (mode == Infinite)
    {
        for (int i = 0; i < 3; ++i)
            if (level == GameModes::difficultyName(i))
                return i;
        return 0; // any other difficulty counts as "Easy"
    }
    for (std::size_t i = 0; i < mLevelNames.size(); ++i)
        if (mLevelNames[i] == level)
            return static_cast<int>(i);
    return -1;
}

int HighScoreManager::levelCount(int mode) const
{
    return mode == Infinite ? 3 : static_cast<int>(mLevelNames.size());
}

std::string HighScoreManager::levelName(int mode, int level) const
{
    if (mode == Infinite)
        return GameModes::difficultyName(level);
    return static_cast<std::size_t>(level) < mLevelNames.size() ? mLevelNames[static_cast<std::size_t>(level)] : "";
}

HighScoreEntry* HighScoreManager::places(int mode, int level)
{
    if (mode < 0 || mode >= ModeCount || level < 0 || level >= levelCount(mode))
        return nullptr;
    return &mTables[mode][static_cast<std::size_t>(level) * kPlaces];
}

bool HighScoreManager::addScore(const std::string& mode, const std::string& level, const HighScoreEntry& entry)
{
    int m = modeIndex(mode);
    if (m != Adventure && m != Infinite)
        return false;
    HighScoreEntry* table = places(m, levelIndex(m, level));
    if (!table)
    {
        logLine("HighScoreManager: No table for level \"" + level + "\" of mode " + mode);
        return false;
    }
    // The table is in order, so this finds the first free place, or else the
    // last entry that the new result beats.
    HighScoreEntry* target = nullptr;
    for (int p = 0; p < kPlaces; ++p)
    {
        HighScoreEntry& place = table[p];
        if (place.isFree())
        {
            target = &place;
            break;
        }
        if (m == Adventure ? place.time > entry.time : place.depth < entry.depth)
            target = &place;
    }
    if (!target)
        return false;
    *target = entry;
    target->name = fittedName(entry.name);
    sortLevel(mode, level);
    return true;
}

HighScoreEntry& HighScoreManager::getEntry(const std::string& mode, const std::string& level, int position)
{
    int m = modeIndex(mode);
    HighScoreEntry* table = places(m, m == ModeNone ? -1 : levelIndex(m, level));
    if (table && position >= 0 && position < kPlaces)
        return table[position];
    static HighScoreEntry none;
    none = HighScoreEntry();
    return none;
}

bool HighScoreManager::isEveryTableFree() const
{
    for (const std::vector<HighScoreEntry>& tables : mTables)
        for (const HighScoreEntry& entry : tables)
            if (!entry.name.empty())
                return false;
    return true;
}

void HighScoreManager::sortLevel(const std::string& mode, const std::string& level)
{
    int m = modeIndex(mode);
    HighScoreEntry* table = places(m, m == ModeNone ? -1 : levelIndex(m, level));
    if (!table)
        return;
    // Gnome sorts: stable, and equal keys never swap, so a tie stays behind
    // the older result.
    auto gnomeSort = [table](auto wrongOrder) {
        for (int i = 1; i < kPlaces;)
        {
            if (wrongOrder(table[i - 1], table[i]))
            {
                std::swap(table[i - 1], table[i]);
                i = std::max(1, i - 1);
            }
            else
                ++i;
        }
    };
    if (m == Adventure)
        gnomeSort([](const HighScoreEntry& a, const HighScoreEntry& b) { return a.time > b.time; });
    if (m == Infinite)
        gnomeSort([](const HighScoreEntry& a, const HighScoreEntry& b) { return a.depth < b.depth; });
    gnomeSort([](const HighScoreEntry& a, const HighScoreEntry& b) { return a.isFree() && !b.isFree(); });
}

std::string HighScoreManager::toXml() const
{
    TiXmlDocument doc;
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    auto* root = new TiXmlElement("highscores");
    doc.LinkEndChild(root);
    root->LinkEndChild(new TiXmlComment(" DO NOT EDIT. AUTOMATICALLY GENERATED "));
    for (int m = 0; m < ModeCount; ++m)
    {
        auto* mode = new TiXmlElement("mode");
        mode->SetAttribute("name", GameModes::modeName(m));
        root->LinkEndChild(mode);
        for (int l = 0; l < levelCount(m); ++l)
        {
            std::string name = levelName(m, l);
            if (name.empty())
                logLine("HighScoreManager: Failed to get levelName for mode " + std::to_string(m) + ", level " +
                        std::to_string(l));
            writeLevel(*mode, name, &mTables[m][static_cast<std::size_t>(l) * kPlaces], kPlaces);
        }
        for (const KeptLevel& kept : mUnknownLevels[m])
            writeLevel(*mode, kept.name, kept.scores.data(), static_cast<int>(kept.scores.size()));
    }
    TiXmlPrinter printer;
    doc.Accept(&printer);
    return printer.Str();
}

void HighScoreManager::writeLevel(TiXmlElement& mode, const std::string& name, const HighScoreEntry* scores, int count)
{
    auto* level = new TiXmlElement("level");
    level->SetAttribute("name", name);
    mode.LinkEndChild(level);
    for (int p = 0; p < count; ++p)
    {
        auto* score = new TiXmlElement("score");
        score->SetAttribute("name", scores[p].name);
        score->SetAttribute("time", scores[p].time);
        score->SetAttribute("lives", scores[p].lives);
        score->SetAttribute("depth", scores[p].depth);
        level->LinkEndChild(score);
    }
}

int HighScoreManager::save()
{
    if (mKeepFile)
    {
        warnPlayer("The high scores are not saved, so that " + mPath + ", which could not be read, stays as it is");
        return 1;
    }
    std::string error;
    if (writeFileAtomically(mPath, toXml(), &error))
        return 0;
    warnPlayer("HighScoreManager: Could not write " + mPath + " (" + error + "); the high scores saved before are kept");
    return 1;
}

int HighScoreManager::load()
{
    std::string text, error;
    if (!readPlayerFile(mPath, text, error, kMaxScoreFileBytes))
    {
        logLine("ERROR: Failed to load highscores.xml");
        if (pathTaken(mPath))
            keepUnreadableFile(error, false);
        return 1;
    }
    TiXmlDocument doc;
    if (!xmlWithinLimits(text, kMaxScoreFileBytes, kMaxDepth, error) || !parse(doc, text, error))
    {
        logLine("ERROR: Failed to load highscores.xml");
        keepUnreadableFile(error, true);
        return 1;
    }
    return readDocument(doc);
}

int HighScoreManager::loadFromText(const std::string& xml)
{
    TiXmlDocument doc;
    std::string error;
    if (!xmlWithinLimits(xml, kMaxScoreFileBytes, kMaxDepth, error) || !parse(doc, xml, error))
    {
        logLine("ERROR: Failed to load highscores.xml");
        return 1;
    }
    return readDocument(doc);
}

bool HighScoreManager::parse(TiXmlDocument& doc, std::string text, std::string& error)
{
    // Line ends as the XML reader's own file loading makes them.
    text = replaceAll(text, "\r\n", "\n");
    std::replace(text.begin(), text.end(), '\r', '\n');
    // Read as UTF-8, a stray Latin-1 letter swallows the quote after it and
    // the whole file is lost; read byte by byte, the names are mended later.
    bool utf8 = Utf8Text::isValid(text);
    if (!utf8)
        logLine("HighScoreManager: " + mPath + " is not UTF-8 and is read as Latin-1");
    doc.Parse(text.c_str(), nullptr, utf8 ? TIXML_DEFAULT_ENCODING : TIXML_ENCODING_LEGACY);
    if (doc.Error())
        error = std::string(doc.ErrorDesc()) + " (line " + std::to_string(doc.ErrorRow()) + ")";
    return !doc.Error();
}

/// The game writes a fresh file at shutdown. The old one is kept for the
/// player to mend: copied when it could be read, moved aside when not; where
/// neither works, the shutdown leaves it alone and the new scores go unsaved.
void HighScoreManager::keepUnreadableFile(const std::string& reason, bool readable)
{
    std::string copy = mPath + ".unreadable";
    logLine("HighScoreManager: " + mPath + ": " + reason);
    struct stat st;
    bool file = lstat(mPath.c_str(), &st) == 0 && S_ISREG(st.st_mode); // a folder or a link is not moved
    if (file && (readable ? copyFile(mPath, copy) : std::rename(mPath.c_str(), copy.c_str()) == 0))
        logLine("HighScoreManager: The unreadable file is kept as " + copy);
    else
        mKeepFile = true;
}

int HighScoreManager::readDocument(const TiXmlDocument& doc)
{
    const TiXmlElement* root = doc.FirstChildElement();
    if (!root)
    {
        logLine("ERROR: Failed to load highscores: File Corrupted.");
        return 1;
    }
    for (auto& kept : mUnknownLevels)
        kept.clear();
    for (const TiXmlElement* mode = root->FirstChildElement("mode"); mode; mode = mode->NextSiblingElement())
        readMode(*mode);
    return 0;
}

void HighScoreManager::readMode(const TiXmlElement& modeElement)
{
    std::string modeName = attributeOrEmpty(modeElement, "name");
    int m = modeIndex(modeName);
    if (m == ModeNone)
    {
        logLine("HighScoreManager: Skipped the scores of the unknown mode \"" + modeName + "\"");
        return;
    }
    for (const TiXmlElement* level = modeElement.FirstChildElement("level"); level; level = level->NextSiblingElement())
    {
        std::string levelName = attributeOrEmpty(*level, "name");
        int l = levelIndex(m, levelName);
        if (l < 0)
        {
            // Another data folder or an older catalogue has the level: its
            // scores go back into the file. Only what a table holds is kept:
            // stray text and foreign attributes would not read back the same.
            logLine("HighScoreManager: Kept the " + modeName + " scores of the unknown level \"" + levelName +
                    "\" as they are");
            KeptLevel kept{fittedName(levelName), std::vector<HighScoreEntry>(kPlaces)};
            kept.scores.resize(static_cast<std::size_t>(readLevel(*level, kept.scores.data(), modeName + " \"" +
                                                                  levelName + "\"")));
            mUnknownLevels[m].push_back(std::move(kept));
            continue;
        }
        readLevel(*level, places(m, l), modeName + " \"" + levelName + "\"");
    }
}

int HighScoreManager::readLevel(const TiXmlElement& levelElement, HighScoreEntry* table, const std::string& where)
{
    int position = 0;
    for (const TiXmlElement* score = levelElement.FirstChildElement("score"); score; score = score->NextSiblingElement())
    {
        if (position == kPlaces)
        {
            logLine("HighScoreManager: " + where + " has more than ten scores; the rest are skipped");
            return position;
        }
        HighScoreEntry entry;
        std::string reason;
        if (!readScore(*score, entry, reason))
        {
            logLine("HighScoreManager: Skipped a score of " + where + ": " + reason);
            continue;
        }
        table[position++] = entry;
    }
    return position;
}

std::string HighScoreManager::fittedName(const std::string& name)
{
    std::string fitted = Utf8Text::repaired(name.substr(0, kMaxNameLength * 4));
    while (Utf8Text::length(fitted) > kMaxNameLength)
        Utf8Text::popBack(fitted);
    return fitted;
}
