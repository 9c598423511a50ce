// The one rule by which start-up and "Apply" take the setting "resolution".
#include "base/VideoMode.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

TEST(VideoMode, ReadsEveryFormTheEngineListsAndNothingTheWindowSystemCannotMake)
{
    // One setting text with the size it must give. A width of 0 marks a refusal, so the expected
    // result of parse() is simply width != 0.
    struct Case
    {
        const char* text;
        unsigned int width, height; // 0 x 0: refused
    };
    const Case cases[] = {
        {"640 x 480", 640, 480},
        {"1024 x  768", 1024, 768},                 // the engine's own padding
        {" 800 x  600", 800, 600},
        {"1024 x 768 @ 32-bit colour", 1024, 768},  // with a colour depth
        {"1280 x 1024 @ 16-bit colour", 1280, 1024},
        {"1024 x 768 @ 32-bit color", 1024, 768},
        {"8192 x 8192", 8192, 8192},
        {"800x600", 0, 0},                          // the engine would read no height
        {"800 x", 0, 0},
        {"800 x 600 x 2", 0, 0},
        {"1024 x 768 @ 7-bit colour", 0, 0},
        {"1024 x 768 @", 0, 0},
        {"0 x 480", 0, 0},
        {"-640 x 480", 0, 0},
        {"garbage", 0, 0},
        {"", 0, 0},
        {"20000 x 20000", 0, 0},
        {"65535 x 65535", 0, 0},
        {"99999999999999999999 x 1", 0, 0},
    };
    for (const Case& c : cases)
    {
        VideoMode mode;
        // A marker no accepted row uses: if it is still 7 after a refusal, parse() did not write a
        // half-read width into the caller's mode.
        mode.width = 7;
        bool ok = VideoMode::parse(c.text, mode);
        EXPECT_EQ(c.width != 0, ok) << '"' << c.text << '"';
        EXPECT_EQ(ok ? c.width : 7u, mode.width) << '"' << c.text << "\" is left alone when refused";
        if (ok)
        {
            EXPECT_EQ(c.height, mode.height) << '"' << c.text << '"';
        }
    }
}

// Checks fromSetting(), which parses the text and then compares it with the screen. Both sides
// count separately and the limit itself is allowed: 1024 x 768 passes, while one pixel more in
// either width or height is refused.
TEST(VideoMode, NoLargerThanTheScreenTheEngineOffers)
{
    TestEngine& engine = TestEngine::get();
    // The test screen is 1024 x 768, and that is the only mode the engine lists.
    VideoMode screen = VideoMode::largestListed(engine.root()->getRenderSystem());
    EXPECT_EQ(1024u, screen.width);
    EXPECT_EQ(768u, screen.height);

    VideoMode mode;
    EXPECT_TRUE(VideoMode::fromSetting("1024 x 768 @ 32-bit colour", screen, mode));
    EXPECT_TRUE(VideoMode::fromSetting("800 x 600", screen, mode));
    EXPECT_EQ(800u, mode.width);
    for (const char* text : {"1025 x 768", "1024 x 769", "2048 x 2048", "garbage"})
        EXPECT_FALSE(VideoMode::fromSetting(text, screen, mode)) << text;
    // The four refused texts left the mode at the last accepted one, 800 x 600.
    EXPECT_EQ(800u, mode.width);
    // A default VideoMode stands for an unknown screen, so the size refused above is now accepted.
    EXPECT_TRUE(VideoMode::fromSetting("2048 x 2048", VideoMode(), mode)) << "no list, no screen limit";
}
