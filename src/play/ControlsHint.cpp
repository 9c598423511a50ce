/*
 * Puts a two-line card with the keys at the bottom of the screen, as an overlay built in code.
 * PlayState asks isForNewPlayer() first, makes the object when a game starts, hides and shows it
 * around a pause and deletes it when the hint is no longer wanted. The elements go by fixed names
 * in the overlay manager, so only one such object can exist at a time.
 */
#include "play/ControlsHint.h"

#include "scores/HighScoreManager.h"

#include <OgreFontManager.h>
#include <OgreLogManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

namespace
{
// Low on the screen, clear of the air bottle on the right.
const float kLeft = 0.1f, kTop = 0.855f, kWidth = 0.76f, kHeight = 0.115f;
const float kCharHeight = 0.036f; // of the screen height: about 17 pixels at 640 x 480
}

// Without a score manager the answer is false, so no hint appears.
bool ControlsHint::isForNewPlayer()
{
    HighScoreManager* scores = HighScoreManager::getSingletonPtr();
    return scores && scores->isEveryTableFree();
}

const char* ControlsHint::caption()
{
    return "^3Left^7 / ^3Right^7: walk - push into a step to climb\n"
           "^3Space^7: dig the way you face - ^3P^7: pause";
}

ControlsHint::ControlsHint() : mOverlayMgr(Ogre::OverlayManager::getSingletonPtr())
{
    // A text area made in code needs its font loaded before its first caption.
    Ogre::FontManager::getSingleton().getByName("SmallFont")->load();
    auto* card = static_cast<Ogre::OverlayContainer*>(mOverlayMgr->createOverlayElement("Panel", "ControlsHintCard"));
    card->setMetricsMode(Ogre::GMM_RELATIVE);
    card->setPosition(kLeft, kTop);
    card->setDimensions(kWidth, kHeight);
    card->setMaterialName("hint_card");

    auto* text = static_cast<Ogre::TextAreaOverlayElement*>(
        mOverlayMgr->createOverlayElement("ColoredTextArea", "ControlsHintText"));
    text->setMetricsMode(Ogre::GMM_RELATIVE);
    // Centre alignment spreads each line around x, so x is the card's middle. The two lines take
    // 0.072 of the card's 0.115, which leaves 0.0215 above them, less 0.003: the text starts
    // 0.0185 below the card's top.
    text->setPosition(kWidth / 2, (kHeight - 2 * kCharHeight) / 2 - 0.003f);
    text->setDimensions(kWidth, kHeight);
    text->setFontName("SmallFont");
    text->setCharHeight(kCharHeight);
    text->setAlignment(Ogre::TextAreaOverlayElement::Center);
    text->setCaption(caption());
    card->addChild(text);

    mOverlay = mOverlayMgr->create("ControlsHintOverlay");
    mOverlay->add2D(card);
    mOverlay->setZOrder(100);
    mOverlay->show();
    Ogre::LogManager::getSingleton().logMessage("Controls hint shown for a new player");
}

ControlsHint::~ControlsHint()
{
    auto* card = static_cast<Ogre::OverlayContainer*>(mOverlayMgr->getOverlayElement("ControlsHintCard"));
    // The text leaves the card and the card leaves the overlay before either is destroyed, so
    // nothing keeps a pointer to a dead element.
    card->removeChild("ControlsHintText");
    mOverlay->remove2D(card);
    mOverlayMgr->destroyOverlayElement("ControlsHintText");
    mOverlayMgr->destroyOverlayElement("ControlsHintCard");
    mOverlayMgr->destroy(mOverlay);
}

void ControlsHint::show() { mOverlay->show(); }

void ControlsHint::hide() { mOverlay->hide(); }
