/*
 * Exercises the file helpers on real files in scratch folders: existence, copying, nested folder
 * creation and replacing a file in one step.
 */
#include "base/FileUtilities.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(Utilities, FilesAndFolders)
{
    TestEngine::get();
    std::string dir = TestEngine::scratchDir("utilities");
    // A folder does not count as a file.
    EXPECT_FALSE(fileExists(dir));
    std::ofstream(dir + "/a.txt") << "hello";
    EXPECT_TRUE(fileExists(dir + "/a.txt"));
    EXPECT_TRUE(copyFile(dir + "/a.txt", dir + "/b.txt"));
    EXPECT_TRUE(fileExists(dir + "/b.txt"));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(copyFile(dir + "/missing.txt", dir + "/c.txt"));
    EXPECT_EQ("Can't open " + dir + "/missing.txt\n", testing::internal::GetCapturedStderr());
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(fileExists(dir + "/c.txt"));

    EXPECT_TRUE(makeDirectory(dir + "/x/y/z"));
    // Making a folder that already exists still succeeds.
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
    EXPECT_EQ("two", text);
    // The temporary file beside the target is gone once the write succeeds.
    EXPECT_FALSE(fileExists(path + ".tmp"));
    // A file that cannot be created beside the target: the target is untouched.
    EXPECT_FALSE(writeFileAtomically(dir + "/no/such/folder/file", "x"));
}
