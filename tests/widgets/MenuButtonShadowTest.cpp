// The dark copy under every button text that keeps it readable over a bright scene.
#include "widgets/MenuButton.h"

#include "WidgetMedia.h"

#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreTextAreaOverlayElement.h>

#include <gtest/gtest.h>

namespace
{
// The cast is unchecked, so the name must belong to a text area element.
Ogre::TextAreaOverlayElement* element(const std::string& name)
{
    return static_cast<Ogre::TextAreaOverlayElement*>(Ogre::OverlayManager::getSingleton().getOverlayElement(name));
}
}

TEST(MenuButtonShadow, FollowsTheTextsBelowThemAndGoesWithTheButton)
{
    TestEngine& engine = widgetEngine();
    clearScene(engine);
    engine.camera();
    std::string name;
    {
        // The button lives in an inner block so that its destructor has run before the last two
        // checks. Its name is copied out because it is needed after that.
        MenuButton button("Music Volume", MenuButton::AlignLeft, true, true);
        name = button.getName();
        button.setOptionText("40");
        button.setPosition(-0.4f, 0);
        engine.renderFrame();
        struct Pair
        {
            std::string text, shadow, shown;
        };
        // The suffixes are appended to the button's name, pairing the caption and the option text
        // each with its own shadow.
        for (const Pair& p : {Pair{"_text", "_dropShadow", "Music Volume"}, Pair{"_optionText", "_dropShadowOption", "40"}})
        {
            Ogre::TextAreaOverlayElement* text = element(name + p.text);
            Ogre::TextAreaOverlayElement* shadow = element(name + p.shadow);
            EXPECT_EQ(shadow->getCaption(), p.shown);
            EXPECT_EQ(shadow->getAlignment(), text->getAlignment());
            EXPECT_EQ(shadow->getParent(), button.getPanel());
            // Drawn first, a little right of and below the text.
            EXPECT_LT(shadow->getZOrder(), text->getZOrder());
            EXPECT_GT(shadow->getLeft(), text->getLeft());
            EXPECT_GT(shadow->getTop(), text->getTop());
            // The three channels add up to 3 for white, so a sum under 0.5 means nearly black.
            EXPECT_LT(shadow->getColour().r + shadow->getColour().g + shadow->getColour().b, 0.5f);
        }
        button.setCaption("FX Volume");
        EXPECT_EQ(element(name + "_dropShadow")->getCaption(), "FX Volume");

        // The shadow's own alpha is the base, as it need not be 1. Disabling must scale it by 0.3
        // and enabling must bring back the exact value, so the factor may not pile up over
        // repeated switches. The option's shadow is held to the same base.
        float alpha = element(name + "_dropShadow")->getColour().a;
        button.setDisabled(true);
        EXPECT_FLOAT_EQ(element(name + "_dropShadow")->getColour().a, alpha * 0.3f);
        EXPECT_FLOAT_EQ(element(name + "_dropShadowOption")->getColour().a, alpha * 0.3f);
        button.setDisabled(false);
        EXPECT_FLOAT_EQ(element(name + "_dropShadow")->getColour().a, alpha);
    }
    EXPECT_FALSE(Ogre::OverlayManager::getSingleton().hasOverlayElement(name + "_dropShadow"));
    EXPECT_FALSE(Ogre::OverlayManager::getSingleton().hasOverlayElement(name + "_dropShadowOption"));
}
