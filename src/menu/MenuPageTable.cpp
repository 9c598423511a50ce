// Every page of the main menu, with its buttons and its keys.
#include "menu/MenuState.h"

#include "menu/MenuStateShared.h"

#include <OgreException.h>

using MenuShared::kTopRow;
using MenuShared::kValueColumn;

namespace
{
const MenuButton::Alignment Centre = MenuButton::AlignCentre;
const MenuButton::Alignment Left = MenuButton::AlignLeft;
const unsigned Plain = MenuButton::Plain;
const unsigned Value = MenuButton::WithValue | MenuButton::WithArrows;
const unsigned ValueOnly = MenuButton::WithValue; // typed into, so no arrows
const unsigned Arrows = MenuButton::WithArrows;

MenuAction chosen(MenuPage page) { return MenuAction::open(page, SoundMenu2); }
MenuText bound(GameAction action) { return MenuText::ofBinding(action); }
/// The rows of the bindings page: ten under the title, closer than elsewhere
/// but never closer than the buttons' letters are tall.
float bindingRow(int row) { return -0.34f + 0.071f * static_cast<float>(row); }
MenuAction back(MenuPage page) { return MenuAction::open(page, SoundMenu4); }
const MenuAction nothing;
}

// A page: its id, what is built before the buttons, its title, its buttons,
// what is built after them, then escape, R and whether the demo starts when
// it is left idle. A button: caption, alignment, features, x, y, the value it
// shows when built, what return does, what left and right do.

