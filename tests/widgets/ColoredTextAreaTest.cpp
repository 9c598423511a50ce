/*
 * Checks that a caret and a digit in a caption vanish from the shown text and colour the letters
 * after them. Most tests set a caption, draw a frame and compare the colours read back from the
 * vertex buffer, one pair of top and bottom for each drawn letter. One test counts coloured pixels
 * on the screen instead, and the last reckons contrast from the colour function alone. The
 * element's factory has to be registered before the engine first starts, which is why that happens
 * while the globals are initialised.
 */
#include "widgets/ColoredTextAreaOverlayElement.h"
#include "widgets/ColoredTextAreaOverlayElementFactory.h"

#include "support/TestEngine.h"

#include <OgreFontManager.h>
#include <OgreHardwareBuffer.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The overlay system owns and deletes the factory.
const bool kFactoryRegistered = (TestEngine::beforeResources([] {
    // The comma expression gives the constant its value, and initialising that constant is what
    // stores this hook ahead of the first TestEngine::get().
    Ogre::OverlayManager::getSingleton().addOverlayElementFactory(new ColoredTextAreaOverlayElementFactory());
}), true);

// A colour as stored in a vertex, without its alpha. Comparison is exact, byte for byte.
struct Rgb
{
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// GoogleTest finds this operator by the type's namespace and prints the colours of a failed
// comparison with it.
std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Expected colours pass through the engine's own packing into bytes, so they are rounded by its
// rule and can be compared exactly: rgb(0, 1, 0) gives (0, 255, 0).
Rgb rgb(float r, float g, float b)
{
    Ogre::ColourValue c(r, g, b);
    Ogre::RGBA packed = c.getAsBYTE();
    const auto* bytes = reinterpret_cast<const unsigned char*>(&packed);
    return {bytes[0], bytes[1], bytes[2]};
}

/// A coloured text area on screen, laid out and drawn once per caption.
class ColoredTextAreaTest : public testing::Test
{
protected:
    void SetUp() override
    {
        TestEngine& engine = TestEngine::get();
        engine.camera();
        auto& overlays = Ogre::OverlayManager::getSingleton();
        Ogre::FontManager::getSingleton().getByName("Monospace")->load();
        overlay = overlays.create("ColoredTextAreaTestOverlay");
        panel = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", "ColoredTextAreaTestPanel"));
        text = static_cast<ColoredTextAreaOverlayElement*>(
            overlays.createOverlayElement("ColoredTextArea", "ColoredTextAreaTestText"));
        // Relative metrics make all sizes fractions of the window: a letter height of 0.1 is 48 of
        // its 480 pixels.
        text->setMetricsMode(Ogre::GMM_RELATIVE);
        text->setPosition(0.05f, 0.1f);
        text->setDimensions(0.9f, 0.8f);
        text->setCharHeight(0.1f);
        text->setFontName("Monospace");
        panel->addChild(text);
        overlay->add2D(panel);
        overlay->show();
    }

    void TearDown() override
    {
        auto& overlays = Ogre::OverlayManager::getSingleton();
        // Elements are detached before they are destroyed, and their fixed names must be free
        // again for the SetUp of the next test.
        panel->removeChild(text->getName());
        overlay->remove2D(panel);
        overlays.destroyOverlayElement(text);
        overlays.destroyOverlayElement(panel);
        overlays.destroy(overlay);
    }

    /// Top and bottom colours of every drawn character, read back from the
    /// text area's colour buffer after a frame.
    std::vector<std::pair<Rgb, Rgb>> drawnColours()
    {
        TestEngine::get().renderFrame();
        Ogre::RenderOperation op;
        text->getRenderOperation(op);
        Ogre::HardwareVertexBufferSharedPtr colours = op.vertexData->vertexBufferBinding->getBuffer(1);
        std::vector<Ogre::RGBA> vertices(colours->getNumVertices());
        colours->readData(0, vertices.size() * sizeof(Ogre::RGBA), vertices.data());
        std::vector<std::pair<Rgb, Rgb>> result;
        // A letter is two triangles, six vertices, so 12 vertices give two pairs. The limit is the
        // count of vertices drawn, not the size of the buffer, which may hold more than the
        // present caption needs.
        for (std::size_t v = 0; v + 6 <= op.vertexData->vertexCount; v += 6)
        {
            auto decode = [&](std::size_t i) {
                const auto* bytes = reinterpret_cast<const unsigned char*>(&vertices[v + i]);
                return Rgb{bytes[0], bytes[1], bytes[2]};
            };
            // Top left, bottom left, top right / top right, bottom left, bottom right.
            EXPECT_EQ(decode(0), decode(2));
            EXPECT_EQ(decode(0), decode(3));
            EXPECT_EQ(decode(1), decode(4));
            EXPECT_EQ(decode(1), decode(5));
            result.push_back({decode(0), decode(1)});
        }
        return result;
    }

