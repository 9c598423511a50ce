#ifndef DELVORA_SCREEN_HOST_H
#define DELVORA_SCREEN_HOST_H

#include "base/GameAction.h"

#include <string>

namespace Ogre
{
class RenderTarget;
}
class GameState;
class ReplaySession;
class ScreenDumps;

/// What the screens ask of the game that runs them: the stack of screens,
/// the way back to the menu, the meaning of a key or a button, the records of games, the seeds, the picture
/// behind the pause screen. The main loop (app/GameManager) is the one host;
/// through this page the screens reach it without including the room that
/// starts them, so no include runs back up.
class ScreenHost
{
public:
    /// The game running the screens; null before it is made and after it went.
    static ScreenHost* get() { return sHost; }

    virtual void changeState(GameState* state) = 0;
    virtual void pushState(GameState* state) = 0;
    virtual void popState() = 0;
    virtual void requestShutdown() = 0;
    virtual bool isShuttingDown() const = 0;
    /// The main menu, where every other screen returns to.
    virtual GameState* menuScreen() = 0;
    /// What a key (an OIS key code) or a pad button stands for, as the
    /// player bound them (input/InputBindings).
    virtual GameActions actionsOfKey(int key) const = 0;
    virtual GameActions actionsOfPad(int button) const = 0;

    /// What the input script's "dump" writes: a screen hooks itself in while entered.
    virtual ScreenDumps& getScreenDumps() = 0;
    /// Records every game and plays back a recorded one.
    virtual ReplaySession* getReplaySession() = 0;
    /// The seed a new game is dealt with.
    virtual unsigned int nextGameSeed() = 0;
    /// Deals every random draw of the game from one seed.
    virtual void dealRandom(unsigned int seed) = 0;
    /// Where the picture behind the pause screen is drawn; null before start-up.
    virtual Ogre::RenderTarget* getScreenShotTarget() = 0;
    virtual const std::string& getConfigFolder() const = 0;

    static const char* kVersion;

protected:
    ScreenHost() { sHost = this; }
    virtual ~ScreenHost()
    {
        if (sHost == this)
            sHost = nullptr;
    }

private:
    static inline ScreenHost* sHost = nullptr;
};

#endif
