// The high-score browser: one table at a time, chosen by mode and level.
#include "menu/MenuState.h"

#include "base/ScreenHost.h"
#include "base/FileUtilities.h"
#include "input/InputManager.h"
#include "menu/MenuStateShared.h"
#include "menu/MenuValues.h"
#include "play/PlayState.h"
#include "play/QuickStart.h"
#include "replay/ReplaySession.h"
#include "replay/ReplayStore.h"
#include "rules/GameModes.h"
#include "scores/HighScoreManager.h"
#include "scores/HighScoreTable.h"
#include "widgets/OverlayCaption.h"
#include "widgets/MenuButton.h"

#include <OgreLogManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

using namespace MenuShared;

namespace
{
const int kShadowedRows = 3; // red, yellow and green: the yellow one would fade into the card
const Ogre::ColourValue kScoreShadowColour(0.1f, 0.05f, 0.2f, 0.85f);
const float kScoreShadowRight = 0.002f; // screen widths
const float kScoreShadowDown = 0.003f;  // screen heights

/// The first rows of the table's shown text; the later lines stay empty, so the rows keep their places.
std::string podiumRows(const std::string& table)
{
    std::string rows;
    int line = 0;
    for (char c : table)
    {
        if (line < kShadowedRows || c == '\n')
            rows += c;
        if (c == '\n')
            ++line;
    }
    return rows;
}
}

/// The browser opens on the first level's table every time.
void MenuState::selectFirstLevel() { levels()->selectLevel(0); }

void MenuState::createScoreTable()
{
    mHighScoreTable = new HighScoreTable();
    mHighScoreTable->fill(GameModes::modeName(ModeAdventure), levels()->getCurrentLevelName());
    mScoreCard->show();
    // Under the table's card, at its right edge.
    mWatchHint = new OverlayCaption("WatchHint", "R: watch the best game",
                                    {0.88f, 0.968f, 0.03f, OverlayCaption::AlignRight, Ogre::ColourValue(1.0f, 0.93f, 0.45f)});
    followHighScoreTable();
}

/// The replay of the table's first place, where one was kept; `kept` tells
/// whether the table has a first file at all (it may hold another game).
std::string MenuState::bestReplayPath(bool& kept) const
{
    std::string mode = mItems[0]->getOptionText();
    std::string level = GameModes::modeId(mode) == ModeInfinite ? mItems[1]->getOptionText()
                                                                : levels()->getCurrentLevelName();
    ReplayStore store(ScreenHost::get()->getConfigFolder());
    const HighScoreEntry& best = HighScoreManager::getSingletonPtr()->getEntry(mode, level, 0);
    ReplayResult entry;
    entry.time = best.time;
    entry.lives = best.lives;
    entry.depth = best.depth;
    std::string path = store.replayOf(mode, level, 0, HighScoreManager::kPlaces, best.isFree() ? nullptr : &entry);
    kept = !path.empty() || pathTaken(store.tablePath(mode, level, 0));
    return path;
}

void MenuState::watchBestReplay()
{
    std::string error;
    ReplaySession* replays = ScreenHost::get()->getReplaySession();
    bool kept = false;
    std::string path = bestReplayPath(kept);
    if (path.empty() && kept)
        Ogre::LogManager::getSingleton().logMessage(
            "Cannot watch the best game: no replay kept is of the table's first result");
    if (path.empty())
    {
        play(SoundMenu4);
        return;
    }
    if (!replays->startPlayback(path, true, error) ||
        !QuickStart::apply(replays->getPlayback()->play, error))
    {
        Ogre::LogManager::getSingleton().logMessage("Cannot watch the best game: " + error);
        replays->stopPlayback();
        InputManager::getSingletonPtr()->setDevicesIgnored(false);
        play(SoundMenu4);
        return;
    }
    play(SoundMenu2);
    mLeaving = true;
    fadeToState(PlayState::getInstance());
}

