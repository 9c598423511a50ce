// The options pages: graphics, audio, player and controls.
#include "menu/MenuState.h"

#include "base/DesktopWindow.h"
#include "base/VideoMode.h"
#include "base/WindowMode.h"
#include "input/InputBindings.h"
#include "menu/BindingsPicture.h"
#include "menu/MenuStateShared.h"
#include "menu/MenuValues.h"
#include "scores/HighScoreEntry.h"
#include "scores/TextInput.h"
#include "widgets/MenuButton.h"
#include "widgets/PlayerModelSelector.h"

#include <OgreOverlayContainer.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreStringConverter.h>

using namespace MenuShared;

namespace
{
const float kNameHintRow = 0.4f; // under the model, above the bottom edge
const Ogre::ColourValue kNameHintColour(1.0f, 0.55f, 0.1f, 1.0f); // the orange of the values
}

void MenuState::createModelSelector()
{
    mModelSelector = new PlayerModelSelector();
    mModelSelector->setPosition(0, 0, 0);
}

std::string MenuState::modelName() const { return mModelSelector->getModelName(); }

/// The field starts on the stored name, as the "Player name" button shows it.
void MenuState::createNameField()
{
    mNameInput = new TextInput();
    mNameInput->setText(config()->playerName());
    mNameHint = new MenuButton("", MenuButton::AlignCentre);
    mNameHint->setPosition(0, kNameHintRow);
    mNameHint->setColour(kNameHintColour);
    showNameHint();
    createLetterPicker();
}

/// Results are never kept under an empty name; the page says what happens instead.
void MenuState::showNameHint()
{
    if (!mNameHint)
        return;
    bool empty = mNameInput->getText().empty();
    mNameHint->setCaption(empty ? std::string("No name: plays as \"") + HighScoreEntry::kDefaultName + "\"" : "");
}

void MenuState::storePlayerName() { config()->setPlayerName(mNameInput->getText()); }

void MenuState::showKeyboard()
{
    mBigImage->setMaterialName("keyboard_layout");
    mBigImage->show();
    Ogre::RenderWindow* window = mRoot->getAutoCreatedWindow();
    mBindingsPicture = new BindingsPicture(mBigImage, InputBindings::current(), window->getWidth(), window->getHeight());
}

/// The selected button shows the setting as stored, which is the value it steps from next.
void MenuState::showStepped(GameConfig::Key key, const std::string& next)
{
    config()->setText(key, next);
    selectedButton()->setOptionText(config()->text(key));
    play(SoundMenu3);
}

void MenuState::changeResolution(bool right)
{
    showStepped(GameConfig::Key::Resolution, MenuValues::stepResolution(selectedButton()->getOptionText(), right));
}

void MenuState::changeAntiAliasing(bool right)
{
    showStepped(GameConfig::Key::AntiAliasing, MenuValues::stepAntiAliasing(selectedButton()->getOptionText(), right));
}

void MenuState::toggleFullscreen(bool)
{
    showStepped(GameConfig::Key::Fullscreen, MenuValues::toggleFullscreen(selectedButton()->getOptionText()));
}

void MenuState::toggleGhost(bool)
{
    showStepped(GameConfig::Key::Ghost, MenuValues::toggleGhost(selectedButton()->getOptionText()));
}

void MenuState::changeMusicVolume(bool right) { changeVolume(true, right); }

void MenuState::changeSoundVolume(bool right) { changeVolume(false, right); }

void MenuState::changeVolume(bool music, bool right)
{
    const int step = right ? 10 : -10;
    SoundManager* sound = SoundManager::getSingletonPtr();
    int volume;
    if (sound && sound->isEnabled())
    {
        if (music)
            sound->setMusicVolume(sound->getMusicVolume() + step);
        else
            sound->setSoundVolume(sound->getSoundVolume() + step);
        volume = music ? sound->getMusicVolume() : sound->getSoundVolume();
    }
    else // without a sound device the stored volume still steps, and is not lost
        volume = std::max(0, std::min(100, (music ? config()->musicVolume() : config()->soundVolume()) + step));
    if (music)
        config()->setMusicVolume(volume);
    else
        config()->setSoundVolume(volume);
    selectedButton()->setOptionText(Ogre::StringConverter::toString(volume));
    play(music ? SoundMenu3 : SoundAir); // the effects volume is heard on a game effect
}

void MenuState::changeModel(bool right)
{
    if (right)
        mModelSelector->selectNext();
    else
        mModelSelector->selectPrevious();
    selectedButton()->setOptionText(mModelSelector->getModelName());
    play(SoundMenu3);
}

/// The window manager may give the window another size than asked: the page shows the one it got.
void MenuState::windowResized()
{
    if (mItems.empty())
        return;
    const MenuPageSpec& spec = pageSpec(mPage);
    for (size_t i = 0; i < spec.buttons.size(); ++i)
        if (spec.buttons[i].value.setting == GameConfig::Key::Resolution ||
            spec.buttons[i].value.setting == GameConfig::Key::Fullscreen)
            mItems[i]->setOptionText(config()->text(*spec.buttons[i].value.setting));
}

void MenuState::applyWindowSettings() { WindowMode::apply(*mRoot); }
