#ifndef DELVORA_REPLAY_BAR_H
#define DELVORA_REPLAY_BAR_H

#include <memory>
#include <string>

namespace Ogre
{
class Overlay;
class PanelOverlayElement;
}
class OverlayCaption;

/// What shows over a replay being watched: under the clock whose game it is
/// and how fast it runs ("Replay ×2 — 1st, Ada"), along the bottom a thin bar
/// of the game played so far, with the time played and the whole.
class ReplayBar
{
public:
    ReplayBar();
    ~ReplayBar();
    ReplayBar(const ReplayBar&) = delete;
    ReplayBar& operator=(const ReplayBar&) = delete;

    struct Shown
    {
        std::string caption;  // "Replay ×2 — 1st, Ada"
        std::string progress; // "00:42 / 01:30"
        float played = 0;     // 0..1 of the bar
        bool captionShown = true; // not over the watched game's pause screen, whose title is there
    };
    /// Changes only what changed; a new caption is logged.
    void show(const Shown& shown);

private:
    std::unique_ptr<OverlayCaption> mCaption, mProgress;
    Ogre::Overlay* mOverlay = nullptr;
    Ogre::PanelOverlayElement* mTrack = nullptr;
    Ogre::PanelOverlayElement* mPlayed = nullptr;
    Shown mShown;
};

#endif
