// The bindings page: every action with its key and its pad button; return on
// one waits for the next key or button, which becomes its binding.
#include "menu/MenuState.h"

#include "input/InputBindings.h"
#include "menu/MenuStateShared.h"
#include "widgets/MenuButton.h"

using namespace MenuShared;

namespace
{
const char* const kWaiting = "press a key or button";
const char* const kWaitingForButton = "press a pad button";

std::string label(GameAction a) { return InputBindings::action(a).label; }
}

std::string MenuState::bindingText(GameAction action)
{
    const InputBindings& bindings = InputBindings::current();
    return InputBindings::keyName(bindings.key(action)) + " / " + InputBindings::padLabel(bindings.pad(action));
}

void MenuState::showBindings()
{
    const MenuPageSpec& spec = pageSpec(mPage);
    for (std::size_t i = 0; i < spec.buttons.size() && i < mItems.size(); ++i)
        if (spec.buttons[i].value.binding)
            mItems[i]->setOptionText(bindingText(*spec.buttons[i].value.binding));
}

void MenuState::captureBinding()
{
    mCapturing = *pageSpec(mPage).buttons[static_cast<size_t>(mSelected)].value.binding;
    // The back key is always Escape: only its pad button can change.
    mItems[static_cast<size_t>(mSelected)]->setOptionText(mCapturing == GameAction::Back ? kWaitingForButton : kWaiting);
    logLine("Bindings: " + label(mCapturing) + " waits for a key or a button");
    play(SoundMenu2);
}

void MenuState::takeCapturedKey(OIS::KeyCode key)
{
    const GameAction action = mCapturing;
    if (key == OIS::KC_ESCAPE)
    {
        mCapturing = GameAction::Count;
        showBindings();
        logLine("Bindings: " + label(action) + " left as it was");
        play(SoundMenu4);
        return;
    }
    InputBindings bindings = InputBindings::current();
    if (!bindings.bindKey(action, key))
    {
        // The back action goes on waiting for a button; any other gives up the key.
        if (action != GameAction::Back)
        {
            mCapturing = GameAction::Count;
            showBindings();
        }
        logLine("Bindings: that key cannot be " + label(action) + "'s");
        play(SoundMenu4);
        return;
    }
    mCapturing = GameAction::Count;
    storeBindings(bindings, "Bindings: " + label(action) + " is the key " + InputBindings::keyName(key));
}

void MenuState::takeCapturedPad(int button)
{
    const GameAction action = mCapturing;
    InputBindings bindings = InputBindings::current();
    mCapturing = GameAction::Count;
    if (!bindings.bindPad(action, button))
    {
        showBindings();
        logLine("Bindings: that button cannot be " + label(action) + "'s");
        play(SoundMenu4);
        return;
    }
    storeBindings(bindings, "Bindings: " + label(action) + " is the button " + InputBindings::padName(button));
}

void MenuState::restoreDefaultBindings()
{
    mCapturing = GameAction::Count;
    storeBindings(InputBindings(), "Bindings: the defaults again");
}

/// In effect at once, and in the settings file at shutdown.
void MenuState::storeBindings(const InputBindings& bindings, const std::string& line)
{
    InputBindings::setCurrent(bindings);
    bindings.toSettings(*config());
    showBindings();
    logLine(line);
    play(SoundMenu3);
}
