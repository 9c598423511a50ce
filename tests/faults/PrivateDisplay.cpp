// The fault tests start, kill and starve many games at once. They get an X
// server of their own, so that the end-to-end tests that find the game's
// window by its title, or type into the display, never meet these games.
#include "support/XServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace
{
class PrivateDisplay : public ::testing::Environment
{
public:
    void SetUp() override
    {
        try
        {
            mServer.reset(new XServer());
        }
        catch (const std::runtime_error& e)
        {
            FAIL() << e.what();
        }
        setenv("DISPLAY", mServer->display().c_str(), 1);
        unsetenv("XAUTHORITY");
    }

    void TearDown() override { mServer.reset(); }

private:
    std::unique_ptr<XServer> mServer;
};

const auto* const gDisplay = ::testing::AddGlobalTestEnvironment(new PrivateDisplay);
}
