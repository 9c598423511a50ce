#ifndef DELVORA_QUICK_START_H
#define DELVORA_QUICK_START_H

#include <string>
#include <vector>

/// "--play MODE": sets up the level catalogue the way the menu would before a
/// game, for "infinite:easy|medium|hard" or "adventure:LEVEL".
class QuickStart
{
public:
    /// False with a one-line reason naming what is valid.
    static bool apply(const std::string& mode, std::string& error);
    /// The part of apply() that needs no level catalogue: the mode and the
    /// difficulty, so a mistyped one is told before the engine starts.
    static bool check(const std::string& mode, std::string& error);
    /// The level of "adventure:LEVEL", checked before the engine starts
    /// against the catalogue the game will read: the one "levels.cfg" among
    /// the "General" folders of the player's "resources.cfg" (else the
    /// game's default one). Where that catalogue cannot be told for sure,
    /// true: apply() checks the level once the engine has found it.
    static bool checkLevel(const std::string& mode, const std::string& configFolder,
                           const std::string& dataFolder, std::string& error);

private:
    static std::string unknownLevel(const std::string& level, const std::vector<std::string>& levels);
};

#endif
