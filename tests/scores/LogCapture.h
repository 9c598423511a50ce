/*
 * Registers itself with Ogre's default log for its whole lifetime and keeps the message texts in
 * the order they arrive, for tests to search. Ogre's LogManager and its default log must exist
 * both when it is built and when it is destroyed.
 */
#ifndef DELVORA_TEST_LOG_CAPTURE_H
#define DELVORA_TEST_LOG_CAPTURE_H

#include <OgreLogManager.h>

#include <algorithm>
#include <string>
#include <vector>

/// Collects what the game writes to the default log while it lives.
class LogCapture : public Ogre::LogListener
{
public:
    LogCapture() { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this); }
    ~LogCapture() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this); }

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&,
                       bool&) override
    {
        lines.push_back(message);
    }

    // The whole line must match, while count() accepts a part of it.
    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    /// Lines that contain the text.
    int count(const std::string& text) const
    {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    std::vector<std::string> lines;
};

#endif
