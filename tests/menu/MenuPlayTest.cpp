// From "Play Game" to a running game: the carousels, the level page with its
// preview, and the hand-over to the play screen through the level catalogue.
#include "MenuFixture.h"

#include "board/LevelLoader.h"
#include "menu/MenuValues.h"
#include "play/PlayState.h"
#include "screens/CreditsState.h"
#include "widgets/MenuButton.h"
#include "widgets/RingSwitcher.h"

#include <OgreEntity.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

#include <cmath>

namespace
{
// Reads the name from the material's first texture unit, so the tests check what Ogre will draw
// and not what the menu holds. The material must exist already, because the result of getByName is
// dereferenced at once.
std::string previewTexture()
{
    return Ogre::MaterialManager::getSingleton()
        .getByName("level_screenshot")
        ->getTechnique(0)
        ->getPass(0)
        ->getTextureUnitState(0)
        ->getTextureName();
}

std::string infoText()
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement("LevelInfoTextArea")->getCaption();
}
}

// The ring's order is Adventure, Infinite, Time Attack and it opens on index 1. Two steps left go
// to 0 and then wrap to 2; two steps right wrap to 0 and return to 1, so both ends are crossed.
TEST_F(MenuTest, TheModeCarouselOpensOnInfiniteAndWraps)
{
    openPage(PageMode);
    RingSwitcher* ring = menu()->getRing();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getSelectedName(), "Infinite");
    EXPECT_EQ(item(0)->getCaption(), "Infinite");
    EXPECT_FALSE(menu()->getArrows()->isShown()); // the carousel's own arrow marks the choice
    const char* meshes[] = {"corazon.mesh", "infinito.mesh", "reloj.mesh"};
    const char* names[] = {"Adventure", "Infinite", "Time Attack"};
    for (int i = 0; i < 3; ++i)
    {
        Ogre::Entity* entity = sceneMgr()->getEntity(std::string(names[i]) + "_RingSwicherObjectEntity");
        EXPECT_EQ(entity->getMesh()->getName(), meshes[i]);
        // Ogre draws queue groups in rising order, so 99 comes after its main group, 50, and just
        // before its overlay group, 100.
        EXPECT_EQ(entity->getRenderQueueGroup(), 99);
    }

    // The call also presses the key, which is why the caption has moved on below. Comparing whole
    // sets means an additional sound fails the test too.
    EXPECT_EQ(soundsOfKey(OIS::KC_LEFT), std::set<SoundId>{SoundMenu3});
    EXPECT_EQ(item(0)->getCaption(), "Adventure");
    press(OIS::KC_LEFT);
    EXPECT_EQ(item(0)->getCaption(), "Time Attack");
    press(OIS::KC_RIGHT);
    press(OIS::KC_RIGHT);
    EXPECT_EQ(item(0)->getCaption(), "Infinite");
    EXPECT_EQ(ring->getSelectedName(), "Infinite");
}

