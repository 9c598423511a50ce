#ifndef DELVORA_PLAY_HUD_H
#define DELVORA_PLAY_HUD_H

#include <string>

namespace Ogre
{
class Overlay;
class OverlayManager;
}

/// The play screen's overlay "PlayStateOverlay": depth, clock, a row of hearts
/// and the air bottle; the skull when the game is lost. Relative metrics.
class PlayHud
{
public:
    /// Builds the elements and shows the overlay.
    PlayHud(int lives);

    void setLives(int lives);
    /// air 0..1: full air fills the bottom 80 % of the bottle.
    void setAir(float air);
    /// The red glow over the bottle while the air is low, lit or dark.
    void setAirWarning(bool lit);
    void setDepth(int depth);
    void setSeconds(int seconds);
    void showSkull();
    void show();
    void hide();
    /// Destroys every element; the overlay stays until destroyOverlay().
    void destroyElements();
    void destroyOverlay();

    /// "MM:SS", minutes in full above 99.
    static std::string clockText(int seconds);

    // The air bottle's place, in screen widths and heights; the play camera keeps the board left of it.
    static constexpr float kBottleLeft = 0.9f;
    static constexpr float kBottleTop = 0.72f;
    static constexpr float kBottleWidth = 0.1f;
    static constexpr float kBottleHeight = 0.25f;

private:
    Ogre::OverlayManager* mOverlayMgr;
    Ogre::Overlay* mOverlay;
};

#endif
