// The main menu answers a key within the frame it arrives in: changing pages
// builds buttons, carousels and tables, and must fit well inside 16.7 ms. A
// frame of the carousel page (the heaviest, with three meshes over the scene)
// is measured with its drawing.
#include "base/Fader.h"
#include "base/GameConfig.h"
#include "app/GameManager.h"
#include "board/LevelLoader.h"
#include "menu/MenuState.h"
#include "scenery/BackgroundSceneManager.h"
#include "scores/HighScoreManager.h"
#include "support/TestEngine.h"
#include "support/TestManagers.h"
#include "widgets/ColoredTextAreaOverlayElementFactory.h"

#include <Ogre.h>
#include <OgreOverlayManager.h>
#include <benchmark/benchmark.h>


namespace
{
// The overlay system owns and deletes the factory.
const bool kFactoryRegistered = (TestEngine::beforeResources([] {
    if (Ogre::OverlayManager::getSingleton().getOverlayElementFactoryMap().count("ColoredTextArea") == 0)
        Ogre::OverlayManager::getSingleton().addOverlayElementFactory(new ColoredTextAreaOverlayElementFactory());
}), true);

/// The menu entered with the managers it reads; the ones another benchmark made are reused.
MenuState* enteredMenu()
{
    (void)kFactoryRegistered;
    TestEngine& engine = TestEngine::get();
    // The menu starts from an empty scene, as it does after any other screen.
    engine.sceneMgr()->clearScene();
    engine.sceneMgr()->destroyAllCameras();
    engine.window()->removeAllViewports();
    TestManagers::forProgram("bench_managers")
        .make({Managers::Settings, Managers::Scenery, Managers::Levels, Managers::HighScores, Managers::Fading});
    GameConfig::getSingletonPtr()->setValue("last_bg_scene", "sky");
    GameManager::getSingletonPtr()->changeState(MenuState::getInstance());
    return MenuState::getInstance();
}

void pageChanges(benchmark::State& state, MenuPage page)
{
    MenuState* menu = enteredMenu();
    for (auto _ : state)
    {
        menu->showMenu(page);
        menu->showMenu(PageMain);
    }
    GameManager::getSingletonPtr()->popState();
    state.SetItemsProcessed(state.iterations() * 2);
}
}

static void BM_MenuPageOptions(benchmark::State& state) { pageChanges(state, PageOptions); }
BENCHMARK(BM_MenuPageOptions)->Unit(benchmark::kMicrosecond);

static void BM_MenuPageCarousel(benchmark::State& state) { pageChanges(state, PageMode); }
BENCHMARK(BM_MenuPageCarousel)->Unit(benchmark::kMicrosecond);

static void BM_MenuPageHighScores(benchmark::State& state) { pageChanges(state, PageHighScores); }
BENCHMARK(BM_MenuPageHighScores)->Unit(benchmark::kMicrosecond);

static void BM_MenuPagePlayer(benchmark::State& state) { pageChanges(state, PagePlayer); }
BENCHMARK(BM_MenuPagePlayer)->Unit(benchmark::kMicrosecond);

static void BM_MenuCarouselFrame(benchmark::State& state)
{
    MenuState* menu = enteredMenu();
    menu->showMenu(PageMode);
    for (auto _ : state)
    {
        menu->update(16);
        TestEngine::get().renderFrame();
    }
    GameManager::getSingletonPtr()->popState();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MenuCarouselFrame)->Unit(benchmark::kMillisecond);
