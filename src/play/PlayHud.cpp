/*
 * Builds the play screen's overlay in code and changes its elements as the game goes on. Elements
 * are looked up by name in the overlay manager rather than kept as pointers, so the setters for
 * lives, air and warning do nothing once destroyElements() has run. The overlay itself outlives
 * its elements, which lets PlayState clear the display at the end of a game and still show the
 * skull on it; destroyOverlay() comes last.
 */
#include "play/PlayHud.h"

#include "widgets/TextOutline.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgrePanelOverlayElement.h>
#include <OgreStringConverter.h>
#include <OgreTextAreaOverlayElement.h>

#include <cstdio>

namespace
{
const float kHeartWidth = 0.0375f; // one heart, as a fraction of the screen width

Ogre::PanelOverlayElement* panel(Ogre::OverlayManager* mgr, const std::string& name, float x, float y, float w,
                                 float h, const std::string& material)
{
    auto* p = static_cast<Ogre::PanelOverlayElement*>(mgr->createOverlayElement("Panel", name));
    p->setMetricsMode(Ogre::GMM_RELATIVE);
    p->setPosition(x, y);
    p->setDimensions(w, h);
    // An empty name leaves the panel without a material, as for the full-screen container that
    // only holds the texts.
    if (!material.empty())
        p->setMaterialName(material);
    return p;
}

Ogre::TextAreaOverlayElement* text(Ogre::OverlayManager* mgr, const std::string& name, float x, const std::string& caption)
{
    auto* t = static_cast<Ogre::TextAreaOverlayElement*>(mgr->createOverlayElement("TextArea", name));
    t->setMetricsMode(Ogre::GMM_RELATIVE);
    t->setPosition(x, 0);
    t->setDimensions(0.2f, 0.1f);
    t->setFontName("CoolFont");
    t->setCharHeight(0.07f);
    t->setColour(Ogre::ColourValue(1, 1, 1, 1));
    t->setAlignment(Ogre::TextAreaOverlayElement::Left);
    t->setCaption(caption);
    return t;
}

Ogre::PanelOverlayElement* findPanel(Ogre::OverlayManager* mgr, const std::string& name)
{
    return mgr->hasOverlayElement(name) ? static_cast<Ogre::PanelOverlayElement*>(mgr->getOverlayElement(name)) : nullptr;
}
}

PlayHud::PlayHud(int lives) : mOverlayMgr(Ogre::OverlayManager::getSingletonPtr())
{
    auto* container = panel(mOverlayMgr, "PlayStateOverlayPanel", 0, 0, 1, 1, "");
    auto* arrow = panel(mOverlayMgr, "Arrow", 0.01f, 0.01f, 0.0375f, 0.05f, "arrow");
    auto* clock = panel(mOverlayMgr, "Clock", 0.4f, 0.01f, 0.0375f, 0.05f, "clock");
    for (auto* t : {text(mOverlayMgr, "TextAreaDepth", 0.05f, "0"), text(mOverlayMgr, "TextAreaClock", 0.45f, "00:00")})
    {
        container->addChild(t);
        TextOutline::add(mOverlayMgr, t, container); // white letters over the bright skies
    }
    // No width yet: setLives() below sizes the row.
    auto* hearts = panel(mOverlayMgr, "LivesPanel", 0, 0.02f, 0, 0.05f, "heart");
    auto* air = panel(mOverlayMgr, "BottlePanelAir", kBottleLeft, kBottleTop, kBottleWidth, kBottleHeight, "bottle_air");
    air->setUV(0, 0, 1, 1);
    auto* bottle = panel(mOverlayMgr, "BottlePanel", kBottleLeft, kBottleTop, kBottleWidth, kBottleHeight, "bottle");

    mOverlay = mOverlayMgr->create("PlayStateOverlay");
    // Later elements are drawn over earlier ones, so the bottle picture lies on top of its air.
    for (Ogre::OverlayContainer* element :
         std::initializer_list<Ogre::OverlayContainer*>{arrow, clock, container, hearts, air, bottle})
        mOverlay->add2D(element);
    mOverlay->setZOrder(100);
    setLives(lives);
    mOverlay->show();
}

