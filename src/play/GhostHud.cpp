/*
 * Keeps two captions for the race against the ghost: a lasting one saying where it is, and a
 * passing one with the player's lead, rebuilt for each board and dropped by update() once its time
 * is up. Both follow mVisible, so a text that changes while the HUD is hidden does not appear
 * early.
 */
#include "play/GhostHud.h"

#include "widgets/OverlayCaption.h"

#include <OgreLogManager.h>

#include <cstdlib>

namespace
{
const Ogre::ColourValue kWhereColour(0.8f, 0.9f, 1.0f);
const Ogre::ColourValue kAheadColour(0.3f, 1.0f, 0.35f);
const Ogre::ColourValue kBehindColour(1.0f, 0.3f, 0.25f);
const Ogre::ColourValue kEvenColour(1.0f, 1.0f, 1.0f);
// Under the clock, left of the board; the lead over the middle of the board, under the big messages.
const OverlayCaption::Style kWhereStyle{0.02f, 0.13f, 0.045f, OverlayCaption::AlignLeft, kWhereColour};
const float kLeadX = 0.45f, kLeadY = 0.3f, kLeadHeight = 0.075f;
}

GhostHud::GhostHud() : mWhere(new OverlayCaption("GhostWhere", "", kWhereStyle)) {}

// Defined here because destroying the unique_ptrs needs the complete OverlayCaption, which the
// header only declares.
GhostHud::~GhostHud() = default;

std::string GhostHud::whereText(int board, int boards, bool finished)
{
    if (finished)
        return "Ghost: finished";
    // `board` counts from 0, so board 1 of 3 reads "2 / 3".
    return "Ghost: board " + std::to_string(board + 1) + " / " + std::to_string(boards);
}

std::string GhostHud::leadText(int leadMs)
{
    // Rounds to the nearest tenth: 1449 ms gives 14 and "1.4 s", 1450 ms gives 15.
    int tenths = (std::abs(leadMs) + 50) / 100;
    std::string number = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
    if (tenths == 0)
        return "\xc2\xb1" + number;
    // The sign is that of the player's time, not of the lead: a positive lead means less time and
    // gets the minus.
    return (leadMs > 0 ? "\xe2\x88\x92" : "+") + number;
}

void GhostHud::setWhere(const std::string& text)
{
    // The play screen calls this every frame; stopping here keeps the log to one line per change.
    if (text == mWhereText)
        return;
    mWhereText = text;
    mWhere->setCaption(text);
    mWhere->setVisible(mVisible && !text.empty());
    if (!text.empty())
        Ogre::LogManager::getSingleton().logMessage("PlayState: " + text);
}

void GhostHud::showLead(int leadMs)
{
    std::string text = leadText(leadMs);
    // Rounded as in leadText(), so colour and sign agree: a lead of 30 ms is white and "±0.0 s".
    int tenths = (std::abs(leadMs) + 50) / 100;
    const Ogre::ColourValue& colour = tenths == 0 ? kEvenColour : leadMs > 0 ? kAheadColour : kBehindColour;
    // A caption keeps the colour it was made with: each lead gets one of its own.
    mLead.reset();
    // The old caption is already gone here, so two of the same name never exist together.
    mLead.reset(new OverlayCaption("GhostLead", text, {kLeadX, kLeadY, kLeadHeight, OverlayCaption::AlignCentre, colour}));
    mLead->setVisible(mVisible);
    mLeadMs = 0;
    Ogre::LogManager::getSingleton().logMessage("PlayState: against the ghost " + text);
}

void GhostHud::update(unsigned long elapsedMs)
{
    if (!mLead)
        return;
    mLeadMs += elapsedMs;
    if (mLeadMs >= kLeadShownMs)
        mLead.reset();
}

void GhostHud::setVisible(bool visible)
{
    mVisible = visible;
    // An empty caption stays hidden even when the HUD comes back.
    mWhere->setVisible(visible && !mWhereText.empty());
    if (mLead)
        mLead->setVisible(visible);
}
