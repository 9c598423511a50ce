/*
 * Buffers log lines in memory so that a test can ask afterwards whether a text was logged, and on
 * how many lines. Only lines logged between construction and destruction are searched, because
 * those two calls add and remove the listener.
 */
#ifndef DELVORA_TEST_LOG_CAPTURE_H
#define DELVORA_TEST_LOG_CAPTURE_H

#include "support/TestEngine.h"

#include <OgreLog.h>
#include <OgreLogManager.h>

#include <string>
#include <vector>

/// Collects the lines written to the engine's default log while it lives
/// (bringing the engine up first).
class LogCapture : public Ogre::LogListener
{
public:
    LogCapture()
    {
        // Must come first: the log manager singleton has to exist before its default log can be
        // asked for.
        TestEngine::get();
        Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this);
    }
    ~LogCapture() override { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this); }

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&,
                       bool&) override
    {
        lines.push_back(message);
    }

    bool contains(const std::string& text) const
    {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    int count(const std::string& text) const
    {
        int n = 0;
        // Adds 1 for a matching line however often the text occurs in it.
        for (const auto& line : lines)
            n += line.find(text) != std::string::npos;
        return n;
    }

    std::vector<std::string> lines;
};

#endif
