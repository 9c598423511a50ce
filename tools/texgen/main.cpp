// Paints the game's 2D pictures (HUD icons, menu pictures, logos, backdrops,
// particle sprites) into the media's textures folder.
#include "Art.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: delvora_texgen MEDIA_FOLDER DISPLAY_FONT SANS_FONT\n");
        return 2;
    }
    const Fonts fonts{argv[2], argv[3]};
    try
    {
        Media media(argv[1]);
        paintHud(media, fonts);
        paintMenu(media, fonts);
        paintKeyboard(media, fonts);
        paintLogos(media, fonts);
        paintBackdrops(media, fonts);
        paintParticles(media, fonts);
        paintHints(media, fonts);
        media.verify();
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "delvora_texgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
