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
};

#endif
