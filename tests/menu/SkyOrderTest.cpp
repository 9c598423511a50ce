// The sky box comes after the opaque scene and before what is see-through, on
// every screen that shows one, and the picture is the one a sky drawn first
// gives: the menu, the play screen with a brick fading, the pause picture.
#include "MenuFixture.h"

#include "base/GameConfig.h"
#include "board/LevelLoader.h"
#include "play/FrozenPicture.h"
#include "play/PlayState.h"
#include "scenery/BackgroundSceneManager.h"
#include "scenery/SkyOrder.h"
#include "support/TestEngine.h"

#include <OgreControllerManager.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderObjectListener.h>
#include <OgreRenderQueueListener.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>

#include <cstring>
#include <vector>

namespace
{
/// What the main render queue drew, in order: 'o' opaque, 's' sky, 't' see-through.
class MainQueueDraws : public Ogre::RenderQueueListener, public Ogre::RenderObjectListener
{
public:
    explicit MainQueueDraws(Ogre::SceneManager* scene) : mScene(scene)
    {
        scene->addRenderQueueListener(this);
        scene->addRenderObjectListener(this);
    }
    ~MainQueueDraws() override
    {
        mScene->removeRenderQueueListener(this);
        mScene->removeRenderObjectListener(this);
    }
    void renderQueueStarted(Ogre::uint8 queue, const Ogre::String&, bool&) override { mQueue = queue; }
    void notifyRenderSingleObject(Ogre::Renderable*, const Ogre::Pass* pass, const Ogre::AutoParamDataSource*,
                                  const Ogre::LightList*, bool) override
    {
        if (mQueue == Ogre::RENDER_QUEUE_MAIN)
            draws += SkyOrder::isSkyPass(pass) ? 's' : pass->isTransparent() ? 't' : 'o';
    }
    std::string draws;

private:
    Ogre::SceneManager* mScene;
    Ogre::uint8 mQueue = 0;
};

/// The draws squeezed to their runs ("ooosttt" becomes "ost").
std::string runs(const std::string& draws)
{
    std::string r;
    for (char c : draws)
        if (r.empty() || r.back() != c)
            r += c;
    return r;
}

/// Share of the pixels that differ between two pictures of one size.
double differingShare(const Ogre::Image& a, const Ogre::Image& b)
{
    EXPECT_EQ(a.getWidth(), b.getWidth());
    EXPECT_EQ(a.getHeight(), b.getHeight());
    const size_t pixels = a.getWidth() * a.getHeight(), bytes = Ogre::PixelUtil::getNumElemBytes(a.getFormat());
    size_t differing = 0;
    for (size_t i = 0; i < pixels; ++i)
        differing += std::memcmp(a.getData() + i * bytes, b.getData() + i * bytes, bytes) != 0;
    return static_cast<double>(differing) / pixels;
}

Ogre::Image pictureOf(Ogre::RenderTarget* target)
{
    Ogre::Image image(Ogre::PF_BYTE_RGB, target->getWidth(), target->getHeight());
    target->copyContentsToMemory(Ogre::Box(0, 0, target->getWidth(), target->getHeight()), image.getPixelBox());
    return image;
}

class SkyOrderTest : public MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        // Particles stand still, so two frames differ only in what the test changed.
        Ogre::ControllerManager::getSingleton().setTimeFactor(0);
    }
    void TearDown() override
    {
        Ogre::ControllerManager::getSingleton().setTimeFactor(1);
        MenuTest::TearDown();
    }

    /// The sky of the scene as the engine draws it first, before anything else.
    void drawSkyFirst(const std::string& scene)
    {
        const SceneInfo& info = BackgroundSceneManager::getSingletonPtr()->getSceneInfo(scene);
        ASSERT_FALSE(info.skybox.empty()) << scene;
        sceneMgr()->setSkyBox(true, info.skybox, 1000, true, info.skybox_quaternion, Ogre::RGN_DEFAULT);
    }

    /// The window with the game's sky order, then with the sky drawn first:
    /// checks the order of the first and compares the pictures.
    void expectSameAsSkyFirst(const std::string& scene, const std::string& what, bool seeThrough)
    {
        SCOPED_TRACE(what + " over " + scene);
        std::string order;
        Ogre::Image game;
        // After some of the menu's other tests the first frame of a new menu
        // comes out black whichever way the sky is drawn; the player sees the
        // fader there. The second frame is the menu.
        TestEngine::get().renderFrame();
        {
            MainQueueDraws draws(sceneMgr());
            game = TestEngine::get().capture();
            order = runs(draws.draws);
        }
        // The board or the menu's backdrop, then the sky, then clouds, petals
        // or fading bricks (particles stand still and have not come out yet).
        if (seeThrough)
            EXPECT_EQ("ost", order);
        else
            EXPECT_TRUE(order == "os" || order == "ost") << order;
        drawSkyFirst(scene);
        Ogre::Image skyFirst = TestEngine::get().capture();
        {
            MainQueueDraws draws(sceneMgr());
            TestEngine::get().renderFrame();
            EXPECT_EQ(std::string::npos, draws.draws.find('s')) << "the sky drawn first is out of the main queue";
        }
        EXPECT_EQ(0.0, differingShare(game, skyFirst));
        if (HasFailure())
        {
            game.save(TestEngine::buildDir() + "/test-output/sky_order_" + scene + "_game.png");
            skyFirst.save(TestEngine::buildDir() + "/test-output/sky_order_" + scene + "_sky_first.png");
        }
    }
};

