#ifndef DELVORA_VIDEO_MODE_H
#define DELVORA_VIDEO_MODE_H

#include <string>

namespace Ogre
{
class RenderSystem;
}

/// A window size as the setting "resolution" gives it to the engine. The
/// window system ends the process outright on a mode it cannot make (no
/// height, or larger than any screen it can drive), so start-up and "Apply"
/// both take a mode only through `fromSetting`.
struct VideoMode
{
    unsigned int width = 0;
    unsigned int height = 0;

    /// "W x H" as the engine's own option list writes a mode, with or without
    /// " @ N-bit colour" after it, spaces around the "x" and at either end
    /// allowed; false for anything else, a size of 0 included.
    static bool parse(const std::string& text, VideoMode& mode);

    /// The widest and the tallest of the render system's "Video Mode" values:
    /// what the screen offers. 0 x 0 when it lists none that parse.
    static VideoMode largestListed(Ogre::RenderSystem* renderSystem);

    /// The mode of `text` when it parses and fits within `limit` (a limit of
    /// 0 x 0 is none); false, with a log line naming the text, otherwise.
    static bool fromSetting(const std::string& text, const VideoMode& limit, VideoMode& mode);
};

#endif
