// The board's bricks are drawn by the hundred and the player is skinned in
// software every frame: what a frame of each costs with the generated media.
#include "support/TestEngine.h"

#include <Ogre.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace
{
/// Entities and nodes for one benchmark, lit like the play screen, removed again.
class PlayScene
{
public:
    PlayScene()
    {
        TestEngine& engine = TestEngine::get();
        mScene = engine.sceneMgr();
        Ogre::Camera* camera = engine.camera();
        camera->setFOVy(Ogre::Degree(45));
        camera->getParentSceneNode()->setPosition(0, -3, 9);
        camera->getParentSceneNode()->lookAt(Ogre::Vector3(0, -3, 0), Ogre::Node::TS_WORLD);
        mScene->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f));
        mSun = mScene->createLight("BenchSun");
        mSun->setType(Ogre::Light::LT_DIRECTIONAL);
        mSunNode = mScene->getRootSceneNode()->createChildSceneNode("BenchSunNode");
        mSunNode->setDirection(Ogre::Vector3(0.5f, -1, -0.5f).normalisedCopy(), Ogre::Node::TS_WORLD);
        mSunNode->attachObject(mSun);
    }
    ~PlayScene()
    {
        for (size_t i = 0; i < mEntities.size(); ++i)
        {
            mScene->destroySceneNode(mEntities[i]->getParentSceneNode());
            mScene->destroyEntity(mEntities[i]);
        }
        mScene->destroySceneNode(mSunNode);
        mScene->destroyLight(mSun);
    }
    Ogre::Entity* add(const std::string& mesh, const Ogre::Vector3& at)
    {
        std::string name = "Bench" + std::to_string(mEntities.size());
        Ogre::Entity* e = mScene->createEntity(name, mesh);
        mScene->getRootSceneNode()->createChildSceneNode(name, at)->attachObject(e);
        mEntities.push_back(e);
        return e;
    }

private:
    Ogre::SceneManager* mScene;
    Ogre::Light* mSun;
    Ogre::SceneNode* mSunNode;
    std::vector<Ogre::Entity*> mEntities;
};
}

// A full screen of board: nine columns by eight rows, every brick kind.
static void BM_DrawBoardOfBricks(benchmark::State& state)
{
    PlayScene scene;
    const char* materials[] = {"verde", "rojo", "azul", "amarillo"};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 9; ++c)
        {
            int k = (r * 7 + c * 3) % 11;
            Ogre::Vector3 at(float(c) - 4, -float(r), 0);
            if (k < 7)
                scene.add("cube.mesh", at)->setMaterialName(materials[k % 4]);
            else if (k < 9)
                scene.add("rock.mesh", at)->setMaterialName("roca2");
            else if (k == 9)
                scene.add("O2.mesh", at)->setMaterialName("O2");
            else
                scene.add("fijo.mesh", at)->setMaterialName("fijo");
        }
    scene.add("endsupercube.mesh", Ogre::Vector3(0, -8, 0));
    for (auto _ : state)
        TestEngine::get().renderFrame();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawBoardOfBricks)->Unit(benchmark::kMillisecond);

// One player walking over a row of bricks: the skinning is the player's share.
static void BM_DrawAnimatedPlayer(benchmark::State& state)
{
    PlayScene scene;
    for (int c = 0; c < 9; ++c)
        scene.add("cube.mesh", Ogre::Vector3(float(c) - 4, -4, 0))->setMaterialName("verde");
    Ogre::Entity* player = scene.add(state.range(0) == 0 ? "tux.mesh" : "tom.mesh", Ogre::Vector3(0, -3, 0));
    Ogre::AnimationState* walk = player->getAnimationState("Walk");
    walk->setEnabled(true);
    for (auto _ : state)
    {
        walk->addTime(0.016f);
        TestEngine::get().renderFrame();
    }
    state.SetLabel(state.range(0) == 0 ? "tux" : "tom");
}
BENCHMARK(BM_DrawAnimatedPlayer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
