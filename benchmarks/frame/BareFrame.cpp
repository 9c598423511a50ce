// The yardstick of the frame benchmark: the engine alone, as the game sets it
// up (the same render system, window size and anti-aliasing) but with one
// camera, one viewport and an empty scene. Whatever a game frame costs above
// this frame is the game's own.
//
//   delvora_bare_frame WIDTH HEIGHT FRAMES [FSAA]
//
// prints the same statistics as `delvora --stats`.
#include "app/FrameStats.h"
#include "app/Platform.h"

#include <Ogre.h>
#include <OgreWindowEventUtilities.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

namespace
{
const int kWarmUpFrames = 30; // the first frames make the render targets and programs

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::cerr << "usage: delvora_bare_frame WIDTH HEIGHT FRAMES [FSAA]\n";
        return 2;
    }
    std::string mode = std::string(argv[1]) + " x " + argv[2];
    int frames = std::atoi(argv[3]);
    std::string fsaa = argc > 4 ? argv[4] : "0";

    auto* logs = new Ogre::LogManager();
    logs->createLog("delvora_bare_frame.log", true, false, true);
    auto* root = new Ogre::Root("", "", "");
    root->loadPlugin(std::string(DELVORA_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
    Ogre::RenderSystem* rs = root->getRenderSystemByName("OpenGL Rendering Subsystem");
    rs->setConfigOption("Full Screen", "No");
    rs->setConfigOption("Video Mode", mode);
    rs->setConfigOption("FSAA", fsaa);
    rs->setConfigOption("RTT Preferred Mode", "FBO");
    root->setRenderSystem(rs);
    Ogre::RenderWindow* window = root->initialise(true, "Delvora bare engine");
    Ogre::SceneManager* scene = root->createSceneManager("DefaultSceneManager", "ST_GENERIC");
    Ogre::Camera* camera = scene->createCamera("Camera");
    camera->setNearClipDistance(0.1f);
    camera->setAutoAspectRatio(true);
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
    window->addViewport(camera)->setBackgroundColour(Ogre::ColourValue(0.55f, 0.8f, 1.0f));

    FrameStats stats;
    for (int i = 0; i < kWarmUpFrames + frames; ++i)
    {
        if (i == kWarmUpFrames)
            stats.restart();
        auto start = std::chrono::steady_clock::now();
        OgreBites::WindowEventUtilities::messagePump();
        double updateMs = msSince(start);
        start = std::chrono::steady_clock::now();
        root->renderOneFrame();
        stats.add(updateMs, msSince(start));
        if (i == 0)
            stats.setFirstFrame(Platform::msSinceProcessStart());
    }
    stats.print(std::cout);
    delete root;
    delete logs;
    return 0;
}
