// Before a game starts, the play screen draws every look the game will show
// later, so a software renderer makes no new program during play.
#include "MenuFixture.h"

#include "board/LevelLoader.h"
#include "play/PlayState.h"
#include "play/PlayWarmUp.h"
#include "support/TestEngine.h"

#include <OgreControllerManager.h>
#include <OgreRenderObjectListener.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <cstdlib>
#include <set>
#include <sstream>

namespace
{
/// The pictures a pass draws with: what tells one material's look from
/// another's (a fading brick's private copy has the pictures of its brick).
std::string pictures(const Ogre::Pass* pass)
{
    std::string names;
    for (const Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
        names += (names.empty() ? "" : "+") + unit->getTextureName();
    return names.empty() ? "(no picture)" : names;
}

/// Whether a world matrix scales, as the engine asks before it normalises normals.
bool hasScale(const Ogre::Matrix4& m)
{
    for (int column = 0; column < 3; ++column)
    {
        float length = Ogre::Vector3(m[0][column], m[1][column], m[2][column]).squaredLength();
        if (!Ogre::Math::RealEqual(length, 1.0f, 1e-4f))
            return true;
    }
    return false;
}

/// Each way of drawing the frames used: its pictures, blended or
/// not, depth written or not, scaled (the renderer then normalises normals),
/// skinned by bones, and the kind of target (the window or a texture).
class Looks : public Ogre::RenderObjectListener
{
public:
    explicit Looks(Ogre::SceneManager* scene) : mScene(scene) { scene->addRenderObjectListener(this); }
    ~Looks() override { mScene->removeRenderObjectListener(this); }
    void notifyRenderSingleObject(Ogre::Renderable* rend, const Ogre::Pass* pass, const Ogre::AutoParamDataSource*,
                                  const Ogre::LightList*, bool) override
    {
        Ogre::Matrix4 world;
        rend->getWorldTransforms(&world);
        auto* sub = dynamic_cast<Ogre::SubEntity*>(rend);
        bool skinned = sub && sub->getParent()->_isAnimated();
        std::ostringstream key;
        key << pictures(pass) << " pass " << pass->getIndex() << (pass->getLightingEnabled() ? " lit" : "")
            << (pass->isTransparent() ? " blended" : "") << (pass->getDepthWriteEnabled() ? "" : " no-depth-write")
            << (hasScale(world) ? " scaled" : "") << (skinned ? " skinned" : "")
            << (Ogre::Root::getSingleton().getRenderSystem()->_getViewport()->getTarget() == TestEngine::get().window()
                    ? ""
                    : " off-window");
        seen.insert(key.str());
        if (PlayWarmUp::isDrawing())
            warmed.insert(key.str());
        else if (!warmed.count(key.str()))
            unwarmed.insert(key.str());
    }
    std::set<std::string> seen;
    std::set<std::string> warmed;   // by the warm-up
    std::set<std::string> unwarmed; // by the game, before the warm-up had drawn them

private:
    Ogre::SceneManager* mScene;
};

bool anyHas(const std::set<std::string>& looks, const std::string& part)
{
    for (const std::string& look : looks)
        if (look.find(part) != std::string::npos)
            return true;
    return false;
}
}

TEST_F(MenuTest, EveryLookOfAGameIsDrawnBeforeItStarts)
{
    // The same board every run: the game deals Infinite boards from the process's dice.
    std::srand(7);
    PlayWarmUp::reset();
    LevelLoader* levels = LevelLoader::getSingletonPtr();
    levels->setMode(ModeInfinite);
    levels->setDifficulty(DifficultyEasy);
    PlayState::getInstance()->setNextPilot(PlayState::PilotAutoPlayer);
    LogLines log;
    // The still looks are drawn as the play screen is entered, the rest a
    // stage a frame; the game itself may draw only what was drawn before.
    Looks looks(sceneMgr());
    game->changeState(PlayState::getInstance());
    ASSERT_EQ(game->topState(), PlayState::getInstance());
    // The digger plays for 30 s of game time, every frame drawn.
    int lastStageFrame = -1;
    for (int frame = 1; frame <= 750; ++frame)
    {
        size_t lines = log.lines.size();
        pass(40);
        TestEngine::get().renderFrame();
        for (size_t i = lines; i < log.lines.size(); ++i)
            if (log.lines[i].compare(0, 11, "Play: drew ") == 0)
                lastStageFrame = frame;
    }
    int drawn = 0;
    for (const std::string& line : log.lines)
        if (line.compare(0, 11, "Play: drew ") == 0)
            drawn += std::atoi(line.c_str() + 11);
    EXPECT_GT(drawn, 50) << "the warm-up's log lines";
    EXPECT_EQ(1, log.count("Play: every look of the game drawn (" + std::to_string(drawn) + ")"));
    EXPECT_EQ(0, log.count("Play: the board moves before every look was drawn"));
    EXPECT_GE(lastStageFrame, 1);
    // A stage a frame from the second: done long before the digger, dropping
    // for about two seconds (50 of these frames), can dig.
    EXPECT_GE(lastStageFrame, 5) << "drawn a stage a frame, not all before the first";
    EXPECT_LE(lastStageFrame, 20) << "while the digger drops onto the board";

    // What a game shows only after a while did happen: bricks faded and shook.
    EXPECT_TRUE(anyHas(looks.seen, "brick_verde.png+gloss_env.png pass 0 lit blended no-depth-write scaled"))
        << "no green brick faded";
    EXPECT_TRUE(anyHas(looks.seen, " skinned")) << "nothing shook";
    for (const std::string& look : looks.unwarmed)
        ADD_FAILURE() << "first drawn in play: " << look;

    // A second game finds every program made already.
    game->changeState(menu());
    settle();
    LogLines again;
    game->changeState(PlayState::getInstance());
    for (const std::string& line : again.lines)
        EXPECT_NE(0u, line.find("Play: drew ")) << line;
    game->changeState(menu());
    settle();
}
