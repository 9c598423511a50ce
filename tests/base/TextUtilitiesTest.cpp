/*
 * Checks minutes-and-seconds formatting, where minutes run past 59 (3725 s gives 62:05), and
 * replacement of every occurrence.
 */
#include "base/TextUtilities.h"

#include <gtest/gtest.h>

TEST(Utilities, FormatTimeAndReplaceAll)
{
    EXPECT_EQ("00:00", formatTime(0));
    EXPECT_EQ("00:59", formatTime(59));
    EXPECT_EQ("01:05", formatTime(65));
    EXPECT_EQ("10:00", formatTime(600));
    EXPECT_EQ("62:05", formatTime(3725));
    EXPECT_EQ("a\nb\nc", replaceAll("a</br>b</br>c", "</br>", "\n"));
}
