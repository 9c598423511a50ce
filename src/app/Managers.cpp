/*
 * Makes the long-lived managers in the order of Kind and deletes them in reverse order of making.
 * Each request ends in makeOne(), which skips what already exists and has keep() record a deleter
 * before any loading or listening starts. A kind counts as made while its deleter is set, and
 * mMade remembers the order for the destructor.
 */
#include "app/Managers.h"

#include "base/Fader.h"
#include "base/GameConfig.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "board/LevelLoader.h"
#include "input/InputBindings.h"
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
void listen(InputManager* input, const std::string& padMappings)
{
    GameManager* game = GameManager::getSingletonPtr();
    // Takes the window from the Ogre root, so both must exist before the Input manager is made.
    input->initialise(Ogre::Root::getSingleton().getAutoCreatedWindow(), padMappings);
    log("Initializing keyboard listener...");
    input->addKeyListener(game, "GameManager");
    log("Initializing mouse listener...");
    input->addMouseListener(game, "GameManager");
    log("Initializing joystick listener...");
    input->setPadListener(game);
    Ogre::LogManager::getSingleton().stream() << "Number of joysticks = " << input->getNumOfJoysticks();
}
}

Managers::Managers(const std::string& configFolder, const std::string& dataFolder)
    : mConfigFolder(configFolder), mDataFolder(dataFolder)
{
}

Managers::~Managers()
{
    // unmake() removes the kind from mMade, which is what ends this loop.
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
    // Walks the kinds rather than the list, so { Sound, Settings } still makes Settings first, and
    // a kind named twice is made once.
    for (int kind = 0; kind < KindCount; ++kind)
        if (std::find(kinds.begin(), kinds.end(), static_cast<Kind>(kind)) != kinds.end())
            makeOne(static_cast<Kind>(kind));
}

/// Logs `logLine` (unless empty), then owns what `make` makes from here on,
/// before anything else can go wrong with it.
template <typename Make> auto* Managers::keep(Kind kind, const char* logLine, Make make)
{
    log(logLine);
    auto* made = make();
    // Registered before the caller goes on to load: if load() throws, the object is still owned
    // and gets deleted with the rest.
    mUnmake[kind] = [made] { delete made; };
    mMade.push_back(kind);
    return made;
}

/// The list of making: the log line before each manager and what it is made from.
void Managers::makeOne(Kind kind)
{
    if (isMade(kind))
        return;
    std::string settings = mConfigFolder + "/config.cfg", scores = mConfigFolder + "/highscores.xml";
    std::string padMappings = mConfigFolder + "/gamecontrollerdb.txt";
    switch (kind)
    {
    case Settings:
    {
        GameConfig* config = keep(kind, "", [&] { return new GameConfig(settings, mDataFolder); });
        config->load();
        // Needs the loaded settings, so it must follow load().
        InputBindings::setCurrent(InputBindings::fromSettings(*config));
        break;
    }
    case Input: listen(keep(kind, "Initializing Input Manager...", [] { return new InputManager(); }), padMappings); break;
    case Sound: keep(kind, "", [] { return new SoundManager(); })->loadSounds(); break;
    case Scenery: keep(kind, "Creating BackgroundSceneManager...", [] { return new BackgroundSceneManager(); }); break;
    case Levels: keep(kind, "Creating LevelLoader...", [] { return new LevelLoader(); }); break;
    case HighScores: keep(kind, "Loading Highcores...", [&] { return new HighScoreManager(scores); })->load(); break;
    case Fading: keep(kind, "Creating Fader...", [] { return new Fader(); }); break;
    case Rumble: keep(kind, "Creating RumbleManager...", [] { return new RumbleManager(); }); break;
    case KindCount: break;
    }
}

void Managers::unmake(Kind kind)
{
    if (!isMade(kind))
        return;
    // The deleter is taken out and the records cleared before it runs, so isMade() is already
    // false while the manager is being destroyed.
    std::function<void()> unmake = std::move(mUnmake[kind]);
    mUnmake[kind] = nullptr;
    mMade.erase(std::remove(mMade.begin(), mMade.end(), kind), mMade.end());
    unmake();
}

void Managers::keepForever()
{
    // Dropping the deleters deletes nothing; isMade() then says false, so a later make call would
    // create a second set.
    for (auto& unmake : mUnmake)
        unmake = nullptr;
    mMade.clear();
}
