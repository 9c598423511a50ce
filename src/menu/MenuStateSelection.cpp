// Choosing a game: the mode and difficulty carousels and the level page.
#include "menu/MenuState.h"

#include "menu/MenuStateShared.h"
#include "menu/MenuValues.h"
#include "rules/GameModes.h"
#include "play/PlayState.h"
#include "widgets/MenuButton.h"
#include "widgets/RingSwitcher.h"

#include <OgreMaterialManager.h>
#include <OgreOverlayContainer.h>
#include <OgrePass.h>
#include <OgreStringConverter.h>
#include <OgreTechnique.h>
#include <OgreTextAreaOverlayElement.h>

using namespace MenuShared;

namespace
{
const float kCarouselWidth = 14.0f; // world units: three choices at x = -3.5, 0 and 3.5
const float kModeHintRow = kTopRow + 0.08f; // right under the mode's name
const Ogre::ColourValue kModeHintColour(1.0f, 0.55f, 0.1f, 1.0f); // the orange of the values

/// One object of a carousel, in the order of the ids; the caption is the id's name.
struct CarouselChoice
{
    int id;
    const char* mesh;
    // Null keeps the mesh's own material, as createRing then sets none.
    const char* material;
};
// createRing adds the objects in this order, and chooseMode and chooseDifficulty use the ring's
// selected index to find the id here, so the two orders must agree.
const CarouselChoice kModes[] = {
    {ModeAdventure, "corazon.mesh", nullptr}, {ModeInfinite, "infinito.mesh", nullptr},
    {ModeTimeAttack, "reloj.mesh", nullptr}};
const CarouselChoice kDifficulties[] = {
    {DifficultyEasy, "cube.mesh", "verde"}, {DifficultyMedium, "cube.mesh", "amarillo"},
    {DifficultyHard, "cube.mesh", "rojo"}};

std::string captionOf(const CarouselChoice& choice, bool difficulty)
{
    return difficulty ? GameModes::difficultyName(choice.id) : GameModes::modeName(choice.id);
}
}

void MenuState::createModeRing()
{
    createRing(false);
    mModeHint = new MenuButton("", MenuButton::AlignCentre);
    mModeHint->setPosition(0, kModeHintRow);
    mModeHint->setColour(kModeHintColour);
    showModeHint();
}

/// A mode that is shown but cannot be played says so while it is selected.
void MenuState::showModeHint()
{
    if (mModeHint)
        mModeHint->setCaption(GameModes::isPlayable(kModes[mRing->getSelected()].id) ? "" : "Not available yet");
}

void MenuState::createDifficultyRing() { createRing(true); }

void MenuState::createRing(bool difficulty)
{
    mRing = new RingSwitcher(kCarouselWidth);
    // Both tables must keep the same length, as the conditional needs one array type: a fourth
    // entry in only one of them would not compile.
    for (const CarouselChoice& choice : difficulty ? kDifficulties : kModes)
    {
        std::string name = captionOf(choice, difficulty);
        mRing->addObject(name, choice.mesh);
        mRing->setObjectFaded(name, false);
        if (choice.material)
            mRing->setObjectMaterial(name, choice.material);
    }
    mRing->selectNext(); // the middle choice comes first
    mRing->setPosition(0, 0, 0);
}

std::string MenuState::ringName() const { return mRing->getSelectedName(); }

std::string MenuState::levelName() const { return levels()->getLongName(); }

// The texts and the picture are renewed before anything is shown, so the last level's do not flash
// up.
void MenuState::showLevelInfo()
{
    refreshLevelInfo();
    mScreenshot->show();
    mScreenshotShadow->show();
    mInfoText->show();
    mInfoCard->show();
}

void MenuState::refreshLevelInfo()
{
    MenuButton* level = mItems.front();
    level->setCaption(levels()->getLongName());
    level->setPosition(0, kTopRow);

    // The section name, not the long name shown above, is the key to the level's settings and its
    // picture: a section called abc uses abc.png.
    std::string section = levels()->getCurrentLevelName();
    Ogre::MaterialPtr picture = Ogre::MaterialManager::getSingleton().getByName("level_screenshot");
    if (picture)
        picture->getTechnique(0)->getPass(0)->getTextureUnitState(0)->setTextureName(section + ".png",
                                                                                      Ogre::TEX_TYPE_2D);
    // A difficulty word levelInfo does not know leaves its place blank: "normal" reads as Normal,
    // while "expert" would leave nothing after "Difficulty:".
    mInfoText->setCaption(MenuValues::levelInfo(levels()->getLevelSetting(section, "num_boards"),
                                                levels()->getLevelSetting(section, "difficulty")));
}

void MenuState::changeCarousel(bool right)
{
    if (right)
        mRing->selectNext();
    else
        mRing->selectPrevious();
    mItems.front()->setCaption(mRing->getSelectedName());
    showModeHint();
    play(SoundMenu3);
}

// The level catalogue itself holds the choice, so startGame has no level to pass on.
void MenuState::changeLevel(bool right)
{
    if (right)
        levels()->nextLevel();
    else
        levels()->previousLevel();
    refreshLevelInfo();
    play(SoundMenu3);
}

void MenuState::chooseMode()
{
    // Read before showMenu, which deletes the ring. Index 0 is Adventure and leads to the level
    // page; index 1 is Infinite and leads to the difficulty page.
    int mode = kModes[mRing->getSelected()].id;
    if (!GameModes::isPlayable(mode))
    {
        play(SoundMenu4); // shown, but it cannot be played
        return;
    }
    levels()->setMode(mode);
    showMenu(mode == ModeAdventure ? PageLevel : PageDifficulty);
    play(SoundMenu2);
}

void MenuState::chooseDifficulty()
{
    // Index 2 of the ring, for example, gives DifficultyHard. Both settings must be in the
    // catalogue before startGame, since the play screen reads them there.
    levels()->setDifficulty(kDifficulties[mRing->getSelected()].id);
    levels()->setMode(ModeInfinite); // again: it also makes the game endless
    startGame();
}

/// The play screen reads the mode, the difficulty and the level from the level catalogue.
void MenuState::startGame()
{
    logLine("Menu: starting a game of mode " + Ogre::StringConverter::toString(levels()->getMode()));
    leaveFor(PlayState::getInstance());
}

// mLeaving is set before the fade starts, so keyPressed ignores keys from then on.
void MenuState::leaveFor(GameState* next)
{
    mLeaving = true;
    fadeToState(next);
}