TEST_F(MenuTest, CarouselsStandInARowAndTheChoicePulses)
{
    openPage(PageMode);
    // A pass of no time leaves the pulse at phase 0, the value the loop below counts from.
    pass(0);
    const char* names[] = {"Adventure", "Infinite", "Time Attack"};
    const float xs[] = {-3.5f, 0, 3.5f};
    for (int i = 0; i < 3; ++i)
    {
        Ogre::SceneNode* node = sceneMgr()->getSceneNode(std::string(names[i]) + "_RingSwicherObjectSceneNode");
        EXPECT_TRUE(node->_getDerivedPosition().positionEquals(Ogre::Vector3(xs[i], 0, 0))) << names[i];
    }
    EXPECT_TRUE(sceneMgr()->getSceneNode("RingSwicherDoubleArrowNode")->_getDerivedPosition().positionEquals(
        Ogre::Vector3::ZERO));

    // The selected object breathes between 1.7 and 2.3 times its size.
    Ogre::SceneNode* selected = sceneMgr()->getSceneNode("Infinite_RingSwicherObjectSceneNode");
    Ogre::SceneNode* other = sceneMgr()->getSceneNode("Adventure_RingSwicherObjectSceneNode");
    float phase = 0;
    for (int i = 0; i < 40; ++i)
    {
        pass(40);
        // Repeats the carousel's own sum: 40 ms over 500 adds 0.08 radians a pass. After 20 passes
        // the phase is 1.6 and the scale about 2.3; after 40 it is 3.2 and the scale has fallen
        // just below 2.
        phase += 40 / 500.0f;
        if (phase > 6.283185307f)
            phase -= 6.283185307f;
        EXPECT_NEAR(selected->getScale().x, std::sin(phase) * 0.3f + 2, 1e-4f);
        EXPECT_FLOAT_EQ(other->getScale().x, 2);
    }
    // A new choice starts its pulse again and the arrow goes with it.
    press(OIS::KC_RIGHT);
    // One millisecond brings a restarted phase to 0.002 and the scale to about 2.0006, within the
    // tolerance. A phase carried on from 3.2 would give about 1.98 and fail.
    pass(1);
    EXPECT_NEAR(sceneMgr()->getSceneNode("Time Attack_RingSwicherObjectSceneNode")->getScale().x, 2, 0.001f);
    EXPECT_TRUE(sceneMgr()->getSceneNode("RingSwicherDoubleArrowNode")->_getDerivedPosition().positionEquals(
        Ogre::Vector3(3.5f, 0, 0)));
}

TEST_F(MenuTest, TimeAttackIsShownButRefused)
{
    openPage(PageMode);
    ASSERT_TRUE(menu()->getModeHint());
    EXPECT_EQ("", menu()->getModeHint()->getCaption()) << "Infinite can be played";
    press(OIS::KC_RIGHT);
    ASSERT_EQ(item(0)->getCaption(), "Time Attack");
    // It says why while it is selected, under its name.
    EXPECT_EQ("Not available yet", menu()->getModeHint()->getCaption());
    // Kept from before the key press, since a refused choice must leave the catalogue's mode as it
    // was, besides staying on the page.
    int mode = levels()->getMode();
    EXPECT_EQ(soundsOfKey(OIS::KC_RETURN), std::set<SoundId>{SoundMenu4});
    EXPECT_EQ(menu()->getPage(), PageMode);
    EXPECT_EQ(levels()->getMode(), mode);
    EXPECT_EQ("Not available yet", menu()->getModeHint()->getCaption());
    press(OIS::KC_RIGHT); // Adventure
    EXPECT_EQ("", menu()->getModeHint()->getCaption());
}

TEST_F(MenuTest, TheDifficultyCarouselColoursItsCubes)
{
    openPage(PageMode);
    EXPECT_EQ(soundsOfKey(OIS::KC_RETURN), std::set<SoundId>{SoundMenu2});
    ASSERT_EQ(menu()->getPage(), PageDifficulty);
    EXPECT_EQ(levels()->getMode(), ModeInfinite);
    EXPECT_EQ(item(0)->getCaption(), "Medium");
    const char* names[] = {"Easy", "Medium", "Hard"};
    const char* materials[] = {"verde", "amarillo", "rojo"};
    for (int i = 0; i < 3; ++i)
    {
        Ogre::Entity* cube = sceneMgr()->getEntity(std::string(names[i]) + "_RingSwicherObjectEntity");
        EXPECT_EQ(cube->getMesh()->getName(), "cube.mesh");
        EXPECT_EQ(cube->getSubEntity(0)->getMaterialName(), materials[i]);
    }
    // From Medium the first step reaches Hard and the second wraps round to Easy.
    press(OIS::KC_RIGHT);
    press(OIS::KC_RIGHT);
    EXPECT_EQ(item(0)->getCaption(), "Easy");
    // Coming back builds the carousel anew, on "Medium".
    press(OIS::KC_ESCAPE);
    // Return alone is enough to come back, because the mode page opens on Infinite again, which
    // can be played.
    press(OIS::KC_RETURN);
    EXPECT_EQ(item(0)->getCaption(), "Medium");
}

