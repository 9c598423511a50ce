/*
 * Builds menu buttons in the real overlay system and reads back the elements they make: names,
 * places, colours and text widths. The buttons share one overlay and one counter that numbers
 * their names, so what a test leaves behind would change the names in the next. For that reason
 * the tests destroy their buttons before they end, the last made first. The final test also draws
 * a whole menu and looks for the highlight among the pixels.
 */
#include "widgets/MenuButton.h"

#include "WidgetMedia.h"
#include "base/TextUtilities.h"

#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
class MenuButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = &widgetEngine();
        clearScene(*engine);
        // Comes after the scene is cleared, because camera() makes the camera and the viewport
        // anew when they are gone.
        engine->camera();
    }

    TestEngine* engine = nullptr;
};

// Looks the overlay up by name at each call and gives null when there is none, so a test can ask
// whether it outlived the buttons.
Ogre::Overlay* sharedOverlay() { return Ogre::OverlayManager::getSingleton().getByName("MenuButtonsOverlay"); }
}

TEST_F(MenuButtonTest, NamesFollowTheCounterAndComeBackWhenDestroyedInReverse)
{
    ASSERT_EQ(MenuButton::getButtonCount(), 0);
    {
        auto first = std::make_unique<MenuButton>("Play Game", 1, false, false);
        EXPECT_EQ(first->getName(), "MenuButton_0");
        auto second = std::make_unique<MenuButton>("Options", 1, false, false);
        auto third = std::make_unique<MenuButton>("Quit", 1, false, false);
        EXPECT_EQ(third->getName(), "MenuButton_2");
        EXPECT_TRUE(Ogre::OverlayManager::getSingleton().hasOverlayElement("MenuButton_2_text"));
        // The numbers are handed back from the top, 2, 1, 0, so the next button is MenuButton_0
        // again.
        third.reset();
        second.reset();
        first.reset();
    }
    MenuButton again("Back", 1, false, false);
    EXPECT_EQ(again.getName(), "MenuButton_0");
}

TEST_F(MenuButtonTest, BuildsItsElementsInTheSharedOverlay)
{
    // In these tests 0 goes with a caption aligned left and 1 with a centred one. Two true flags
    // go with a button that has an option text, two false ones with a button whose option element
    // is null.
    MenuButton button("Music Volume", 0, true, true);
    Ogre::OverlayContainer* panel = button.getPanel();
    EXPECT_EQ(panel->getName(), "MenuButton_0_panel");
    // The panel hangs in the overlay itself, not in another container, so it has no parent.
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_TRUE(sharedOverlay()->isVisible());
    EXPECT_EQ(sharedOverlay()->getChild("MenuButton_0_panel"), panel);
    EXPECT_FLOAT_EQ(panel->getWidth(), 1.0f);
    EXPECT_FLOAT_EQ(panel->getHeight(), 0.2f);

    Ogre::TextAreaOverlayElement* caption = button.getCaptionElement();
    EXPECT_EQ(caption->getName(), "MenuButton_0_text");
    EXPECT_EQ(caption->getParent(), panel);
    EXPECT_EQ(caption->getCaption(), "Music Volume");
    EXPECT_FLOAT_EQ(caption->getCharHeight(), 0.07f);
    EXPECT_EQ(caption->getFontName(), "CoolFont");
    EXPECT_EQ(caption->getColour(), Ogre::ColourValue::White);
    EXPECT_EQ(caption->getAlignment(), Ogre::TextAreaOverlayElement::Left);

    Ogre::TextAreaOverlayElement* option = button.getOptionElement();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->getName(), "MenuButton_0_optionText");
    EXPECT_FLOAT_EQ(option->getLeft(), 0.8f);
    EXPECT_FLOAT_EQ(option->getWidth(), 0.5f);
    EXPECT_EQ(option->getColour(), Ogre::ColourValue(1, 0.5f, 0, 1));
    EXPECT_EQ(option->getAlignment(), Ogre::TextAreaOverlayElement::Right);
    EXPECT_EQ(button.getOptionText(), "");
    EXPECT_FLOAT_EQ(button.getCaptionWidth(), textWidth("Music Volume", "CoolFont", 0.07f));
}

TEST_F(MenuButtonTest, PlacesThePanelAndReportsTheArrowAnchors)
{
    MenuButton button("Resolution", 0, true, true);
    button.setPosition(-0.4f, -0.2f);
    EXPECT_FLOAT_EQ(button.getPanel()->getLeft(), -0.4f);
    // The panel is 0.2 high and centred on the given height: -0.2 - 0.1 = -0.3. The left edge is
    // taken as given.
    EXPECT_FLOAT_EQ(button.getPanel()->getTop(), -0.3f);
    EXPECT_EQ(button.getCaptionArrowsPosition(), Ogre::Vector2(-0.4f, -0.2f + 0.035f));

    button.setOptionText("1024 x 768");
    float width = textWidth("1024 x 768", "CoolFont", 0.07f);
    // Makes sure the font gave a real width, so that the comparison below is not one of zero with
    // zero.
    EXPECT_GT(width, 0.1f);
    EXPECT_FLOAT_EQ(button.getOptionTextWidth(), width);
    EXPECT_EQ(button.getOptionText(), "1024 x 768");
    EXPECT_EQ(button.getOptionElement()->getCaption(), "1024 x 768");
    // A right-aligned text ends at its element's left coordinate, here -0.4 + 0.8 = 0.4, and the
    // anchor is the middle of the text, half its width before that. The 0.035 is half the letter
    // height of 0.07.
    EXPECT_EQ(button.getOptionArrowsPosition(), Ogre::Vector2(0.4f - width / 2, -0.2f + 0.035f));
}

