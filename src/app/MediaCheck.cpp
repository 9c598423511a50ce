#include "app/MediaCheck.h"

#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>

namespace
{
struct Script
{
    const char* file;
    const char* without; // what the game looks like without it; null when it cannot go on
};

// The overlays' materials are asked for by name as each screen is built, and
// the engine throws on one it lacks: without their scripts there is no game.
const Script kScripts[] = {
    {"delvora.fontdef", nullptr},
    {"fader.material", nullptr},
    {"hints.material", nullptr},
    {"hud.material", nullptr},
    {"menu.material", nullptr},
    {"screens.material", nullptr},
    {"bricks.material", "the bricks are drawn plain white"},
    {"players.material", "the players are drawn plain white"},
    {"menu3d.material", "the menu's objects are drawn plain white"},
    {"intro3d.material", "the intro is drawn plain white"},
    {"scenery.material", "the backdrops are drawn plain white"},
    {"particles.material", "the sparks are drawn plain white"},
    {"gaussian_blur.material", "the background of the menu and the pause screen is not blurred"},
    {"gaussian_blur.compositor", "the background of the menu and the pause screen is not blurred"},
};
}

int MediaCheck::checkScripts()
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    int missing = 0;
    for (const Script& script : kScripts)
    {
        if (groups.resourceExistsInAnyGroup(script.file))
            continue;
        ++missing;
        if (!script.without)
            OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND,
                        std::string("The data folder lacks ") + script.file + ", which the game cannot start without",
                        "MediaCheck");
        Ogre::LogManager::getSingleton().logMessage(std::string("Missing media file ") + script.file + ": " +
                                                    script.without);
    }
    return missing;
}
