#ifndef DELVORA_GAME_LOG_H
#define DELVORA_GAME_LOG_H

#include <cstddef>
#include <string>

namespace Ogre
{
class LogManager;
}

/// The game's log, "delvora.log" in the settings folder, made anew at each
/// start as the engine's default log.
class GameLog
{
public:
    /// Room a game's log needs: one game writes some tens of kilobytes.
    static constexpr std::size_t kRoomBytes = 64 * 1024;

    /// Makes the log at `path`. Where its folder has no room for it, the log
    /// of the run before stays as it was (a new one would only be emptied),
    /// this run logs nowhere, and standard error says so once.
    static void open(Ogre::LogManager& logs, const std::string& path);

    /// False, with the reason, when the folder cannot take `bytes` more: too
    /// few free blocks, or a trial write there fails.
    static bool folderHasRoom(const std::string& folder, std::size_t bytes, std::string& reason);
};

/// A line for the player on standard error, and in the log when there is one.
void warnPlayer(const std::string& text);

/// A line in the log when there is one: the settings, the pad mappings and
/// the levels are also read by tests and fuzz targets that have none.
void logLine(const std::string& line);

#endif
