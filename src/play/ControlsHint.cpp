/*
 * Puts a card of key reminders on the screen, cut to fit the picture and kept off the board. The
 * caption comes from the key bindings, layout() turns its plain lines into a card for one aspect
 * ratio, and apply() hands that card to the overlay elements, which it finds by name. The card
 * shows only while two flags agree: mWanted, set by show() and hide(), and mClear, set by fit().
 * After construction it therefore stays hidden until the first fit() finds room for it.
 */
#include "play/ControlsHint.h"

#include "input/InputBindings.h"
#include "play/CameraController.h"
#include "scores/HighScoreManager.h"

#include <OgreCamera.h>
#include <OgreFontManager.h>
#include <OgreLogManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace
{
const char* const kHintFont = "SmallFont";
const float kHintTop = 0.1f;             // under the clock and the hearts
const float kMaxWidth = 0.94f;           // of the screen width, with a margin at either side
const float kMaxCharHeight = 0.036f;     // of the screen height: about 17 pixels at 640 x 480
const float kPadX = 0.6f, kPadY = 0.45f; // the card's margin around the text, in letter heights
const float kCardClearance = 0.01f;      // screen heights kept between the card and the board
}

bool ControlsHint::isForNewPlayer()
{
    // Without a score manager nobody counts as new, so no hint is made.
    HighScoreManager* scores = HighScoreManager::getSingletonPtr();
    return scores && scores->isEveryTableFree();
}

std::string ControlsHint::caption() { return caption(InputBindings::current()); }

std::string ControlsHint::caption(const InputBindings& bindings)
{
    // Each key name stands between two colour codes, so a key called "5" gives "^35^7".
    auto key = [&](GameAction a) { return "^3" + InputBindings::keyName(bindings.key(a)) + "^7"; };
    return key(GameAction::WalkLeft) + " / " + key(GameAction::WalkRight) + ": walk - push into a step to climb\n" +
           key(GameAction::FaceUp) + " / " + key(GameAction::FaceDown) + ": face up or down\n" +
           key(GameAction::Dig) + ": dig the way you face - " + key(GameAction::Pause) + ": pause";
}

