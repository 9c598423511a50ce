// Any high-score file: reading it stays inside the tables, every name read is
// UTF-8, and what was read comes back unchanged through a save and a load.

#include "scores/HighScoreManager.h"
#include "scores/Utf8Text.h"

#include <OgreLogManager.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
// Loads the input as a high-score file, saves it, loads the saved text into a second manager and
// compares the two entry by entry and as text. It then adds two results to the second manager and
// checks that free entries stay behind named ones. A broken rule ends in fail, whose abort the
// fuzzer reports as a crash on that input.
const std::vector<std::string> kLevels = {"cave", "lava", "sky"};
const char* const kModes[] = {"Adventure", "Infinite", "Time Attack"};
const char* const kDifficulties[] = {"Easy", "Medium", "Hard"};

void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_highscores: %s\n", what);
    std::abort();
}

bool quietLog()
{
    auto* logs = new Ogre::LogManager();
    logs->createLog("fuzz.log", true, false, true); // no file, no console
    return true;
}

template <typename Check> void forEveryPlace(HighScoreManager& a, HighScoreManager& b, Check check)
{
    for (int m = 0; m < 3; ++m)
        for (int l = 0; l < 3; ++l)
        {
            // Infinite (m == 1) keeps its tables by difficulty, the other two modes by level name.
            std::string level = m == 1 ? kDifficulties[l] : kLevels[static_cast<std::size_t>(l)];
            for (int p = 0; p < HighScoreManager::kPlaces; ++p)
                check(a.getEntry(kModes[m], level, p), b.getEntry(kModes[m], level, p));
        }
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The static makes quietLog run on the first input only; Ogre's LogManager is a singleton and
    // must not be created twice.
    static bool ready = quietLog();
    (void)ready;
    std::string text(reinterpret_cast<const char*>(data), size);

    HighScoreManager read("unused.xml", kLevels);
    read.loadFromText(text);
    std::string saved = read.toXml();

    HighScoreManager again("unused.xml", kLevels);
    // Text the game wrote itself must load with result 0, while the result for the raw input above
    // is ignored because any input is allowed.
    if (again.loadFromText(saved) != 0)
        fail("a saved file does not load");
    forEveryPlace(read, again, [](const HighScoreEntry& a, const HighScoreEntry& b) {
        if (!Utf8Text::isValid(a.name))
            fail("a name read is not UTF-8");
        if (a != b)
            fail("an entry changed through a save and a load");
    });
    if (again.toXml() != saved)
        fail("the second save differs from the first");

    // New results keep each table in order whatever the file held.
    HighScoreEntry result;
    // The cut counts bytes, so it can split a UTF-8 character and hand addScore an invalid name.
    result.name = text.substr(0, 12);
    result.time = size > 0 ? data[0] : 0;
    result.depth = size > 1 ? data[1] : 0;
    again.addScore("Adventure", "cave", result);
    again.addScore("Infinite", "Hard", result);
    bool freeSeen = false;
    for (int p = 0; p < HighScoreManager::kPlaces; ++p)
    {
        const HighScoreEntry& e = again.getEntry("Adventure", "cave", p);
        if (freeSeen && !e.isFree())
            fail("a named entry stands behind a free one");
        // Once set, the flag stays set: named, free, named fails at the third place.
        freeSeen = freeSeen || e.isFree();
    }
    return 0;
}
