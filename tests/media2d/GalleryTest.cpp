// Renders the 2D media the way the game shows them and writes the pictures
// to build/test-output (media2d_*.png) to be looked at; the pixel checks
// catch pictures that went missing.
#include "Media2dFixture.h"

#include "base/TextUtilities.h"

#include <OgreCompositorManager.h>
#include <OgrePanelOverlayElement.h>
#include <OgreParticleSystem.h>
#include <OgreRectangle2D.h>
#include <OgreTextureManager.h>

#include <memory>

namespace
{
// Draws the game's overlays, materials, fonts, particles and blurred scenes into a second window,
// saves each picture as a PNG and, in most tests, samples a few pixels. A test builds its screen
// with the inherited helpers, hud() and background(), then calls shoot(), which renders one frame
// and returns the image for at() and the colour predicates. The window lives on from test to test,
// while its viewport is made anew in SetUp and dropped in TearDown. Materials, scripted overlays
// and named textures are shared too, so a test that changes one puts it back after its shot.
class Gallery : public Media2dTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first: engine and camera start as null, and nothing in this
        // class assigns them.
        Media2dTest::SetUp();
        // The pictures are looked at on the game's usual 1024 x 768 screen, in
        // a window of their own that only these tests draw.
        engine->window()->removeAllViewports();
        // No z-order is given, so the viewport takes the default one. OGRE refuses two viewports
        // with the same z-order on one target, which is why TearDown has to empty the shared
        // window before the next test gets here.
        window()->addViewport(camera)->setBackgroundColour(Ogre::ColourValue(0.1f, 0.1f, 0.2f));
    }

    void TearDown() override
    {
        // Null unless the test called background(). The rectangle belongs to this fixture and not
        // to the scene manager, so it comes off its node and is freed before the base class tears
        // down.
        if (mBackground)
        {
            mBackground->detachFromParent();
            mBackground.reset();
        }
        window()->removeAllViewports();
        Media2dTest::TearDown();
    }

    static Ogre::RenderWindow* window()
    {
        // Created on the first call and reused by every later test; the pointer is never reset.
        static Ogre::RenderWindow* win = nullptr;
        if (!win)
        {
            win = TestEngine::get().root()->createRenderWindow("Media2dGallery", 1024, 768, false);
            // Without auto-update OGRE's normal frame loop skips this window, so it is drawn only
            // when capture() asks for it.
            win->setAutoUpdated(false);
        }
        return win;
    }

    Ogre::Image capture()
    {
        // Nothing else draws this window, so without this call the copy below would not hold the
        // scene the test has just built.
        window()->update();
        Ogre::Image image(Ogre::PF_BYTE_RGB, window()->getWidth(), window()->getHeight());
        // The box and the image both take the window's reported size, so they agree even if it is
        // not the size asked for.
        window()->copyContentsToMemory(Ogre::Box(0, 0, window()->getWidth(), window()->getHeight()),
                                       image.getPixelBox());
        return image;
    }

    /// Writes build/test-output/<name>.png and returns the picture for pixel checks.
    Ogre::Image shoot(const std::string& name)
    {
        Ogre::Image image = capture();
        image.save(TestEngine::buildDir() + "/test-output/" + name + ".png");
        return image;
    }

    /// A full-screen picture behind the scene, as the pause and credits screens draw theirs.
    void background(const std::string& material)
    {
        mBackground = std::make_unique<Ogre::Rectangle2D>(true);
        // Corners are left, top, right, bottom in normalised device coordinates, where -1 to 1
        // spans the whole viewport whatever the camera does.
        mBackground->setCorners(-1, 1, 1, -1);
        mBackground->setMaterial(Ogre::MaterialManager::getSingleton().getByName(material));
        // The background queue is drawn before the main one, so the scene's objects land on top of
        // the picture.
        mBackground->setRenderQueueGroup(Ogre::RENDER_QUEUE_BACKGROUND);
        // An infinite box keeps frustum culling from dropping the rectangle, whose real place has
        // nothing to do with the camera.
        mBackground->setBoundingBox(Ogre::AxisAlignedBox::BOX_INFINITE);
        // The node name is fixed and OGRE rejects duplicates, so a test can call this once only.
        sceneMgr->getRootSceneNode()->createChildSceneNode("Media2dBackground")->attachObject(mBackground.get());
    }

    /// The HUD exactly as the play screen lays it out, for `lives` lives and `air` in 0..1.
    void hud(int lives, float air, const std::string& depth, const std::string& time)
    {
        Ogre::Overlay* o = overlay("PlayStateOverlay");
        Ogre::OverlayContainer* texts = panel(o, "PlayStateOverlayPanel", 0, 0, 1, 1, "");
        panel(o, "Arrow", 0.01f, 0.01f, 0.0375f, 0.05f, "arrow");
        panel(o, "Clock", 0.4f, 0.01f, 0.0375f, 0.05f, "clock");
        text(texts, "TextAreaDepth", 0.05f, 0, "CoolFont", 0.07f, depth);
        text(texts, "TextAreaClock", 0.45f, 0, "CoolFont", 0.07f, time);
        // The right edge stays at 0.98 and the panel grows to the left by 0.0375 for each life.
        // Two lives give a left edge of 0.905 and a width of 0.075.
        Ogre::OverlayContainer* livesPanel =
            panel(o, "LivesPanel", 0.98f - lives * 0.0375f, 0.02f, lives * 0.0375f, 0.05f, "heart");
        // U runs from 0 to the number of lives, so the heart is repeated once per life instead of
        // being stretched. This needs a material whose texture wraps in u.
        static_cast<Ogre::PanelOverlayElement*>(livesPanel)->setUV(0, 0, static_cast<float>(lives), 1);
        // Full air takes up 80% of the bottle's 0.25 height, and the level sinks from the top
        // while the bottom stays at 0.97. With air 0.8 the fraction is 0.64: height 0.16, top at
        // 0.36 * 0.25 + 0.72 = 0.81.
        Ogre::OverlayContainer* airPanel = panel(o, "BottlePanelAir", 0.9f, (1 - air * 0.8f) * 0.25f + 0.72f, 0.1f,
                                                 air * 0.8f * 0.25f, "bottle_air");
        // V starts at the same fraction as the panel's top, so the picture is cropped and not
        // squashed: air 0.8 shows v from 0.36 to 1.
        static_cast<Ogre::PanelOverlayElement*>(airPanel)->setUV(0, 1 - air * 0.8f, 1, 1);
        // Added after the air panel, so the bottle is drawn over the air it contains.
        panel(o, "BottlePanel", 0.9f, 0.72f, 0.1f, 0.25f, "bottle");
    }

    std::unique_ptr<Ogre::Rectangle2D> mBackground;
};

