#ifndef DELVORA_MENU_PAGE_TABLE_H
#define DELVORA_MENU_PAGE_TABLE_H

// The pages of the main menu, each described once: its title, its buttons in
// their order and places, and what each key does there. MenuState builds a
// page from its entry and looks every key up in it, so a page is changed in
// one place, MenuPageTable.cpp.

#include "base/GameConfig.h"
#include "audio/SoundManager.h"
#include "base/GameAction.h"
#include "widgets/MenuButton.h"

#include <optional>
#include <string>
#include <vector>

/// The pages of the main menu. The numbers are fixed; 2 is not used.
enum MenuPage
{
    PageMain = 0,
    PageOptions = 1,
    PageQuit = 3,
    PageLevel = 4,
    PageGraphics = 5,
    PageAudio = 6,
    PagePlayer = 7,
    PageMode = 8,
    PageControls = 9,
    PageHighScores = 10,
    PageDifficulty = 11,
    PageBindings = 12 // the keys and pad buttons of every action, changed one by one
};

class MenuState;

/// What a key does: first a step of the menu's own (leaving for another
/// screen, storing a value), then a page to open, then a sound, each where given.
struct MenuAction
{
    using Step = void (MenuState::*)();

    Step step = nullptr;
    std::optional<MenuPage> page;
    std::optional<SoundId> sound; // played after the new page is built

    static MenuAction open(MenuPage page, SoundId sound) { return {nullptr, page, sound}; }
    static MenuAction run(Step step) { return {step, std::nullopt, std::nullopt}; }
    static MenuAction run(Step step, SoundId sound) { return {step, std::nullopt, sound}; }
    bool doesNothing() const { return !step && !page && !sound; }
};

/// A caption or a value as a page shows it when it is built: a fixed text,
/// a setting's stored value, or a text the menu works out (a level's name).
struct MenuText
{
    using Source = std::string (MenuState::*)() const;

    const char* fixed = nullptr;
    std::optional<GameConfig::Key> setting;
    Source source = nullptr;
    std::optional<GameAction> binding; // its key and pad button as bound now

    MenuText() = default;
    MenuText(const char* text) : fixed(text) {}
    static MenuText ofSetting(GameConfig::Key key)
    {
        MenuText text;
        text.setting = key;
        return text;
    }
    static MenuText ofBinding(GameAction action)
    {
        MenuText text;
        text.binding = action;
        return text;
    }
    static MenuText from(Source source)
    {
        MenuText text;
        text.source = source;
        return text;
    }
    bool empty() const { return !fixed && !setting && !source && !binding; }
};

/// One selectable button of a page.
struct MenuButtonSpec
{
    using Change = void (MenuState::*)(bool right);

    MenuText caption;
    MenuButton::Alignment alignment;
    unsigned features; // MenuButton::Feature flags
    float x, y;        // as MenuButton::setPosition takes them
    MenuText value;    // shown at build; only with MenuButton::WithValue
    MenuAction onReturn;
    Change onLeftRight = nullptr; // the value's step, after the arrows flashed
};

/// One page: built in the order of the fields, before, title, buttons, after.
struct MenuPageSpec
{
    MenuPage page;
    MenuAction::Step before; // what stands behind the buttons: the logo, a carousel, the model
    const char* title;       // red, at the top; nullptr for none
    std::vector<MenuButtonSpec> buttons;
    MenuAction::Step after; // what goes with the buttons: pictures, the name field, the table
    MenuAction onEscape;
    MenuAction onReplayKey;    // R
    bool demoWhenIdle = false; // the digger plays on its own after a while without a key
};

#endif
