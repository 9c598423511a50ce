#include "scores/HighScoreManager.h"

#include "app/Utilities.h"
#include "board/LevelLoader.h"
#include "scores/Utf8Text.h"

#include <OgreException.h>
#include <OgreLogManager.h>
#include <tinyxml.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

HighScoreManager* HighScoreManager::msSingleton = nullptr;

namespace
{

void logLine(const std::string& text) { Ogre::LogManager::getSingleton().logMessage(text); }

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
    entry.name = Utf8Text::repaired(*name);
    return true;
}

bool readWholeFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    text = content.str();
    return !in.bad();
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
    msSingleton = this;
    for (int mode = 0; mode < ModeCount; ++mode)
        mTables[mode].assign(static_cast<std::size_t>(levelCount(mode)) * kPlaces, HighScoreEntry());
}

HighScoreManager::~HighScoreManager()
{
    if (msSingleton == this)
        msSingleton = nullptr;
}

HighScoreManager* HighScoreManager::getSingletonPtr() { return msSingleton; }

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
    target->name = Utf8Text::repaired(entry.name);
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
            auto* level = new TiXmlElement("level");
            level->SetAttribute("name", name);
            mode->LinkEndChild(level);
            for (int p = 0; p < kPlaces; ++p)
            {
                const HighScoreEntry& entry = mTables[m][static_cast<std::size_t>(l) * kPlaces + p];
                auto* score = new TiXmlElement("score");
                score->SetAttribute("name", entry.name);
                score->SetAttribute("time", entry.time);
                score->SetAttribute("lives", entry.lives);
                score->SetAttribute("depth", entry.depth);
                level->LinkEndChild(score);
            }
        }
    }
    TiXmlPrinter printer;
    doc.Accept(&printer);
    return printer.Str();
}

int HighScoreManager::save()
{
    if (writeFileAtomically(mPath, toXml()))
        return 0;
    logLine("HighScoreManager: Could not write " + mPath + "; the high scores saved before are kept");
    return 1;
}

int HighScoreManager::load()
{
    // A folder opens as a file and would be read as one of enormous size.
    struct stat st;
    std::string text;
    if (stat(mPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !readWholeFile(mPath, text))
    {
        logLine("ERROR: Failed to load highscores.xml");
        return 1;
    }
    TiXmlDocument doc;
    if (!parse(doc, text))
    {
        logLine("ERROR: Failed to load highscores.xml");
        keepUnreadableFile(doc);
        return 1;
    }
    return readDocument(doc);
}

int HighScoreManager::loadFromText(const std::string& xml)
{
    TiXmlDocument doc;
    if (!parse(doc, xml))
    {
        logLine("ERROR: Failed to load highscores.xml");
        return 1;
    }
    return readDocument(doc);
}

bool HighScoreManager::parse(TiXmlDocument& doc, std::string text)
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
    return !doc.Error();
}

/// The game writes a fresh file at shutdown; a copy keeps the scores in a
/// damaged one for the player to mend.
void HighScoreManager::keepUnreadableFile(const TiXmlDocument& doc)
{
    std::string copy = mPath + ".unreadable";
    logLine("HighScoreManager: " + mPath + ": " + doc.ErrorDesc() + " (line " + std::to_string(doc.ErrorRow()) + ")");
    if (copyFile(mPath, copy))
        logLine("HighScoreManager: The unreadable file is kept as " + copy);
}

int HighScoreManager::readDocument(const TiXmlDocument& doc)
{
    const TiXmlElement* root = doc.FirstChildElement();
    if (!root)
    {
        logLine("ERROR: Failed to load highscores: File Corrupted.");
        return 1;
    }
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
            logLine("HighScoreManager: Skipped the " + modeName + " scores of the unknown level \"" + levelName + "\"");
            continue;
        }
        readLevel(*level, places(m, l), modeName + " \"" + levelName + "\"");
    }
}

void HighScoreManager::readLevel(const TiXmlElement& levelElement, HighScoreEntry* table, const std::string& where)
{
    int position = 0;
    for (const TiXmlElement* score = levelElement.FirstChildElement("score"); score; score = score->NextSiblingElement())
    {
        if (position == kPlaces)
        {
            logLine("HighScoreManager: " + where + " has more than ten scores; the rest are skipped");
            return;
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
}
