/*
 * Keeps recorded games as text files in one folder and reads them back. Saving turns a replay into
 * text and writes it atomically, creating the folder first. A table entry first shifts the files
 * of lower places, then saves into the gap. Loading checks the file before parsing and reports
 * failures through a message.
 */
#include "replay/ReplayStore.h"

#include "app/Utilities.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
constexpr long long kMaxFileBytes = 512ll << 20; // a day of play is about 40 MB

/// Level names come from an editable catalogue: keep them to safe file names.
std::string fileSafe(const std::string& name)
{
    std::string out;
    // The unsigned type matters: std::isalnum is undefined for negative values. Replacing "-" too
    // keeps it purely a separator in tablePath.
    for (unsigned char c : name.substr(0, 64))
        out += std::isalnum(c) || c == '_' ? static_cast<char>(c) : '_';
    return out.empty() ? "_" : out;
}
}

ReplayStore::ReplayStore(const std::string& configFolder) : mFolder(configFolder + "/replays") {}

std::string ReplayStore::lastPath() const { return mFolder + "/last.replay"; }

std::string ReplayStore::tablePath(const std::string& mode, const std::string& level, int place) const
{
    return mFolder + "/" + fileSafe(mode) + "-" + fileSafe(level) + "-" + std::to_string(place + 1) + ".replay";
}

bool ReplayStore::save(const std::string& path, const Replay& replay) const
{
    makeDirectory(mFolder);
    return writeFileAtomically(path, replay.toText());
}

bool ReplayStore::saveForTable(const Replay& replay, int place, int places) const
{
    const std::string& mode = replay.tableMode;
    const std::string& level = replay.tableLevel;
    std::remove(tablePath(mode, level, places - 1).c_str());
    // Works from the bottom up so no file is overwritten before it has moved: with place 2 of 10,
    // "-9" becomes "-10" first and "-3" becomes "-4" last. A missing file just leaves its gap one
    // place lower.
    for (int p = places - 2; p >= place; --p)
        std::rename(tablePath(mode, level, p).c_str(), tablePath(mode, level, p + 1).c_str());
    return save(tablePath(mode, level, place), replay);
}

bool ReplayStore::load(const std::string& path, Replay& out, std::string& error)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        error = "cannot read replay \"" + path + "\": " + (stat(path.c_str(), &info) ? "no such file" : "not a file");
        return false;
    }
    // Checked before reading, since the whole file goes into memory.
    if (info.st_size > kMaxFileBytes)
    {
        error = "replay \"" + path + "\" is too large to be one";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in)
    {
        error = "cannot read replay \"" + path + "\"";
        return false;
    }
    std::string why;
    if (!Replay::fromText(text.str(), out, why))
    {
        error = "replay \"" + path + "\": " + why;
        return false;
    }
    return true;
}
