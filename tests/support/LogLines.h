#ifndef DELVORA_LOG_LINES_H
#define DELVORA_LOG_LINES_H

#include <OgreLog.h>

#include <string>
#include <vector>

/// Collects the lines written to the engine's default log while it lives:
/// every line, or only those that begin with one of the prefixes given. The
/// engine is brought up first where there is no log yet.
class LogLines : public Ogre::LogListener
{
public:
    explicit LogLines(std::vector<std::string> prefixes = {});
    ~LogLines() override;
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&,
                       bool&) override;

    /// Whether a line, or how many, are exactly `line`.
    bool has(const std::string& line) const;
    int count(const std::string& line) const;
    /// Whether a line, or how many, have `text` in them.
    bool contains(const std::string& text) const;
    int containing(const std::string& text) const;

    std::vector<std::string> lines;

private:
    std::vector<std::string> mPrefixes;
};

#endif
