// The player page's letter picker: a name entered with a pad alone.
#include "menu/MenuState.h"

#include "input/InputBindings.h"
#include "input/InputManager.h"
#include "input/PadButton.h"
#include "menu/MenuStateShared.h"
#include "scores/LetterPicker.h"
#include "scores/TextInput.h"
#include "widgets/MenuButton.h"

#include <cctype>

using MenuShared::play;

namespace
{
/// A pad button as the hint names it: "A", "Start", "D-pad up".
std::string buttonLabel(int button)
{
    std::string name = padButtonName(button);
    if (name.compare(0, 2, "dp") == 0)
        return "D-pad " + name.substr(2);
    if (name.size() == 1)
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
    return name.empty() ? "?" : static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))) + name.substr(1);
}
}

void MenuState::createLetterPicker()
{
    mPicker = new LetterPicker();
    const InputBindings& bindings = InputBindings::current();
    mPicker->setHint("D-pad: move    " + buttonLabel(bindings.pad(GameAction::Choose)) + ": pick    " +
                     buttonLabel(bindings.pad(GameAction::Back)) + ": close");
    // Reached with a pad, the page offers the letters at once.
    if (InputManager::getSingletonPtr() && InputManager::getSingletonPtr()->isPadInUse())
        mPicker->open();
}

bool MenuState::isPicking() const { return mPicker && mPicker->isOpen(); }

/// A pad's choose on the name opens the picker; while it is open the
/// directions move over it, choose picks and back closes it.
bool MenuState::pickerTakes(GameAction action)
{
    if (!mPicker || mSelected != 0)
        return false;
    if (!mPicker->isOpen())
    {
        // The keyboard has its letters: its Return on the name still does nothing.
        InputManager* input = InputManager::getSingletonPtr();
        if (action != GameAction::Choose || !input || !input->isPadInUse())
            return false;
        mPicker->open();
        play(SoundMenu2);
        return true;
    }
    const int across = action == GameAction::WalkLeft ? -1 : action == GameAction::WalkRight ? 1 : 0;
    const int down = action == GameAction::FaceUp ? -1 : action == GameAction::FaceDown ? 1 : 0;
    if (across != 0 || down != 0)
    {
        mPicker->move(across, down);
        play(SoundMenu1);
        return true;
    }
    switch (action)
    {
    case GameAction::Back:
        mPicker->close();
        play(SoundMenu4);
        break;
    case GameAction::Choose: pickLetter(); break;
    default: break; // the pad's A digs too, which means nothing here
    }
    return true;
}

void MenuState::pickLetter()
{
    OIS::KeyCode key;
    unsigned int text;
    if (mPicker->grid().choose(key, text) == LetterGrid::Done)
    {
        mPicker->close();
        play(SoundMenu4);
        return;
    }
    mNameInput->processKey(OIS::KeyEvent(nullptr, key, text));
    mItems[0]->setOptionText(mNameInput->getText());
    showNameHint();
    play(SoundMenu3);
}