// Covers the three difficulties in one game object, so each round has to finish its change of
// screen before the next one puts the menu back.
TEST_F(MenuTest, ChoosingADifficultyStartsAnInfiniteGameSilently)
{
    struct Case
    {
        int rights;
        int difficulty;
    };
    // The number of steps right is counted from Medium, where the page opens: 2 wraps past Hard to
    // Easy, 0 stays and 1 gives Hard.
    for (const Case& c : {Case{2, DifficultyEasy}, Case{0, DifficultyMedium}, Case{1, DifficultyHard}})
    {
        SCOPED_TRACE(c.difficulty);
        game->changeState(menu());
        // Both values are set to something the choice must overwrite; otherwise a setting left by
        // the previous round could pass the checks below.
        levels()->setDifficulty(-1);
        levels()->setMode(ModeAdventure);
        openPage(PageDifficulty);
        pressTimes(OIS::KC_RIGHT, c.rights);
        LogLines log;
        EXPECT_TRUE(soundsOfKey(OIS::KC_RETURN).empty());
        EXPECT_EQ(levels()->getDifficulty(), c.difficulty);
        EXPECT_EQ(levels()->getMode(), ModeInfinite);
        // The braces make a temporary int, so EXPECT_EQ, which takes its arguments by reference,
        // does not bind to the constant itself.
        EXPECT_EQ(levels()->getBoardCount(), int{LevelLoader::kInfiniteBoards});
        EXPECT_EQ(log.count("Menu: starting a game of mode 1"), 1);
        // Eleven passes of 100 ms give the fade 1.1 seconds, by which time the play screen must be
        // on top.
        passes(11, 100);
        EXPECT_EQ(game->topState(), PlayState::getInstance());
        settle();
    }
}

// Relies on the catalogue standing at level 0, with "easy" as that level's difficulty. The number
// of boards is read from the catalogue, so it may change without touching the test.
TEST_F(MenuTest, TheLevelPageShowsTheCurrentLevelWithItsPictureAndFacts)
{
    openPage(PageLevel);
    EXPECT_EQ(levels()->getMode(), ModeAdventure);
    ASSERT_EQ(menu()->getItems().size(), 1u);
    EXPECT_EQ(item(0)->getCaption(), levels()->getLongName());
    EXPECT_TRUE(item(0)->getShowArrows());
    EXPECT_TRUE(menu()->getArrows()->isShown());
    // On opening, the gap fits the name at once. After a switch it moves there over time, hence
    // the passes and the tolerance further down.
    EXPECT_FLOAT_EQ(menu()->getArrows()->getGap(), item(0)->getCaptionWidth());
    std::string first = levels()->getCurrentLevelName();
    EXPECT_EQ(previewTexture(), first + ".png");
    EXPECT_EQ(infoText(), "Number of boards: " + levels()->getLevelSetting(first, "num_boards") +
                              "\n\nDifficulty: Easy\n\n");

    // Left from the first level shows the last one, with its own picture and facts.
    EXPECT_EQ(soundsOfKey(OIS::KC_LEFT), std::set<SoundId>{SoundMenu3});
    int last = levels()->getLevelCount() - 1;
    EXPECT_EQ(levels()->getCurrentLevel(), last);
    std::string lastName = levels()->getLevelName(last);
    EXPECT_EQ(item(0)->getCaption(), levels()->getLevelSetting(lastName, "long_name"));
    EXPECT_EQ(previewTexture(), lastName + ".png");
    // The newline closes the number, so an expected 1 cannot match a shown 12.
    EXPECT_NE(infoText().find("Number of boards: " + levels()->getLevelSetting(lastName, "num_boards") + "\n"),
              std::string::npos);
    // The arrows widen or narrow to the new name.
    passes(3, 100);
    EXPECT_NEAR(menu()->getArrows()->getGap(), item(0)->getCaptionWidth(), 1e-5f);
    press(OIS::KC_RIGHT);
    EXPECT_EQ(levels()->getCurrentLevel(), 0);
}

