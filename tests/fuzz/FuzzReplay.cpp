// Any replay file: it is either refused with a one-line reason or read into a
// replay that writes back to a text which reads again to the same replay.

#include "replay/Replay.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_replay: %s\n", what);
    std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    Replay replay;
    std::string error;
    if (!Replay::fromText(text, replay, error))
    {
        if (error.empty() || error.find('\n') != std::string::npos)
            fail("a refusal must be one line with a reason");
        return 0;
    }
    std::string written = replay.toText();
    Replay again;
    if (!Replay::fromText(written, again, error))
        fail("what was written does not read back");
    if (again.toText() != written)
        fail("what was written reads back different");
    if (!(again.result == replay.result) || again.frames.size() != replay.frames.size())
        fail("the result or the frames changed on the way");
    return 0;
}