void PlayHud::setLives(int lives)
{
    // The heart texture repeats once per life, so the row grows to the left.
    if (auto* hearts = findPanel(mOverlayMgr, "LivesPanel"))
    {
        // The right edge stays at 0.98: three lives are 0.1125 wide and start at 0.8675.
        hearts->setPosition(0.98f - lives * kHeartWidth, 0.02f);
        hearts->setDimensions(lives * kHeartWidth, 0.05f);
        hearts->setUV(0, 0, static_cast<Ogre::Real>(lives), 1);
    }
}

void PlayHud::setAir(float air)
{
    if (auto* panel = findPanel(mOverlayMgr, "BottlePanelAir"))
    {
        // Half air gives 0.4: the panel starts at 0.6 * 0.25 + 0.72 = 0.87 and is 0.1 high, so its
        // foot stays at 0.97. The texture is cut to the same share, from 0.6 down to 1, so the air
        // picture is cropped, not squeezed.
        float filled = air * 0.8f; // of the bottle picture
        panel->setPosition(kBottleLeft, (1 - filled) * kBottleHeight + kBottleTop);
        panel->setDimensions(kBottleWidth, filled * kBottleHeight);
        panel->setUV(0, 1 - filled, 1, 1);
    }
}

void PlayHud::setAirWarning(bool lit)
{
    auto* bottle = findPanel(mOverlayMgr, "BottlePanel");
    auto* glow = findPanel(mOverlayMgr, "BottleWarning");
    if (!bottle)
        return;
    // Made on the first call, after the constructor's elements, so it is drawn above the bottle.
    if (!glow)
    {
        glow = panel(mOverlayMgr, "BottleWarning", 0, 0, 0, 0, "bottle_warning");
        mOverlay->add2D(glow);
    }
    // Wherever the bottle stands, the glow lies over it.
    glow->setPosition(bottle->getLeft(), bottle->getTop());
    glow->setDimensions(bottle->getWidth(), bottle->getHeight());
    if (lit)
        glow->show();
    else
        glow->hide();
}

void PlayHud::setDepth(int depth)
{
    TextOutline::setCaption(mOverlayMgr, "TextAreaDepth", Ogre::StringConverter::toString(depth));
}

void PlayHud::setSeconds(int seconds)
{
    TextOutline::setCaption(mOverlayMgr, "TextAreaClock", clockText(seconds));
}

std::string PlayHud::clockText(int seconds)
{
    char text[32];
    // 125 seconds give 02:05; %02d is a minimum width, so 6000 seconds give 100:00.
    std::snprintf(text, sizeof(text), "%02d:%02d", seconds / 60, seconds - 60 * (seconds / 60));
    return text;
}

void PlayHud::showSkull()
{
    if (!mOverlayMgr->hasOverlayElement("Skull"))
        mOverlay->add2D(panel(mOverlayMgr, "Skull", 0.425f, 0.4f, 0.15f, 0.2f, "skull"));
}

void PlayHud::show() { mOverlay->show(); }

void PlayHud::hide() { mOverlay->hide(); }

void PlayHud::destroyElements()
{
    TextOutline::destroy(mOverlayMgr, "TextAreaDepth");
    TextOutline::destroy(mOverlayMgr, "TextAreaClock");
    // The texts come before PlayStateOverlayPanel, their parent, so each is taken off it while it
    // still exists. Names not found are skipped: the skull and the glow may not have been made,
    // and destroyOverlay() runs this again after an earlier call.
    for (const char* name : {"TextAreaDepth", "TextAreaClock", "Arrow", "Skull", "Clock", "LivesPanel", "BottlePanel",
                             "BottlePanelAir", "PlayStateOverlayPanel", "BottleWarning"})
        if (mOverlayMgr->hasOverlayElement(name))
        {
            Ogre::OverlayElement* element = mOverlayMgr->getOverlayElement(name);
            // A child is taken off its parent, a top-level panel off the overlay, so neither keeps
            // a pointer to the destroyed element.
            if (element->getParent())
                element->getParent()->removeChild(name);
            else if (auto* container = dynamic_cast<Ogre::OverlayContainer*>(element))
                mOverlay->remove2D(container);
            mOverlayMgr->destroyOverlayElement(name);
        }
}

// After this the object is only fit to be deleted, since show() and hide() need the overlay.
void PlayHud::destroyOverlay()
{
    destroyElements();
    mOverlayMgr->destroy(mOverlay);
    mOverlay = nullptr;
}
