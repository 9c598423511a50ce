// The menu shows the blur every frame, so it must keep 60 frames a second
// (under 16.7 ms) at 1024 x 768 even under a software renderer. One frame of
// a menu-like screen: a background scene, two widgets in the menu's queue,
// the logo and five buttons; without and with "gaussian_blur".
#include "scenery/BackgroundSceneManager.h"
#include "support/TestEngine.h"
#include "support/TestManagers.h"

#include <OgreCompositorManager.h>
#include <OgreEntity.h>
#include <OgreFontManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>
#include <benchmark/benchmark.h>

namespace
{
struct MenuScreen
{
    Ogre::RenderWindow* window = nullptr;
    Ogre::Viewport* viewport = nullptr;
};

void menuOverlay()
{
    Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* o = om.create("BenchMenuOverlay");
    o->setZOrder(100);
    auto* logo = static_cast<Ogre::OverlayContainer*>(om.createOverlayElement("Panel", "BenchLogo"));
    logo->setMetricsMode(Ogre::GMM_RELATIVE);
    logo->setPosition(0.25625f, 0.02f);
    logo->setDimensions(0.4875f, 0.25416666f);
    logo->setMaterialName("LogoDelvora");
    o->add2D(logo);
    Ogre::FontManager::getSingleton().getByName("CoolFont")->load();
    const char* items[] = {"Play Game", "Options", "Credits", "High Scores", "Exit"};
    for (int i = 0; i < 5; ++i)
    {
        auto* t = static_cast<Ogre::TextAreaOverlayElement*>(
            om.createOverlayElement("TextArea", std::string("BenchItem") + items[i]));
        t->setMetricsMode(Ogre::GMM_RELATIVE);
        t->setPosition(0.5f, 0.35f + i * 0.1f);
        t->setDimensions(1, 0.2f);
        t->setAlignment(Ogre::TextAreaOverlayElement::Center);
        t->setFontName("CoolFont");
        t->setCharHeight(0.07f);
        t->setCaption(items[i]);
        logo->addChild(t);
    }
    o->show();
}

MenuScreen& menuScreen()
{
    static MenuScreen screen = [] {
        TestEngine& engine = TestEngine::get();
        // An empty scene, whatever the benchmarks before this one left in it.
        engine.sceneMgr()->clearScene();
        engine.sceneMgr()->destroyAllCameras();
        MenuScreen s;
        // The game's usual screen size, in a window of its own.
        engine.window()->setAutoUpdated(false);
        s.window = engine.root()->createRenderWindow("BenchMenu", 1024, 768, false);
        Ogre::Camera* camera = engine.camera();
        camera->getParentSceneNode()->setPosition(0, 0, 10);
        engine.window()->removeAllViewports();
        s.viewport = s.window->addViewport(camera);
        Ogre::SceneManager* sm = engine.sceneMgr();
        // One catalogue for the whole program: other benchmarks may have read it already.
        TestManagers::forProgram("bench_managers").make({Managers::Scenery});
        BackgroundSceneManager::getSingletonPtr()->buildScene("sky", sm, s.viewport);
        for (int i = 0; i < 2; ++i)
        {
            Ogre::Entity* e = sm->createEntity(Ogre::SceneManager::PT_CUBE);
            e->setRenderQueueGroup(99);
            Ogre::SceneNode* n = sm->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(i * 4.0f - 2, -1, 0));
            n->setScale(0.015f, 0.015f, 0.015f);
            n->attachObject(e);
        }
        sm->setAmbientLight(Ogre::ColourValue(0.7f, 0.7f, 0.7f));
        menuOverlay();
        Ogre::CompositorManager::getSingleton().addCompositor(s.viewport, "gaussian_blur");
        return s;
    }();
    return screen;
}
}

static void BM_MenuFrame1024x768(benchmark::State& state)
{
    MenuScreen& screen = menuScreen();
    Ogre::CompositorManager::getSingleton().setCompositorEnabled(screen.viewport, "gaussian_blur", state.range(0) != 0);
    Ogre::Root* root = TestEngine::get().root();
    for (int i = 0; i < 10; ++i)
        root->renderOneFrame(); // targets and shaders are made on the first frames
    for (auto _ : state)
        root->renderOneFrame();
    state.SetLabel(state.range(0) ? "with gaussian_blur" : "no blur");
}
BENCHMARK(BM_MenuFrame1024x768)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
