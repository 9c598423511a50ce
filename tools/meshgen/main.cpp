// Writes the game's 3D media (meshes, skeletons and their textures) into the
// media folder given on the command line. Runs without a display: no render
// system is loaded, buffers live in memory.
#include "Art.h"
#include "Media.h"

#include <OgreDefaultHardwareBufferManager.h>

#include <chrono>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: delvora_meshgen MEDIA_FOLDER\n";
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    auto* logs = new Ogre::LogManager();
    logs->createLog("meshgen.log", true, false, true);
    auto* root = new Ogre::Root("", "", "");
    auto* buffers = new Ogre::DefaultHardwareBufferManager();
    int status = 0;
    try
    {
        Media media(argv[1]);
        Art::shared(media);
        Art::bricks(media);
        Art::endPieces(media);
        Art::players(media);
        Art::menuObjects(media);
        Art::introAndCredits(media);
        media.verify();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "meshgen: " << media.files().size() << " files in " << seconds << " s\n";
    }
    catch (const Ogre::Exception& e)
    {
        std::cerr << "meshgen: " << e.getDescription() << "\n";
        status = 1;
    }
    delete root;
    delete buffers;
    delete logs;
    return status;
}
