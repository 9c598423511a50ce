// The intro and the credits are the first and the last thing a player sees; a
// frame of either, its update and its drawing, must leave most of a 60 Hz
// frame free. The update alone is the screens' own share.
#include "base/Fader.h"
#include "app/GameManager.h"
#include "screens/CreditsState.h"
#include "screens/IntroState.h"
#include "support/TestEngine.h"
#include "support/TestManagers.h"

#include <Ogre.h>
#include <benchmark/benchmark.h>

namespace
{
const unsigned long kFrameMs = 16;

bool haveMedia(benchmark::State& state, const char* mesh)
{
    TestEngine::get();
    TestManagers::forProgram("bench_managers").make({Managers::Fading});
    if (Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(mesh))
        return true;
    state.SkipWithError((std::string("the media lack ") + mesh).c_str());
    return false;
}

void runScreen(benchmark::State& state, GameState* screen, bool draw)
{
    GameManager* game = GameManager::getSingletonPtr();
    game->changeState(screen);
    for (auto _ : state)
    {
        screen->update(kFrameMs);
        if (draw)
            TestEngine::get().renderFrame();
    }
    game->popState();
    state.SetItemsProcessed(state.iterations());
}
}

static void BM_IntroFrame(benchmark::State& state)
{
    if (haveMedia(state, "logotorv3d.mesh"))
        runScreen(state, IntroState::getInstance(), true);
}
BENCHMARK(BM_IntroFrame)->Unit(benchmark::kMillisecond);

static void BM_CreditsFrame(benchmark::State& state)
{
    if (haveMedia(state, "quimbel.mesh"))
        runScreen(state, CreditsState::getInstance(), true);
}
BENCHMARK(BM_CreditsFrame)->Unit(benchmark::kMillisecond);

static void BM_CreditsUpdate(benchmark::State& state)
{
    if (haveMedia(state, "quimbel.mesh"))
        runScreen(state, CreditsState::getInstance(), false);
}
BENCHMARK(BM_CreditsUpdate)->Unit(benchmark::kMicrosecond);