TEST_F(MenuButtonTest, OptionTextOnAPlainButtonChangesNothing)
{
    MenuButton button("Credits", 1, false, false);
    button.setOptionText("ignored");
    EXPECT_EQ(button.getOptionText(), "");
    EXPECT_FLOAT_EQ(button.getOptionTextWidth(), 0.0f);
    EXPECT_EQ(button.getOptionElement(), nullptr);
    EXPECT_EQ(button.getCaptionElement()->getAlignment(), Ogre::TextAreaOverlayElement::Center);
}

TEST_F(MenuButtonTest, HighlightAndDisabledColours)
{
    MenuButton button("Fullscreen", 0, true, true);
    button.setOptionText("No");
    Ogre::TextAreaOverlayElement* caption = button.getCaptionElement();

    // Colour and opacity are kept apart: the highlight chooses yellow or white, the disabled flag
    // an alpha of 0.3 or 1. Highlighting after disabling shows that a new colour does not bring
    // back full opacity.
    button.setDisabled(true);
    button.setHighlight(1);
    EXPECT_EQ(caption->getColour(), Ogre::ColourValue(1, 1, 0, 0.3f)) << "disabled and highlighted";
    EXPECT_FLOAT_EQ(button.getOptionElement()->getColour().a, 0.3f);
    button.setDisabled(false);
    EXPECT_EQ(caption->getColour(), Ogre::ColourValue(1, 1, 0, 1)) << "enabled again, still yellow";
    EXPECT_EQ(button.getOptionElement()->getColour(), Ogre::ColourValue(1, 0.5f, 0, 1));

    // The value is stored although it has no colour of its own, so the yellow of state 1 stays
    // until state 0 sets white.
    button.setHighlight(2);
    EXPECT_EQ(button.getHighlight(), 2);
    EXPECT_EQ(caption->getColour(), Ogre::ColourValue(1, 1, 0, 1)) << "an unknown state keeps the colour";
    button.setHighlight(0);
    EXPECT_EQ(caption->getColour(), Ogre::ColourValue::White);
    button.setColour(Ogre::ColourValue(1, 0, 0, 0.5f));
    EXPECT_EQ(caption->getColour(), Ogre::ColourValue(1, 0, 0, 1)) << "alpha follows the disabled flag";
}

TEST_F(MenuButtonTest, TheOverlayOutlivesItsButtons)
{
    {
        MenuButton a("Continue", 1, false, false);
        MenuButton b("Quit", 1, false, false);
    }
    ASSERT_NE(sharedOverlay(), nullptr);
    EXPECT_TRUE(sharedOverlay()->isVisible());
    EXPECT_TRUE(sharedOverlay()->get2DElements().empty());
}

TEST_F(MenuButtonTest, AMenuOfButtonsOnScreen)
{
    std::vector<std::unique_ptr<MenuButton>> menu;
    const char* captions[] = {"Play Game", "Options", "High Scores", "Credits", "Quit"};
    for (int i = 0; i < 5; ++i)
    {
        menu.push_back(std::make_unique<MenuButton>(captions[i], 1, false, false));
        // The five buttons stand at -0.1, 0, 0.1, 0.2 and 0.3, measured from the centre. In a
        // window 480 pixels high the first is 48 above row 240, at row 192, inside the rows
        // scanned below.
        menu.back()->setPosition(0, -0.1f + 0.1f * i);
        menu.back()->setHighlight(i == 0 ? 1 : 0);
    }
    menu[3]->setDisabled(true);
    auto option = std::make_unique<MenuButton>("Music Volume", 0, true, true);
    option->setPosition(-0.4f, 0.4f);
    option->setOptionText("40");
    Ogre::Image picture = engine->capture();
    engine->screenshot("menu_buttons");

    // The highlighted caption is yellow where it is drawn, just above the centre.
    int yellow = 0;
    for (int y = 170; y < 220; ++y)
        for (int x = 200; x < 440; ++x)
        {
            Ogre::ColourValue c = picture.getColourAt(x, y, 0);
            // White captions fail on blue and the orange of option texts on green, so only yellow
            // is counted.
            yellow += c.r > 0.8f && c.g > 0.8f && c.b < 0.3f;
        }
    EXPECT_GT(yellow, 50);
    option.reset();
    // The order in which a vector destroys its elements is not fixed by the language, so the
    // buttons are popped one at a time from the end.
    while (!menu.empty())
        menu.pop_back();
}
