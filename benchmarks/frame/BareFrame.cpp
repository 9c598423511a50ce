// The yardsticks of the frame benchmark: the engine alone, as the game sets it
// up (the same render system, window size and anti-aliasing) but with one
// camera, one viewport and an empty scene. Whatever a game frame costs above
// this frame is the game's own. With "fill", the scene is one quad over the
// whole window with one texture: the least any frame that covers the window
// pays, which on a software renderer is most of a frame.
//
//   delvora_bare_frame WIDTH HEIGHT FRAMES [FSAA] [fill]
//
// prints the same statistics as `delvora --stats`.
#include "app/FrameStats.h"
#include "app/Platform.h"

#include <Ogre.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRectangle2D.h>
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

/// A 512 x 512 picture of soft stripes, filtered as the game's pictures are.
Ogre::MaterialPtr fillMaterial()
{
    const Ogre::uint32 size = 512;
    Ogre::Image picture(Ogre::PF_BYTE_RGBA, size, size);
    for (Ogre::uint32 y = 0; y < size; ++y)
        for (Ogre::uint32 x = 0; x < size; ++x)
            picture.setColourAt(Ogre::ColourValue(x / float(size), y / float(size), ((x ^ y) & 63) / 63.0f), x, y, 0);
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().loadImage("BareFill.png", Ogre::RGN_DEFAULT, picture);
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("BareFill", Ogre::RGN_DEFAULT);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->createTextureUnitState("BareFill.png")->setTextureFiltering(Ogre::TFO_TRILINEAR);
    return material;
}

/// The whole window, in the main queue as a game's picture would be.
void addFillQuad(Ogre::SceneManager* scene)
{
    auto* quad = new Ogre::Rectangle2D(true);
    quad->setCorners(-1, 1, 1, -1);
    quad->setMaterial(fillMaterial());
    Ogre::AxisAlignedBox everywhere;
    everywhere.setInfinite();
    quad->setBoundingBox(everywhere);
    scene->getRootSceneNode()->createChildSceneNode()->attachObject(quad);
}
}

int main(int argc, char** argv)
{
    if (argc < 4)
    {
        std::cerr << "usage: delvora_bare_frame WIDTH HEIGHT FRAMES [FSAA] [fill]\n";
        return 2;
    }
    std::string mode = std::string(argv[1]) + " x " + argv[2];
    int frames = std::atoi(argv[3]);
    std::string fsaa = argc > 4 ? argv[4] : "0";
    bool fill = argc > 5 && std::string(argv[5]) == "fill";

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
    if (fill)
        addFillQuad(scene);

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