const char* const kScenes[] = {"sky", "cave", "desert", "ice", "lava"};
}

TEST_F(SkyOrderTest, TheMenuLooksAsWithTheSkyDrawnFirst)
{
    for (const char* scene : kScenes)
    {
        GameConfig::getSingletonPtr()->setValue("last_bg_scene", scene);
        game->changeState(menu());
        settle();
        passes(12, 50); // the menu's own fade and arrows
        expectSameAsSkyFirst(scene, "the menu", false);
    }
}

TEST_F(SkyOrderTest, ThePlayScreenAndThePausePictureLookAsWithTheSkyDrawnFirst)
{
    LevelLoader* levels = LevelLoader::getSingletonPtr();
    for (int level = 0; level < 5; ++level)
    {
        levels->selectLevel(level);
        levels->setMode(ModeInfinite);
        levels->setDifficulty(DifficultyEasy);
        std::string scene = levels->getLevelSetting(levels->getCurrentLevelName(), "background_scene");
        game->changeState(PlayState::getInstance());
        settle();
        passes(150, 20); // the player lands on the board
        press(OIS::KC_SPACE);
        passes(5, 20); // the bricks it broke fade
        expectSameAsSkyFirst(scene, "the play screen", true);

        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            "SkyOrderPausePicture", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, 512, 512, 0, Ogre::PF_R8G8B8,
            Ogre::TU_RENDERTARGET);
        Ogre::RenderTarget* target = texture->getBuffer()->getRenderTarget();
        Ogre::Camera* camera = sceneMgr()->getCamera("Camera");
        Ogre::Viewport* live = window()->getViewport(0);
        SkyOrder::showSkyBox(sceneMgr(), BackgroundSceneManager::getSingletonPtr()->getSceneInfo(scene).skybox,
                             1000, BackgroundSceneManager::getSingletonPtr()->getSceneInfo(scene).skybox_quaternion,
                             Ogre::RGN_DEFAULT);
        FrozenPicture::take(camera, live, target);
        Ogre::Image game = pictureOf(target);
        drawSkyFirst(scene);
        FrozenPicture::take(camera, live, target);
        EXPECT_EQ(0.0, differingShare(game, pictureOf(target))) << "the pause picture over " << scene;
        Ogre::TextureManager::getSingleton().remove(texture);
        this->game->changeState(menu());
        settle();
    }
}
