#ifndef DELVORA_ARROWS_OVERLAY_H
#define DELVORA_ARROWS_OVERLAY_H

#include <string>

namespace Ogre
{
class Overlay;
class OverlayElement;
class OverlayManager;
}

/// The pair of arrows framing the selected line of the main menu: they glide
/// to a new line, widen to its text, and light up when left or right is
/// pressed. Only one exists at a time (its overlay has a fixed name).
class ArrowsOverlay
{
public:
    ArrowsOverlay();
    ~ArrowsOverlay();
    ArrowsOverlay(const ArrowsOverlay&) = delete;
    ArrowsOverlay& operator=(const ArrowsOverlay&) = delete;

    void jumpTo(float x, float y);
    void moveTo(float x, float y);
    void setWidthNow(float width);
    void setWidth(float width);
    void show();
    void hide();
    /// Hidden without the fade, so no arrow, lit or not, lingers beside a line
    /// the selection has left.
    void hideNow();
    bool isShown() const { return mShown; }
    void flashLeft();
    void flashRight();
    void update(unsigned long elapsedMs);

    float getX() const { return mX; }
    float getY() const { return mY; }
    float getGap() const { return mGap; }
    float getLeftAlpha() const { return mLeftAlpha; }
    float getRightAlpha() const { return mRightAlpha; }
    Ogre::OverlayElement* getLeftPanel() const { return mLeftPanel; }
    Ogre::OverlayElement* getRightPanel() const { return mRightPanel; }

private:
    static float fade(float alpha, float target, unsigned long elapsedMs);
    static void applyAlpha(const std::string& material, float alpha);

    float mX = 0.0f, mY = 0.0f;
    float mTargetX = 0.0f, mTargetY = 0.0f;
    float mArrowWidth = 0.0375f;  // screen widths
    float mArrowHeight = 0.05f;   // screen heights
    float mGap = 0.5f;
    float mTargetGap = 0.5f;
    float mRightAlpha = 0.01f;
    float mLeftAlpha = 0.01f;
    float mTargetAlpha = 0.0f;
    bool mShown = false;
    Ogre::OverlayManager* mOverlayMgr;
    Ogre::Overlay* mOverlay;
    Ogre::OverlayElement* mLeftPanel;
    Ogre::OverlayElement* mRightPanel;
};

#endif
