/*
 * Keeps recorded games as files in one folder, whose names are built from mode, level and place.
 * Loading, adopting and matching trust the header inside a file over its name, since different
 * level names can share one safe form. The store holds no state but the folder path, so each call
 * looks at the disk afresh. Saving to a table and looking up a replay both adopt old file names
 * first, so that the later steps need to deal with one naming scheme only.
 */
#include "replay/ReplayStore.h"

#include "base/FileUtilities.h"

#include <sys/stat.h>

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
constexpr long long kMaxReplayFileBytes = 512ll << 20; // a day of play is about 40 MB
constexpr size_t kHeaderBytes = 8 * (Replay::kMaxHeaderValue + 16);

/// Level names come from an editable catalogue: keep them to safe file names.
std::string fileSafe(const std::string& name)
{
    // The unsigned char matters: std::isalnum is undefined for negative values, which bytes of a
    // foreign name can be.
    std::string out;
    for (unsigned char c : name.substr(0, 64))
        out += std::isalnum(c) || c == '_' ? static_cast<char>(c) : '_';
    return out.empty() ? "_" : out;
}

/// 64-bit FNV-1a: the same on every machine and in every build.
std::string nameHash(const std::string& name)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : name)
        hash = (hash ^ c) * 1099511628211ull;
    // Sixteen zero-padded hex digits and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

/// A name that is its own safe form keeps it; any other gets a hash of its
/// exact bytes after a '.', which no safe form holds.
std::string distinctName(const std::string& name)
{
    // "Hard" stays "Hard", while "deep burrow" becomes "deep_burrow." and 16 digits. A name over
    // 64 bytes is cut, so it differs from its safe form and gets the hash too.
    std::string safe = fileSafe(name);
    return safe == name ? safe : safe + "." + nameHash(name);
}

bool isFile(const std::string& path)
{
    struct stat info;
    // lstat does not follow links, so a symbolic link does not count as a file here, whereas load
    // follows it.
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool pairs(const Replay& replay, const ReplayResult& entry)
{
    return replay.result.time == entry.time && replay.result.lives == entry.lives &&
           replay.result.depth == entry.depth;
}
}

ReplayStore::ReplayStore(const std::string& configFolder) : mFolder(configFolder + "/replays") {}

std::string ReplayStore::lastPath() const { return mFolder + "/last.replay"; }

std::string ReplayStore::tablePath(const std::string& mode, const std::string& level, int place) const
{
    return mFolder + "/" + fileSafe(mode) + "-" + distinctName(level) + "-" + std::to_string(place + 1) + ".replay";
}

std::string ReplayStore::oldTablePath(const std::string& mode, const std::string& level, int place) const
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
    adoptOldFiles(mode, level, places);
    // The last file goes first: if the place above it has no file, no rename would replace it and
    // it would outlive its entry.
    std::remove(tablePath(mode, level, places - 1).c_str());
    // Runs from the bottom up so that no file is overwritten before it has moved. With 10 places
    // and a new entry at place 2, file 9 becomes 10, and so on until 3 becomes 4; then the new
    // replay is written as 3. A missing file just moves its gap down.
    for (int p = places - 2; p >= place; --p)
        std::rename(tablePath(mode, level, p).c_str(), tablePath(mode, level, p + 1).c_str());
    return save(tablePath(mode, level, place), replay);
}

void ReplayStore::adoptOldFiles(const std::string& mode, const std::string& level, int places) const
{
    for (int p = 0; p < places; ++p)
    {
        std::string old = oldTablePath(mode, level, p);
        Replay header;
        // The header must lead back to this very old name and place, or the file is left alone.
        // Its table may be another than the one asked for, when both names share a safe form.
        if (!isFile(old) || !loadHeader(old, header) || oldTablePath(header.tableMode, header.tableLevel, p) != old)
            continue;
        std::string owner = tablePath(header.tableMode, header.tableLevel, p);
        // For a plain level name both paths are equal and nothing moves. A taken path is left as
        // it is, because rename would replace the file there.
        if (owner != old && !pathTaken(owner))
            std::rename(old.c_str(), owner.c_str());
    }
}

std::string ReplayStore::replayOf(const std::string& mode, const std::string& level, int place, int places,
                                  const ReplayResult* entry) const
{
    adoptOldFiles(mode, level, places);
    auto isTheGame = [&](int p) {
        Replay header;
        std::string path = tablePath(mode, level, p);
        bool is = isFile(path) && loadHeader(path, header) && header.tableMode == mode && header.tableLevel == level &&
                  (!entry || pairs(header, *entry));
        return is ? path : std::string();
    };
    std::string own = isTheGame(place);
    if (!own.empty() || !entry)
        return own;
    // Reached only with an entry to match, as a free place has no result to tell its game by.
    for (int p = 0; p < places; ++p)
        if (p != place && !isTheGame(p).empty())
            return isTheGame(p);
    return "";
}

bool ReplayStore::loadHeader(const std::string& path, Replay& out)
{
    std::ifstream in(path, std::ios::binary);
    std::string text(kHeaderBytes, '\0');
    in.read(&text[0], static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read early; only the bytes that arrived go to the
    // parser.
    text.resize(static_cast<size_t>(in.gcount()));
    std::string error;
    return Replay::headerFromText(text, out, error);
}

bool ReplayStore::load(const std::string& path, Replay& out, std::string& error)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        error = "cannot read replay \"" + path + "\": " + (stat(path.c_str(), &info) ? "no such file" : "not a file");
        return false;
    }
    // Checked before reading, since the whole file is then held in memory.
    if (info.st_size > kMaxReplayFileBytes)
    {
        error = "replay \"" + path + "\" is too large to be one";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a failed open. An empty file passes, as inserting nothing sets the fail bit on text
    // and not on in, and it is left to fromText to judge.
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
