#ifndef DELVORA_CONTROLS_HINT_H
#define DELVORA_CONTROLS_HINT_H

namespace Ogre
{
class Overlay;
class OverlayManager;
}

/// A short reminder of the keys at the bottom of the play screen, for a new
/// player (one whose every high-score table is still free) on the first boards.
class ControlsHint
{
public:
    static constexpr int kBoards = 2; // shown on the first two boards of a game

    /// True while no table holds a result yet.
    static bool isForNewPlayer();

    /// Builds the overlay "ControlsHintOverlay" and shows it.
    ControlsHint();
    ~ControlsHint();
    ControlsHint(const ControlsHint&) = delete;
    ControlsHint& operator=(const ControlsHint&) = delete;

    void show();
    void hide();

    /// The caption, colour codes included: the keys in yellow.
    static const char* caption();

private:
    Ogre::OverlayManager* mOverlayMgr;
    Ogre::Overlay* mOverlay;
};

#endif
