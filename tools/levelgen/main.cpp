// Writes the Adventure levels: for every level of the catalogue, the level
// images <name>0.png, <name>1.png ... from the layouts in <name>.txt, and the
// menu's preview <name>.png. Any fault in the layouts stops the build.
#include "Layout.h"
#include "Preview.h"

#include <cstdio>
#include <string>

// Handles the levels one after another and stops at the first fault, so images written before it
// stay in the output folder. Returns 2 for wrong arguments and 1 for a fault in the data or in
// writing.
int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: %s levels.cfg layout-folder output-folder\n", argv[0]);
        return 2;
    }
    const std::string catalogue = argv[1], layouts = argv[2], out = argv[3];
    std::vector<Level> levels;
    std::string error;
    if (!readCatalogue(catalogue, levels, error))
    {
        std::fprintf(stderr, "delvora_levelgen: %s\n", error.c_str());
        return 1;
    }
    int images = 0;
    // Not const, because readBoards fills the level's own list of boards, which the catalogue left
    // empty.
    for (Level& level : levels)
    {
        std::string source = layouts + "/" + level.name + ".txt";
        if (!readBoards(source, level.boards, error))
        {
            std::fprintf(stderr, "delvora_levelgen: %s\n", error.c_str());
            return 1;
        }
        // A missing key becomes an empty text, which can't equal a number and so fails the check
        // below.
        std::string declared = level.keys.count("num_boards") ? level.keys["num_boards"] : "";
        // Compared as text, so "03" doesn't match 3 boards. A layout without boards is refused
        // even if it declares 0, since writePreview takes the first board without asking.
        if (level.boards.empty() || declared != std::to_string(level.boards.size()))
        {
            std::fprintf(stderr, "delvora_levelgen: %s has %zu boards, but levels.cfg says num_boards = %s\n",
                         source.c_str(), level.boards.size(), declared.c_str());
            return 1;
        }
        for (size_t i = 0; i < level.boards.size(); ++i)
        {
            // Must come before writeLevelImage, which reads the first row for its width; an empty
            // board is turned away here.
            if (!checkBoard(level.boards[i], error))
            {
                std::fprintf(stderr, "delvora_levelgen: %s, board %zu: %s\n", source.c_str(), i, error.c_str());
                return 1;
            }
            if (!writeLevelImage(level.boards[i], out + "/" + level.name + std::to_string(i) + ".png", error))
            {
                std::fprintf(stderr, "delvora_levelgen: %s\n", error.c_str());
                return 1;
            }
            ++images;
        }
        if (!writePreview(level, out + "/" + level.name + ".png", error))
        {
            std::fprintf(stderr, "delvora_levelgen: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("delvora_levelgen: %zu levels, %d level images\n", levels.size(), images);
    return 0;
}
