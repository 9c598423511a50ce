#ifndef DELVORA_COMMAND_LINE_H
#define DELVORA_COMMAND_LINE_H

#include <string>

/// What the player (or a test) asked for on the command line.
struct CommandLine
{
    bool help = false;
    bool version = false;
    bool stats = false;
    bool hasSeed = false;
    unsigned int seed = 0;
    unsigned long frameMs = 0; // 0: the real timer
    std::string scriptFile;
    std::string replayFile; // play this recorded game again, then quit
    int replaySpeed = 1;    // every replay watched starts this many times as fast: 1, 2, 4 or 8
    std::string autoplay;   // as play, with the digger playing by itself
    std::string configDir;
    std::string dataDir;
    std::string play; // "infinite:easy", "adventure:SECTION"; empty: intro and menu

    /// Parses argv; on a bad option returns false with a one-line reason in error.
    bool parse(int argc, char** argv, std::string& error);

    static const char* usage();

    /// The folder of the player's files and the game's data folder: those
    /// given, else the player's own and the one the game was installed with.
    std::string configFolder() const;
    std::string dataFolder() const;
};

#endif
