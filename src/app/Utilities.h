#ifndef DELVORA_UTILITIES_H
#define DELVORA_UTILITIES_H

#include <OgreColourValue.h>

#include <cstddef>
#include <string>

/// True when the path is a file that can be opened for reading and writing.
/// A folder, or a read-only file, is reported as not existing.
bool fileExists(const std::string& path);

/// Copies a file byte for byte; on failure writes "Can't open <path>" to stderr.
bool copyFile(const std::string& source, const std::string& destination);

/// Creates the folder and any missing parents; true when it exists afterwards.
bool makeDirectory(const std::string& path);

/// Rounds halves away from zero: 2.5 -> 3, -2.5 -> -3.
float roundHalfAway(float x);

/// Rounds red, green and blue to one decimal, so colours read from images
/// (0.498 for a stored 127) compare equal to constants such as 0.5.
void roundColour(Ogre::ColourValue& colour);

/// Replaces every occurrence, searching again from the start after each one;
/// the replacement must not contain the searched text.
std::string replaceAll(std::string text, const std::string& search, const std::string& replacement);

/// Width of the text in an overlay font, in the units of charHeight.
float textWidth(const std::string& text, const std::string& fontName, float charHeight);

/// "MM:SS" with at least two digits of minutes: 65 -> "01:05", 3725 -> "62:05".
std::string formatTime(int seconds);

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

/// True when the XML text is no larger than maxBytes and nests its elements
/// no deeper than maxDepth, checked before the parser (which recurses once a
/// level) sees it; false with the reason otherwise.
bool xmlWithinLimits(const std::string& text, std::size_t maxBytes, int maxDepth, std::string& reason);

/// A line for the player on standard error, and in the log when there is one.
void warnPlayer(const std::string& text);

/// Joins a relative path onto a folder; absolute paths are kept as they are.
std::string resolvePath(const std::string& folder, const std::string& path);

#endif