// Matching is case-sensitive: "easy" is shown as "Easy", but "Easy" itself counts as unknown.
// Unknown and empty values leave the label with nothing after it.
TEST_F(MenuTest, LevelFactsNameOnlyTheCataloguesOwnDifficulties)
{
    struct Case
    {
        const char* value;
        const char* shown;
    };
    for (const Case& c : {Case{"easy", "Easy"}, Case{"normal", "Normal"}, Case{"hard", "Hard"}, Case{"Easy", ""},
                          Case{"", ""}})
        EXPECT_EQ(MenuValues::levelInfo("3", c.value), std::string("Number of boards: 3\n\nDifficulty: ") + c.shown +
                                                           "\n\n")
            << c.value;
}

TEST_F(MenuTest, ChoosingALevelStartsAnAdventureGame)
{
    // Selected before the page opens, to show that the page starts from the catalogue's current
    // level and does not go back to the first.
    levels()->selectLevel(1);
    openPage(PageLevel);
    EXPECT_EQ(levels()->getCurrentLevel(), 1);
    // An adventure game sets the mode but must leave the difficulty alone, unlike the carousel's
    // path into an infinite game.
    int difficulty = levels()->getDifficulty();
    LogLines log;
    EXPECT_EQ(soundsOfKey(OIS::KC_RETURN), std::set<SoundId>{SoundMenu2});
    EXPECT_EQ(levels()->getMode(), ModeAdventure);
    EXPECT_EQ(levels()->getDifficulty(), difficulty);
    EXPECT_EQ(levels()->getCurrentLevel(), 1);
    EXPECT_EQ(log.count("Menu: starting a game of mode 0"), 1);
    passes(11, 100);
    EXPECT_EQ(game->topState(), PlayState::getInstance());
}

// Each case leaves the menu by a different button, then tries the keys in mid-fade. Page,
// selection and log must stay unchanged, and the screen chosen first must still be the one that
// arrives.
TEST_F(MenuTest, WhileItFadesOutToAnotherScreenTheMenuIgnoresKeys)
{
    struct Case
    {
        MenuPage page;
        int downs;          // to the button that leaves
        GameState* next;
    };
    const Case cases[] = {
        {PageLevel, 0, PlayState::getInstance()},
        {PageDifficulty, 0, PlayState::getInstance()},
        {PageMain, 2, CreditsState::getInstance()}, // "Credits"
    };
    for (const Case& c : cases)
    {
        openPage(c.page);
        pressTimes(OIS::KC_DOWN, c.downs);
        press(OIS::KC_RETURN);
        pass(300); // the fade has begun
        // Created after the first Return, so the line logged for the real choice is not counted
        // and an empty log means no second one.
        LogLines log;
        for (OIS::KeyCode key : {OIS::KC_RETURN, OIS::KC_ESCAPE, OIS::KC_DOWN, OIS::KC_UP, OIS::KC_LEFT, OIS::KC_RIGHT})
            EXPECT_TRUE(soundsOfKey(key).empty()) << "page " << c.page << " key " << key;
        EXPECT_EQ(menu()->getPage(), c.page);
        EXPECT_EQ(menu()->getSelected(), c.downs);
        EXPECT_TRUE(log.lines.empty()) << "nothing was chosen again";
        // Lets the fade run to its end; the new screen has to be on top before the menu is put
        // back for the next case.
        settle();
        EXPECT_EQ(game->topState(), c.next) << "page " << c.page;
        game->changeState(menu());
    }
}

// Opening the level page sets the mode to Adventure, yet Escape leads to a carousel standing on
// Infinite. The picture, its shadow and the facts are separate overlay elements, so each is
// checked for itself.
TEST_F(MenuTest, LeavingTheLevelPageHidesThePreview)
{
    openPage(PageLevel);
    press(OIS::KC_ESCAPE);
    EXPECT_EQ(menu()->getPage(), PageMode);
    EXPECT_EQ(menu()->getRing()->getSelectedName(), "Infinite");
    EXPECT_FALSE(elementShown("LevelScreenshot"));
    EXPECT_FALSE(elementShown("LevelScreenshot_shadow"));
    EXPECT_FALSE(elementShown("LevelInfoTextArea"));
}
