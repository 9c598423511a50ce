#ifndef DELVORA_SOFTWARE_RENDERER_H
#define DELVORA_SOFTWARE_RENDERER_H

#include <string>

/// Mesa's software renderer (llvmpipe) draws with a pool of rasteriser
/// threads, one per usable core unless LP_NUM_THREADS says otherwise. The
/// game's main thread prepares the next frame while they fill the last, so
/// one thread more than the cores keeps every core busy. Other GL drivers
/// ignore the variable.
class SoftwareRenderer
{
public:
    /// Sets LP_NUM_THREADS to the usable cores + 1 when the player has not
    /// set it. Call before the engine root is created: the renderer reads it
    /// when the GL driver opens the display.
    static void chooseThreads();

    /// The cores this process may run on (at least 1).
    static int usableCores();

    /// The log line for a renderer of that name ("llvmpipe (LLVM 15.0.6,
    /// 256 bits)"): how many rasteriser threads it runs and who chose them;
    /// empty for any other renderer.
    static std::string describe(const std::string& deviceName);

private:
    static bool sChosenByGame;
};

#endif
