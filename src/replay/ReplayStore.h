#ifndef DELVORA_REPLAY_STORE_H
#define DELVORA_REPLAY_STORE_H

#include "replay/Replay.h"

#include <string>

/// The "replays" folder in the configuration folder: "last.replay", the last
/// game that ended, and one file per high-score entry, "Infinite-Hard-3.replay"
/// for the third place of that table, kept in step with the table.
///
/// A level whose name is not already a plain file name ("deep burrow", a long
/// or a foreign name) gets its safe form plus a hash of its exact name,
/// "Adventure-deep_burrow.8c1f03a2b7d94e60-1.replay", so no two tables share a
/// file. Older games named such files by the safe form alone; those are taken
/// over by the table their own header names.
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

    /// The file of the game that made `entry` (time, lives, depth) in that
    /// table: the place's own file when it is that game, else the table's
    /// file that is (a game killed between moving the files and saving the
    /// table leaves them a place apart). With no entry (a free place) the
    /// place's own file of that table. "" when none is.
    std::string replayOf(const std::string& mode, const std::string& level, int place, int places,
                         const ReplayResult* entry) const;
    /// Moves the files that older games wrote under the safe name alone to
    /// the names of the tables their headers name.
    void adoptOldFiles(const std::string& mode, const std::string& level, int places) const;

    /// False with a one-line reason: missing, a folder, too large, or not a replay.
    static bool load(const std::string& path, Replay& out, std::string& error);
    /// The header only (no frames), for telling which game a file holds.
    static bool loadHeader(const std::string& path, Replay& out);

private:
    std::string oldTablePath(const std::string& mode, const std::string& level, int place) const;

    std::string mFolder;
};

#endif
