// Pictures of every page as the player sees it, written to build/test-output,
// with checks that each page draws its own things where they belong.
#include "MenuFixture.h"

#include "base/GameConfig.h"
#include "board/LevelLoader.h"
#include "scores/HighScoreManager.h"
#include "support/TestEngine.h"

namespace
{
Ogre::ColourValue pixel(const Ogre::Image& image, float x, float y)
{
    return image.getColourAt(static_cast<Ogre::uint32>(x * (image.getWidth() - 1)),
                             static_cast<Ogre::uint32>(y * (image.getHeight() - 1)), 0);
}

/// Fraction of the pixels in a rectangle (fractions of the window) that differ between two pictures.
double changed(const Ogre::Image& a, const Ogre::Image& b, float left, float top, float right, float bottom)
{
    size_t count = 0, total = 0;
    for (float y = top; y < bottom; y += 0.005f)
        for (float x = left; x < right; x += 0.005f, ++total)
        {
            Ogre::ColourValue p = pixel(a, x, y), q = pixel(b, x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.15f)
                ++count;
        }
    return total ? static_cast<double>(count) / total : 0;
}

/// Fraction of the pixels in a rectangle that pass a test.
template <typename Test>
double share(const Ogre::Image& image, float left, float top, float right, float bottom, Test test)
{
    size_t count = 0, total = 0;
    for (float y = top; y < bottom; y += 0.004f)
        for (float x = left; x < right; x += 0.004f, ++total)
            if (test(pixel(image, x, y)))
                ++count;
    return total ? static_cast<double>(count) / total : 0;
}

/// Fraction of the pixels in a rectangle that are near yellow (the selected button).
double yellow(const Ogre::Image& image, float left, float top, float right, float bottom)
{
    size_t count = 0, total = 0;
    for (float y = top; y < bottom; y += 0.004f)
        for (float x = left; x < right; x += 0.004f, ++total)
        {
            Ogre::ColourValue p = pixel(image, x, y);
            if (p.r > 0.8f && p.g > 0.8f && p.b < 0.35f)
                ++count;
        }
    return total ? static_cast<double>(count) / total : 0;
}

class MenuPictures : public MenuTest
{
protected:
    /// The page after the fade and the arrows have settled.
    Ogre::Image picture(MenuPage page, const std::string& name, int frames = 12)
    {
        game->changeState(menu());
        openPage(page);
        passes(frames, 50);
        TestEngine::get().screenshot("menu_" + name);
        return TestEngine::get().capture();
    }
};
}

TEST_F(MenuPictures, EveryPageIsDrawn)
{
    const struct
    {
        MenuPage page;
        const char* name;
    } pages[] = {{PageMain, "main"},         {PageOptions, "options"},       {PageQuit, "quit"},
                 {PageMode, "mode"},         {PageDifficulty, "difficulty"}, {PageLevel, "level"},
                 {PageGraphics, "graphics"}, {PageAudio, "audio"},           {PagePlayer, "player"},
                 {PageControls, "controls"}, {PageBindings, "bindings"}, {PageHighScores, "highscores"}};
    for (const auto& p : pages)
        picture(p.page, p.name);
}

TEST_F(MenuPictures, PagesOverEveryBackdrop)
{
    for (const char* scene : {"cave", "desert", "ice"})
    {
        GameConfig::getSingletonPtr()->setValue("last_bg_scene", scene);
        picture(PageMain, std::string("main_") + scene);
        picture(PageLevel, std::string("level_") + scene);
        picture(PageHighScores, std::string("highscores_") + scene);
    }
}

TEST_F(MenuPictures, AFullHighScoreTableReadsOverEveryBackdrop)
{
    HighScoreManager* scores = HighScoreManager::getSingletonPtr();
    const std::string level = LevelLoader::getSingletonPtr()->getLevelName(0);
    const char* names[] = {"Ruby", "Goldie", "Fern", "Coal", "Slate", "Onyx", "Ink", "Soot", "Jet", "Raven"};
    for (int place = 0; place < HighScoreManager::kPlaces; ++place)
    {
        HighScoreEntry& entry = scores->getEntry("Adventure", level, place);
        entry.name = names[place];
        entry.time = 95 + 40 * place;
        entry.lives = 1;
        entry.depth = 300 - 20 * place;
    }
    for (const char* scene : {"sky", "cave", "desert", "ice"})
    {
        SCOPED_TRACE(scene);
        GameConfig::getSingletonPtr()->setValue("last_bg_scene", scene);
        Ogre::Image page = picture(PageHighScores, std::string("highscores_full_") + scene);
        // The rows stand from 0.45 to 0.95 of the height; between the letters the card shows, light.
        double light = share(page, 0.15f, 0.45f, 0.85f, 0.94f, [](const Ogre::ColourValue& p) {
            return 0.3f * p.r + 0.59f * p.g + 0.11f * p.b > 0.7f;
        });
        EXPECT_GT(light, 0.6);
        // Under the green headers and the red, yellow and green rows the card is night blue.
        double night = share(page, 0.15f, 0.37f, 0.85f, 0.59f, [](const Ogre::ColourValue& p) {
            return 0.3f * p.r + 0.59f * p.g + 0.11f * p.b < 0.15f && p.b > p.r;
        });
        EXPECT_GT(night, 0.7);
        // The card lies under the table, not over it: the first row is still red.
        double red = share(page, 0.15f, 0.455f, 0.85f, 0.49f,
                           [](const Ogre::ColourValue& p) { return p.r > 0.6f && p.g < 0.45f && p.b < 0.45f && p.r > 2 * p.g; });
        EXPECT_GT(red, 0.02);
        // The yellow row keeps its colour and gets a dark edge to stand out from the card.
        double gold = share(page, 0.15f, 0.505f, 0.85f, 0.54f,
                            [](const Ogre::ColourValue& p) { return p.r > 0.6f && p.g > 0.6f && p.b < 0.3f; });
        double dark = share(page, 0.15f, 0.505f, 0.85f, 0.54f, [](const Ogre::ColourValue& p) {
            return 0.3f * p.r + 0.59f * p.g + 0.11f * p.b < 0.3f;
        });
        EXPECT_GT(gold, 0.02);
        EXPECT_GT(dark, 0.01);
    }
    for (int place = 0; place < HighScoreManager::kPlaces; ++place)
        scores->getEntry("Adventure", level, place) = HighScoreEntry();
}

