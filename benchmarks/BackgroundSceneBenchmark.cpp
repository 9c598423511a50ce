// Frame cost of the background scenes at 640 x 480 behind a full board of
// bricks, against a bare frame (empty scene, one viewport) measured the same way.
#include "scenery/BackgroundSceneManager.h"

#include "support/TestEngine.h"
#include "support/TestManagers.h"

#include <OgreEntity.h>
#include <OgreParticleSystem.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// The engine is fetched before the managers are made, and the pointer is dereferenced unchecked,
// so the Scenery manager must exist by the time make() returns.
BackgroundSceneManager& catalogue()
{
    TestEngine::get();
    TestManagers::forProgram("bench_managers").make({Managers::Scenery}); // kept for the whole program, as in the game
    return *BackgroundSceneManager::getSingletonPtr();
}

/// The play screen's view: camera 10 units in front of the board, its lights.
Ogre::Viewport* playView(Ogre::SceneManager* sceneMgr)
{
    // All the benchmarks here share one scene manager and window, so each starts by emptying what
    // the last one left. Fog and cameras outlive clearScene() and are reset on their own.
    TestEngine& engine = TestEngine::get();
    sceneMgr->clearScene();
    sceneMgr->setSkyBox(false, "");
    sceneMgr->setFog(Ogre::FOG_NONE);
    // Viewports go before the cameras they point to; the old camera must go too, because a second
    // one named "Camera" would be refused.
    engine.window()->removeAllViewports();
    sceneMgr->destroyAllCameras();
    Ogre::Camera* camera = sceneMgr->createCamera("Camera");
    camera->setNearClipDistance(0.1f);
    camera->setFarClipDistance(2000);
    camera->setAutoAspectRatio(true);
    // An unturned Ogre camera looks down -Z, so from z = 10 it faces the bricks at z = 0.
    Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode("CameraNode", Ogre::Vector3(0, -3, 10));
    node->attachObject(camera);
    sceneMgr->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f));
    Ogre::Light* sun = sceneMgr->createLight("Light1");
    sun->setType(Ogre::Light::LT_DIRECTIONAL);
    // As the play screen places its sun: the node turns the light.
    Ogre::SceneNode* sunNode = sceneMgr->getRootSceneNode()->createChildSceneNode("Light1Node");
    sunNode->setDirection(Ogre::Vector3(0.5f, -1, -0.5f).normalisedCopy(), Ogre::Node::TS_WORLD);
    sunNode->attachObject(sun);
    return engine.window()->addViewport(camera);
}

// Adds 90 separate entities, each on its own node; the next playView() clears them away.
void board(Ogre::SceneManager* sceneMgr)
{
    const char* colours[] = {"verde", "rojo", "azul", "amarillo"};
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 9; ++c)
        {
            Ogre::Entity* e = sceneMgr->createEntity("cube.mesh");
            // Colours run in diagonals, so no brick matches the one beside or below it: row 0
            // starts with "verde", row 1 with "rojo", and row 1, column 3 gives 4 % 4 = 0, "verde"
            // again.
            e->setMaterialName(colours[(c + r) % 4]);
            // Columns 0 to 8 land on x = -4 to 4, centred on the camera, and rows go down from y =
            // 0 to -9.
            sceneMgr->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(c - 4.0f, -r, 0))->attachObject(e);
        }
}

void renderLoop(benchmark::State& state)
{
    Ogre::Root* root = TestEngine::get().root();
    for (int i = 0; i < 10; ++i)
        root->renderOneFrame();  // the first frames load textures and fill the particles
    for (auto _ : state)
        root->renderOneFrame();
}

void BM_BareFrame(benchmark::State& state)
{
    // Called only for its effect: the managers exist here as they do in the scene benchmarks, so
    // the frames compare like with like.
    catalogue();
    playView(TestEngine::get().sceneMgr());
    renderLoop(state);
}

void BM_BoardWithoutBackground(benchmark::State& state)
{
    catalogue();
    Ogre::SceneManager* sceneMgr = TestEngine::get().sceneMgr();
    playView(sceneMgr);
    board(sceneMgr);
    renderLoop(state);
}

void BM_SceneAlone(benchmark::State& state, const char* scene)
{
    Ogre::SceneManager* sceneMgr = TestEngine::get().sceneMgr();
    Ogre::Viewport* viewport = playView(sceneMgr);
    catalogue().buildScene(scene, sceneMgr, viewport);
    // Runs the particles through 8 seconds in steps of 0.1, 80 steps, so timing starts with the
    // effect under way. buildScene() must come first, since Ogre throws when no system has this
    // name.
    sceneMgr->getParticleSystem("sceneParticleEffect")->fastForward(8, 0.1f);
    renderLoop(state);
}

// Set against BM_BoardWithoutBackground this shows what the scene adds, and against BM_SceneAlone
// what the bricks add.
void BM_BoardInScene(benchmark::State& state, const char* scene)
{
    Ogre::SceneManager* sceneMgr = TestEngine::get().sceneMgr();
    Ogre::Viewport* viewport = playView(sceneMgr);
    catalogue().buildScene(scene, sceneMgr, viewport);
    sceneMgr->getParticleSystem("sceneParticleEffect")->fastForward(8, 0.1f);
    board(sceneMgr);
    renderLoop(state);
}
}

BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardWithoutBackground)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneAlone, sky, "sky")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneAlone, cave, "cave")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneAlone, desert, "desert")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneAlone, ice, "ice")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BoardInScene, sky, "sky")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BoardInScene, cave, "cave")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BoardInScene, desert, "desert")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BoardInScene, ice, "ice")->Unit(benchmark::kMillisecond);
