// The high-score browser: one table at a time, chosen by mode and level.
#include "menu/MenuState.h"

#include "menu/MenuStateShared.h"
#include "menu/MenuValues.h"
#include "scores/HighScoreTable.h"
#include "widgets/MenuButton.h"

#include <OgreOverlayContainer.h>

using namespace MenuShared;

void MenuState::buildHighScores()
{
    addTitle("HighScores");
    addButton("Mode", MenuButton::AlignLeft, true, true, kValueColumn, -0.35f)->setOptionText("Adventure");
    MenuButton* level = addButton("Level", MenuButton::AlignLeft, true, true, kValueColumn, -0.25f);
    levels()->selectLevel(0);
    level->setOptionText(levels()->getLongName());
    mHighScoreTable = new HighScoreTable();
    mHighScoreTable->fill("Adventure", levels()->getCurrentLevelName());
    mScoreCard->show();
}

void MenuState::changeHighScores(bool right)
{
    MenuButton* mode = mItems[0];
    MenuButton* level = mItems[1];
    bool infinite = mode->getOptionText() == "Infinite";
    if (mSelected == 0)
    {
        std::string next = MenuValues::stepMode(mode->getOptionText(), right);
        mode->setOptionText(next);
        level->setOptionText(next == "Infinite" ? "Easy" : levels()->getLongName());
    }
    else if (infinite)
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
    if (mode == "Infinite")
    {
        if (MenuValues::isDifficultyName(level))
            mHighScoreTable->fill("Infinite", level);
    }
    else
        mHighScoreTable->fill(mode, levels()->getCurrentLevelName());
}
