// One frame of the player's rules: up to nine collision probes of 5 x 5 cells
// each, on a random board, while the player runs into walls and climbs steps.
#include "base/GameConfig.h"
#include "board/Board.h"
#include "board/LevelLoader.h"
#include "player/Player.h"
#include "support/TestEngine.h"
#include "support/TestManagers.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
struct PlayerScene
{
    Board* board = nullptr;
    Player* player = nullptr;
};

PlayerScene& scene()
{
    static PlayerScene made = [] {
        TestEngine::get();
        // Other benchmarks of this program may have made the game's managers already.
        TestManagers::forProgram("bench_managers").make({Managers::Settings, Managers::Levels});
        GameConfig* config = GameConfig::getSingletonPtr();
        // The rules do not depend on the model; a brick's mesh stands in when the players' are not built.
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        config->setValue("player_model", groups.resourceExists("General", "tux.mesh") ? "tux" : "cube");
        std::srand(3);
        LevelLoader* levels = LevelLoader::getSingletonPtr();
        levels->setMode(ModeInfinite);
        PlayerScene s;
        s.board = new Board();
        s.board->update(16);
        s.player = new Player(s.board);
        return s;
    }();
    return made;
}
}

static void BM_PlayerFrame(benchmark::State& state)
{
    PlayerScene& s = scene();
    Player& player = *s.player;
    int frame = 0;
    for (auto _ : state)
    {
        // Every second frames start again on the top row, running the other way.
        if (frame % 60 == 0)
        {
            state.PauseTiming();
            player.setPosition(0, 1.0001f, 0);
            player.setAir(1);
            if (!player.isAlive())
                player.respawn();
            state.ResumeTiming();
        }
        if ((frame / 60) % 2)
            player.moveLeft(1);
        else
            player.moveRight(1);
        player.update(16);
        ++frame;
    }
}
BENCHMARK(BM_PlayerFrame);
