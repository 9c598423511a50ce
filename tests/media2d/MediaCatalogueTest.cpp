// Every 2D medium the game names loads through the real engine, with the
// properties the game's code relies on.
#include "Media2dFixture.h"

#include "base/TextUtilities.h"

#include <OgreCompositorManager.h>
#include <OgreFont.h>
#include <OgreFontManager.h>
#include <OgreOverlay.h>
#include <OgreParticleSystemManager.h>
#include <OgreTechnique.h>

namespace
{
// Looks up materials, fonts, the credits overlay, particle templates and the blur compositor by
// name in OGRE's managers and checks the properties that code using them depends on. The names
// come from MediaNames or are written in the tests; firstUnit() and allMaterials() serve the
// material tests. No picture is read back here: the checks are on the loaded resources themselves.
// These outlive a single test, so what a test creates or binds it also releases.
class MediaCatalogue : public Media2dTest
{
};

// Gives null when the material, its first technique, pass or texture unit is missing, so a caller
// can report that instead of crashing. The material is loaded on the way, which the isLoaded()
// check in the first test relies on.
Ogre::TextureUnitState* firstUnit(const std::string& material)
{
    Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(material);
    if (!m)
        return nullptr;
    m->load();
    Ogre::Technique* t = m->getTechnique(0);
    // The order matters: pass 0 is asked for its units only once the technique is known to have a
    // pass.
    if (!t || t->getNumPasses() == 0 || t->getPass(0)->getNumTextureUnitStates() == 0)
        return nullptr;
    return t->getPass(0)->getTextureUnitState(0);
}

std::vector<std::string> allMaterials()
{
    std::vector<std::string> all;
    // Goes through pointers so the three lists are not copied; a name found in two lists would be
    // tested twice.
    for (auto* list : {&MediaNames::hudMaterials(), &MediaNames::menuMaterials(), &MediaNames::screenMaterials()})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}
}

TEST_F(MediaCatalogue, EveryMaterialLoadsWithAFirstTextureUnitAndItsPicture)
{
    for (const std::string& name : allMaterials())
    {
        SCOPED_TRACE(name);
        Ogre::TextureUnitState* unit = firstUnit(name);
        // A fatal check, because the unit is dereferenced below; the first material without one
        // ends the whole test.
        ASSERT_NE(unit, nullptr) << "no technique 0 / pass 0 / texture unit 0";
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(name);
        EXPECT_TRUE(m->isLoaded());
        // Only these two full-screen pictures may be opaque. "level_screenshot" must still be
        // transparent as a material, although its texture is excused from having alpha further
        // down.
        EXPECT_TRUE(m->getTechnique(0)->isTransparent() || name == "ScreenShot" || name == "fondo_nubes");
        // The veil and the screenshot get their pictures from the game.
        if (name == "fade_material" || name == "ScreenShot")
            continue;
        ASSERT_FALSE(unit->getTextureName().empty());
        // Asks for the texture itself, since a name in the unit does not prove that its picture
        // could be loaded.
        Ogre::TexturePtr tex = unit->_getTexturePtr();
        ASSERT_TRUE(tex);
        EXPECT_GE(tex->getWidth(), 64u);
        EXPECT_GE(tex->getHeight(), 64u);
        // Only the full pictures are opaque; everything drawn over the game has a shape.
        if (name != "fondo_nubes" && name != "level_screenshot")
        {
            EXPECT_TRUE(Ogre::PixelUtil::hasAlpha(tex->getFormat()));
        }
    }
}