    Ogre::Overlay* overlay = nullptr;
    Ogre::OverlayContainer* panel = nullptr;
    ColoredTextAreaOverlayElement* text = nullptr;
};

// Each pair holds the colour at a letter's top and at its foot. Green falls from 1 to 0.8 and the
// blue of the pale colour from 0.9 to 0.72, both to four fifths, while red is the same at both
// ends.
const std::pair<Rgb, Rgb> kRed = {rgb(1, 0.33f, 0.33f), rgb(1, 0.33f, 0.33f)};
const std::pair<Rgb, Rgb> kGreen = {rgb(0, 1, 0), rgb(0, 0.8f, 0)};
const std::pair<Rgb, Rgb> kPaleBlue = {rgb(0.5f, 0.5f, 0.9f), rgb(0.5f, 0.5f, 0.72f)};
}

TEST_F(ColoredTextAreaTest, TheFactoryMakesTheColouredKind)
{
    EXPECT_EQ("ColoredTextArea", text->getTypeName());
    // SetUp casts the element without a check, so this dynamic cast is what proves its kind.
    EXPECT_NE(nullptr, dynamic_cast<ColoredTextAreaOverlayElement*>(text));
}

TEST_F(ColoredTextAreaTest, VertexColoursFollowTheCodes)
{
    struct Case
    {
        const char* what;
        std::string caption;
        std::string shown;
        std::vector<std::pair<Rgb, Rgb>> colours;
    };
    // Spaces and line breaks draw nothing and so have no entry in the colours. A code is one digit
    // long: in "^12" the 1 is the code and the 2 is a red letter. A caret with no digit after it
    // stays in the text. Letters are counted, not bytes: the five bytes of the two UTF-8 letters
    // give two pairs.
    const std::vector<Case> cases = {
        {"A red, B green", "^1A^2B", "AB", {kRed, kGreen}},
        {"no codes", "abc", "abc", {kPaleBlue, kPaleBlue, kPaleBlue}},
        {"the space is skipped", "^1A B", "A B", {kRed, kRed}},
        {"a digit after a code", "^12", "2", {kRed}},
        {"carets shown as typed", "^x^", "^x^", {kPaleBlue, kPaleBlue, kPaleBlue}},
        {"across a line break", "a\n^2b\r\nc", "a\nb\r\nc", {kPaleBlue, kGreen, kGreen}},
        {"UTF-8 letters", "\xc3\xab^1\xe5\xb1\xb1 x", "\xc3\xab\xe5\xb1\xb1 x", {kPaleBlue, kRed, kRed}},
        {"black stays black", "^0k", "k", {{rgb(0, 0, 0), rgb(0, 0, 0)}}},
        {"grey", "^8g", "g", {{rgb(0.9f, 0.9f, 0.9f), rgb(0.72f, 0.72f, 0.72f)}}},
        {"yellow, blue, cyan, magenta, white",
         "^3a^4b^5c^6d^7e",
         "abcde",
         {{rgb(1, 1, 0), rgb(0.8f, 0.8f, 0)},
          {rgb(0, 0, 1), rgb(0, 0, 0.8f)},
          {rgb(0, 1, 1), rgb(0, 0.8f, 0.8f)},
          {rgb(1, 0, 1), rgb(0.8f, 0, 0.8f)},
          {rgb(1, 1, 1), rgb(0.8f, 0.8f, 0.8f)}}},
    };
    // One element serves all the cases, so they also show that a caption starts afresh: the first
    // ends in green, yet the "abc" after it is pale blue.
    for (const Case& c : cases)
    {
        text->setCaption(c.caption);
        EXPECT_EQ(c.shown, text->getCaption().asUTF8()) << c.what;
        EXPECT_EQ(c.colours, drawnColours()) << c.what;
    }
}

