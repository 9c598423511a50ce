#include "MenuFixture.h"

#include "MenuMedia.h"

#include "base/Fader.h"
#include "base/GameConfig.h"
#include "board/LevelLoader.h"
#include "input/InputManager.h"
#include "scenery/BackgroundSceneManager.h"
#include "scores/HighScoreManager.h"
#include "support/TestEngine.h"
#include "support/TestManagers.h"
#include "widgets/ColoredTextAreaOverlayElementFactory.h"
#include "widgets/MenuButton.h"
#include "widgets/PlayerModelSelector.h"

#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>
#include <SDL_mixer.h>

#include <fstream>

namespace
{
// The overlay system owns and deletes the factory.
const bool kFactoryRegistered = (TestEngine::beforeResources([] {
    Ogre::OverlayManager::getSingleton().addOverlayElementFactory(new ColoredTextAreaOverlayElementFactory());
}), true);
}

namespace
{
/// Made once per program; the tests' settings and high scores live in its folder.
Managers& managers() { return TestManagers::forProgram("menu"); }
}

std::string MenuTest::configPath() { return managers().getConfigFolder() + "/config.cfg"; }

void MenuTest::SetUpTestSuite()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    (void)kFactoryRegistered;
    TestEngine::get();
    managers().make({Managers::Settings, Managers::Input, Managers::Sound, Managers::Scenery, Managers::Levels,
                     Managers::HighScores, Managers::Fading});
    MenuMedia::ensure();
}

void MenuTest::SetUp()
{
    game = GameManager::getSingletonPtr();
    // Every test starts from the default settings, the first level and a
    // clear screen; a fade left over from another test runs out first.
    std::ofstream(configPath()) << TestManagers::kDefaultSettings;
    GameConfig::getSingletonPtr()->load();
    SoundManager::getSingletonPtr()->setMusicVolume(GameConfig::getSingletonPtr()->getInt("music_volume"));
    SoundManager::getSingletonPtr()->setSoundVolume(GameConfig::getSingletonPtr()->getInt("sound_volume"));
    LevelLoader::getSingletonPtr()->selectLevel(0);
    PlayerModelSelector::setIdleTime(0);
    std::srand(7);
    settle();
    game->changeState(menu());
    settle();
}

void MenuTest::TearDown()
{
    Fader::getSingletonPtr()->setNextState(nullptr);
    while (game->topState())
        game->popState();
    SoundManager::getSingletonPtr()->stopAllSounds();
}

void MenuTest::settle()
{
    for (int i = 0; i < 4 && Fader::getSingletonPtr()->getMode() != Fader::FaderIdle; ++i)
        pass(1000);
}

void MenuTest::press(OIS::KeyCode key, unsigned int text)
{
    InputManager::getSingletonPtr()->injectKeyDown(key, text);
    InputManager::getSingletonPtr()->injectKeyUp(key, text);
}

void MenuTest::pressTimes(OIS::KeyCode key, int times)
{
    for (int i = 0; i < times; ++i)
        press(key);
}

std::set<SoundId> MenuTest::soundsOf(const std::function<void()>& action)
{
    SoundManager* sound = SoundManager::getSingletonPtr();
    // The effects of earlier keys go at once, so every channel is free again.
    Mix_HaltChannel(-1);
    sound->stopAllSounds();
    action();
    std::set<SoundId> started;
    for (int id = 0; id < SoundCount; ++id)
        if (sound->getPlayingCount(static_cast<SoundId>(id)) > 0)
            started.insert(static_cast<SoundId>(id));
    sound->stopAllSounds();
    return started;
}

std::set<SoundId> MenuTest::soundsOfKey(OIS::KeyCode key, unsigned int text)
{
    return soundsOf([&] { press(key, text); });
}

void MenuTest::openPage(MenuPage page)
{
    // The route from the front page: (down presses, page it opens), step by step.
    struct Step
    {
        int down;
        MenuPage next;
    };
    // Built up a step at a time: assigning a braced list here trips a false
    // "null argument" warning of gcc 12.
    std::vector<Step> route;
    auto via = [&](int down, MenuPage next) { route.push_back({down, next}); };
    switch (page)
    {
    case PageMain: break;
    case PageOptions: via(1, PageOptions); break;
    case PageQuit: via(4, PageQuit); break;
    case PageMode: via(0, PageMode); break;
    case PageLevel: via(0, PageMode); break;
    case PageDifficulty: via(0, PageMode), via(0, PageDifficulty); break;
    case PageHighScores: via(3, PageHighScores); break;
    case PageGraphics: via(1, PageOptions), via(0, PageGraphics); break;
    case PageAudio: via(1, PageOptions), via(1, PageAudio); break;
    case PageControls: via(1, PageOptions), via(2, PageControls); break;
    case PageBindings: via(1, PageOptions), via(2, PageControls), via(0, PageBindings); break;
    case PagePlayer: via(1, PageOptions), via(3, PagePlayer); break;
    }
    for (const Step& step : route)
    {
        pressTimes(OIS::KC_DOWN, step.down);
        press(OIS::KC_RETURN);
        ASSERT_EQ(menu()->getPage(), step.next);
    }
    if (page == PageLevel)
    {
        press(OIS::KC_LEFT); // from "Infinite" to "Adventure"
        press(OIS::KC_RETURN);
    }
    ASSERT_EQ(menu()->getPage(), page);
}

MenuButton* MenuTest::item(int index) const { return menu()->getItems().at(index); }

std::vector<std::string> MenuTest::captions() const
{
    std::vector<std::string> result;
    for (MenuButton* button : menu()->getItems())
        result.push_back(button->getCaption());
    return result;
}

std::string MenuTest::optionText(int index) const { return item(index)->getOptionText(); }

int MenuTest::alignmentOf(MenuButton* button)
{
    switch (button->getCaptionElement()->getAlignment())
    {
    case Ogre::TextAreaOverlayElement::Left: return 0;
    case Ogre::TextAreaOverlayElement::Center: return 1;
    default: return 2;
    }
}

bool MenuTest::elementShown(const std::string& name) const
{
    Ogre::OverlayElement* element = Ogre::OverlayManager::getSingleton().getOverlayElement(name);
    if (!element->isVisible())
        return false;
    // A root panel shows only while it is in the menu's overlay.
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName("MenuOverlay");
    return element->getParent() || overlay->getChild(name) != nullptr;
}