TEST_F(MediaCatalogue, MaterialsKeepTheBlendingTheGameChangesInCode)
{
    // The fader, the intro and the menu arrows modulate the first unit's alpha;
    // that only shows when the pass blends by alpha.
    for (const std::string name : {"fade_material", "logoTorv", "arrow_left", "arrow_right"})
    {
        SCOPED_TRACE(name);
        Ogre::Pass* pass = Ogre::MaterialManager::getSingleton().getByName(name)->getTechnique(0)->getPass(0);
        // With these two factors an alpha of 0.25 gives a quarter of the picture and three
        // quarters of what lies behind it.
        EXPECT_EQ(pass->getSourceBlendFactor(), Ogre::SBF_SOURCE_ALPHA);
        EXPECT_EQ(pass->getDestBlendFactor(), Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
        EXPECT_FALSE(pass->getLightingEnabled());
    }
    // The lives panel repeats the heart across: its unit wraps in u.
    EXPECT_EQ(firstUnit("heart")->getTextureAddressingMode().u, Ogre::TAM_WRAP);
    EXPECT_EQ(firstUnit("heart")->getTextureAddressingMode().v, Ogre::TAM_CLAMP);
    // The full-screen pictures ignore the scene's fog.
    for (const std::string name : {"ScreenShot", "fondo_nubes"})
        EXPECT_TRUE(Ogre::MaterialManager::getSingleton().getByName(name)->getTechnique(0)->getPass(0)->getFogOverride())
            << name;
}

TEST_F(MediaCatalogue, TheScreenShotTextureIsLeftForTheGameToCreate)
{
    // Parsing the material must not have created the render texture, or the
    // game's own creation at start-up would fail.
    EXPECT_TRUE(firstUnit("ScreenShot")->getTextureName().empty());
    // OGRE refuses a second texture of the same name in a group, so the name has to be free before
    // the creation below.
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists("ScreenShot_texture"));
    Ogre::TexturePtr tex = Ogre::TextureManager::getSingleton().createManual(
        "ScreenShot_texture", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D, 512, 512,
        0, Ogre::PF_R8G8B8, Ogre::TU_RENDERTARGET);
    ASSERT_TRUE(tex);
    firstUnit("ScreenShot")->setTexture(tex);
    EXPECT_EQ(firstUnit("ScreenShot")->getTextureName(), "ScreenShot_texture");
    // Unbinding and then removing the texture leaves the name free again; the pause screen's
    // picture test creates a texture under it too.
    firstUnit("ScreenShot")->setBlank();
    Ogre::TextureManager::getSingleton().remove(tex);
}

TEST_F(MediaCatalogue, FontsRenderGlyphsForAsciiAndLatin1)
{
    for (const std::string& name : MediaNames::fonts())
    {
        SCOPED_TRACE(name);
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(name);
        ASSERT_TRUE(font);
        font->load();
        EXPECT_EQ(font->getType(), Ogre::FT_TRUETYPE);
        EXPECT_GT(textWidth("0", name, 0.07f), 0.0f);
        // A capital, a digit and two Latin-1 letters, é (0xe9) and Ñ (0xd1), so a font limited to
        // ASCII does not pass unnoticed.
        for (Ogre::Font::CodePoint cp : {Ogre::Font::CodePoint('A'), Ogre::Font::CodePoint('9'),
                                         Ogre::Font::CodePoint(0xe9), Ogre::Font::CodePoint(0xd1)})
        {
            const Ogre::Font::UVRect& uv = font->getGlyphTexCoords(cp);
            EXPECT_GT(uv.width(), 0.0f) << "code point " << cp;
            EXPECT_GT(font->getGlyphAspectRatio(cp), 0.0f) << "code point " << cp;
        }
    }
    // The high-score columns line up only in a font whose glyphs are all one width.
    Ogre::FontPtr mono = Ogre::FontManager::getSingleton().getByName("Monospace");
    // 'i' and 'W' lie far apart in a proportional font, so equal ratios are a strong sign of a
    // fixed width.
    EXPECT_NEAR(mono->getGlyphAspectRatio('i'), mono->getGlyphAspectRatio('W'), 1e-3f);
    // The same comparison through textWidth(), the function layouts measure with.
    EXPECT_NEAR(textWidth("iiii", "Monospace", 0.05f), textWidth("WWWW", "Monospace", 0.05f), 1e-4f);
}

