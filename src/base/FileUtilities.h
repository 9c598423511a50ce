#ifndef DELVORA_FILE_UTILITIES_H
#define DELVORA_FILE_UTILITIES_H

#include <cstddef>
#include <string>

// Files the game and the player share: made, read, written whole, found.

/// True when the path is a file that can be opened for reading and writing.
/// A folder, or a read-only file, is reported as not existing.
bool fileExists(const std::string& path);

/// Copies a file byte for byte; on failure writes "Can't open <path>" to stderr.
bool copyFile(const std::string& source, const std::string& destination);

/// Creates the folder and any missing parents; true when it exists afterwards.
bool makeDirectory(const std::string& path);

/// Writes the whole content beside the file, flushes it to disk and moves it
/// into place, so a crash or a full disk never leaves a half-written file.
/// The new file keeps the old one's permissions; a link at the path is
/// replaced, never written through, and a file that is read-only stays. On
/// failure the old file stays as it was, the result is false and `error`
/// (when given) says why.
bool writeFileAtomically(const std::string& path, const std::string& content, std::string* error = nullptr);

/// True when anything at all lies at the path: a file, a folder, a link
/// (even one that leads nowhere).
bool pathTaken(const std::string& path);

/// Reads a whole file the player may have edited. Only a regular file is
/// read (a folder would read forever, a pipe would block); false with the
/// reason in a player's words otherwise, or when it is larger than maxBytes.
bool readPlayerFile(const std::string& path, std::string& text, std::string& error,
                    std::size_t maxBytes = 64u << 20);

/// Throws the engine's file-not-found exception, with the reason, unless the
/// engine's configuration reader can read the file: it would read a folder
/// forever and hang on a pipe.
void requireReadableFile(const std::string& path);

/// Joins a relative path onto a folder; absolute paths are kept as they are.
std::string resolvePath(const std::string& folder, const std::string& path);

#endif
