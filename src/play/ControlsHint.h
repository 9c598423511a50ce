#ifndef DELVORA_CONTROLS_HINT_H
#define DELVORA_CONTROLS_HINT_H

#include <string>
#include <vector>

namespace Ogre
{
class Camera;
class Overlay;
class OverlayManager;
}
class InputBindings;

/// A short reminder of the keys for a new player (one whose every high-score
/// table is still free) on the first boards. It stands under the clock, over
/// the open sky above a board, and only while the board's top lies below it:
/// it never hides a brick, and a player who has dug a few rows down no
/// longer needs it. Its letters are as large as the window's width allows.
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

    /// While the play screen shows it (not under the pause screen).
    void show();
    void hide();
    /// Sizes the card for the camera's picture and shows it while it covers
    /// none of the board, whose top row's upper faces lie at `boardTop`.
    void fit(const Ogre::Camera& camera, float boardTop);
    bool isVisible() const { return mWanted && mClear; }

    /// The caption, colour codes included: the keys in yellow, as they are
    /// bound now (or as `bindings` bind them).
    static std::string caption();
    static std::string caption(const InputBindings& bindings);
    /// A caption's lines without their colour codes.
    static std::vector<std::string> lines(const std::string& caption);
    /// A line's width in letter heights in the hint's font.
    static float fontLineWidth(const std::string& line);

    /// The card in screen shares and its letters' height, for a picture of `aspect`.
    struct Card
    {
        float left, top, width, height, charHeight;
        float textLeft, textTop; // within the card
    };
    static Card layout(float aspect, float (*lineWidth)(const std::string&));
    /// The highest point of the board in the picture, as a share of its
    /// height from the top (0 top, 1 bottom; above 1 when below the picture).
    static float boardTopOnScreen(const Ogre::Camera& camera, float boardTop);

private:
    void apply(const Card& card);
    void updateVisibility();

    Ogre::OverlayManager* mOverlayMgr;
    Ogre::Overlay* mOverlay;
    float mFittedAspect = 0;
    Card mCard{};
    bool mWanted = true;
    bool mClear = false;
};

#endif