TEST_F(MediaCatalogue, TheCreditsOverlayHoldsItsPanelAndTexts)
{
    Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* credits = om.getByName("CreditsOverlay");
    ASSERT_NE(credits, nullptr);
    Ogre::OverlayContainer* panel = credits->getChild("CreditsOverlay/MobilePanel");
    ASSERT_NE(panel, nullptr);
    for (const std::string name : {"CreditsOverlay/Text", "CreditsOverlay/Text2"})
    {
        SCOPED_TRACE(name);
        Ogre::OverlayElement* text = panel->getChild(name);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getTypeName(), "TextArea");
        const std::string caption = text->getCaption();
        // The script marks line breaks with a literal "</br>" and holds no real newline; the marks
        // are replaced at run time, before the text is shown.
        EXPECT_NE(caption.find("</br>"), std::string::npos);
        EXPECT_EQ(caption.find('\n'), std::string::npos);
        // The lookup by global name must find the same element as the one inside the panel,
        // because a caption set through one has to appear in the other.
        EXPECT_EQ(om.getOverlayElement(name), text);
    }
    const std::string libraries = panel->getChild("CreditsOverlay/Text2")->getCaption();
    for (const std::string credit : {"OGRE", "OIS", "SDL2", "TinyXML", "Cherry Bomb", "SIL Open Font License",
                                     "DejaVu", "Bitstream Vera"})
        EXPECT_NE(libraries.find(credit), std::string::npos) << credit;
}

TEST_F(MediaCatalogue, ParticleTemplatesHaveAFirstEmitterAndBurstWhenItIsEnabled)
{
    Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode("Player");
    for (const std::string& name : MediaNames::particleTemplates())
    {
        SCOPED_TRACE(name);
        ASSERT_NE(Ogre::ParticleSystemManager::getSingleton().getTemplate(name), nullptr);
        // As the player does: create, switch the first emitter off, attach.
        Ogre::ParticleSystem* ps = sceneMgr->createParticleSystem(name, name);
        ASSERT_GE(ps->getNumEmitters(), 1u);
        Ogre::ParticleEmitter* first = ps->getEmitter(0);
        // Switched off before any update, so the system cannot emit until it is told to.
        first->setEnabled(false);
        node->attachObject(ps);
        for (int i = 0; i < 30; ++i)
            ps->_update(0.02f);
        EXPECT_EQ(ps->getNumParticles(), 0u) << "a disabled emitter emits nothing";

        first->setEnabled(true);
        // The highest count is kept because particles may already have died by the last of the 30
        // steps, which cover 0.6 seconds.
        size_t most = 0;
        for (int i = 0; i < 30; ++i)
        {
            ps->_update(0.02f);
            most = std::max(most, ps->getNumParticles());
        }
        EXPECT_GE(most, 2u);
        // The burst ends by itself, and the particles fade away.
        for (int i = 0; i < 150; ++i)
            ps->_update(0.02f);
        // Nothing here switched the emitter off: it must have stopped by itself within the 3.6
        // seconds since it was enabled.
        EXPECT_FALSE(first->getEnabled());
        EXPECT_EQ(ps->getNumParticles(), 0u);
        // A second pick-up bursts again.
        first->setEnabled(true);
        // One single step of 0.1 seconds must be enough to release a particle after re-enabling.
        ps->_update(0.1f);
        EXPECT_GT(ps->getNumParticles(), 0u);
        // The node is reused for the next template, so the system is taken off it before being
        // destroyed.
        node->detachObject(ps);
        sceneMgr->destroyParticleSystem(ps);
    }
}

TEST_F(MediaCatalogue, TheBlurCompositorIsSupportedHere)
{
    Ogre::CompositorPtr blur = Ogre::CompositorManager::getSingleton().getByName("gaussian_blur");
    ASSERT_TRUE(blur);
    // Loading compiles the compositor's techniques, which is what sorts out those the current
    // hardware and render system support.
    blur->load();
    EXPECT_GT(blur->getNumSupportedTechniques(), 0u);
}