// The limits are loose to allow for filtering and blending. White fails on green and blue, and the
// dark clear colour fails on red.
bool isRed(const Ogre::ColourValue& c) { return c.r > 0.7f && c.g < 0.45f && c.b < 0.5f; }
// The green limit matters: the gallery's backdrop (0.2, 0.45, 0.75) is blue enough but stops at
// 0.45 green, so bare background does not count as air.
bool isAir(const Ogre::ColourValue& c) { return c.b > 0.6f && c.g > 0.5f && c.r < 0.6f; }
}

TEST_F(Gallery, EveryMaterialWithTheFontsSampleText)
{
    Ogre::Viewport* vp = window()->getViewport(0);
    vp->setBackgroundColour(Ogre::ColourValue(0.2f, 0.45f, 0.75f));
    Ogre::Overlay* o = overlay("Media2dGallery");
    // A full-screen container without a material, so that positions of the texts inside it are
    // plain screen fractions.
    Ogre::OverlayContainer* labels = panel(o, "Gallery/Labels", 0, 0, 1, 1, "");
    struct Tile
    {
        const char* material;
        float x, y, w, h;
    };
    // Sizes follow the panels the game gives them (relative screen units).
    const Tile tiles[] = {
        {"arrow", 0.02f, 0.03f, 0.075f, 0.1f},           {"clock", 0.13f, 0.03f, 0.075f, 0.1f},
        {"heart", 0.24f, 0.03f, 0.075f, 0.1f},           {"skull", 0.35f, 0.02f, 0.09f, 0.12f},
        {"bottle_air", 0.48f, 0.02f, 0.05f, 0.125f},     {"bottle", 0.48f, 0.02f, 0.05f, 0.125f},
        {"bottle", 0.56f, 0.02f, 0.05f, 0.125f},         {"arrow_left", 0.64f, 0.04f, 0.0375f, 0.05f},
        {"arrow_right", 0.64f, 0.13f, 0.0375f, 0.05f},   {"LogoDelvora", 0.02f, 0.2f, 0.4875f, 0.2542f},
        {"logoTorv", 0.52f, 0.22f, 0.464f, 0.1396f},     {"level_screenshot_shadow", 0.78f, 0.02f, 0.2f, 0.21f},
        {"level_screenshot", 0.789f, 0.034f, 0.182f, 0.182f}, {"keyboard_layout", 0.52f, 0.42f, 0.46f, 0.215f},
        {"fondo_nubes", 0.02f, 0.5f, 0.2f, 0.2f},
    };
    int i = 0;
    for (const Tile& t : tiles)
    {
        // The index keeps the names unique; the material alone would not do, as "bottle" appears
        // twice.
        std::string id = "Gallery/" + std::to_string(i++);
        panel(o, id, t.x, t.y, t.w, t.h, t.material);
        text(labels, id + "/label", t.x, t.y + t.h + 0.005f, "SmallFont", 0.022f, t.material);
    }
    text(labels, "Gallery/CoolFont", 0.02f, 0.75f, "CoolFont", 0.07f, "CoolFont: Play Game 0123456789 ¡Olé! Ñ",
         Ogre::ColourValue(1, 1, 0));
    text(labels, "Gallery/SmallFont", 0.02f, 0.84f, "SmallFont", 0.035f,
         "SmallFont: Number of boards: 12   Difficulty: Normal   àéîõü ß");
    text(labels, "Gallery/Monospace", 0.02f, 0.9f, "Monospace", 0.05f, "Monospace: Ann      01:05  120",
         Ogre::ColourValue(0.3f, 1, 0.3f));
    Ogre::Image shot = shoot("media2d_gallery");
    // The heart's tile starts at x 0.24 and is 0.075 wide, so this is its middle column, a little
    // below half height.
    EXPECT_TRUE(isRed(at(shot, 0.24f + 0.0375f, 0.03f + 0.06f))) << "heart";
    // The middle column of the first bottle tile, where "bottle" lies over "bottle_air": the air
    // has to show through the glass.
    EXPECT_TRUE(isAir(at(shot, 0.505f, 0.12f))) << "air in the bottle";
}

