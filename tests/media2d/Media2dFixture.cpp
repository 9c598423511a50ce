/*
 * Backs the 2D media tests with lists of media names and a fixture that puts overlays, panels,
 * texts and a coloured board on the shared test engine. SetUp empties the scene and the window,
 * then takes the camera. The helpers note each overlay and element name as soon as it is created,
 * and TearDown destroys what was noted before emptying the scene and window again. A test makes
 * its overlay first, then adds panels to it and texts to the panels.
 */
#include "Media2dFixture.h"

#include <OgreManualObject.h>
#include <OgreTextAreaOverlayElement.h>

const std::vector<std::string>& MediaNames::hudMaterials()
{
    static const std::vector<std::string> names = {"arrow", "clock", "heart", "bottle", "bottle_air", "skull", "hint_card", "bottle_warning"};
    return names;
}

const std::vector<std::string>& MediaNames::menuMaterials()
{
    static const std::vector<std::string> names = {"LogoDelvora", "logoTorv", "arrow_left", "arrow_right",
                                                   "level_screenshot", "level_screenshot_shadow",
                                                   "keyboard_layout"};
    return names;
}

const std::vector<std::string>& MediaNames::screenMaterials()
{
    static const std::vector<std::string> names = {"fade_material", "ScreenShot", "fondo_nubes"};
    return names;
}

const std::vector<std::string>& MediaNames::fonts()
{
    static const std::vector<std::string> names = {"CoolFont", "SmallFont", "Monospace"};
    return names;
}

const std::vector<std::string>& MediaNames::particleTemplates()
{
    static const std::vector<std::string> names = {"Stars", "Hearts", "Plus20"};
    return names;
}

void Media2dTest::SetUp()
{
    engine = &TestEngine::get();
    sceneMgr = engine->sceneMgr();
    sceneMgr->clearScene();
    // Viewports point at cameras, so they go before the cameras do. The camera is fetched last,
    // since a pointer taken earlier would be left dangling.
    engine->window()->removeAllViewports();
    sceneMgr->destroyAllCameras();
    camera = engine->camera();
}

void Media2dTest::TearDown()
{
    Ogre::OverlayManager& om = Ogre::OverlayManager::getSingleton();
    // Reverse order of creation takes a text down before the panel that holds it, and the overlays
    // go only after their elements.
    for (auto it = mElements.rbegin(); it != mElements.rend(); ++it)
        om.destroyOverlayElement(*it);
    for (const auto& name : mOverlays)
        om.destroy(name);
    sceneMgr->clearScene();
    engine->window()->removeAllViewports();
    sceneMgr->destroyAllCameras();
}

Ogre::Overlay* Media2dTest::overlay(const std::string& name, unsigned short zOrder)
{
    Ogre::Overlay* o = Ogre::OverlayManager::getSingleton().create(name);
    o->setZOrder(zOrder);
    o->show();
    mOverlays.push_back(name);
    return o;
}

Ogre::OverlayContainer* Media2dTest::panel(Ogre::Overlay* parent, const std::string& name, float x, float y, float w,
                                           float h, const std::string& material)
{
    auto* p = static_cast<Ogre::OverlayContainer*>(
        Ogre::OverlayManager::getSingleton().createOverlayElement("Panel", name));
    // Noted before the steps that can throw, such as setting an unknown material, so TearDown
    // still removes the panel.
    mElements.push_back(name);
    // The mode must come first: it decides whether the numbers below are pixels or, as here,
    // fractions of the screen.
    p->setMetricsMode(Ogre::GMM_RELATIVE);
    p->setPosition(x, y);
    p->setDimensions(w, h);
    if (!material.empty())
        p->setMaterialName(material);
    parent->add2D(p);
    return p;
}

Ogre::OverlayElement* Media2dTest::text(Ogre::OverlayContainer* parent, const std::string& name, float x, float y,
                                        const std::string& font, float height, const std::string& caption,
                                        const Ogre::ColourValue& colour)
{
    auto* t = static_cast<Ogre::TextAreaOverlayElement*>(
        Ogre::OverlayManager::getSingleton().createOverlayElement("TextArea", name));
    mElements.push_back(name);
    // The name must belong to a font the manager already knows, because the result is used at
    // once.
    Ogre::FontManager::getSingleton().getByName(font)->load();
    t->setMetricsMode(Ogre::GMM_RELATIVE);
    t->setPosition(x, y);
    t->setDimensions(0.5f, height);
    t->setFontName(font);
    t->setCharHeight(height);
    t->setColour(colour);
    t->setCaption(caption);
    parent->addChild(t);
    return t;
}

void Media2dTest::buildBoard(int rows)
{
    const Ogre::ColourValue colours[] = {Ogre::ColourValue(0.3f, 0.82f, 0.22f), Ogre::ColourValue(1.0f, 0.28f, 0.34f),
                                         Ogre::ColourValue(0.12f, 0.56f, 1.0f), Ogre::ColourValue(1.0f, 0.83f, 0.16f),
                                         Ogre::ColourValue(0.55f, 0.5f, 0.5f)};
    Ogre::ManualObject* wall = sceneMgr->createManualObject("Media2dBoard");
    wall->begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    int v = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 9; ++c)
        {
            // Leaves holes in a fixed pattern, the same on every run. In row 1, column 2 gives 5 +
            // 6 = 11 and is skipped; row 0 stays whole.
            if ((r * 5 + c * 3) % 11 == 0 && r > 0)
                continue;
            const Ogre::ColourValue& k = colours[(r * 7 + c * 3 + (c * r) % 3) % 5];
            // Columns 0 to 8 land on x -4 to 4, centred on the node, and rows grow downwards.
            float x = c - 4.0f, y = -static_cast<float>(r);
            const float h = 0.46f;
            Ogre::ColourValue top = k * 1.15f, bottom = k * 0.75f;
            // Corners run counter-clockwise from the top left, so the face looks towards +z. Half
            // a side is 0.46, which leaves a 0.08 gap between neighbours.
            wall->position(x - h, y + h, 0);
            wall->colour(top);
            wall->position(x - h, y - h, 0);
            wall->colour(bottom);
            wall->position(x + h, y - h, 0);
            wall->colour(bottom);
            wall->position(x + h, y + h, 0);
            wall->colour(top);
            wall->quad(v, v + 1, v + 2, v + 3);
            // Skipped cells add no vertices, so the index moves on only here.
            v += 4;
        }
    wall->end();
    Ogre::SceneNode* node = sceneMgr->getRootSceneNode()->createChildSceneNode("Media2dBoardNode");
    node->attachObject(wall);
    // Keeps the middle of the wall at y = -1 for any row count: 10 rows put the node at 3.5 and
    // span 3.5 to -5.5.
    node->setPosition(0, rows / 2.0f - 1.5f, -2);
}

Ogre::ColourValue Media2dTest::at(const Ogre::Image& image, float fx, float fy)
{
    // Fractions run from 0 to 1. Scaling by the size minus one keeps 1 on the last pixel: at width
    // 800, 1 gives 799 and 0.5 gives 399.
    size_t x = static_cast<size_t>(fx * (image.getWidth() - 1));
    size_t y = static_cast<size_t>(fy * (image.getHeight() - 1));
    return image.getColourAt(x, y, 0);
}
