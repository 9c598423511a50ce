#ifndef DELVORA_MENU_BUTTON_H
#define DELVORA_MENU_BUTTON_H

#include <OgreColourValue.h>
#include <OgreUTFString.h>
#include <OgreVector.h>

#include <string>

namespace Ogre
{
class Overlay;
class OverlayContainer;
class OverlayManager;
class TextAreaOverlayElement;
}

/// One line of a text menu in the shared overlay "MenuButtonsOverlay": a
/// caption and, optionally, an orange value text to its right. Buttons number
/// their element names from a process-wide counter, so a menu destroys its
/// buttons in the reverse order of their creation.
class MenuButton
{
public:
    enum Alignment
    {
        AlignLeft = 0,
        AlignCentre = 1,
        AlignRight = 2
    };

    /// What a button shows besides its caption, combined with |.
    enum Feature : unsigned
    {
        Plain = 0,
        WithValue = 1 << 0,  // the orange value text to the right
        WithArrows = 1 << 1, // the selection arrows frame it when selected
    };

    MenuButton(const Ogre::UTFString& caption, int alignment, unsigned features = Plain);
    MenuButton(const Ogre::UTFString& caption, int alignment, bool hasOptionText, bool showArrows);
    ~MenuButton();
    MenuButton(const MenuButton&) = delete;
    MenuButton& operator=(const MenuButton&) = delete;

    void setCaption(const std::string& text);
    void setOptionText(const std::string& text);
    float getCaptionWidth() const { return mCaptionWidth; }
    float getOptionTextWidth() const { return mOptionTextWidth; }
    std::string getOptionText() const { return mOptionText; }
    const std::string& getCaption() const { return mCaption; }

    bool getHasOptionText() const { return mHasOptionText; }
    bool getShowArrows() const { return mShowArrows; }
    void setShowArrows(bool showArrows) { mShowArrows = showArrows; }

    /// The panel's centre line goes to y; x is the caption's anchor.
    void setPosition(float x, float y);
    /// Where the selection arrows are centred for a plain button, and around the value text.
    Ogre::Vector2 getCaptionArrowsPosition() const;
    Ogre::Vector2 getOptionArrowsPosition() const;

    /// The caption's colour; its alpha always follows the disabled flag.
    void setColour(const Ogre::ColourValue& colour);
    /// 1 yellow (selected), 0 white; other states are stored and change no colour.
    void setHighlight(int state);
    int getHighlight() const { return mHighlight; }
    void setDisabled(bool disabled);
    bool getDisabled() const { return mDisabled; }

    /// Buttons have no behaviour of their own over time; menus call it with their other widgets.
    void update(unsigned long elapsedMs) {}

    const std::string& getName() const { return mName; }
    Ogre::TextAreaOverlayElement* getCaptionElement() const { return mCaptionElement; }
    Ogre::TextAreaOverlayElement* getOptionElement() const { return mOptionElement; }
    Ogre::OverlayContainer* getPanel() const { return mPanel; }

    /// Buttons alive in this process, which is also the number in the next button's name.
    static int getButtonCount() { return msCounter; }

private:
    bool mHasOptionText;
    bool mShowArrows;
    bool mDisabled = false;
    int mAlignment;
    std::string mName;
    Ogre::OverlayManager* mOverlayMgr;
    Ogre::Overlay* mOverlay;
    Ogre::OverlayContainer* mPanel;
    Ogre::TextAreaOverlayElement* mCaptionElement;
    Ogre::TextAreaOverlayElement* mOptionElement = nullptr;
    Ogre::TextAreaOverlayElement* mCaptionShadow;
    Ogre::TextAreaOverlayElement* mOptionShadow = nullptr;
    std::string mCaption;
    std::string mOptionText;
    float mCaptionWidth = 0.0f;
    float mOptionTextWidth = 0.0f;
    Ogre::Vector2 mPosition = Ogre::Vector2::ZERO;
    int mHighlight = 0;

    static int msCounter;
};

#endif