TEST_F(Gallery, TheHudOverABoard)
{
    buildBoard(12);
    hud(3, 0.6f, "12", formatTime(65));
    Ogre::Image shot = shoot("media2d_hud");
    // Three hearts from x 0.8675 to 0.98, the middle of the first one red.
    EXPECT_TRUE(isRed(at(shot, 0.8675f + 0.0375f / 2, 0.02f + 0.03f)));
    // The centre of the last heart, x 0.96125. It is red only if the texture repeats all the way
    // across the panel.
    EXPECT_TRUE(isRed(at(shot, 0.98f - 0.0375f / 2, 0.02f + 0.03f)));
    // Air 0.6 fills the bottle from y 0.85 down to its bottom at 0.97.
    EXPECT_TRUE(isAir(at(shot, 0.95f, 0.93f)));
    // Inside the bottle, which begins at y 0.72, but above the air's surface.
    EXPECT_FALSE(isAir(at(shot, 0.95f, 0.8f)));
}

TEST_F(Gallery, SixLivesAndTheSkullAtGameOver)
{
    buildBoard(12);
    // Six lives put the panel's left edge at 0.98 - 0.225 = 0.755, the start of the loop below.
    // Air 0.05 leaves a strip only 0.01 high.
    hud(6, 0.05f, "87", formatTime(6000));
    // hud() does not return its overlay, so it is looked up by name to add the skull to the same
    // one.
    Ogre::Overlay* o = Ogre::OverlayManager::getSingleton().getByName("PlayStateOverlay");
    panel(o, "Skull", 0.425f, 0.4f, 0.15f, 0.2f, "skull");
    Ogre::Image shot = shoot("media2d_hud_gameover");
    for (int life = 0; life < 6; ++life)
        EXPECT_TRUE(isRed(at(shot, 0.755f + (life + 0.5f) * 0.0375f, 0.05f))) << "heart " << life;
    Ogre::ColourValue bone = at(shot, 0.5f, 0.45f);
    // The three channels sum to 3 for white, so this asks for an average above 0.8.
    EXPECT_GT(bone.r + bone.g + bone.b, 2.4f) << "the skull's pale forehead";
}

