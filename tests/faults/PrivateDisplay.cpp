// The fault tests start, kill and starve many games at once. They get an X
// server of their own, so that the end-to-end tests that find the game's
// window by its title, or type into the display, never meet these games.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
class PrivateDisplay : public ::testing::Environment
{
public:
    void SetUp() override
    {
        int fds[2];
        ASSERT_EQ(0, pipe(fds));
        mServer = fork();
        if (mServer == 0)
        {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The server writes its display number once it accepts clients.
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        setenv("DISPLAY", (":" + number).c_str(), 1);
        unsetenv("XAUTHORITY");
    }

    void TearDown() override
    {
        if (mServer <= 0)
            return;
        kill(mServer, SIGTERM);
        waitpid(mServer, nullptr, 0);
    }

private:
    pid_t mServer = -1;
};

const auto* const gDisplay = ::testing::AddGlobalTestEnvironment(new PrivateDisplay);
}
