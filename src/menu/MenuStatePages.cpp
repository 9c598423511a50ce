// The page framework: a page built from its entry in the page table, torn down
// again, the selection and its arrows, and the keys looked up in the table.
#include "menu/MenuState.h"

#include "input/InputBindings.h"
#include "input/PadButton.h"
#include "menu/BindingsPicture.h"
#include "menu/MenuStateShared.h"
#include "scores/HighScoreTable.h"
#include "scores/LetterPicker.h"
#include "scores/TextInput.h"
#include "screens/CreditsState.h"
#include "widgets/OverlayCaption.h"
#include "widgets/ArrowsOverlay.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuSelection.h"
#include "widgets/PlayerModelSelector.h"
#include "widgets/RingSwitcher.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreTextAreaOverlayElement.h>

using namespace MenuShared;

// Moves the menu from page to page and turns input into that page's actions. showMenu stores the
// page, clears the old widgets and builds new ones from its table entry; the input handlers later
// look up the same entry through mPage. Row i of the entry becomes mItems[i], so mSelected indexes
// both, and a page needs at least one button. Keys and pad buttons first pass the checks for
// leaving, capturing and typing; what remains goes to GameState, and actions arrive in
// actionPressed.
void MenuState::showMenu(MenuPage page)
{
    mPage = page;
    mArrows->hide();
    mScreenshot->hide();
    mScreenshotShadow->hide();
    mInfoText->hide();
    mInfoCard->hide();
    mScoreCard->hide();
    mScoreShadowPanel->hide();
    mBigImage->hide();
    clearPage();
    mOverlay->remove2D(mLogoPanel);

    // Built only after the hiding above, because a page's own steps show their panels again, as
    // createScoreTable does with mScoreCard.
    buildPage();
    // Until here mSelected still belongs to the previous page, so the steps run by buildPage must
    // not rely on it or on selectedButton.
    mSelected = 0;
    placeArrows(true);
}

void MenuState::clearPage()
{
    delete mNameHint;
    mNameHint = nullptr;
    delete mModeHint;
    mModeHint = nullptr;
    MenuSelection::destroyAll(mItems);
    delete mTitle;
    mTitle = nullptr;
    delete mRing;
    mRing = nullptr;
    delete mModelSelector;
    mModelSelector = nullptr;
    delete mHighScoreTable;
    mHighScoreTable = nullptr;
    delete mWatchHint;
    mWatchHint = nullptr;
    // The picker is made after the name field, so it goes before it.
    delete mPicker;
    mPicker = nullptr;
    delete mNameInput;
    mNameInput = nullptr;
    delete mBindingsPicture;
    mBindingsPicture = nullptr;
    // Drops a capture still waiting, or the next page's first key would be taken as a binding.
    mCapturing = GameAction::Count;
}

MenuButton* MenuState::addButton(const std::string& caption, int alignment, unsigned features, float x, float y)
{
    auto* button = new MenuButton(caption, alignment, features);
    button->setPosition(x, y);
    // An empty list marks the first row, which matches the selection showMenu starts on.
    if (mItems.empty())
        button->setHighlight(1);
    mItems.push_back(button);
    return button;
}

void MenuState::addTitle(const std::string& caption)
{
    mTitle = new MenuButton(caption, MenuButton::AlignCentre);
    mTitle->setPosition(0, kTopRow);
    mTitle->setColour(Ogre::ColourValue(1, 0, 0, 1));
}

void MenuState::buildPage()
{
    const MenuPageSpec& spec = pageSpec(mPage);
    // Runs before the rows because their texts may need what it makes: modelName, for one, reads
    // mModelSelector.
    if (spec.before)
        (this->*spec.before)();
    if (spec.title)
        addTitle(spec.title);
    for (const MenuButtonSpec& row : spec.buttons)
    {
        MenuButton* button = addButton(textOf(row.caption), row.alignment, row.features, row.x, row.y);
        if (!row.value.empty())
            button->setOptionText(textOf(row.value));
    }
    // Runs once the rows exist, for steps that read or rewrite them, such as showBindings.
    if (spec.after)
        (this->*spec.after)();
}

// The first source that is set wins: setting, member function, binding, then fixed text. A null
// fixed text becomes an empty string, since a std::string cannot be built from null.
std::string MenuState::textOf(const MenuText& text) const
{
    if (text.setting)
        return config()->text(*text.setting);
    if (text.source)
        return (this->*text.source)();
    if (text.binding)
        return bindingText(*text.binding);
    return text.fixed ? text.fixed : "";
}

