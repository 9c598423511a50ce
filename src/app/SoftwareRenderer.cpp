/*
 * Settles how many rasteriser threads llvmpipe gets by way of the process environment, and later
 * reads the same variable back for the log, with one static flag recording whether the value came
 * from here.
 */
#include "app/SoftwareRenderer.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>

bool SoftwareRenderer::sChosenByGame = false;

namespace
{
const char* const kThreadsVariable = "LP_NUM_THREADS";
}

int SoftwareRenderer::usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // The affinity mask counts, not the installed processors: a process pinned to 2 of 8 cores
    // gets 2, and chooseThreads() then writes 3. A failed call counts as one core.
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0)
        return 1;
    return std::max(1, CPU_COUNT(&cores));
}

void SoftwareRenderer::chooseThreads()
{
    if (std::getenv(kThreadsVariable))
        return; // the player's own choice stands, even an empty one
    setenv(kThreadsVariable, std::to_string(usableCores() + 1).c_str(), 1);
    sChosenByGame = true;
}

std::string SoftwareRenderer::describe(const std::string& deviceName)
{
    if (deviceName.find("llvmpipe") == std::string::npos)
        return "";
    const char* threads = std::getenv(kThreadsVariable);
    std::string line = "Software renderer " + deviceName + ": " + kThreadsVariable + " = " +
                       (threads ? std::string(threads) : std::string("unset"));
    if (sChosenByGame)
        line += " (usable cores " + std::to_string(usableCores()) + " + 1)";
    else
        line += " (set before the game started)";
    return line;
}
