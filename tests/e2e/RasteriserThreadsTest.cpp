// Mesa's software renderer gets one rasteriser thread more than the cores the
// game may use, unless the player chose a number; the log says which.
#include "app/SoftwareRenderer.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <string>
#include <vector>

namespace
{
/// The first `count` cores this process may use, as taskset takes them ("0,3").
std::string firstCores(int count)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // Pid 0 asks for the caller's own mask. Allowed cores can have gaps, so the list comes from
    // the mask rather than counting up from 0.
    sched_getaffinity(0, sizeof(cores), &cores);
    std::string list;
    // With fewer usable cores than asked for, the list simply comes out shorter.
    for (int cpu = 0; cpu < CPU_SETSIZE && count > 0; ++cpu)
        if (CPU_ISSET(cpu, &cores))
        {
            list += (list.empty() ? "" : ",") + std::to_string(cpu);
            --count;
        }
    return list;
}
}

TEST(RasteriserThreads, OneMoreThanTheUsableCoresUnlessThePlayerChose)
{
    struct Case { const char* name; std::string wrapper; std::string expected; };
    // An inherited LP_NUM_THREADS would count as the player's choice, so env -u clears it where
    // the number must be derived. The chosen 5 differs from the 2 that one core would give, so the
    // two cases can't be confused.
    std::vector<Case> cases = {
        {"one core", "env -u LP_NUM_THREADS taskset -c " + firstCores(1),
         "LP_NUM_THREADS = 2 (usable cores 1 + 1)"},
        {"the player's choice", "env LP_NUM_THREADS=5 taskset -c " + firstCores(1),
         "LP_NUM_THREADS = 5 (set before the game started)"},
    };
    // On a single core firstCores(2) would name just one, and the expected 3 could not come out.
    if (SoftwareRenderer::usableCores() >= 2)
        cases.push_back({"two cores", "env -u LP_NUM_THREADS taskset -c " + firstCores(2),
                         "LP_NUM_THREADS = 3 (usable cores 2 + 1)"});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameRun r = GameRun::run("rasteriser_threads", "--frame-ms 20", {"2 quit"}, true, c.wrapper);
        ASSERT_EQ(0, r.status) << r.err;
        std::vector<std::string> renderer = r.logLines({"GL_RENDERER"});
        // Skipping returns from the whole test, so the remaining cases don't run either.
        if (renderer.empty() || renderer[0].find("llvmpipe") == std::string::npos)
            GTEST_SKIP() << "not Mesa's software renderer: " << (renderer.empty() ? "" : renderer[0]);
        std::vector<std::string> lines = r.logLines({"Software renderer"});
        ASSERT_EQ(1u, lines.size()) << r.log();
        EXPECT_NE(std::string::npos, lines[0].find(c.expected)) << lines[0];
    }
}