TEST_F(Gallery, TheCreditsOverTheClouds)
{
    background("fondo_nubes");
    Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
    // Keeps the captions as the script wrote them. The elements are shared, and the catalogue's
    // credits test expects the "</br>" marks to be there still.
    std::vector<std::pair<Ogre::OverlayElement*, std::string>> scripted;
    for (const std::string name : {"CreditsOverlay/Text", "CreditsOverlay/Text2"})
    {
        Ogre::OverlayElement* e = om.getOverlayElement(name);
        scripted.emplace_back(e, e->getCaption());
        e->setCaption(replaceAll(e->getCaption(), "</br>", "\n"));
    }
    Ogre::Overlay* credits = om.getByName("CreditsOverlay");
    Ogre::OverlayElement* mobile = om.getOverlayElement("CreditsOverlay/MobilePanel");
    credits->show();
    mobile->setTop(0.05f);
    Ogre::Image top = shoot("media2d_credits");
    // Slides the panel up by more than a screen height, which brings the later part of the credits
    // into view for a second picture.
    mobile->setTop(-1.3f);
    shoot("media2d_credits_libraries");
    credits->hide();
    // A top of 1 leaves the panel just below the screen's bottom edge.
    mobile->setTop(1);
    for (auto& e : scripted)
        e.first->setCaption(e.second);
    // The sky shows behind the texts: blue at the top, pale near the bottom.
    Ogre::ColourValue sky = at(top, 0.05f, 0.02f);
    // The window's clear colour has only 0.2 blue, so a missing cloud picture fails here.
    EXPECT_GT(sky.b, 0.8f);
    EXPECT_LT(sky.r, 0.4f);
}

TEST_F(Gallery, ThePauseScreenOverTheFrozenGame)
{
    // The play screen renders into the screenshot texture; the pause screen
    // shows it full-screen behind the blur and its buttons.
    buildBoard(12);
    hud(3, 0.8f, "5", "00:42");
    Ogre::TexturePtr tex = Ogre::TextureManager::getSingleton().createManual(
        "ScreenShot_texture", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D, 512, 512,
        0, Ogre::PF_R8G8B8, Ogre::TU_RENDERTARGET);
    Ogre::RenderTarget* target = tex->getBuffer()->getRenderTarget();
    target->addViewport(camera);
    // Keeps the HUD out of the screenshot; only the board is wanted in the texture.
    target->getViewport(0)->setOverlaysEnabled(false);
    target->getViewport(0)->setBackgroundColour(Ogre::ColourValue(0.1f, 0.1f, 0.2f));
    // Has to run while the board is still visible and before background() adds its rectangle,
    // which would otherwise cover the board and sample the very texture being drawn.
    target->update();
    Ogre::OverlayManager::getSingleton().getByName("PlayStateOverlay")->hide();
    // With the live board and HUD hidden, whatever the window shows of the board can come only
    // from the texture.
    sceneMgr->getSceneNode("Media2dBoardNode")->setVisible(false);
    Ogre::TextureUnitState* unit =
        Ogre::MaterialManager::getSingleton().getByName("ScreenShot")->getTechnique(0)->getPass(0)->getTextureUnitState(0);
    unit->setTexture(tex);
    background("ScreenShot");

    Ogre::Viewport* vp = window()->getViewport(0);
    Ogre::CompositorManager::getSingleton().addCompositor(vp, "gaussian_blur");
    // OGRE adds a compositor in the disabled state, so adding it alone would leave the picture
    // sharp.
    Ogre::CompositorManager::getSingleton().setCompositorEnabled(vp, "gaussian_blur", true);
    Ogre::Overlay* menu = overlay("Media2dPauseMenu");
    Ogre::OverlayContainer* texts = panel(menu, "Media2dPauseMenu/Panel", 0, 0, 1, 1, "");
    text(texts, "Media2dPauseMenu/Title", 0.42f, 0.1f, "CoolFont", 0.07f, "Pause", Ogre::ColourValue::Red);
    text(texts, "Media2dPauseMenu/Continue", 0.39f, 0.4f, "CoolFont", 0.07f, "Continue", Ogre::ColourValue(1, 1, 0));
    text(texts, "Media2dPauseMenu/Quit", 0.45f, 0.5f, "CoolFont", 0.07f, "Quit");
    Ogre::Image shot = shoot("media2d_pause");
    Ogre::CompositorManager::getSingleton().removeCompositor(vp, "gaussian_blur");
    target->removeAllViewports();
    // The shared material lets go of the texture before it is removed, and removing it frees the
    // name "ScreenShot_texture" for whoever creates it next.
    unit->setBlank();
    Ogre::TextureManager::getSingleton().remove(tex);
    // The frozen board shows through: the picture is not just the clear colour.
    Ogre::ColourValue c = at(shot, 0.3f, 0.7f);
    // The texture was cleared to the same colour as the window, so an empty screenshot gives a sum
    // near 0 and fails.
    EXPECT_GT(std::abs(c.r - 0.1f) + std::abs(c.g - 0.1f) + std::abs(c.b - 0.2f), 0.15f);
}

