/*
 * Checks, reads, copies and replaces files through POSIX calls, reporting failure by return value
 * and a reason text. Reading goes through readPlayerFile, which refuses anything but a regular
 * file of limited size, and writing through writeFileAtomically, which fills a temporary file and
 * renames it over the target. copyFile chains the two, and requireReadableFile turns a failed read
 * into an exception.
 */
#include "base/FileUtilities.h"

#include <OgreException.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

bool fileExists(const std::string& path)
{
    // "r+b" needs write permission too, but neither creates nor truncates the file.
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

bool copyFile(const std::string& source, const std::string& destination)
{
    // The whole file passes through memory, so readPlayerFile's default size limit applies to
    // copies as well.
    std::string content, error;
    if (!readPlayerFile(source, content, error))
    {
        std::cerr << "Can't open " << source << std::endl;
        return false;
    }
    // Never through a link that lies at the destination.
    if (!writeFileAtomically(destination, content, &error))
    {
        std::cerr << "Can't open " << destination << std::endl;
        return false;
    }
    return true;
}

bool makeDirectory(const std::string& path)
{
    // Searching from index 1 skips a leading slash: "/a/b" makes "/a", then "/a/b". At the last
    // part slash is npos and substr returns the whole path.
    for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1))
    {
        std::string part = path.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    // EEXIST is also what mkdir reports for a plain file of that name, so only this check proves a
    // folder is there.
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace
{
std::string reasonOf(int error) { return std::strerror(error); }

bool writeAll(int fd, const std::string& content)
{
    size_t done = 0;
    while (done < content.size())
    {
        // write may accept only part of the data or be interrupted by a signal, so the loop
        // resumes at the first byte not yet taken.
        ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

/// The rename is only lasting once the folder holding both names is on disk too.
void syncFolderOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    // "a.cfg" gives ".", "/a.cfg" gives "/", and "d/a.cfg" gives "d".
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        fsync(fd);
        close(fd);
    }
}
}

bool writeFileAtomically(const std::string& path, const std::string& content, std::string* error)
{
    auto fail = [error](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    mode_t mode = 0644;
    bool replacing = false;
    struct stat st;
    if (stat(path.c_str(), &st) == 0)
    {
        if (!S_ISREG(st.st_mode))
            return fail(path + " is not a file");
        // A rename needs write permission on the folder, not on the file, so without this test a
        // read-only file would be replaced.
        if (access(path.c_str(), W_OK) != 0)
            return fail(path + " is read-only");
        mode = st.st_mode & 07777;
        replacing = true;
    }
    // Whatever lies at the temporary name (a file a killed save left, a link
    // someone put there) goes; the new file is always one of our own making.
    std::string temp = path + ".tmp";
    if (unlink(temp.c_str()) != 0 && errno != ENOENT)
        return fail(temp + ": " + reasonOf(errno));
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return fail(temp + ": " + reasonOf(errno));
    // The umask narrows the mode given to open: 0664 under umask 022 becomes 0644. fchmod restores
    // the old file's exact bits; a new file keeps the narrowed ones.
    bool written = writeAll(fd, content) && (!replacing || fchmod(fd, mode) == 0) && fsync(fd) == 0;
    // Saved at once, because close and remove may overwrite errno before the reason is reported.
    int why = errno;
    if (close(fd) != 0 && written)
    {
        written = false;
        why = errno;
    }
    if (written && std::rename(temp.c_str(), path.c_str()) != 0)
    {
        written = false;
        why = errno;
    }
    if (!written)
    {
        std::remove(temp.c_str());
        return fail(path + ": " + reasonOf(why));
    }
    syncFolderOf(path);
    return true;
}

bool pathTaken(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

bool readPlayerFile(const std::string& path, std::string& text, std::string& error, std::size_t maxBytes)
{
    // Success is judged by `error` still being empty at the end, so callers pass it in empty.
    // After a failed read `text` may hold part of the file.
    struct stat st;
    struct stat link;
    text.clear();
    if (stat(path.c_str(), &st) != 0)
    {
        int why = errno;
        if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
            error = "it is a link to a file that does not exist";
        else
            error = reasonOf(why);
        return false;
    }
    if (S_ISDIR(st.st_mode))
        error = "it is a folder, not a file";
    else if (!S_ISREG(st.st_mode))
        error = "it is not a regular file";
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        error = "it is larger than any such file can be (" + std::to_string(st.st_size) + " bytes)";
    else
    {
        // O_NONBLOCK keeps open from waiting for a writer should a pipe have taken the file's
        // place since stat.
        int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
        {
            error = reasonOf(errno);
            return false;
        }
        char buffer[65536];
        for (;;)
        {
            ssize_t n = read(fd, buffer, sizeof(buffer));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                error = reasonOf(errno);
            if (n <= 0)
                break;
            text.append(buffer, static_cast<size_t>(n));
            // Checked again while reading, since the file can grow after stat measured it.
            if (text.size() > maxBytes)
            {
                error = "it is larger than any such file can be";
                break;
            }
        }
        close(fd);
        return error.empty();
    }
    return false;
}

void requireReadableFile(const std::string& path)
{
    std::string text, error;
    if (!readPlayerFile(path, text, error))
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "Cannot read " + path + ": " + error, "requireReadableFile");
}

std::string resolvePath(const std::string& folder, const std::string& path)
{
    // An empty path yields the folder itself; with an empty folder or "." the path is returned
    // without a prefix.
    if (path.empty() || path[0] == '/' || folder.empty() || folder == ".")
        return path.empty() ? folder : path;
    return folder + "/" + path;
}
