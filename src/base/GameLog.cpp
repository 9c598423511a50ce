#include "base/GameLog.h"

#include <OgreLogManager.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace
{
const std::size_t kTrialBytes = 4096; // one block of most file systems

std::string folderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

/// Writes a block into a file of its own in the folder and removes it again.
bool trialWrite(const std::string& folder, std::string& reason)
{
    std::string name = folder + "/.delvora-room-XXXXXX";
    std::vector<char> pattern(name.begin(), name.end());
    pattern.push_back('\0');
    int fd = mkstemp(pattern.data());
    if (fd < 0)
    {
        reason = std::strerror(errno);
        return false;
    }
    std::vector<char> block(kTrialBytes, '\n');
    bool written = write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
    int error = errno;
    if (close(fd) != 0 && written)
    {
        written = false;
        error = errno;
    }
    unlink(pattern.data());
    if (!written)
        reason = std::strerror(error);
    return written;
}
}

bool GameLog::folderHasRoom(const std::string& folder, std::size_t bytes, std::string& reason)
{
    struct statvfs fs;
    if (statvfs(folder.c_str(), &fs) == 0 &&
        static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < bytes)
    {
        reason = "the disk is full";
        return false;
    }
    return trialWrite(folder, reason);
}

void GameLog::open(Ogre::LogManager& logs, const std::string& path)
{
    // The engine's log writes through a link; a link at the log's name (to a
    // file elsewhere that it would overwrite) gives way to a file of its own.
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        unlink(path.c_str());
    std::string reason;
    bool room = folderHasRoom(folderOf(path), kRoomBytes, reason);
    if (!room)
        std::cerr << "delvora: the log " << path << " cannot be written (" << reason
                  << "); the log of the last run is kept" << std::endl;
    logs.createLog(path, true, false, !room);
}

void warnPlayer(const std::string& text)
{
    std::cerr << "delvora: " << text << std::endl;
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        logs->logMessage(text);
}

void logLine(const std::string& line)
{
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        logs->logMessage(line);
}
