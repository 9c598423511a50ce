#ifndef DELVORA_TEST_ENGINE_H
#define DELVORA_TEST_ENGINE_H

#include <Ogre.h>
#include <OgreOverlaySystem.h>

#include <functional>
#include <string>

/// The real engine, brought up once per test program: OpenGL in a 640 x 480
/// window (Xvfb and Mesa where there is no screen), the game's generated media
/// registered from the build's "default_config/resources.cfg", the overlay
/// system, and the scene manager "ST_GENERIC" that the game finds by name.
class TestEngine
{
public:
    /// Starts the engine on the first call.
    static TestEngine& get();

    /// Runs before the resource groups initialise, on the first get(); overlay
    /// element factories that scripts name must be registered there.
    static void beforeResources(std::function<void()> hook);

    Ogre::Root* root() const { return mRoot; }
    Ogre::RenderWindow* window() const { return mWindow; }
    Ogre::SceneManager* sceneMgr() const { return mSceneMgr; }

    /// A camera "TestCamera" looking at the origin from (0, 0, 20), with the
    /// window's only viewport. Created on the first call, again after a state
    /// cleared the cameras and viewports.
    Ogre::Camera* camera();

    void renderFrame();

    /// Renders one frame and returns the window's picture.
    Ogre::Image capture();

    /// Renders one frame and writes it to build/test-output/<name>.png; returns the path.
    std::string screenshot(const std::string& name);

    /// The build folder (the game's data folder) and a scratch folder for a test.
    static std::string buildDir();
    static std::string scratchDir(const std::string& name);

private:
    TestEngine();

    Ogre::Root* mRoot = nullptr;
    Ogre::RenderWindow* mWindow = nullptr;
    Ogre::SceneManager* mSceneMgr = nullptr;
    Ogre::OverlaySystem* mOverlaySystem = nullptr;
};

/// A root with no render system and the default hardware buffer manager: for
/// tests that build meshes or read images and draw nothing. Never in the same
/// program as TestEngine.
class HeadlessEngine
{
public:
    static HeadlessEngine& get();
    Ogre::Root* root() const { return mRoot; }

private:
    HeadlessEngine();
    Ogre::Root* mRoot = nullptr;
};

#endif
