// Starting an effect during play must cost next to nothing: the effects are
// decoded at start-up, so a start only picks a channel and marks the table.
#include "base/GameConfig.h"
#include "audio/SoundManager.h"
#include "support/TestEngine.h"
#include "support/TestManagers.h"

#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
SoundManager& soundManager()
{
    static SoundManager* sound = [] {
        TestEngine::get(); // the game's log
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        TestManagers::forProgram("bench_managers").make({Managers::Settings, Managers::Sound});
        return SoundManager::getSingletonPtr();
    }();
    return *sound;
}
}

static void BM_PlayEffect(benchmark::State& state)
{
    SoundManager& sound = soundManager();
    for (auto _ : state)
    {
        sound.playSound(SoundBreak);
        state.PauseTiming();
        Mix_HaltChannel(-1); // frees the channel through the finished callback
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlayEffect);

static void BM_PlayingCount(benchmark::State& state)
{
    SoundManager& sound = soundManager();
    for (int i = 0; i < 4; ++i)
        sound.playSound(SoundJoin);
    for (auto _ : state)
        benchmark::DoNotOptimize(sound.getPlayingCount(SoundJoin));
    Mix_HaltChannel(-1);
}
BENCHMARK(BM_PlayingCount);

static void BM_RefusedFifthCopy(benchmark::State& state)
{
    SoundManager& sound = soundManager();
    for (int i = 0; i < 4; ++i)
        sound.playSound(SoundResurrect);
    for (auto _ : state)
        sound.playSound(SoundResurrect);
    Mix_HaltChannel(-1);
}
BENCHMARK(BM_RefusedFifthCopy);
