// Any settings file: every setting the game knows gets a value it can take,
// numbers read without a fault, and what was read comes back unchanged through a save and
// a load.

#include "base/GameConfig.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
void fail(const char* what, const char* key)
{
    std::fprintf(stderr, "fuzz_config: %s: %s\n", key, what);
    std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    GameConfig read("unused.cfg");
    read.loadFromText(text);
    std::string saved = read.toText();

    GameConfig again("unused.cfg");
    again.loadFromText(saved);
    for (const GameConfig::Setting& s : GameConfig::kSettings)
    {
        if (!read.hasKey(s.key))
            fail("a setting has no value", s.key);
        if (read.getValue(s.key) != again.getValue(s.key))
            fail("a setting changed through a save and a load", s.key);
        if (read.getInt(s.key) != again.getInt(s.key))
            fail("a number changed through a save and a load", s.key);
        std::string why;
        if (GameConfig::repaired(s, read.getValue(s.key), why) != read.getValue(s.key) || !why.empty())
            fail("a value the setting cannot take was kept", s.key);
    }
    if (again.toText() != saved)
        fail("the second save differs from the first", "all");
    return 0;
}