TEST_F(MenuPictures, TheSelectedButtonIsYellowAndMovesDown)
{
    Ogre::Image first = picture(PageMain, "main");
    // "Play Game" stands at 0.35 of the window's height, "Options" at 0.45.
    EXPECT_GT(yellow(first, 0.3f, 0.31f, 0.7f, 0.39f), 0.02);
    EXPECT_LT(yellow(first, 0.3f, 0.41f, 0.7f, 0.49f), 0.002);
    press(OIS::KC_DOWN);
    pass(50);
    Ogre::Image second = TestEngine::get().capture();
    EXPECT_LT(yellow(second, 0.3f, 0.31f, 0.7f, 0.39f), 0.002);
    EXPECT_GT(yellow(second, 0.3f, 0.41f, 0.7f, 0.49f), 0.02);
}

TEST_F(MenuPictures, TheLogoShowsOnTheFrontPageOnly)
{
    Ogre::Image front = picture(PageMain, "main");
    Ogre::Image options = picture(PageOptions, "options");
    // The logo's rectangle: centred, from 0.02 to 0.27 of the height.
    EXPECT_GT(changed(front, options, 0.3f, 0.03f, 0.7f, 0.2f), 0.2);
}

TEST_F(MenuPictures, TheLevelPreviewShowsTheLevelsPicture)
{
    Ogre::Image level = picture(PageLevel, "level");
    press(OIS::KC_RIGHT);
    passes(4, 50);
    Ogre::Image next = TestEngine::get().capture();
    TestEngine::get().screenshot("menu_level_next");
    // The preview: centred, 0.4 wide and high, its top at 0.3 of the height.
    EXPECT_GT(changed(level, next, 0.32f, 0.32f, 0.68f, 0.68f), 0.05);
}

TEST_F(MenuPictures, TheLevelPreviewSitsInsideItsFramesBevel)
{
    Ogre::Image page = picture(PageLevel, "level_frame");
    auto at = [&](float x, float y) {
        return page.getColourAt(static_cast<Ogre::uint32>(x), static_cast<Ogre::uint32>(y), 0);
    };
    auto luminance = [](const Ogre::ColourValue& p) { return 0.3f * p.r + 0.59f * p.g + 0.11f * p.b; };
    // The preview spans x 0.5 to 0.9 and y 0.3 to 0.7 of the window. Out from the
    // middle of each of its sides: first the frame's dark margin, then its golden bevel.
    const float w = static_cast<float>(page.getWidth()), h = static_cast<float>(page.getHeight());
    const struct
    {
        const char* side;
        float x, y, dx, dy;
    } sides[] = {{"left", 0.5f * w, 0.5f * h, -1, 0},
                 {"right", 0.9f * w, 0.5f * h, 1, 0},
                 {"top", 0.7f * w, 0.3f * h, 0, -1},
                 {"bottom", 0.7f * w, 0.7f * h, 0, 1}};
    for (const auto& s : sides)
    {
        SCOPED_TRACE(s.side);
        // The last pixel row or column the preview covers is the one before its edge.
        float edgeX = s.dx > 0 ? s.x : s.x - 1, edgeY = s.dy > 0 ? s.y : s.y - 1;
        for (int out = 1; out <= 2; ++out)
            EXPECT_LT(luminance(at(edgeX + s.dx * out, edgeY + s.dy * out)), 0.3f) << out << " px out: the dark margin";
        int golden = 0;
        for (int out = 4; out <= 9; ++out)
        {
            Ogre::ColourValue p = at(edgeX + s.dx * out, edgeY + s.dy * out);
            golden += p.r > 0.8f && p.g > 0.5f && p.b < 0.5f;
        }
        EXPECT_GE(golden, 2) << "4 to 9 px out: the bevel";
    }
}
