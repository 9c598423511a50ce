#ifndef DELVORA_QUICK_START_H
#define DELVORA_QUICK_START_H

#include <string>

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
};

#endif
