/*
 * Builds one menu line out of Ogre overlay elements: a transparent panel in an overlay shared by
 * the buttons, holding the caption, an optional value text and a dark shadow for each of them. The
 * constructor creates and attaches the elements; the setters then keep a text and its shadow in
 * step and remember the measured widths, from which the arrow positions are worked out. Colour and
 * the disabled state meet in the alpha: setColour reads the flag that setDisabled stores. A static
 * counter supplies the element names, so buttons depend on one another through their order of
 * destruction.
 */
#include "widgets/MenuButton.h"

#include "base/TextUtilities.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgrePanelOverlayElement.h>
#include <OgreStringConverter.h>
#include <OgreTextAreaOverlayElement.h>

namespace
{
const char* kOverlayName = "MenuButtonsOverlay";
const char* kFont = "CoolFont";
const float kCharHeight = 0.07f;     // screen heights
const float kDisabledAlpha = 0.3f;
// A soft dark copy of every text just below and right of it, so white and
// yellow letters stay readable over a bright sky.
const Ogre::ColourValue kShadowColour(0.1f, 0.05f, 0.2f, 0.75f);
const float kShadowRight = 0.003f; // screen widths
const float kShadowDown = 0.005f;  // screen heights

// With centred horizontal alignment, x counts from the middle of the parent panel, not from its
// left edge. The vertical centring with top 0 puts the upper edge of the letters on the panel's
// centre line, so the text hangs below that line.
Ogre::TextAreaOverlayElement* createText(Ogre::OverlayManager* overlays, const std::string& name, float x,
                                         float width, const Ogre::ColourValue& colour)
{
    auto* text = static_cast<Ogre::TextAreaOverlayElement*>(overlays->createOverlayElement("TextArea", name));
    text->setMetricsMode(Ogre::GMM_RELATIVE);
    text->setHorizontalAlignment(Ogre::GHA_CENTER);
    text->setVerticalAlignment(Ogre::GVA_CENTER);
    text->setPosition(x, 0);
    text->setDimensions(width, 0.2f);
    text->setCharHeight(kCharHeight);
    text->setFontName(kFont);
    text->setColour(colour);
    return text;
}

/// The shadow's name sorts before the text's, so its container draws it first, underneath.
Ogre::TextAreaOverlayElement* createShadow(Ogre::OverlayManager* overlays, const std::string& name, float x,
                                           float width, Ogre::TextAreaOverlayElement::Alignment alignment)
{
    // The same width and character height as the text keep the copy congruent with it; the offset
    // alone makes it a shadow. createText has set top to 0, so the downward shift has to follow
    // it.
    Ogre::TextAreaOverlayElement* shadow = createText(overlays, name, x + kShadowRight, width, kShadowColour);
    shadow->setTop(kShadowDown);
    shadow->setAlignment(alignment);
    return shadow;
}
}

int MenuButton::msCounter = 0;

// Splits the feature bits into the two flags of the other constructor: WithValue | WithArrows is 3
// and gives true, true, while Plain gives false, false.
MenuButton::MenuButton(const Ogre::UTFString& caption, int alignment, unsigned features)
    : MenuButton(caption, alignment, (features & WithValue) != 0, (features & WithArrows) != 0)
{
}

MenuButton::MenuButton(const Ogre::UTFString& caption, int alignment, bool hasOptionText, bool showArrows)
    : mHasOptionText(hasOptionText), mShowArrows(showArrows), mAlignment(alignment)
{
    // The number makes the names of the panel and its texts unique, which the overlay manager
    // requires. The first button becomes "MenuButton_0".
    mName = "MenuButton_" + Ogre::StringConverter::toString(msCounter++);
    mOverlayMgr = Ogre::OverlayManager::getSingletonPtr();
    mOverlay = mOverlayMgr->getByName(kOverlayName);
    // The first button creates the overlay and later ones find it by name. The destructor leaves
    // it in place for the next menu.
    if (!mOverlay)
        mOverlay = mOverlayMgr->create(kOverlayName);

    auto* panel = static_cast<Ogre::PanelOverlayElement*>(mOverlayMgr->createOverlayElement("Panel", mName + "_panel"));
    panel->setMetricsMode(Ogre::GMM_RELATIVE);
    panel->setVerticalAlignment(Ogre::GVA_CENTER);
    panel->setPosition(0, 0);
    panel->setDimensions(1, 0.2f);
    panel->setTransparent(true);
    mPanel = panel;

    mCaptionElement = createText(mOverlayMgr, mName + "_text", 0, 1, Ogre::ColourValue::White);
    if (alignment == AlignLeft)
        mCaptionElement->setAlignment(Ogre::TextAreaOverlayElement::Left);
    else if (alignment == AlignCentre)
        mCaptionElement->setAlignment(Ogre::TextAreaOverlayElement::Center);
    else if (alignment == AlignRight)
        mCaptionElement->setAlignment(Ogre::TextAreaOverlayElement::Right);
    // Reading the alignment back from the caption covers values outside the enum too: the caption
    // then keeps its default and the shadow still matches. In the names, "_dropShadow" comes
    // before "_text" and "_dropShadowOption" before "_optionText"; renaming an element can turn
    // that drawing order round.
    mCaptionShadow = createShadow(mOverlayMgr, mName + "_dropShadow", 0, 1, mCaptionElement->getAlignment());
    setCaption(caption);
    mPanel->addChild(mCaptionShadow);
    mPanel->addChild(mCaptionElement);

    if (mHasOptionText)
    {
        mOptionElement = createText(mOverlayMgr, mName + "_optionText", 0.8f, 0.5f, Ogre::ColourValue(1, 0.5f, 0, 1));
        mOptionElement->setAlignment(Ogre::TextAreaOverlayElement::Right);
        mOptionShadow = createShadow(mOverlayMgr, mName + "_dropShadowOption", 0.8f, 0.5f,
                                     Ogre::TextAreaOverlayElement::Right);
        mPanel->addChild(mOptionShadow);
        mPanel->addChild(mOptionElement);
    }
    mOverlay->add2D(mPanel);
    mOverlay->show();
}

