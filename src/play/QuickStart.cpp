#include "play/QuickStart.h"

#include "board/LevelLoader.h"

bool QuickStart::check(const std::string& mode, std::string& error)
{
    size_t colon = mode.find(':');
    std::string kind = mode.substr(0, colon);
    std::string what = colon == std::string::npos ? "" : mode.substr(colon + 1);
    if (kind == "infinite" && what != "easy" && what != "medium" && what != "hard")
        error = "unknown difficulty \"" + what + "\" for --play infinite: use easy, medium or hard";
    else if (kind != "infinite" && kind != "adventure")
        error = "unknown mode \"" + mode + "\" for --play: use infinite:easy|medium|hard or adventure:LEVEL";
    return error.empty();
}

bool QuickStart::apply(const std::string& mode, std::string& error)
{
    if (!check(mode, error))
        return false;
    LevelLoader* levels = LevelLoader::getSingletonPtr();
    size_t colon = mode.find(':');
    std::string kind = mode.substr(0, colon);
    std::string what = colon == std::string::npos ? "" : mode.substr(colon + 1);
    if (kind == "infinite")
    {
        const char* names[] = {"easy", "medium", "hard"};
        for (int d = 0; d < 3; ++d)
            if (what == names[d])
            {
                levels->setMode(ModeInfinite);
                levels->setDifficulty(d);
                return true;
            }
        error = "unknown difficulty \"" + what + "\" for --play infinite: use easy, medium or hard";
        return false;
    }
    if (kind == "adventure")
    {
        int index = levels->findLevel(what);
        if (index >= 0 && !what.empty())
        {
            levels->selectLevel(index);
            levels->setMode(ModeAdventure);
            return true;
        }
        std::string valid;
        for (int i = 0; i < levels->getLevelCount(); ++i)
            valid += (i ? ", " : "") + levels->getLevelName(i);
        error = "unknown level \"" + what + "\" for --play adventure: the levels are " + valid;
        return false;
    }
    error = "unknown mode \"" + mode + "\" for --play: use infinite:easy|medium|hard or adventure:LEVEL";
    return false;
}
