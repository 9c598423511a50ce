/*
 * Brings up Ogre for a test program, either with a window and the build's resources or with just
 * an image codec and buffers in memory. Each engine is a local static made by its first get(), so
 * startup happens once. Hooks run between the creation of the window and the initialising of the
 * resource groups, so they must be registered before that first get(). Pictures are taken by
 * rendering a frame and then reading the window.
 */
#include "support/ChildProcess.h"
#include "support/TestEngine.h"

#include "app/Platform.h"

#include <OgreDefaultHardwareBufferManager.h>

#include <sys/stat.h>
#include <vector>

namespace
{
// A local static, so the list exists even when a hook is registered during another file's static
// initialisation.
std::vector<std::function<void()>>& hooks()
{
    static std::vector<std::function<void()>> list;
    return list;
}

// Linux cuts this name to 15 characters, so the log of a longer program has a shortened name.
std::string programName()
{
    std::string name = "test";
    if (FILE* f = std::fopen("/proc/self/comm", "r"))
    {
        char buf[64] = {};
        if (std::fgets(buf, sizeof(buf), f))
        {
            name = buf;
            while (!name.empty() && (name.back() == '\n'))
                name.pop_back();
        }
        std::fclose(f);
    }
    return name;
}

// Must run before Ogre::Root is made: Root uses a LogManager that already exists and otherwise
// makes its own.
void createLog()
{
    std::string dir = TestEngine::buildDir() + "/test-output";
    mkdir(dir.c_str(), 0755);
    auto* logs = new Ogre::LogManager();
    logs->createLog(dir + "/" + programName() + ".log", true, false, false);
}
}

std::string TestEngine::buildDir() { return DELVORA_TEST_BUILD_DIR; }

std::string TestEngine::scratchDir(const std::string& name)
{
    std::string base = buildDir() + "/test-output";
    mkdir(base.c_str(), 0755);
    std::string dir = base + "/" + name;
    // The name stands inside single quotes in a shell command, so it must not contain one. Asking
    // for the same name again empties the folder.
    std::string cmd = "rm -rf '" + dir + "' && mkdir -p '" + dir + "'";
    if (runShell(cmd, 120) != 0)
        throw std::runtime_error("cannot make " + dir);
    return dir;
}

void TestEngine::beforeResources(std::function<void()> hook) { hooks().push_back(std::move(hook)); }

TestEngine& TestEngine::get()
{
    static TestEngine engine;
    return engine;
}

TestEngine::TestEngine()
{
    Platform::prepareDisplay();
    createLog();
    // No configuration file is given, so the render system and its options are chosen by hand
    // below, the same on every run.
    mRoot = new Ogre::Root(buildDir() + "/default_config/plugins.cfg", "", "");
    Ogre::RenderSystem* rs = mRoot->getRenderSystemByName("OpenGL Rendering Subsystem");
    if (!rs)
        throw std::runtime_error("no OpenGL render system in default_config/plugins.cfg");
    rs->setConfigOption("Full Screen", "No");
    rs->setConfigOption("Video Mode", "640 x 480");
    rs->setConfigOption("FSAA", "0");
    rs->setConfigOption("RTT Preferred Mode", "FBO");
    mRoot->setRenderSystem(rs);
    mOverlaySystem = new Ogre::OverlaySystem();

    Ogre::ConfigFile cf;
    cf.load(buildDir() + "/default_config/resources.cfg", "\t:=", true);
    for (auto& section : cf.getSettingsBySection())
        for (auto& setting : section.second)
        {
            std::string location = setting.second;
            // Relative locations are taken from the build folder, so the program may start in any
            // working directory.
            if (!location.empty() && location[0] != '/')
                location = buildDir() + "/" + location;
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(location, setting.first, section.first);
        }

    mWindow = mRoot->initialise(true, "Delvora tests");
    for (auto& hook : hooks())
        hook();
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    mSceneMgr = mRoot->createSceneManager("DefaultSceneManager", "ST_GENERIC");
    // The overlay system draws as a listener of the scene's render queue; without this, overlays
    // would exist but not appear.
    mSceneMgr->addRenderQueueListener(mOverlaySystem);
}

Ogre::Camera* TestEngine::camera()
{
    if (mSceneMgr->hasCamera("TestCamera") && mWindow->getNumViewports() > 0)
        return mSceneMgr->getCamera("TestCamera");
    // A camera left without a viewport is replaced, and its name must be free before
    // createCamera() can use it again.
    if (mSceneMgr->hasCamera("TestCamera"))
        mSceneMgr->destroyCamera("TestCamera");
    Ogre::Camera* cam = mSceneMgr->createCamera("TestCamera");
    // The node may remain from an earlier camera, and a second one of the same name would be
    // refused.
    Ogre::SceneNode* node = mSceneMgr->hasSceneNode("TestCameraNode")
        ? mSceneMgr->getSceneNode("TestCameraNode")
        : mSceneMgr->getRootSceneNode()->createChildSceneNode("TestCameraNode");
    node->detachAllObjects();
    node->setPosition(0, 0, 20);
    node->attachObject(cam);
    cam->setNearClipDistance(0.5f);
    cam->setAutoAspectRatio(true);
    mWindow->removeAllViewports();
    mWindow->addViewport(cam)->setBackgroundColour(Ogre::ColourValue(0.1f, 0.1f, 0.2f));
    return cam;
}

void TestEngine::renderFrame()
{
    mRoot->renderOneFrame();
}

Ogre::Image TestEngine::capture()
{
    renderFrame();
    Ogre::Image image(Ogre::PF_BYTE_RGB, mWindow->getWidth(), mWindow->getHeight());
    mWindow->copyContentsToMemory(Ogre::Box(0, 0, mWindow->getWidth(), mWindow->getHeight()),
                                  image.getPixelBox());
    return image;
}

std::string TestEngine::screenshot(const std::string& name)
{
    renderFrame();
    std::string dir = buildDir() + "/test-output";
    mkdir(dir.c_str(), 0755);
    std::string path = dir + "/" + name + ".png";
    mWindow->writeContentsToFile(path);
    return path;
}

HeadlessEngine& HeadlessEngine::get()
{
    static HeadlessEngine engine;
    return engine;
}

HeadlessEngine::HeadlessEngine()
{
    createLog();
    mRoot = new Ogre::Root("", "", "");
    // A render system normally supplies the buffer manager. This one registers itself as the
    // singleton, so no pointer is kept.
    new Ogre::DefaultHardwareBufferManager();
    std::string plugins = DELVORA_OGRE_PLUGIN_DIR;
    mRoot->loadPlugin(plugins + "/Codec_STBI");
}
