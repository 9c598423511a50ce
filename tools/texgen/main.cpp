// Paints the game's 2D pictures (HUD icons, menu pictures, logos, backdrops,
// particle sprites) into the media's textures folder.
#include "Art.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: delvora_texgen TEXTURE_DIR DISPLAY_FONT SANS_FONT\n");
        return 2;
    }
    const std::string dir = argv[1];
    const Fonts fonts{argv[2], argv[3]};
    try
    {
        paintHud(dir, fonts);
        paintMenu(dir, fonts);
        paintKeyboard(dir, fonts);
        paintLogos(dir, fonts);
        paintBackdrops(dir, fonts);
        paintParticles(dir, fonts);
        paintHints(dir, fonts);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "delvora_texgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
