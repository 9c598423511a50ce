/*
 * Turns the program's arguments into the fields of a CommandLine and answers which folders to use.
 * The parser walks the arguments once from left to right, storing text options as given and
 * passing numeric ones through a strict number check first. It stops at the first bad argument
 * with a message in the caller's string. The modes and file names are not checked here, only that
 * a value follows. The folder getters read the parsed fields, so they give the defaults until
 * parsing has filled those in.
 */
#include "app/CommandLine.h"

#include "app/Platform.h"
#include "replay/ReplayControls.h"

#include <cerrno>
#include <cstdlib>

namespace
{
// Accepts a whole decimal number from 0 to max; out is written only on success, so a failed call
// leaves it as it was.
bool parseNumber(const std::string& text, unsigned long max, unsigned long& out)
{
    // strtoul takes a sign and wraps negatives round to huge values instead of failing, so a
    // leading sign is refused first.
    if (text.empty() || text[0] == '-' || text[0] == '+')
        return false;
    char* end = nullptr;
    // strtoul sets errno on overflow but never clears it, so an old error would otherwise reject a
    // good number.
    errno = 0;
    unsigned long value = std::strtoul(text.c_str(), &end, 10);
    // end stops at the first character that is not a digit: "12x" leaves it on the x and is
    // refused.
    if (errno != 0 || *end != '\0' || value > max)
        return false;
    out = value;
    return true;
}
}

const char* CommandLine::usage()
{
    return "Usage: delvora [options]\n"
           "  --help               show this help and exit\n"
           "  --version            print the version and exit\n"
           "  --play MODE          start a game at once: infinite:easy|medium|hard or adventure:LEVEL\n"
           "  --config-dir DIR     settings, high scores and log (default ~/.config/delvora)\n"
           "  --data-dir DIR       the game's data folder (default_config and media)\n"
           "  --seed N             seed the random boards with N instead of the time\n"
           "  --frame-ms N         every frame lasts exactly N ms (deterministic runs)\n"
           "  --script FILE        play a timed script of input events, then quit\n"
           "  --replay FILE        play a recorded game again and check that it ends the same\n"
           "  --replay-speed N     replays start N times as fast: 1, 2, 4 or 8\n"
           "  --autoplay MODE      as --play, with the digger playing by itself\n"
           "  --stats              print frame time statistics at exit\n";
}

// On false, options before the bad one have already been stored. A repeated option overwrites its
// earlier value, and --help does not end the loop, so a bad option after it still fails.
bool CommandLine::parse(int argc, char** argv, std::string& error)
{
    for (int i = 1; i < argc; ++i)
    {
        std::string arg = argv[i];
        // Moves the loop's own i on, so the value is not read again as an option. The next
        // argument is taken even if it starts with dashes: "--script --stats" names a file called
        // "--stats".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc)
            {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = argv[++i];
            // An empty folder or file name would quietly mean the default one.
            if (out.empty() && arg != "--play")
            {
                error = "option " + arg + " needs a value that is not empty";
                return false;
            }
            return true;
        };
        std::string text;
        unsigned long number = 0;
        if (arg == "--help" || arg == "-h")
            help = true;
        else if (arg == "--version")
            version = true;
        else if (arg == "--stats")
            stats = true;
        else if (arg == "--script")
        {
            if (!value(scriptFile))
                return false;
        }
        else if (arg == "--autoplay")
        {
            if (!value(autoplay))
                return false;
        }
        else if (arg == "--replay")
        {
            if (!value(replayFile))
                return false;
        }
        else if (arg == "--replay-speed")
        {
            if (!value(text))
                return false;
            if (!parseNumber(text, 8, number) || !ReplayControls::isSpeed(number))
            {
                error = "bad value for --replay-speed: " + text + " (1, 2, 4 or 8)";
                return false;
            }
            replaySpeed = static_cast<int>(number);
        }
        else if (arg == "--config-dir")
        {
            if (!value(configDir))
                return false;
        }
        else if (arg == "--data-dir")
        {
            if (!value(dataDir))
                return false;
        }
        else if (arg == "--play")
        {
            if (!value(play))
                return false;
        }
        else if (arg == "--seed" || arg == "--frame-ms")
        {
            if (!value(text))
                return false;
            // The seed's limit is 32 bits, so the cast to unsigned int below loses nothing; a
            // frame may last at most a minute.
            unsigned long max = arg == "--seed" ? 0xffffffffUL : 60000UL;
            if (!parseNumber(text, max, number) || (arg == "--frame-ms" && number == 0))
            {
                error = "bad value for " + arg + ": " + text;
                return false;
            }
            if (arg == "--seed")
            {
                // Zero is a valid seed, so a flag of its own tells "--seed 0" from no seed given.
                hasSeed = true;
                seed = static_cast<unsigned int>(number);
            }
            else
                frameMs = number;
        }
        else
        {
            error = "unknown option: " + arg;
            return false;
        }
    }
    return true;
}

std::string CommandLine::configFolder() const
{
    return configDir.empty() ? Platform::defaultConfigFolder() : configDir;
}

std::string CommandLine::dataFolder() const { return dataDir.empty() ? Platform::defaultDataFolder() : dataDir; }
