// The high-score file is written once at shutdown and read once at start-up;
// the table's caption is rebuilt on every key of the high-score page.

#include "scores/HighScoreManager.h"
#include "scores/HighScoreTable.h"
#include "widgets/ColourCaption.h"

#include <OgreLogManager.h>

#include <benchmark/benchmark.h>

namespace
{
/// A store with every place of 20 levels and the three difficulties filled.
HighScoreManager& fullStore()
{
    static bool logReady = [] {
        // Ogre allows a single LogManager, so one is made only when no earlier benchmark has
        // started the engine. The last argument keeps the log from being written to disk.
        if (!Ogre::LogManager::getSingletonPtr())
            (new Ogre::LogManager())->createLog("bench.log", true, false, true);
        return true;
    }();
    (void)logReady;
    // Must stand above the store, whose initialiser reads these names, "level0" to "level19".
    static std::vector<std::string> levels = [] {
        std::vector<std::string> names;
        for (int i = 0; i < 20; ++i)
            names.push_back("level" + std::to_string(i));
        return names;
    }();
    static HighScoreManager* store = [] {
        auto* s = new HighScoreManager("unused.xml", levels);
        for (int p = 0; p < 10; ++p)
        {
            // The ten entries all differ: p = 0 has time 60 and depth 300, p = 9 has time 213 and
            // depth 120. Each goes into 20 levels and 3 difficulties, 230 calls in all.
            HighScoreEntry e;
            e.name = "Player " + std::to_string(p);
            e.time = 60 + 17 * p;
            e.lives = 2;
            e.depth = 300 - 20 * p;
            for (const std::string& level : levels)
                s->addScore("Adventure", level, e);
            for (const char* difficulty : {"Easy", "Medium", "Hard"})
                s->addScore("Infinite", difficulty, e);
        }
        return s;
    }();
    return *store;
}
}

static void BM_HighScoresToXml(benchmark::State& state)
{
    HighScoreManager& store = fullStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.toXml());
}
BENCHMARK(BM_HighScoresToXml)->Unit(benchmark::kMicrosecond);

static void BM_HighScoresLoadFromText(benchmark::State& state)
{
    // The text is made once, outside the timed loop, so only the reading is measured.
    std::string xml = fullStore().toXml();
    for (auto _ : state)
        benchmark::DoNotOptimize(fullStore().loadFromText(xml));
    // Lets the report give bytes per second as well as time per load.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_HighScoresLoadFromText)->Unit(benchmark::kMicrosecond);

static void BM_HighScoreTableCaption(benchmark::State& state)
{
    // caption() is handed only a mode and a level, so the store has to be filled beforehand;
    // "level7" is one of its names.
    fullStore();
    for (auto _ : state)
    {
        std::string caption = HighScoreTable::caption("Adventure", "level7");
        // Widens each byte to one UTF-16 unit, which is right only for ASCII text such as the
        // names stored above.
        std::u16string units(caption.begin(), caption.end());
        benchmark::DoNotOptimize(ColourCaption::parse(units));
    }
}
BENCHMARK(BM_HighScoreTableCaption)->Unit(benchmark::kMicrosecond);
