// The options pages: graphics, audio, player and controls.
#include "menu/MenuState.h"

#include "app/DesktopWindow.h"
#include "app/VideoMode.h"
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

void MenuState::buildGraphics()
{
    addTitle("Graphic Options");
    addButton("Resolution", MenuButton::AlignLeft, true, true, kValueColumn, -0.2f)
        ->setOptionText(config()->getValue("resolution"));
    addButton("Anti-aliasing", MenuButton::AlignLeft, true, true, kValueColumn, -0.1f)
        ->setOptionText(config()->getValue("FSAA"));
    addButton("Fullscreen", MenuButton::AlignLeft, true, true, kValueColumn, 0)
        ->setOptionText(config()->getValue("fullscreen"));
    addButton("Apply", MenuButton::AlignLeft, false, false, kValueColumn, 0.1f);
    addButton("Back", MenuButton::AlignLeft, false, false, kValueColumn, 0.2f);
}

void MenuState::buildAudio()
{
    addTitle("Audio Options");
    addButton("Music Volume", MenuButton::AlignLeft, true, true, kValueColumn, -0.1f)
        ->setOptionText(config()->getValue("music_volume"));
    addButton("FX Volume", MenuButton::AlignLeft, true, true, kValueColumn, 0)
        ->setOptionText(config()->getValue("sound_volume"));
    addButton("Back", MenuButton::AlignLeft, false, false, kValueColumn, 0.1f);
}

void MenuState::buildPlayer()
{
    mModelSelector = new PlayerModelSelector();
    mModelSelector->setPosition(0, 0, 0);
    addTitle("Player Options");
    std::string name = config()->getValue("player_name");
    addButton("Player name", MenuButton::AlignLeft, true, false, kValueColumn, -0.35f)->setOptionText(name);
    mNameInput = new TextInput();
    mNameInput->setText(name);
    addButton("Model", MenuButton::AlignLeft, true, true, kValueColumn, -0.25f)
        ->setOptionText(mModelSelector->getModelName());
    mNameHint = new MenuButton("", MenuButton::AlignCentre, false, false);
    mNameHint->setPosition(0, kNameHintRow);
    mNameHint->setColour(kNameHintColour);
    showNameHint();
}

/// Results are never kept under an empty name; the page says what happens instead.
void MenuState::showNameHint()
{
    if (!mNameHint)
        return;
    bool empty = mNameInput->getText().empty();
    mNameHint->setCaption(empty ? std::string("No name: plays as \"") + HighScoreEntry::kDefaultName + "\"" : "");
}

void MenuState::buildControls()
{
    addTitle("Controls");
    addButton("Not configurable", MenuButton::AlignCentre, false, false, 0, -0.05f);
    mBigImage->setMaterialName("keyboard_layout");
    mBigImage->show();
}

void MenuState::changeGraphics(bool right)
{
    MenuButton* button = selectedButton();
    std::string shown = button->getOptionText();
    if (selectedIs("Resolution"))
    {
        config()->setValue("resolution", MenuValues::stepResolution(shown, right));
        button->setOptionText(config()->getValue("resolution"));
    }
    else if (selectedIs("Anti-aliasing"))
    {
        config()->setValue("FSAA", MenuValues::stepAntiAliasing(shown, right));
        button->setOptionText(config()->getValue("FSAA"));
    }
    else if (selectedIs("Fullscreen"))
    {
        std::string toggled = MenuValues::toggleFullscreen(shown);
        if (toggled != shown)
        {
            config()->setValue("fullscreen", toggled);
            button->setOptionText(toggled);
        }
    }
    else
        return; // "Apply" and "Back" hold no value
    play(SoundMenu3);
}

void MenuState::changeAudio(bool right)
{
    const int step = right ? 10 : -10;
    SoundManager* sound = SoundManager::getSingletonPtr();
    bool music = selectedIs("Music Volume");
    if (!music && !selectedIs("FX Volume"))
        return;
    const char* key = music ? "music_volume" : "sound_volume";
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
        volume = std::max(0, std::min(100, config()->getInt(key) + step));
    std::string text = Ogre::StringConverter::toString(volume);
    config()->setValue(key, text);
    selectedButton()->setOptionText(text);
    play(music ? SoundMenu3 : SoundAir); // the effects volume is heard on a game effect
}

void MenuState::changePlayer(bool right)
{
    if (!selectedIs("Model"))
        return;
    if (right)
        mModelSelector->selectNext();
    else
        mModelSelector->selectPrevious();
    selectedButton()->setOptionText(mModelSelector->getModelName());
    play(SoundMenu3);
}

void MenuState::windowResized()
{
    if (mPage != PageGraphics)
        return;
    for (MenuButton* button : mItems)
        if (button->getCaption() == "Resolution")
            button->setOptionText(config()->getValue("resolution"));
}

void MenuState::applyWindowSettings()
{
    bool fullscreen = config()->getValue("fullscreen") == "Yes";
    VideoMode size;
    // The start-up rule: a mode the window system could not make leaves the window as it is.
    if (!VideoMode::fromSetting(config()->getValue("resolution"), VideoMode::largestListed(mRoot->getRenderSystem()),
                                size))
        return;
    Ogre::RenderWindow* window = mRoot->getAutoCreatedWindow();
    window->setFullscreen(fullscreen, size.width, size.height);
    // For a window the engine changes only the size it draws at; the window
    // itself must be asked too, or the picture is cut off at the old size.
    if (!window->isFullScreen())
        DesktopWindow::requestSize(window, size.width, size.height);
}