// Drops each caret together with the one digit after it, so "^35^7" leaves "5". A caret with no
// digit behind it stays as text. Widths must be measured on this plain form, because the codes
// take no room on the screen.
std::vector<std::string> ControlsHint::lines(const std::string& caption)
{
    std::string plain;
    for (size_t i = 0; i < caption.size(); ++i)
    {
        if (caption[i] == '^' && i + 1 < caption.size() && std::isdigit(static_cast<unsigned char>(caption[i + 1])))
            ++i;
        else
            plain += caption[i];
    }
    std::vector<std::string> result;
    std::istringstream in(plain);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// Adds up the glyphs' width-to-height ratios, which makes the result independent of the letter
// size. The font must be loaded first, since its glyph data comes from loading.
float ControlsHint::fontLineWidth(const std::string& line)
{
    // As the text area lays a line out: a space as wide as a digit.
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(kHintFont);
    font->load();
    float width = 0;
    for (unsigned char c : line)
        width += font->getGlyphAspectRatio(c == ' ' ? '0' : c);
    return width;
}

// Takes the measuring function as a parameter, so the geometry itself needs no font. Vertical
// values are shares of the screen height and horizontal ones shares of its width, hence the
// divisions by aspect.
ControlsHint::Card ControlsHint::layout(float aspect, float (*lineWidth)(const std::string&))
{
    std::vector<std::string> text = lines(caption());
    float widest = 0;
    for (const std::string& line : text)
        widest = std::max(widest, lineWidth(line));
    // A letter height h (a share of the screen height) spans h / aspect screen widths.
    Card c;
    // The height cap or the width limit wins, whichever is smaller. At aspect 4/3 a widest line of
    // 30 letter heights allows 0.040, so the cap of 0.036 holds and the card is 0.84 wide; at 40
    // the limit gives 0.030 and the card fills exactly 0.94.
    c.charHeight = std::min(kMaxCharHeight, kMaxWidth * aspect / (widest + 2 * kPadX));
    c.width = (widest + 2 * kPadX) * c.charHeight / aspect;
    c.height = (static_cast<float>(text.size()) + 2 * kPadY) * c.charHeight;
    c.left = (1 - c.width) / 2;
    c.top = kHintTop;
    c.textLeft = kPadX * c.charHeight / aspect;
    c.textTop = kPadY * c.charHeight;
    return c;
}

float ControlsHint::boardTopOnScreen(const Ogre::Camera& camera, float boardTop)
{
    // The top row's upper faces, front and back edges, across the whole width.
    const Ogre::Matrix4 toScreen = camera.getProjectionMatrix() * camera.getViewMatrix();
    // Starts below the picture, so a board further down than that still reports 2.
    float highest = 2;
    for (float z : {-0.5f, 0.5f})
        for (float x : {-CameraController::kBoardHalfWidth, 0.0f, CameraController::kBoardHalfWidth})
        {
            Ogre::Vector4 p = toScreen * Ogre::Vector4(x, boardTop, z, 1);
            if (p.w <= 0)
                return -1; // behind the camera: treat it as covering everything
            // Dividing by w gives y from 1 at the top to -1 at the bottom; this turns it into 0 to
            // 1 downwards, so 0.5 becomes 0.25.
            highest = std::min(highest, (1 - p.y / p.w) / 2);
        }
    return highest;
}

// The element names are fixed and Ogre refuses duplicates, so only one hint can exist at a time.
ControlsHint::ControlsHint() : mOverlayMgr(Ogre::OverlayManager::getSingletonPtr())
{
    // A text area made in code needs its font loaded before its first caption.
    Ogre::FontManager::getSingleton().getByName(kHintFont)->load();
    auto* card = static_cast<Ogre::OverlayContainer*>(mOverlayMgr->createOverlayElement("Panel", "ControlsHintCard"));
    card->setMetricsMode(Ogre::GMM_RELATIVE);
    card->setMaterialName("hint_card");
    auto* text = static_cast<Ogre::TextAreaOverlayElement*>(
        mOverlayMgr->createOverlayElement("ColoredTextArea", "ControlsHintText"));
    text->setMetricsMode(Ogre::GMM_RELATIVE);
    text->setFontName(kHintFont);
    text->setAlignment(Ogre::TextAreaOverlayElement::Left);
    text->setCaption(caption());
    card->addChild(text);
    mOverlay = mOverlayMgr->create("ControlsHintOverlay");
    mOverlay->add2D(card);
    mOverlay->setZOrder(100);
    apply(layout(4.0f / 3.0f, fontLineWidth)); // until the play camera places it
    mOverlay->hide();                          // until then, too
    Ogre::LogManager::getSingleton().logMessage("Controls hint shown for a new player");
}

ControlsHint::~ControlsHint()
{
    // Taken apart from the inside out: the text leaves the card and the card leaves the overlay
    // before any of them is destroyed, so no parent keeps a pointer to a dead child.
    auto* card = static_cast<Ogre::OverlayContainer*>(mOverlayMgr->getOverlayElement("ControlsHintCard"));
    card->removeChild("ControlsHintText");
    mOverlay->remove2D(card);
    mOverlayMgr->destroyOverlayElement("ControlsHintText");
    mOverlayMgr->destroyOverlayElement("ControlsHintCard");
    mOverlayMgr->destroy(mOverlay);
}

void ControlsHint::fit(const Ogre::Camera& camera, float boardTop)
{
    const float aspect = camera.getAspectRatio();
    // The layout depends on the picture only through its aspect, so it is redone just when that
    // changes. mFittedAspect starts at 0, which makes the first call lay the card out.
    if (aspect != mFittedAspect)
    {
        mFittedAspect = aspect;
        apply(layout(aspect, fontLineWidth));
    }
    // Three lines at the full letter height make a card 0.14 high, so the board's top must lie
    // below 0.25 of the screen height. A result of -1 fails this test and hides the card.
    mClear = boardTopOnScreen(camera, boardTop) > mCard.top + mCard.height + kCardClearance;
    updateVisibility();
}

void ControlsHint::apply(const Card& c)
{
    mCard = c;
    Ogre::OverlayElement* card = mOverlayMgr->getOverlayElement("ControlsHintCard");
    card->setPosition(c.left, c.top);
    card->setDimensions(c.width, c.height);
    auto* text = static_cast<Ogre::TextAreaOverlayElement*>(mOverlayMgr->getOverlayElement("ControlsHintText"));
    text->setCharHeight(c.charHeight);
    // Relative to the card, not to the screen, because the text is the card's child.
    text->setPosition(c.textLeft, c.textTop);
    text->setDimensions(c.width, c.height);
}

void ControlsHint::updateVisibility()
{
    if (isVisible())
        mOverlay->show();
    else
        mOverlay->hide();
}

void ControlsHint::show()
{
    mWanted = true;
    updateVisibility();
}

void ControlsHint::hide()
{
    mWanted = false;
    updateVisibility();
}