// Takes the tree apart from the leaves up: the texts leave the panel, the panel leaves the
// overlay, and then the elements are destroyed, so none is destroyed while still attached. The
// value text and its shadow exist together or not at all, so one null test covers both.
MenuButton::~MenuButton()
{
    mPanel->removeChild(mCaptionElement->getName());
    mPanel->removeChild(mCaptionShadow->getName());
    if (mOptionElement)
    {
        mPanel->removeChild(mOptionElement->getName());
        mPanel->removeChild(mOptionShadow->getName());
    }
    mOverlay->remove2D(mPanel);
    mOverlayMgr->destroyOverlayElement(mCaptionElement);
    mOverlayMgr->destroyOverlayElement(mCaptionShadow);
    if (mOptionElement)
    {
        mOverlayMgr->destroyOverlayElement(mOptionElement);
        mOverlayMgr->destroyOverlayElement(mOptionShadow);
    }
    mOverlayMgr->destroyOverlayElement(mPanel);
    // Gives the number back. With buttons 0, 1 and 2, destroying 2 makes it free for the next one.
    // Destroying 0 first would also bring the counter to 2, and the next button would ask for
    // names that the living button 2 still holds.
    --msCounter;
}

void MenuButton::setCaption(const std::string& text)
{
    mCaption = text;
    mCaptionElement->setCaption(text);
    mCaptionShadow->setCaption(text);
    // Measured with the font and height that createText gives the element; a change to either
    // constant must reach both places.
    mCaptionWidth = textWidth(text, kFont, kCharHeight);
}

void MenuButton::setOptionText(const std::string& text)
{
    // Without WithValue the elements are null, so the call is dropped and the stored value text
    // stays empty.
    if (!mHasOptionText)
        return;
    mOptionText = text;
    mOptionElement->setCaption(text);
    mOptionShadow->setCaption(text);
    mOptionTextWidth = textWidth(text, kFont, kCharHeight);
}

void MenuButton::setPosition(float x, float y)
{
    mPosition = Ogre::Vector2(x, y);
    // The panel is 0.2 high and its top is what gets set, so half of that, 0.1, is taken off to
    // bring its centre line to y.
    mPanel->setPosition(x, y - 0.1f);
}

// Letters start at the centre line and are 0.07 high, so 0.035 lower is their middle.
Ogre::Vector2 MenuButton::getCaptionArrowsPosition() const { return Ogre::Vector2(mPosition.x, mPosition.y + 0.035f); }

Ogre::Vector2 MenuButton::getOptionArrowsPosition() const
{
    // The value is right-aligned, so its middle lies half its width left of its end: a width of
    // 0.2 gives 0.4 - 0.1 = 0.3. The end sits 0.8 right of the button's x, so the fixed 0.4 fits
    // buttons placed at x = -0.4.
    return Ogre::Vector2(0.4f - mOptionTextWidth / 2, mPosition.y + 0.035f);
}

void MenuButton::setColour(const Ogre::ColourValue& colour)
{
    Ogre::ColourValue c = colour;
    c.a = mDisabled ? kDisabledAlpha : 1.0f;
    mCaptionElement->setColour(c);
}

// Goes through setColour, so a disabled button stays faded when the highlight moves over it. The
// value text keeps its orange.
void MenuButton::setHighlight(int state)
{
    mHighlight = state;
    if (state == 1)
        setColour(Ogre::ColourValue(1, 1, 0));
    else if (state == 0)
        setColour(Ogre::ColourValue(1, 1, 1));
}

void MenuButton::setDisabled(bool disabled)
{
    mDisabled = disabled;
    float alpha = disabled ? kDisabledAlpha : 1.0f;
    Ogre::ColourValue c = mCaptionElement->getColour();
    c.a = alpha;
    mCaptionElement->setColour(c);
    if (mOptionElement)
    {
        Ogre::ColourValue o = mOptionElement->getColour();
        o.a = alpha;
        mOptionElement->setColour(o);
    }
    // Starts from the constant and not from the current colour, so repeated calls don't fade the
    // shadow further: disabled is 0.75 * 0.3 = 0.225, enabled is 0.75 again.
    Ogre::ColourValue shadow = kShadowColour;
    shadow.a *= alpha;
    mCaptionShadow->setColour(shadow);
    if (mOptionShadow)
        mOptionShadow->setColour(shadow);
}
