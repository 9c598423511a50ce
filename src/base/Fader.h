#ifndef DELVORA_FADER_H
#define DELVORA_FADER_H

#include "base/Singleton.h"

namespace Ogre
{
class Overlay;
class OverlayManager;
}
class GameState;

/// A white veil over the whole screen: states change screens behind it.
/// The change to a pending state happens while the screen is fully covered.
class Fader : public Singleton<Fader>
{
public:
    enum Mode
    {
        FaderIdle = 0,
        FaderOpaque = 1,
        FaderFadingIn = 2,
        FaderFadingOut = 3
    };

    Fader();

    void setNextState(GameState* state);
    /// A screen has asked to leave and the change has not happened yet: the
    /// screen on top is going, whatever it still draws under the veil.
    bool isChangePending() const { return mNextState != nullptr; }
    void fadeIn();
    void fadeOut();
    int getMode() const { return mMode; }
    float getAlpha() const { return mAlpha; }
    void setColour(float red, float green, float blue);
    /// Moves the veil one step (a full fade takes one second) and performs a
    /// pending change once the screen is covered.
    void update(unsigned long elapsedMs);

private:
    void applyBlending();


    GameState* mNextState = nullptr;
    Ogre::OverlayManager* mOverlayMgr = nullptr;
    Ogre::Overlay* mOverlay = nullptr;
    int mMode = FaderIdle;
    float mRed = 1, mGreen = 1, mBlue = 1;
    float mAlpha = 0;
};

#endif
