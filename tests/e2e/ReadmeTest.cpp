/*
 * Holds the README to what the build and the game really provide. Each test reads the text afresh
 * and searches it for exact strings, some fixed here and some taken from the Makefile, the package
 * settings, the man page source or the game's own output. The tests share no state, so they can
 * run in any order.
 */
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace
{
std::string readme() { return readFile(DELVORA_TEST_SOURCE_DIR "/../README.md"); }

}

// The README is the first thing a player reads; these parts of it must stay true.
TEST(Readme, QuickStartComesFirstAndNamesTheMakefilesTargets)
{
    std::vector<std::string> text = textLines(readme());
    std::vector<std::string> headings, commands;
    for (const std::string& line : text)
    {
        if (line.compare(0, 3, "## ") == 0)
            headings.push_back(line);
        // Only the first section counts: a second "## " heading makes the size 2 and ends the
        // collecting, while a "### " line does not match and changes nothing.
        if (headings.size() == 1 && line.compare(0, 4, "    ") == 0)
        {
            // For "    make run   # play" the '#' is at 15, so 11 characters are taken and the
            // trim below leaves "make run". Without a '#' the huge count is cut at the line's end.
            std::string command = line.substr(4, line.find('#') - 4);
            commands.push_back(command.substr(0, command.find_last_not_of(' ') + 1));
        }
    }
    ASSERT_FALSE(headings.empty());
    EXPECT_EQ("## Quick start (Debian 12)", headings[0]);
    EXPECT_EQ((std::vector<std::string>{"make run", "make test", "make deb"}), commands);
    std::string makefile = readFile(DELVORA_TEST_SOURCE_DIR "/../Makefile");
    // The leading newline ties the target to the start of a line.
    EXPECT_NE(std::string::npos, makefile.find("\nrun: build\n"));
    EXPECT_NE(std::string::npos, makefile.find("\ntest: build\n"));
    EXPECT_NE(std::string::npos, makefile.find("\ndeb: build\n"));
}

TEST(Readme, ListsTheCommandLineOptionsExactlyAsTheGamePrintsThem)
{
    GameRun help = GameRun::run("readme_help", "--help");
    ASSERT_EQ(0, help.status);
    // The fences enclose the whole output, so an option missing from either side fails.
    EXPECT_NE(std::string::npos, readme().find("```\n" + help.out + "```\n")) << help.out;
}

TEST(Readme, NamesThePackagesMakeDebBuildsAndWhereTheyPutTheGame)
{
    std::string text = readme();
    std::string cpack = readFile(DELVORA_TEST_BUILD_DIR "/CPackConfig.cmake");
    for (const char* component : {"GAME", "DATA"})
    {
        std::string key = std::string("set(CPACK_DEBIAN_") + component + "_PACKAGE_NAME \"";
        size_t at = cpack.find(key);
        ASSERT_NE(std::string::npos, at) << key;
        // The key ends with the opening quote, so the name runs from there to the next quote.
        std::string name = cpack.substr(at + key.size(), cpack.find('"', at + key.size()) - at - key.size());
        EXPECT_NE(std::string::npos, text.find("`build/" + name + "_VERSION_")) << name;
    }
    for (const char* path : {"`/usr/games/delvora`", "`/usr/share/games/delvora`", "`apt install ./build/delvora*.deb`"})
        EXPECT_NE(std::string::npos, text.find(path)) << path;
}

// The controls as the README and the man page tell them: the pad's buttons,
// the bindings and the fullscreen key, as the game has them by default.
TEST(Readme, TheControlsNameThePadButtonsTheBindingsAndTheFullscreenKey)
{
    const std::string text = readme();
    const std::string man = readFile(DELVORA_TEST_SOURCE_DIR "/../packaging/delvora.6.in");
    for (const char* needle : {"F11", "Alt+Enter", "Change keys and buttons", "key_dig = Space", "D-pad", "Start"})
        EXPECT_NE(std::string::npos, text.find(needle)) << "README: " << needle;
    // The man page source writes the hyphen as \-, hence the different needle.
    for (const char* needle : {"F11, Alt+Enter", "Change keys", "key_dig = Space", "pad_dig = a", "D\\-pad", "Start"})
        EXPECT_NE(std::string::npos, man.find(needle)) << "man page: " << needle;
    // The lines the README shows are the defaults the game writes.
    const std::string defaults = readFile(DELVORA_TEST_BUILD_DIR "/default_config/config.cfg");
    for (const char* line : {"key_dig = Space\n", "pad_dig = a\n"})
        EXPECT_NE(std::string::npos, defaults.find(line)) << line;
}
