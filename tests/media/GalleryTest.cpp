// Renders the generated media into build/test-output for a look: the bricks as
// a board shows them, the end pieces, the menu objects, the characters.
#include "MediaScene.h"

#include <gtest/gtest.h>

namespace
{
using Ogre::Vector3;

// How far a picture is from one flat colour: a blank or black render fails.
float colourSpread(const Ogre::Image& image)
{
    // The sums lie between 0 and 3, so starting lo at 3 and hi at 0 makes the first sample set
    // both. An image with no pixels would give 0 - 3 = -3, which fails the callers' check as well.
    float lo = 3.0f, hi = 0.0f;
    // One pixel in 64 is read, which is enough to tell a drawn picture from a flat one; a detail
    // under eight pixels wide can slip between the samples.
    for (size_t y = 0; y < image.getHeight(); y += 8)
        for (size_t x = 0; x < image.getWidth(); x += 8)
        {
            Ogre::ColourValue c = image.getColourAt(x, y, 0);
            // Only the channel sum counts, so pure red and pure green look equal here. The sky of
            // MediaScene sums to 0.55 + 0.75 + 0.95 = 2.25, so a picture showing it passes the
            // callers' limit of 0.5 once a sampled pixel sums below 1.75.
            float v = c.r + c.g + c.b;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    return hi - lo;
}

TEST(Gallery, BricksOnABoard)
{
    MediaScene scene;
    // A small board as the game lays it out: column c, row r at (c - 4, -r, 0).
    const char* rows[] = {"GRBYGRBYG", "YSOHFSGRB", "RRGGBBYYF", "BS2O3H4GY"};
    // Nine columns give x from -4 to 4, centred on the origin, and four rows give y from 0 down to
    // -3.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 9; ++c)
        {
            char k = rows[r][c];
            // A letter without a case below would keep the cube and an empty material name, so a
            // new letter in rows needs a case of its own.
            std::string mesh = "cube.mesh", material;
            switch (k)
            {
            case 'G': material = "verde"; break;
            case 'R': material = "rojo"; break;
            case 'B': material = "azul"; break;
            case 'Y': material = "amarillo"; break;
            case 'S': mesh = "rock.mesh"; material = "roca"; break;
            case '2': mesh = "rock.mesh"; material = "roca2"; break;
            case '3': mesh = "rock.mesh"; material = "roca3"; break;
            case '4': mesh = "rock.mesh"; material = "roca4"; break;
            case 'O': mesh = "O2.mesh"; material = "O2"; break;
            case 'H': mesh = "corazon.mesh"; material = "corazon"; break;
            case 'F': mesh = "fijo.mesh"; material = "fijo"; break;
            }
            // Only the O2 mesh is turned, by 25 degrees about the vertical, so that its side shows
            // too; the other meshes face the camera squarely.
            Ogre::Entity* e = scene.place(mesh, Vector3(float(c) - 4.0f, -float(r), 0.0f),
                                          mesh == "O2.mesh" ? Ogre::Quaternion(Ogre::Degree(25), Vector3::UNIT_Y)
                                                            : Ogre::Quaternion::IDENTITY);
            e->setMaterialName(material);
        }
    // One row below the last one at y = -3. The mesh is nine units wide, so it closes the board
    // under all nine columns, and it keeps the material it was exported with.
    scene.place("endsupercube.mesh", Vector3(0, -4, 0));
    scene.look(Vector3(0, -0.5f, 9), Vector3(0, -1.8f, 0));
    TestEngine::get().screenshot("gallery_board");
    EXPECT_GT(colourSpread(TestEngine::get().capture()), 0.5f);
}

TEST(Gallery, BricksCloseUp)
{
    MediaScene scene;
    const std::pair<const char*, const char*> items[] = {
        {"cube.mesh", "verde"}, {"cube.mesh", "rojo"},  {"cube.mesh", "azul"},  {"cube.mesh", "amarillo"},
        {"rock.mesh", "roca"},  {"rock.mesh", "roca2"}, {"rock.mesh", "roca3"}, {"rock.mesh", "roca4"},
        {"O2.mesh", "O2"},      {"O2.mesh", "O2"},      {"corazon.mesh", "corazon"}, {"fijo.mesh", "fijo"}};
    int i = 0;
    for (const auto& item : items)
    {
        // A grid of four columns, where i / 4 is a whole division that gives the row. Item 0 lands
        // at (-2.25, 1.5), item 5 at (-0.75, 0) and item 11 at (2.25, -1.5).
        float x = float(i % 4) * 1.5f - 2.25f, y = 1.5f - float(i / 4) * 1.5f;
        // Item 9 is the second O2: it is turned a full 90 degrees to be seen from the side, next
        // to the first one at 20. The index is tied to the order of items, so it has to move along
        // when the list changes.
        Ogre::Quaternion turn(Ogre::Degree(i == 9 ? 90.0f : 20.0f), Vector3::UNIT_Y);
        // The right factor acts first: the mesh turns about its vertical, then the tilt of 12
        // degrees about x leans its top towards the camera, so the upper face is visible as well.
        scene.place(item.first, Vector3(x, y, 0), Ogre::Quaternion(Ogre::Degree(12), Vector3::UNIT_X) * turn)
            ->setMaterialName(item.second);
        ++i;
    }
    scene.look(Vector3(0, 0, 7.5f), Vector3(0, 0, 0));
    TestEngine::get().screenshot("gallery_bricks");
    EXPECT_GT(colourSpread(TestEngine::get().capture()), 0.5f);
}

TEST(Gallery, PickupsUpClose)
{
    MediaScene scene;
    scene.place("corazon.mesh", Vector3(-1.1f, 0.55f, 0))->setMaterialName("corazon");
    scene.place("O2.mesh", Vector3(0.0f, 0.55f, 0))->setMaterialName("O2");
    // The same mesh a second time, turned 70 degrees, so front and side can be compared in one
    // picture.
    scene.place("O2.mesh", Vector3(1.1f, 0.55f, 0), Ogre::Quaternion(Ogre::Degree(70), Vector3::UNIT_Y))
        ->setMaterialName("O2");
    scene.place("fijo.mesh", Vector3(-0.55f, -0.6f, 0), Ogre::Quaternion(Ogre::Degree(25), Vector3::UNIT_Y))
        ->setMaterialName("fijo");
    // With -25 degrees here and 25 for fijo.mesh on the left, both turn their fronts inwards to
    // the middle of the picture.
    scene.place("rock.mesh", Vector3(0.6f, -0.6f, 0), Ogre::Quaternion(Ogre::Degree(-25), Vector3::UNIT_Y))
        ->setMaterialName("roca4");
    scene.look(Vector3(0, 0.3f, 3.4f), Vector3(0, 0, 0));
    TestEngine::get().screenshot("gallery_pickups");
    EXPECT_GT(colourSpread(TestEngine::get().capture()), 0.5f);
}

TEST(Gallery, EndFloor)
{
    MediaScene scene;
    // No material is set: setMaterialName on an entity covers all its parts, and this mesh has a
    // platform part and others that must keep their own.
    scene.place("finalbase.mesh", Vector3(0, 0, 0));
    scene.look(Vector3(0, 1.5f, 9), Vector3(0, 1.2f, 0));
    TestEngine::get().screenshot("gallery_endfloor");
    EXPECT_GT(colourSpread(TestEngine::get().capture()), 0.5f);
}

// The menu's carousels as the game lays them out: width 14, three choices,
// the middle one selected and breathing, the double arrow at its place.
void carousel(MediaScene& scene, const char* const meshes[3], const char* const materials[3])
{
    for (int i = 0; i < 3; ++i)
    {
        // The width is split into four gaps for three objects: 3.5 * (i + 1) - 7 gives x = -3.5, 0
        // and 3.5.
        float x = 14.0f / 4.0f * float(i + 1) - 7.0f;
        Ogre::Entity* e = scene.place(meshes[i], Vector3(x, 0, 0), Ogre::Quaternion::IDENTITY, i == 1 ? 2.3f : 2.0f);
        // A null entry leaves the mesh with its own material. Both arrays arrive as plain
        // pointers, so the compiler does not check their length: a caller has to pass three
        // entries in each.
        if (materials[i])
            e->setMaterialName(materials[i]);
    }
    scene.place("doublearrow.mesh", Vector3(0, 0, 0));
    scene.look(Vector3(0, 0, 10), Vector3(0, 0, 0));
}

TEST(Gallery, ModeCarousel)
{
    MediaScene scene;
    const char* const meshes[3] = {"corazon.mesh", "infinito.mesh", "reloj.mesh"};
    // The three meshes differ, so their own materials tell them apart; the difficulty test shows
    // one cube three times and needs the names.
    const char* const materials[3] = {nullptr, nullptr, nullptr};
    carousel(scene, meshes, materials);
    TestEngine::get().screenshot("gallery_menu_modes");
    EXPECT_GT(colourSpread(TestEngine::get().capture()), 0.5f);
}

TEST(Gallery, DifficultyCarousel)
{
    MediaScene scene;
    const char* const meshes[3] = {"cube.mesh", "cube.mesh", "cube.mesh"};
    const char* const materials[3] = {"verde", "amarillo", "rojo"};
    carousel(scene, meshes, materials);
    TestEngine::get().screenshot("gallery_menu_difficulty");
    EXPECT_GT(colourSpread(TestEngine::get().capture()), 0.5f);
}

TEST(Gallery, ModelPreviewOnItsPedestal)
{
    MediaScene scene;
    // As the player page shows it: the model three times its size, both pitched by 10 degrees.
    Ogre::Quaternion pitch(Ogre::Degree(10), Vector3::UNIT_X);
    // In pitch * turn the turn acts first and the pitch then tilts the result about the scene's x
    // axis. Model and pedestal share the product, so they stay aligned.
    Ogre::Quaternion turn(Ogre::Degree(-30), Vector3::UNIT_Y);
    Ogre::Entity* model = scene.place("tom.mesh", Vector3::ZERO, pitch * turn, 3.0f);
    // An animation state has no effect until it is enabled. Its time is left at 0, so the picture
    // shows the first pose of Idle.
    model->getAnimationState("Idle")->setEnabled(true);
    model->setCastShadows(true);
    Ogre::Entity* pedestal = scene.place("basecool.mesh", Vector3::ZERO, pitch * turn);
    // With the pedestal casting none, the shadow in the picture is the model's.
    pedestal->setCastShadows(false);
    // The shift is in the parent's axes, so the pedestal goes straight down by 1.5 and not along
    // its own pitched axis.
    pedestal->getParentSceneNode()->translate(Vector3(0, -1.5f, 0), Ogre::Node::TS_PARENT);
    // The preview's spotlight from above, black: it only casts the shadow.
    Ogre::Light* spot = scene.scene()->createLight("GallerySpot");
    spot->setType(Ogre::Light::LT_SPOTLIGHT);
    Ogre::SceneNode* spotNode = scene.scene()->getRootSceneNode()->createChildSceneNode("GallerySpotNode");
    spotNode->setPosition(0, 10, 0);
    spotNode->setDirection(Vector3::NEGATIVE_UNIT_Y, Ogre::Node::TS_WORLD);
    spotNode->attachObject(spot);
    spot->setDiffuseColour(Ogre::ColourValue::Black);
    // This setting belongs to the scene manager that the tests share, so it has to be put back
    // below before the test ends.
    scene.scene()->setShadowTechnique(Ogre::SHADOWTYPE_TEXTURE_MODULATIVE);
    scene.look(Vector3(0, 0, 10), Vector3(0, 0, 0));
    TestEngine::get().screenshot("gallery_menu_model");
    EXPECT_GT(colourSpread(TestEngine::get().capture()), 0.5f);
    scene.scene()->setShadowTechnique(Ogre::SHADOWTYPE_NONE);
    // MediaScene removes only what it made itself. The node and light made here must go too, or
    // their names would still be taken in the shared scene; the node goes first, which detaches
    // the light.
    scene.scene()->destroySceneNode(spotNode);
    scene.scene()->destroyLight(spot);
}

TEST(Gallery, PlayersAtWorkOnABoard)
{
    MediaScene scene;
    // The play camera's view: nine units in front of the player.
    const char* rows[] = {"GGRRBBYYG", "BSSGRROBF", "YYHBBRRGG"};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9; ++c)
        {
            const char k = rows[r][c];
            // The top row stays open at x = -2 and x = 2, whatever letters stand there. The first
            // gap is the hole in which tux.mesh is placed below.
            if ((r == 0 && (c == 2 || c == 6)))
                continue;
            // Letters not listed fall through to the last choice: a cube here, and the fijo
            // material in the next chain.
            std::string mesh = k == 'S' ? "rock.mesh" : k == 'O' ? "O2.mesh" : k == 'H' ? "corazon.mesh"
                                                     : k == 'F' ? "fijo.mesh" : "cube.mesh";
            std::string material = k == 'G' ? "verde" : k == 'R' ? "rojo" : k == 'B' ? "azul" : k == 'Y' ? "amarillo"
                                 : k == 'S' ? "roca3" : k == 'O' ? "O2" : k == 'H' ? "corazon" : "fijo";
            scene.place(mesh, Vector3(float(c) - 4, -float(r), 0))->setMaterialName(material);
        }
    // Tux digs down into a hole, Tom strikes the brick on his right.
    Ogre::Entity* tux = scene.place("tux.mesh", Vector3(-2, 0.0001f, 0));
    tux->getAnimationState("Break_down")->setEnabled(true);
    // A fixed time freezes the stroke part of the way through, so the picture does not depend on a
    // clock.
    tux->getAnimationState("Break_down")->setTimePosition(0.15f);
    // A turn of 90 degrees about y takes +z to +x, towards the cube placed at (2, 1).
    Ogre::Entity* tom = scene.place("tom.mesh", Vector3(1, 1.0001f, 0), Ogre::Quaternion(Ogre::Degree(90), Vector3::UNIT_Y));
    tom->getAnimationState("Front_break")->setEnabled(true);
    tom->getAnimationState("Front_break")->setTimePosition(0.16f);
    scene.place("cube.mesh", Vector3(2, 1, 0))->setMaterialName("azul");
    scene.look(Vector3(0, 1, 9), Vector3(0, 0.2f, 0));
    TestEngine::get().screenshot("gallery_play");
    EXPECT_GT(colourSpread(TestEngine::get().capture()), 0.5f);
}
}

