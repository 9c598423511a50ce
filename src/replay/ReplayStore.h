#ifndef DELVORA_REPLAY_STORE_H
#define DELVORA_REPLAY_STORE_H

#include "replay/Replay.h"

#include <string>

/// The "replays" folder in the configuration folder: "last.replay", the last
/// game that ended, and one file per high-score entry, "Infinite-Hard-3.replay"
/// for the third place of that table, kept in step with the table.
class ReplayStore
{
public:
    explicit ReplayStore(const std::string& configFolder);

    std::string lastPath() const;
    /// place counts from 0, as the tables do; the file names count from 1.
    std::string tablePath(const std::string& mode, const std::string& level, int place) const;

    /// Writes the file atomically; false (logged by the caller) when it cannot.
    bool save(const std::string& path, const Replay& replay) const;
    /// A new entry at `place`: the files below it move down one place, the
    /// last one drops out, and the new replay takes the place.
    bool saveForTable(const Replay& replay, int place, int places) const;

    /// False with a one-line reason: missing, a folder, too large, or not a replay.
    static bool load(const std::string& path, Replay& out, std::string& error);

private:
    std::string mFolder;
};

#endif
