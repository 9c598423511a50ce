#include "app/CommandLine.h"
#include "app/GameManager.h"
#include "app/Platform.h"
#include "play/QuickStart.h"
#include "screens/IntroState.h"

#include <OgreException.h>
#include <OgreLogManager.h>

#include <cstdlib>
#include <ctime>
#include <exception>
#include <iostream>

namespace
{
/// The error box and standard error, and the log while there is one; a fatal
/// error always ends the process with status 1.
int reportFatalError(const std::string& text)
{
    const char* title = "An exception has occurred!";
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        logs->logMessage(std::string(title) + " " + text);
    Platform::showErrorBox(title, text);
    return 1;
}
}

int main(int argc, char** argv)
{
    // Before anything else, so a Ctrl+C during start-up still ends the game
    // through its usual shutdown.
    Platform::installSignalHandlers();
    CommandLine options;
    std::string error;
    if (!options.parse(argc, argv, error))
    {
        std::cerr << "delvora: " << error << "\n" << CommandLine::usage();
        return 2;
    }
    if (options.help)
    {
        std::cout << CommandLine::usage();
        return 0;
    }
    if (options.version)
    {
        std::cout << GameManager::titleText() << std::endl;
        return 0;
    }
    if (!options.play.empty() && (!QuickStart::check(options.play, error) ||
                                  !QuickStart::checkLevel(options.play, options.configFolder(),
                                                          options.dataFolder(), error)))
    {
        std::cerr << "delvora: " << error << std::endl;
        return 2;
    }

    if (!options.hasSeed)
        options.seed = static_cast<unsigned int>(std::time(nullptr));
    std::srand(options.seed);
    Platform::prepareDisplay();
    GameManager* game = GameManager::getSingletonPtr();
    game->setCommandLine(options);
    int status = 0;
    try
    {
        game->start(IntroState::getInstance());
        status = game->getExitStatus();
    }
    catch (const Ogre::Exception& e)
    {
        status = reportFatalError(e.getFullDescription());
    }
    catch (const std::exception& e)
    {
        status = reportFatalError(std::string("Unexpected error: ") + e.what());
    }
    // The shutdown runs for whatever start-up made, and saves the player's files.
    delete game;
    return status;
}
