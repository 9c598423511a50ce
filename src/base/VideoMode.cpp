#include "base/VideoMode.h"

#include <OgreLogManager.h>
#include <OgreRenderSystem.h>

#include <algorithm>
#include <regex>

namespace
{
// No screen is wider or taller; the window system gives up on far less
// than its protocol's limit of 32767.
const unsigned int kMostPixels = 8192;
const size_t kShownCharacters = 60; // of a hand-edited text in the log

bool toSide(const std::string& digits, unsigned int& side)
{
    unsigned long value = std::stoul(digits);
    if (value == 0 || value > kMostPixels)
        return false;
    side = static_cast<unsigned int>(value);
    return true;
}
}

bool VideoMode::parse(const std::string& text, VideoMode& mode)
{
    // The engine reads a width, a word, a height, and a colour depth after an
    // "@"; "800x600" would leave it without a height.
    static const std::regex pattern("^\\s*([0-9]{1,6})\\s+x\\s+([0-9]{1,6})(\\s+@\\s+(16|24|32)-bit colou?r)?\\s*$");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return false;
    VideoMode read;
    if (!toSide(match[1].str(), read.width) || !toSide(match[2].str(), read.height))
        return false;
    mode = read;
    return true;
}

VideoMode VideoMode::largestListed(Ogre::RenderSystem* renderSystem)
{
    VideoMode largest;
    if (!renderSystem)
        return largest;
    const Ogre::ConfigOptionMap& options = renderSystem->getConfigOptions();
    auto found = options.find("Video Mode");
    if (found == options.end())
        return largest;
    for (const std::string& value : found->second.possibleValues)
    {
        VideoMode mode;
        if (!parse(value, mode))
            continue;
        largest.width = std::max(largest.width, mode.width);
        largest.height = std::max(largest.height, mode.height);
    }
    return largest;
}

bool VideoMode::fromSetting(const std::string& text, const VideoMode& limit, VideoMode& mode)
{
    VideoMode read;
    bool limited = limit.width > 0 && limit.height > 0;
    if (parse(text, read) && (!limited || (read.width <= limit.width && read.height <= limit.height)))
    {
        mode = read;
        return true;
    }
    std::string reason = limited && parse(text, read)
        ? "larger than the screen's " + std::to_string(limit.width) + " x " + std::to_string(limit.height)
        : "not a window size";
    std::string shown = text.size() > kShownCharacters ? text.substr(0, kShownCharacters) + "..." : text;
    Ogre::LogManager::getSingleton().logMessage("Unusable resolution \"" + shown + "\": " + reason);
    return false;
}
