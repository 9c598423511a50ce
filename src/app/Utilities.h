#ifndef DELVORA_UTILITIES_H
#define DELVORA_UTILITIES_H

#include <OgreColourValue.h>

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
/// On failure the old file stays as it was and the result is false.
bool writeFileAtomically(const std::string& path, const std::string& content);

/// Joins a relative path onto a folder; absolute paths are kept as they are.
std::string resolvePath(const std::string& folder, const std::string& path);

#endif
