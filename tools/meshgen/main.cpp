// Writes the game's 3D media (meshes, skeletons and their textures) into the
// media folder given on the command line, and the list of files it wrote into
// LIST. With --if-missing it does nothing while every file of the last list
// is still there. Runs without a display: no render system is loaded,
// buffers live in memory.
#include "Art.h"
#include "GeneratorEngine.h"
#include "Media.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{
bool everyListedFileExists(const std::string& list)
{
    std::ifstream in(list);
    std::string path;
    int n = 0;
    struct stat st;
    while (std::getline(in, path))
    {
        if (stat(path.c_str(), &st) != 0 || st.st_size == 0)
            return false;
        ++n;
    }
    return n > 0;
}

void writeList(const std::string& list, const std::vector<std::string>& files)
{
    std::ofstream out(list, std::ios::trunc);
    for (const std::string& f : files)
        out << f << "\n";
    if (!out)
        OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE, "cannot write " + list, "main");
}
}

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool ifMissing = !args.empty() && args[0] == "--if-missing";
    if (ifMissing)
        args.erase(args.begin());
    if (args.size() != 2)
    {
        std::cerr << "usage: delvora_meshgen [--if-missing] MEDIA_FOLDER LIST\n";
        return 2;
    }
    if (ifMissing && everyListedFileExists(args[1]))
        return 0;
    auto started = std::chrono::steady_clock::now();
    GeneratorEngine engine("meshgen.log");
    try
    {
        Media media(args[0]);
        Art::shared(media);
        Art::bricks(media);
        Art::endPieces(media);
        Art::players(media);
        Art::menuObjects(media);
        Art::introAndCredits(media);
        media.verify();
        writeList(args[1], media.files());
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "delvora_meshgen: " << media.files().size() << " files in " << seconds << " s\n";
    }
    catch (const Ogre::Exception& e)
    {
        std::cerr << "delvora_meshgen: " << e.getDescription() << "\n";
        return 1;
    }
    catch (const std::exception& e) // a picture it could not write
    {
        std::cerr << "delvora_meshgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
