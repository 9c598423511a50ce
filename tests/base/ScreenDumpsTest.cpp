#include "base/ScreenDumps.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
std::string written(const ScreenDumps& dumps)
{
    std::ostringstream out;
    dumps.write(out);
    return out.str();
}

ScreenDumps::Writer says(const std::string& text)
{
    return [text](std::ostream& out) { out << text; };
}
}

// A screen pushed over another (or entered before the one below has left)
// speaks while it is there; once it goes, the one below speaks again, and a
// screen that already left is never heard from.
TEST(ScreenDumps, TheNewestHookSpeaksAndAHookThatGoesIsSilent)
{
    ScreenDumps dumps;
    EXPECT_EQ(written(dumps), "");
    auto menu = dumps.hook(says("menu"));
    EXPECT_EQ(written(dumps), "menu");
    auto play = dumps.hook(says("play"));
    EXPECT_EQ(written(dumps), "play");
    play.reset();
    EXPECT_EQ(written(dumps), "menu");

    auto credits = dumps.hook(says("credits"));
    menu.reset(); // the older one goes first: the newest still speaks
    EXPECT_EQ(written(dumps), "credits");
    credits.reset();
    EXPECT_EQ(written(dumps), "");

    auto empty = dumps.hook(nullptr);
    EXPECT_EQ(written(dumps), "");
}
