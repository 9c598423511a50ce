#include "app/Platform.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace
{
std::string accountHome() { return getpwuid(getuid())->pw_dir; }
}

// The base directory rules: XDG_CONFIG_HOME counts only as an absolute path,
// and without HOME the account's home folder is used, never the current folder.
TEST(Platform, TheSettingsFolderFollowsTheBaseDirectoryRules)
{
    struct Case { const char* xdg; const char* home; std::string expected; };
    const Case cases[] = {
        {"/tmp/xdg", "/tmp/home", "/tmp/xdg/delvora"},
        {"relative/xdg", "/tmp/home", "/tmp/home/.config/delvora"},
        {"", "/tmp/home", "/tmp/home/.config/delvora"},
        {nullptr, "/tmp/home", "/tmp/home/.config/delvora"},
        {nullptr, nullptr, accountHome() + "/.config/delvora"},
        {"relative", "", accountHome() + "/.config/delvora"},
        {nullptr, "relative/home", accountHome() + "/.config/delvora"},
    };
    for (const Case& c : cases)
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(c.expected, Platform::defaultConfigFolder())
            << "XDG_CONFIG_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
    }
}
