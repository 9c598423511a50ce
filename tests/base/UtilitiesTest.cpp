/*
 * Exercises the rounding, text and file helpers together. The file tests call TestEngine::get()
 * and then work in a scratch folder of their own, so nothing one of them writes can satisfy a
 * check in the other.
 */
#include "base/FileUtilities.h"
#include "base/NumberUtilities.h"
#include "base/TextUtilities.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(Utilities, Rounding)
{
    EXPECT_EQ(0.0f, roundHalfAway(0.45f));
    EXPECT_EQ(-1.0f, roundHalfAway(-0.5f));
    EXPECT_EQ(3.0f, roundHalfAway(2.5f));
    EXPECT_EQ(-3.0f, roundHalfAway(-2.5f));
    Ogre::ColourValue c(0.96f, 0.04f, 0.44f, 0.33f);
    roundColour(c);
    EXPECT_FLOAT_EQ(1.0f, c.r);
    EXPECT_FLOAT_EQ(0.0f, c.g);
    EXPECT_FLOAT_EQ(0.4f, c.b);
    EXPECT_FLOAT_EQ(0.33f, c.a);
}

TEST(Utilities, FormatTimeAndReplaceAll)
{
    EXPECT_EQ("00:00", formatTime(0));
    EXPECT_EQ("00:59", formatTime(59));
    EXPECT_EQ("01:05", formatTime(65));
    EXPECT_EQ("10:00", formatTime(600));
    EXPECT_EQ("62:05", formatTime(3725));
    EXPECT_EQ("a\nb\nc", replaceAll("a</br>b</br>c", "</br>", "\n"));
}

TEST(Utilities, FilesAndFolders)
{
    TestEngine::get();
    std::string dir = TestEngine::scratchDir("utilities");
    // The folder exists, since a.txt is written into it next, yet a folder does not count as a
    // file.
    EXPECT_FALSE(fileExists(dir));
    std::ofstream(dir + "/a.txt") << "hello";
    EXPECT_TRUE(fileExists(dir + "/a.txt"));
    EXPECT_TRUE(copyFile(dir + "/a.txt", dir + "/b.txt"));
    EXPECT_TRUE(fileExists(dir + "/b.txt"));

    // The capture has to start before the failing copy; the whole text is compared, so any further
    // output on stderr would fail the test too.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(copyFile(dir + "/missing.txt", dir + "/c.txt"));
    EXPECT_EQ("Can't open " + dir + "/missing.txt\n", testing::internal::GetCapturedStderr());
    EXPECT_FALSE(fileExists(dir + "/c.txt"));

    EXPECT_TRUE(makeDirectory(dir + "/x/y/z"));
    // The first call also creates the parents x and y; the second finds the path in place and must
    // still report success.
    EXPECT_TRUE(makeDirectory(dir + "/x/y/z"));
}

TEST(Utilities, AtomicWriteReplacesWholeOrNotAtAll)
{
    TestEngine::get();
    std::string dir = TestEngine::scratchDir("atomic");
    std::string path = dir + "/scores.xml";
    ASSERT_TRUE(writeFileAtomically(path, "one"));
    ASSERT_TRUE(writeFileAtomically(path, "two"));
    std::ifstream in(path);
    std::string text;
    in >> text;
    // An append would have left "onetwo", which reads as one word and fails here.
    EXPECT_EQ("two", text);
    EXPECT_FALSE(fileExists(path + ".tmp"));
    // A file that cannot be created beside the target: the target is untouched.
    EXPECT_FALSE(writeFileAtomically(dir + "/no/such/folder/file", "x"));
}
