#ifndef DELVORA_SCREENSHOT_NOTICE_H
#define DELVORA_SCREENSHOT_NOTICE_H

#include <string>

namespace Ogre
{
class Overlay;
class TextAreaOverlayElement;
}

/// The small line "Saved delvora-….png" in the window's bottom left corner
/// after the screenshot key, over every screen, fading away. The first
/// picture is taken before the line shows; one taken while it still shows
/// has it in its corner.
class ScreenshotNotice
{
public:
    static constexpr unsigned long kShownMs = 1500; // fully shown, then
    static constexpr unsigned long kFadeMs = 1000;  // fading out

    ScreenshotNotice() = default;
    ~ScreenshotNotice();
    ScreenshotNotice(const ScreenshotNotice&) = delete;
    ScreenshotNotice& operator=(const ScreenshotNotice&) = delete;

    /// Shows the file name of the picture at `path`.
    void show(const std::string& path);
    void update(unsigned long elapsedMs);
    /// The line's opacity now: 1 while shown, 0 once faded or never shown.
    float opacity() const;
    std::string caption() const;

    /// The opacity `ms` after the line appeared.
    static float opacityAt(unsigned long ms);

private:
    void create();

    Ogre::Overlay* mOverlay = nullptr;
    Ogre::TextAreaOverlayElement* mText = nullptr;
    Ogre::TextAreaOverlayElement* mShadow = nullptr;
    unsigned long mAgeMs = kShownMs + kFadeMs;
};

#endif
