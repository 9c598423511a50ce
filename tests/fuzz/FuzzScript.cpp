// Any input script (--script): it is read or refused with a reason that names
// the file and line, and a script that is read plays in order: frames from 1
// up, never backwards, only known commands, each with the words it needs.

#include "app/ScriptPlayer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace
{
void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_script: %s\n", what);
    std::abort();
}

const std::map<std::string, size_t> kWords = {
    {"keydown", 1}, {"keyup", 1}, {"key", 1}, {"type", 1}, {"joybutton", 2}, {"joyaxis", 2},
    {"pad", 2}, {"mouse", 2}, {"screenshot", 1}, {"dump", 0}, {"texts", 0}, {"cameras", 0}, {"log", 0}, {"stats", 0}, {"quit", 0}};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    ScriptPlayer script;
    std::string error;
    if (!script.loadFromText(text, "fuzz.txt", error))
    {
        if (error.compare(0, 9, "fuzz.txt:") != 0)
            fail("a script was refused without its name and line");
        return 0;
    }
    unsigned long last = 1;
    for (const ScriptPlayer::Command& c : script.getCommands())
    {
        if (c.frame < last)
            fail("a frame before the first or before the one above it");
        last = c.frame;
        auto words = kWords.find(c.verb);
        if (words == kWords.end() || c.args.size() < words->second)
            fail("an unknown command or one without the words it needs");
        OIS::KeyCode key;
        if ((c.verb == "keydown" || c.verb == "keyup" || c.verb == "key") && !ScriptPlayer::parseKey(c.args[0], key))
            fail("a key that has no name or code");
    }
    return 0;
}
