#include "app/CommandLine.h"
#include "app/GameManager.h"
#include "app/Platform.h"
#include "screens/IntroState.h"

#include <OgreException.h>

#include <cstdlib>
#include <ctime>
#include <iostream>

int main(int argc, char** argv)
{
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
        Platform::showErrorBox("An exception has occurred!", e.getFullDescription());
        status = 1; // a fatal error is never reported as success
    }
    delete game;
    return status;
}