TEST_F(ColoredTextAreaTest, TheEnginesColourSettersChangeNothing)
{
    text->setCaption("^2go");
    text->setColour(Ogre::ColourValue(1, 0, 1));
    text->setColourTop(Ogre::ColourValue(0, 0, 1));
    text->setColourBottom(Ogre::ColourValue(1, 1, 1));
    EXPECT_EQ((std::vector<std::pair<Rgb, Rgb>>{kGreen, kGreen}), drawnColours());
}

TEST_F(ColoredTextAreaTest, ALongCaptionGrowsTheBuffersAndKeepsItsColours)
{
    std::string caption;
    // Even positions get code 2 and odd ones code 1, so letter 0 is green and letter 199 red. The
    // 200 letters need 1200 vertices.
    for (int i = 0; i < 200; ++i)
        caption += "^" + std::to_string(i % 2 ? 1 : 2) + "x";
    text->setCaption(caption);
    auto colours = drawnColours();
    ASSERT_EQ(200u, colours.size());
    EXPECT_EQ(kGreen, colours[0]);
    EXPECT_EQ(kRed, colours[199]);
    // Going back to one letter must leave one pair, with none of the 199 others still drawn.
    text->setCaption("^1r");
    EXPECT_EQ((std::vector<std::pair<Rgb, Rgb>>{kRed}), drawnColours());
}

TEST_F(ColoredTextAreaTest, TextThatIsNotUtf8ShowsTheErrorText)
{
    // Four ways to break UTF-8: a lead byte with nothing after it, a byte that never occurs, a
    // sequence cut off after two good letters, and an overlong form of the zero character.
    for (std::string bad : {"caf\xe9", "\xff", "ab\xc3", "\xc0\x80"})
    {
        text->setCaption(bad);
        EXPECT_EQ("UTF8 error (String cannot be displayed with current font set)", text->getCaption().asUTF8());
        auto colours = drawnColours();
        ASSERT_FALSE(colours.empty());
        EXPECT_EQ(kPaleBlue, colours.front());
    }
    // The virtual setter of the engine's kind takes codes too.
    Ogre::OverlayElement* plain = text;
    plain->setCaption(Ogre::DisplayString("^1A"));
    EXPECT_EQ("A", text->getCaption().asUTF8());
    EXPECT_EQ((std::vector<std::pair<Rgb, Rgb>>{kRed}), drawnColours());
}

TEST_F(ColoredTextAreaTest, CodesColourTheScreen)
{
    text->setCharHeight(0.3f);
    text->setCaption("^1H^2H");
    Ogre::Image image = TestEngine::get().capture();
    int red = 0, green = 0;
    for (std::uint32_t y = 0; y < image.getHeight(); ++y)
        for (std::uint32_t x = 0; x < image.getWidth(); ++x)
        {
            Ogre::ColourValue c = image.getColourAt(x, y, 0);
            // A comparison adds 0 or 1. The red (1, 0.33, 0.33) passes, and the green still does
            // at the foot of the letter, where it is 0.8. The limits leave room for blending,
            // while red and green cannot count as each other.
            red += c.r > 0.6f && c.g < 0.45f && c.b < 0.45f && c.r > 2 * c.g;
            green += c.g > 0.6f && c.r < 0.2f && c.b < 0.3f;
        }
    EXPECT_GT(red, 200);
    EXPECT_GT(green, 200);
    TestEngine::get().screenshot("colored_text_area");
}

/// The relative luminance of a colour of the screen (sRGB), as contrast ratios are reckoned.
double luminance(const Ogre::ColourValue& c)
{
    // Undoes the sRGB curve, which is a straight line close to black and a power above it, since
    // luminance is a weighted sum of linear light.
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The first place of the high-score table is red on the table's night blue
// (22, 23, 63), readable at a contrast of 4.5:1 or more from the top of its
// letters to their foot, and still red.
TEST(ColoredTextAreaColours, RedReadsOnTheNightBlueOfTheTable)
{
    const Ogre::ColourValue night(22 / 255.0f, 23 / 255.0f, 63 / 255.0f);
    for (float value : {1.0f, 0.8f})
    {
        Ogre::ColourValue red = ColoredTextAreaOverlayElement::codeColour(1, value);
        // The 0.05 on both sides keeps the ratio finite for black. For the red of kRed the sums
        // are about 0.333 and 0.061, a ratio near 5.4.
        double ratio = (luminance(red) + 0.05) / (luminance(night) + 0.05);
        EXPECT_GE(ratio, 4.5) << value;
        EXPECT_GT(red.r, 2.5f * red.g) << value;
        EXPECT_FLOAT_EQ(red.g, red.b) << value;
    }
}
