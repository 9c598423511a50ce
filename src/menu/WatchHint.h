#ifndef DELVORA_WATCH_HINT_H
#define DELVORA_WATCH_HINT_H

#include <string>

namespace Ogre
{
class Overlay;
class OverlayContainer;
class TextAreaOverlayElement;
}

/// "R: watch" under the high-score table, shown while the table's best entry
/// has its game recorded. It owns its overlay and goes with the page.
class WatchHint
{
public:
    WatchHint();
    ~WatchHint();
    WatchHint(const WatchHint&) = delete;
    WatchHint& operator=(const WatchHint&) = delete;

    void setVisible(bool visible);

    static constexpr const char* kCaption = "R: watch the best game";

private:
    Ogre::Overlay* mOverlay = nullptr;
    Ogre::OverlayContainer* mPanel = nullptr;
    Ogre::TextAreaOverlayElement* mShadow = nullptr;
    Ogre::TextAreaOverlayElement* mText = nullptr;
};

#endif
