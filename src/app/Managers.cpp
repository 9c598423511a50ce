#include "app/Managers.h"

#include "app/Fader.h"
#include "app/GameConfig.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "board/LevelLoader.h"
#include "input/InputManager.h"
#include "input/RumbleManager.h"
#include "scenery/BackgroundSceneManager.h"
#include "scores/HighScoreManager.h"

#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <algorithm>

namespace
{
void log(const char* text)
{
    if (*text)
        Ogre::LogManager::getSingleton().logMessage(text);
}

/// The input devices on the engine's window, their events to the game.
void listen(InputManager* input)
{
    GameManager* game = GameManager::getSingletonPtr();
    input->initialise(Ogre::Root::getSingleton().getAutoCreatedWindow());
    log("Initializing keyboard listener...");
    input->addKeyListener(game, "GameManager");
    log("Initializing mouse listener...");
    input->addMouseListener(game, "GameManager");
    log("Initializing joystick listener...");
    input->addJoystickListener(game, "GameManager");
    Ogre::LogManager::getSingleton().stream() << "Number of joysticks = " << input->getNumOfJoysticks();
}
}

Managers::Managers(const std::string& configFolder, const std::string& dataFolder)
    : mConfigFolder(configFolder), mDataFolder(dataFolder)
{
}

Managers::~Managers()
{
    while (!mMade.empty())
        unmake(mMade.back());
}

void Managers::makeUpTo(Kind last)
{
    for (int kind = 0; kind <= last; ++kind)
        makeOne(static_cast<Kind>(kind));
}

void Managers::make(std::initializer_list<Kind> kinds)
{
    for (int kind = 0; kind < KindCount; ++kind)
        if (std::find(kinds.begin(), kinds.end(), static_cast<Kind>(kind)) != kinds.end())
            makeOne(static_cast<Kind>(kind));
}

/// The list of making: what each manager is made from, and the log line before it.
void Managers::makeOne(Kind kind)
{
    if (isMade(kind))
        return;
    switch (kind)
    {
    case Settings: keep(kind, new GameConfig(mConfigFolder + "/config.cfg", mDataFolder))->load(); break;
    case Input:
        log("Initializing Input Manager...");
        listen(keep(kind, new InputManager()));
        break;
    case Sound: keep(kind, new SoundManager())->loadSounds(); break;
    case Scenery:
        log("Creating BackgroundSceneManager...");
        keep(kind, new BackgroundSceneManager());
        break;
    case Levels:
        log("Creating LevelLoader...");
        keep(kind, new LevelLoader());
        break;
    case HighScores:
        log("Loading Highcores...");
        keep(kind, new HighScoreManager(mConfigFolder + "/highscores.xml"))->load();
        break;
    case Fading:
        log("Creating Fader...");
        keep(kind, new Fader());
        break;
    case Rumble:
        log("Creating RumbleManager...");
        keep(kind, new RumbleManager());
        break;
    case KindCount: break;
    }
}

void Managers::unmake(Kind kind)
{
    if (!isMade(kind))
        return;
    std::function<void()> unmake = std::move(mUnmake[kind]);
    mUnmake[kind] = nullptr;
    mMade.erase(std::remove(mMade.begin(), mMade.end(), kind), mMade.end());
    unmake();
}

void Managers::keepForever()
{
    for (auto& unmake : mUnmake)
        unmake = nullptr;
    mMade.clear();
}