void MenuState::showHighScores(const std::string& mode, const std::string& level)
{
    showMenu(PageHighScores);
    bool infinite = GameModes::modeId(mode) == ModeInfinite;
    if (GameModes::modeId(mode) < 0 || (infinite && !MenuValues::isDifficultyName(level)))
        return;
    mItems[0]->setOptionText(mode);
    if (infinite)
        mItems[1]->setOptionText(level);
    else if (levels()->findLevel(level) >= 0)
    {
        levels()->selectLevel(levels()->findLevel(level));
        mItems[1]->setOptionText(levels()->getLongName());
    }
    refillHighScores();
}

void MenuState::changeScoreMode(bool right)
{
    std::string next = MenuValues::stepMode(mItems[0]->getOptionText(), right);
    mItems[0]->setOptionText(next);
    mItems[1]->setOptionText(GameModes::modeId(next) == ModeInfinite ? GameModes::difficultyName(DifficultyEasy)
                                                                      : levels()->getLongName());
    play(SoundMenu3);
    refillHighScores();
}

/// Infinite's tables belong to a difficulty, the others' to a level of the catalogue.
void MenuState::changeScoreLevel(bool right)
{
    MenuButton* level = mItems[1];
    if (GameModes::modeId(mItems[0]->getOptionText()) == ModeInfinite)
        level->setOptionText(MenuValues::stepDifficulty(level->getOptionText(), right));
    else
    {
        levels()->selectLevel(MenuValues::stepIndex(levels()->getCurrentLevel(), levels()->getLevelCount(), right));
        level->setOptionText(levels()->getLongName());
    }
    play(SoundMenu3);
    refillHighScores();
}

void MenuState::refillHighScores()
{
    std::string mode = mItems[0]->getOptionText();
    std::string level = mItems[1]->getOptionText();
    if (GameModes::modeId(mode) == ModeInfinite)
    {
        if (MenuValues::isDifficultyName(level))
            mHighScoreTable->fill(mode, level);
    }
    else
        mHighScoreTable->fill(mode, levels()->getCurrentLevelName());
    followHighScoreTable();
}

/// The shadow lies in the card's overlay, under the table's own, so the
/// table itself keeps its colours and its place.
void MenuState::createScoreShadow()
{
    mScoreShadowPanel = createPanel("HighScoreCard_shadowPanel", "", 0, 0, 1, 1, false);
    mScoreShadow = static_cast<Ogre::TextAreaOverlayElement*>(
        mOverlayMgr->createOverlayElement("TextArea", "HighScoreCard_shadow"));
    mScoreShadow->setMetricsMode(Ogre::GMM_RELATIVE);
    mScoreShadow->setColour(kScoreShadowColour);
    mScoreShadowPanel->addChild(mScoreShadow);
    mScoreShadowPanel->hide();
    mCardOverlay->add2D(mScoreShadowPanel);
}

/// Lays the shadow a little right of and below the table's rows, in the table's own font and size.
void MenuState::followHighScoreTable()
{
    auto* table = static_cast<Ogre::TextAreaOverlayElement*>(mOverlayMgr->getOverlayElement(HighScoreTable::kTableName));
    mScoreShadow->setHorizontalAlignment(table->getHorizontalAlignment());
    mScoreShadow->setVerticalAlignment(table->getVerticalAlignment());
    mScoreShadow->setPosition(table->getLeft() + kScoreShadowRight, table->getTop() + kScoreShadowDown);
    mScoreShadow->setDimensions(table->getWidth(), table->getHeight());
    mScoreShadow->setFontName(table->getFont()->getName());
    mScoreShadow->setCharHeight(table->getCharHeight());
    mScoreShadow->setAlignment(table->getAlignment());
    mScoreShadow->setCaption(podiumRows(table->getCaption()));
    mScoreShadowPanel->show();
    if (mWatchHint)
    {
        bool kept = false;
        mWatchHint->setVisible(!bestReplayPath(kept).empty());
    }
}