#include "board/EntityTransparency.h"

namespace
{
// The board fades bricks and the end brick through private copies of their
// materials that lower the pass's diffuse alpha: the media must show it.
TEST(FadingMedia, BricksAndTheEndBrickFadeToTheBackground)
{
    const std::pair<const char*, const char*> cases[] = {
        {"cube.mesh", "rojo"}, {"rock.mesh", "roca3"}, {"O2.mesh", "O2"}, {"corazon.mesh", "corazon"},
        {"fijo.mesh", "fijo"}, {"endsupercube.mesh", "endsupercube"}};
    for (const auto& c : cases)
    {
        // Made anew for each case, so the previous brick is gone before the next one is placed at
        // the same spot.
        MediaScene scene;
        Ogre::Entity* e = scene.place(c.first, Vector3::ZERO);
        e->setMaterialName(c.second);
        scene.look(Vector3(0, 0, 2.2f), Vector3(0, 0, 0));
        TestEngine& engine = TestEngine::get();
        // Read back from the viewport instead of repeated as numbers, so the test follows the
        // colour MediaScene sets.
        const Ogre::ColourValue sky = engine.window()->getViewport(0)->getBackgroundColour();
        auto distanceToSky = [&](const Ogre::Image& image) {
            Ogre::ColourValue p = image.getColourAt(320, 250, 0);
            return std::abs(p.r - sky.r) + std::abs(p.g - sky.g) + std::abs(p.b - sky.b);
        };
        // The brick before any fading is the measure for the two later captures, so it has to be
        // taken first.
        float opaque = distanceToSky(engine.capture());
        // Declared after scene, so it is destroyed first, while the entity it works on still
        // exists.
        EntityTransparency fade(e);
        fade.setSceneBlending(0);
        fade.setTransparency(0.75f);
        float faded = distanceToSky(engine.capture());
        fade.setTransparency(1.0f);
        float gone = distanceToSky(engine.capture());
        // Proves that the probed pixel lies on the brick and that the brick differs from the sky;
        // without it the two checks below could pass on an empty picture.
        EXPECT_GT(opaque, 0.2f) << c.first;
        // The limit is relative to the brick's own contrast: with opaque at 0.5, the faded pixel
        // must be closer to the sky than 0.3.
        EXPECT_LT(faded, opaque * 0.6f) << c.first;
        // A distance of 0.03 over three channels is under eight steps of 255 in total, which
        // leaves room for rounding only.
        EXPECT_LT(gone, 0.03f) << c.first;
    }
}
}