const std::vector<MenuPageSpec>& MenuState::pageTable()
{
    using S = MenuState;
    static const std::vector<MenuPageSpec> pages = {
        {PageMain, &S::showLogo, nullptr,
         {{"Play Game", Centre, Plain, 0, -0.15f, {}, chosen(PageMode)},
          {"Options", Centre, Plain, 0, -0.05f, {}, chosen(PageOptions)},
          {"Credits", Centre, Plain, 0, 0.05f, {}, MenuAction::run(&S::showCredits, SoundMenu2)},
          {"High Scores", Centre, Plain, 0, 0.15f, {}, chosen(PageHighScores)},
          {"Exit", Centre, Plain, 0, 0.25f, {}, chosen(PageQuit)}},
         nullptr, back(PageQuit), nothing, true},

        {PageOptions, nullptr, "Options",
         {{"Graphic Options", Centre, Plain, 0, -0.2f, {}, chosen(PageGraphics)},
          {"Audio Options", Centre, Plain, 0, -0.1f, {}, chosen(PageAudio)},
          {"Controls", Centre, Plain, 0, 0, {}, chosen(PageControls)},
          {"Player", Centre, Plain, 0, 0.1f, {}, chosen(PagePlayer)},
          {"Back", Centre, Plain, 0, 0.2f, {}, back(PageMain)}},
         nullptr, back(PageMain), nothing},

        // The question waits for an answer: escape does nothing.
        {PageQuit, nullptr, "Are you sure you want to quit?",
         {{"No!", Centre, Plain, 0, 0, {}, back(PageMain)},
          {"Yes, quit!", Centre, Plain, 0, 0.1f, {}, MenuAction::run(&S::quit)}},
         nullptr, nothing, nothing},

        {PageLevel, nullptr, nullptr,
         {{MenuText::from(&S::levelName), Centre, Arrows, 0, kTopRow, {},
           MenuAction::run(&S::startGame, SoundMenu2), &S::changeLevel}},
         &S::showLevelInfo, back(PageMode), nothing},

        {PageGraphics, nullptr, "Graphic Options",
         {{"Resolution", Left, Value, kValueColumn, -0.2f, MenuText::ofSetting(GameConfig::Key::Resolution), nothing,
           &S::changeResolution},
          {"Anti-aliasing", Left, Value, kValueColumn, -0.1f, MenuText::ofSetting(GameConfig::Key::AntiAliasing), nothing,
           &S::changeAntiAliasing},
          {"Fullscreen", Left, Value, kValueColumn, 0, MenuText::ofSetting(GameConfig::Key::Fullscreen), nothing,
           &S::toggleFullscreen},
          {"Apply", Left, Plain, kValueColumn, 0.1f, {}, MenuAction::run(&S::applyWindowSettings)},
          {"Back", Left, Plain, kValueColumn, 0.2f, {}, back(PageOptions)}},
         nullptr, back(PageOptions), nothing},

        {PageAudio, nullptr, "Audio Options",
         {{"Music Volume", Left, Value, kValueColumn, -0.1f, MenuText::ofSetting(GameConfig::Key::MusicVolume), nothing,
           &S::changeMusicVolume},
          {"FX Volume", Left, Value, kValueColumn, 0, MenuText::ofSetting(GameConfig::Key::SoundVolume), nothing,
           &S::changeSoundVolume},
          {"Back", Left, Plain, kValueColumn, 0.1f, {}, back(PageOptions)}},
         nullptr, back(PageOptions), nothing},

        // Escape is the only way off the page, so the name is stored whenever it is left.
        {PagePlayer, &S::createModelSelector, "Player Options",
         {{"Player name", Left, ValueOnly, kValueColumn, -0.35f, MenuText::ofSetting(GameConfig::Key::PlayerName), nothing},
          {"Model", Left, Value, kValueColumn, -0.25f, MenuText::from(&S::modelName), nothing, &S::changeModel},
          {"Ghost", Left, Value, kValueColumn, -0.15f, MenuText::ofSetting(GameConfig::Key::Ghost), nothing,
           &S::toggleGhost}},
         &S::createNameField, {&S::storePlayerName, PageOptions, SoundMenu4}, nothing},

        // The carousel's own double arrow marks the choice, so its caption has no arrows.
        {PageMode, &S::createModeRing, nullptr,
         {{MenuText::from(&S::ringName), Centre, Plain, 0, kTopRow, {}, MenuAction::run(&S::chooseMode),
           &S::changeCarousel}},
         nullptr, back(PageMain), nothing},

        // The picture under the button shows the keys and buttons as they are bound now.
        {PageControls, nullptr, "Controls",
         {{"Change keys and buttons", Centre, Plain, 0, -0.05f, {}, chosen(PageBindings)}},
         &S::showKeyboard, back(PageOptions), nothing},

        // Return on an action waits for the next key or pad button; Escape
        // cancels that wait and stays the back key.
        {PageBindings, nullptr, "Keys and Buttons",
         {{"Walk left", Left, ValueOnly, kValueColumn, bindingRow(0), bound(GameAction::WalkLeft),
           MenuAction::run(&S::captureBinding)},
          {"Walk right", Left, ValueOnly, kValueColumn, bindingRow(1), bound(GameAction::WalkRight),
           MenuAction::run(&S::captureBinding)},
          {"Face up", Left, ValueOnly, kValueColumn, bindingRow(2), bound(GameAction::FaceUp),
           MenuAction::run(&S::captureBinding)},
          {"Face down", Left, ValueOnly, kValueColumn, bindingRow(3), bound(GameAction::FaceDown),
           MenuAction::run(&S::captureBinding)},
          {"Dig", Left, ValueOnly, kValueColumn, bindingRow(4), bound(GameAction::Dig),
           MenuAction::run(&S::captureBinding)},
          {"Pause", Left, ValueOnly, kValueColumn, bindingRow(5), bound(GameAction::Pause),
           MenuAction::run(&S::captureBinding)},
          {"Go back", Left, ValueOnly, kValueColumn, bindingRow(6), bound(GameAction::Back),
           MenuAction::run(&S::captureBinding)},
          {"Choose", Left, ValueOnly, kValueColumn, bindingRow(7), bound(GameAction::Choose),
           MenuAction::run(&S::captureBinding)},
          {"Defaults", Left, Plain, kValueColumn, bindingRow(8), {}, MenuAction::run(&S::restoreDefaultBindings)},
          {"Back", Left, Plain, kValueColumn, bindingRow(9), {}, back(PageControls)}},
         nullptr, back(PageControls), nothing},

        {PageHighScores, &S::selectFirstLevel, "HighScores",
         {{"Mode", Left, Value, kValueColumn, -0.35f, "Adventure", nothing, &S::changeScoreMode},
          {"Level", Left, Value, kValueColumn, -0.25f, MenuText::from(&S::levelName), nothing, &S::changeScoreLevel}},
         &S::createScoreTable, back(PageMain), MenuAction::run(&S::watchBestReplay)},

        {PageDifficulty, &S::createDifficultyRing, nullptr,
         {{MenuText::from(&S::ringName), Centre, Plain, 0, kTopRow, {}, MenuAction::run(&S::chooseDifficulty),
           &S::changeCarousel}},
         nullptr, back(PageMode), nothing},
    };
    return pages;
}

const MenuPageSpec& MenuState::pageSpec(MenuPage page)
{
    for (const MenuPageSpec& spec : pageTable())
        if (spec.page == page)
            return spec;
    OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "No menu page " + std::to_string(page), "MenuState::pageSpec");
}