TEST_F(Gallery, TheMenuFrontPageAndTheControlsOverABlurredScene)
{
    buildBoard(14);
    Ogre::Viewport* vp = window()->getViewport(0);
    vp->setBackgroundColour(Ogre::ColourValue(0.45f, 0.75f, 1.0f));
    Ogre::CompositorManager::getSingleton().addCompositor(vp, "gaussian_blur");
    Ogre::CompositorManager::getSingleton().setCompositorEnabled(vp, "gaussian_blur", true);
    Ogre::Overlay* o = overlay("Media2dMenu");
    Ogre::OverlayContainer* texts = panel(o, "Media2dMenu/Panel", 0, 0, 1, 1, "");
    panel(o, "Media2dMenu/Logo", 0.5f - 0.24375f, 0.02f, 0.4875f, 0.25416666f, "LogoDelvora");
    const char* items[] = {"Play Game", "Options", "Credits", "High Scores", "Exit"};
    for (int i = 0; i < 5; ++i)
    {
        // The width is measured so the caption can be centred: it starts half its width left of
        // 0.5.
        float w = textWidth(items[i], "CoolFont", 0.07f);
        text(texts, std::string("Media2dMenu/Item") + items[i], 0.5f - w / 2, 0.3f + i * 0.1f, "CoolFont", 0.07f,
             items[i], i == 0 ? Ogre::ColourValue(1, 1, 0) : Ogre::ColourValue::White);
        if (i == 0)
        {
            // Each arrow is 0.0375 wide, so starting 0.06 before the text leaves a gap of 0.0225;
            // the right one starts 0.02 after it.
            panel(o, "Media2dMenu/ArrowL", 0.5f - w / 2 - 0.06f, 0.31f, 0.0375f, 0.05f, "arrow_left");
            panel(o, "Media2dMenu/ArrowR", 0.5f + w / 2 + 0.02f, 0.31f, 0.0375f, 0.05f, "arrow_right");
        }
    }
    panel(o, "Media2dMenu/Keys", 0.05f, 0.53f, 0.9f, 0.42f, "keyboard_layout");
    Ogre::Image shot = shoot("media2d_menu");
    Ogre::CompositorManager::getSingleton().removeCompositor(vp, "gaussian_blur");
    // The controls picture's white card fills the bottom; right of "dig!" it is bare.
    Ogre::ColourValue card = at(shot, 0.92f, 0.67f);
    // The backdrop's channels add up to only 2.2, so a missing card cannot pass.
    EXPECT_GT(card.r + card.g + card.b, 2.6f);
}