// Each part is optional, and an empty action does nothing. The step comes before the page change
// because showMenu deletes widgets it may read, as storePlayerName reads mNameInput.
void MenuState::run(const MenuAction& action)
{
    if (action.step)
        (this->*action.step)();
    if (action.page)
        showMenu(*action.page);
    if (action.sound)
        play(*action.sound);
}

void MenuState::showLogo() { mOverlay->add2D(mLogoPanel); }

void MenuState::showCredits() { leaveFor(CreditsState::getInstance()); }

void MenuState::quit()
{
    mLeaving = true;
    requestShutdown();
}

// The arrows go around the value if the row has one, otherwise around the caption.
void MenuState::placeArrows(bool immediate)
{
    MenuButton* button = selectedButton();
    Ogre::Vector2 target;
    float width;
    if (button->getHasOptionText() && button->getShowArrows())
    {
        target = button->getOptionArrowsPosition();
        width = button->getOptionTextWidth();
    }
    else if (button->getShowArrows())
    {
        target = button->getCaptionArrowsPosition();
        width = button->getCaptionWidth();
    }
    else
    {
        // At once: a fade would leave them for a while beside the line the selection left.
        mArrows->hideNow();
        return;
    }
    // Hidden arrows jump as well, so they don't glide in from a place they held earlier.
    if (immediate || !mArrows->isShown())
    {
        mArrows->jumpTo(target.x, target.y);
        mArrows->setWidthNow(width);
    }
    else
    {
        mArrows->moveTo(target.x, target.y);
        mArrows->setWidth(width);
    }
    mArrows->show();
}

void MenuState::keyPressed(const OIS::KeyEvent& e)
{
    mIdleMs = 0;
    // The fade to another screen takes a second; a key then would choose again.
    if (mLeaving)
        return;
    if (mCapturing != GameAction::Count)
        return takeCapturedKey(e.key);
    // Over the picker only letters are typed: the other keys move it, choose and close it.
    const bool letter = (e.text > ' ' && e.text != 0x7F) || e.key == OIS::KC_BACK;
    // Typing reaches the name only on row 0. An "r" arrives as 114, above the space's 32, so once
    // the field takes it the return below keeps it from the replay action. Backspace edits too,
    // but carries no printable character and goes on.
    if (mNameInput && mSelected == 0 && (letter || !isPicking()) && mNameInput->processKey(e))
    {
        mItems[0]->setOptionText(mNameInput->getText());
        showNameHint();
        // A letter typed into the name is a letter, whatever it is bound to.
        if (e.text > ' ' && e.text != 0x7F)
            return;
    }
    if (e.key == OIS::KC_R)
        return run(pageSpec(mPage).onReplayKey);
    GameState::keyPressed(e);
}

void MenuState::padPressed(int button)
{
    mIdleMs = 0;
    if (mLeaving)
        return;
    // A waiting capture takes the raw button before its current binding can act.
    if (mCapturing != GameAction::Count)
        return takeCapturedPad(button);
    // Y is the browser's R, unless the player bound it to something else.
    if (button == PadY && InputBindings::current().ofPad(button).empty())
        return run(pageSpec(mPage).onReplayKey);
    GameState::padPressed(button);
}

void MenuState::actionPressed(GameAction action)
{
    // The picker is asked first, so an action it takes doesn't also move the selection or leave
    // the page.
    if (pickerTakes(action))
        return;
    const MenuPageSpec& spec = pageSpec(mPage);
    switch (action)
    {
    case GameAction::FaceDown: moveSelection(true); break;
    case GameAction::FaceUp: moveSelection(false); break;
    case GameAction::WalkLeft:
        mArrows->flashLeft();
        changeValue(false);
        break;
    case GameAction::WalkRight:
        mArrows->flashRight();
        changeValue(true);
        break;
    case GameAction::Choose: run(spec.buttons[static_cast<size_t>(mSelected)].onReturn); break;
    case GameAction::Back: run(spec.onEscape); break;
    default: break;
    }
}

void MenuState::moveSelection(bool down)
{
    mSelected = MenuSelection::step(mItems, mSelected, down);
    placeArrows(false);
}

void MenuState::changeValue(bool right)
{
    // A row without a change function keeps its value, though its arrow has already flashed.
    if (MenuButtonSpec::Change change = pageSpec(mPage).buttons[static_cast<size_t>(mSelected)].onLeftRight)
        (this->*change)(right);
    // The new value may be wider or narrower, so the arrows are fitted to it again.
    placeArrows(false);
}

MenuButton* MenuState::selectedButton() const { return mItems[static_cast<size_t>(mSelected)]; }
