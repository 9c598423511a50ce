/*
 * Listens to the engine's default log and keeps matching messages in the order they arrive, for
 * the queries to search. The constructor registers the object and the destructor removes it, so
 * the log must outlive it.
 */
#include "support/LogLines.h"

#include "support/TestEngine.h"

#include <OgreLogManager.h>

#include <algorithm>

LogLines::LogLines(std::vector<std::string> prefixes) : mPrefixes(std::move(prefixes))
{
    // Without a log manager there is no default log to listen to, so the engine has to come up
    // first.
    if (!Ogre::LogManager::getSingletonPtr())
        TestEngine::get();
    Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this);
}

LogLines::~LogLines() { Ogre::LogManager::getSingleton().getDefaultLog()->removeListener(this); }

void LogLines::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&)
{
    // An empty prefix list keeps every message.
    bool kept = mPrefixes.empty();
    for (const std::string& prefix : mPrefixes)
        kept = kept || message.compare(0, prefix.size(), prefix) == 0;
    if (kept)
        lines.push_back(message);
}

bool LogLines::has(const std::string& line) const { return count(line) > 0; }

int LogLines::count(const std::string& line) const
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool LogLines::contains(const std::string& text) const { return containing(text) > 0; }

int LogLines::containing(const std::string& text) const
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}