TEST_F(Gallery, TheLevelPageWithALevelsPicture)
{
    buildBoard(14);
    Ogre::Viewport* vp = window()->getViewport(0);
    vp->setBackgroundColour(Ogre::ColourValue(0.55f, 0.8f, 1.0f));
    Ogre::CompositorManager::getSingleton().addCompositor(vp, "gaussian_blur");
    Ogre::CompositorManager::getSingleton().setCompositorEnabled(vp, "gaussian_blur", true);
    // The level page's layout, centred elements measured from the screen's middle.
    Ogre::Overlay* o = overlay("Media2dLevelPage");
    Ogre::OverlayContainer* texts = panel(o, "Media2dLevelPage/Panel", 0, 0, 1, 1, "");
    // The shadow covers y 0.27 to 0.73 and the picture y 0.3 to 0.7. It is added first to lie
    // underneath, and the strip left showing below is what the rim check scans.
    panel(o, "Media2dLevelPage/Shadow", 0.5f - 0.02f, 0.5f - 0.23f, 0.44f, 0.46f, "level_screenshot_shadow");
    panel(o, "Media2dLevelPage/Shot", 0.5f, 0.5f - 0.2f, 0.4f, 0.4f, "level_screenshot");
    Ogre::TextureUnitState* unit = Ogre::MaterialManager::getSingleton()
                                       .getByName("level_screenshot")
                                       ->getTechnique(0)
                                       ->getPass(0)
                                       ->getTextureUnitState(0);
    // The material is shared, so its own texture name is kept and set again after the shot.
    const std::string placeholder = unit->getTextureName();
    // If the level's picture is not among the resources, the placeholder stays and the layout is
    // still drawn and checked.
    if (Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup("burrow.png"))
        unit->setTextureName("burrow.png", Ogre::TEX_TYPE_2D);
    float w = textWidth("Rabbit Burrow", "CoolFont", 0.07f);
    text(texts, "Media2dLevelPage/Name", 0.5f - w / 2, 0.03f, "CoolFont", 0.07f, "Rabbit Burrow",
         Ogre::ColourValue(1, 1, 0));
    panel(o, "Media2dLevelPage/ArrowL", 0.5f - w / 2 - 0.06f, 0.045f, 0.0375f, 0.05f, "arrow_left");
    panel(o, "Media2dLevelPage/ArrowR", 0.5f + w / 2 + 0.02f, 0.045f, 0.0375f, 0.05f, "arrow_right");
    text(texts, "Media2dLevelPage/Info", 0.05f, 0.3f, "SmallFont", 0.035f,
         "Number of boards: 3\n\nDifficulty: Easy\n\n", Ogre::ColourValue::Black);
    Ogre::Image shot = shoot("media2d_level_page");
    unit->setTextureName(placeholder);
    Ogre::CompositorManager::getSingleton().removeCompositor(vp, "gaussian_blur");
    // The frame's golden rim shows under the picture.
    int golden = 0;
    // Steps of 0.002 are about 1.5 pixels on a 768-pixel-high window, some 15 samples across the
    // strip.
    for (float y = 0.7f; y < 0.73f; y += 0.002f)
    {
        Ogre::ColourValue c = at(shot, 0.7f, y);
        golden += c.r > 0.8f && c.g > 0.5f && c.b < 0.4f;
    }
    // Three hits are enough, so the rim may sit anywhere within the strip.
    EXPECT_GE(golden, 3);
}

TEST_F(Gallery, TheParticleBursts)
{
    buildBoard(12);
    const char* names[] = {"Stars", "Hearts", "Plus20"};
    for (int i = 0; i < 3; ++i)
    {
        Ogre::ParticleSystem* ps = sceneMgr->createParticleSystem(std::string("Media2d") + names[i], names[i]);
        Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode();
        node->setPosition(-5.0f + i * 5.0f, 0, 2);
        node->attachObject(ps);
        ps->setSpeedFactor(1.0f);
        // Twenty steps of 0.02 advance each system by 0.4 seconds, so the picture catches the
        // bursts under way and not at their first instant.
        for (int step = 0; step < 20; ++step)
            ps->_update(0.02f);
    }
    // No pixel is checked here; the picture is only for looking at.
    shoot("media2d_particles");
}
