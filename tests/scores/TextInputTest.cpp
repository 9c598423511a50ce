/*
 * Feeds key events to a TextInput and compares the text it then holds. The result of processKey is
 * part of what is checked: true means the key was taken, even if the text stays the same, and
 * false leaves the key to the caller. Typing stops at ten characters, while setText can put in a
 * longer text.
 */
#include "scores/TextInput.h"

#include <gtest/gtest.h>

namespace
{
OIS::KeyEvent key(OIS::KeyCode code, unsigned int text = 0) { return OIS::KeyEvent(nullptr, code, text); }

void type(TextInput& input, const std::string& text)
{
    // Every character goes in under the same key code, so the text value alone decides what is
    // typed. The cast keeps bytes above 127 from being sign-extended into huge codes.
    for (char c : text)
        EXPECT_TRUE(input.processKey(key(OIS::KC_A, static_cast<unsigned char>(c))));
}
}

TEST(TextInput, TypingStopsAtTenCharactersButKeepsTakingKeys)
{
    TextInput input;
    EXPECT_EQ("", input.getText());
    // Exactly ten characters, the tab included, so the q and the space below are over the limit.
    type(input, "Ab3 !\t~xyz");
    EXPECT_EQ("Ab3 !\t~xyz", input.getText());
    EXPECT_TRUE(input.processKey(key(OIS::KC_Q, 'q')));
    EXPECT_TRUE(input.processKey(key(OIS::KC_SPACE, ' ')));
    EXPECT_EQ("Ab3 !\t~xyz", input.getText());
}

TEST(TextInput, BackspaceAndLeftDeleteAtTheEnd)
{
    TextInput input;
    EXPECT_TRUE(input.processKey(key(OIS::KC_BACK)));
    EXPECT_TRUE(input.processKey(key(OIS::KC_LEFT)));
    EXPECT_EQ("", input.getText());
    type(input, "abc");
    EXPECT_TRUE(input.processKey(key(OIS::KC_BACK)));
    EXPECT_EQ("ab", input.getText());
    EXPECT_TRUE(input.processKey(key(OIS::KC_LEFT)));
    EXPECT_EQ("a", input.getText());

    // A name from the settings may hold UTF-8: a deletion takes a whole character.
    input.setText("Zo\xc3\xab\xe5\xb1\xb1");
    // The text ends in a two-byte and a three-byte character, so the first deletion drops three
    // bytes and the next one two.
    EXPECT_TRUE(input.processKey(key(OIS::KC_BACK)));
    EXPECT_EQ("Zo\xc3\xab", input.getText());
    EXPECT_TRUE(input.processKey(key(OIS::KC_BACK)));
    EXPECT_EQ("Zo", input.getText());
    // A stray byte goes on its own.
    input.setText("a\xa9\xa9");
    // Both \xa9 bytes are continuation bytes without a lead byte; one deletion must not take the
    // pair.
    EXPECT_TRUE(input.processKey(key(OIS::KC_BACK)));
    EXPECT_EQ("a\xa9", input.getText());
}

TEST(TextInput, KeysWithoutATypeableCharacterAreTheCallers)
{
    struct Case
    {
        const char* what;
        OIS::KeyCode code;
        unsigned int text;
    };
    // Escape and delete carry a text code, 27 and 127, and still do not count as typeable.
    const Case cases[] = {
        {"escape", OIS::KC_ESCAPE, 27},      {"up", OIS::KC_UP, 0},           {"down", OIS::KC_DOWN, 0},
        {"right", OIS::KC_RIGHT, 0},         {"F1", OIS::KC_F1, 0},           {"shift", OIS::KC_LSHIFT, 0},
        {"delete", OIS::KC_DELETE, 127},     {"e acute", OIS::KC_E, 0xE9},    {"euro sign", OIS::KC_E, 0x20AC},
        {"a huge code", OIS::KC_E, 0xFFFFFFFF},
    };
    for (const Case& c : cases)
    {
        TextInput input;
        input.setText("name");
        EXPECT_FALSE(input.processKey(key(c.code, c.text))) << c.what;
        EXPECT_EQ("name", input.getText()) << c.what;
    }
}

TEST(TextInput, LineBreaksAreTakenButNeverEnterTheName)
{
    TextInput input;
    type(input, "a");
    EXPECT_TRUE(input.processKey(key(OIS::KC_RETURN, '\r')));
    EXPECT_TRUE(input.processKey(key(OIS::KC_NUMPADENTER, '\n')));
    EXPECT_EQ("a", input.getText());
}

TEST(TextInput, ALongerStoredNameTakesNoLettersUntilShortened)
{
    TextInput input;
    input.setText("abcdefghijkl");
    EXPECT_TRUE(input.processKey(key(OIS::KC_M, 'm')));
    EXPECT_EQ("abcdefghijkl", input.getText());
    // Twelve less two is ten, still full, so the m is dropped; the third deletion makes room for
    // it.
    input.processKey(key(OIS::KC_BACK));
    input.processKey(key(OIS::KC_BACK));
    EXPECT_TRUE(input.processKey(key(OIS::KC_M, 'm')));
    EXPECT_EQ("abcdefghij", input.getText());
    input.processKey(key(OIS::KC_BACK));
    EXPECT_TRUE(input.processKey(key(OIS::KC_M, 'm')));
    EXPECT_EQ("abcdefghim", input.getText());
    // Ten characters of UTF-8 are ten, however many bytes.
    input.setText("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9");
    // Nine two-byte characters leave room for one x: 18 + 1 = 19 bytes.
    EXPECT_TRUE(input.processKey(key(OIS::KC_X, 'x')));
    EXPECT_TRUE(input.processKey(key(OIS::KC_X, 'x')));
    EXPECT_EQ(19u, input.getText().size());
}
