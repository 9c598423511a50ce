// The script that gives a test an X server of its own stops that server when
// its command ends, and one that will not stop is killed, not waited for.
#include "support/ChildProcess.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>

TEST(OwnDisplay, AServerThatIgnoresTheStopIsKilledAndNamed)
{
    const std::string dir = TestEngine::scratchDir("own_display_stuck");
    // An "Xvfb" that says it serves display 99 and then ignores SIGTERM.
    const std::string fake = dir + "/Xvfb";
    std::ofstream(fake) << "#!/bin/sh\ntrap '' TERM\necho 99 >&3\nexec 3>&-\nexec sleep 100000\n";
    ASSERT_EQ(0, chmod(fake.c_str(), 0755));
    const std::string script = std::string(DELVORA_TEST_SOURCE_DIR) + "/support/own-display.sh";
    int status = runShell("cd '" + dir + "' && PATH='" + dir + "':\"$PATH\" DELVORA_DISPLAY_STOP_SECONDS=1 sh '" +
                              script + "' sh -c 'echo \"$DISPLAY\" > display.txt' 2> err.txt",
                          120);
    const std::string err = readFile(dir + "/err.txt");
    ASSERT_EQ(0, status) << err;
    EXPECT_EQ(":99\n", readFile(dir + "/display.txt"));
    const std::string said = "own-display: Xvfb ";
    const size_t at = err.find(said);
    ASSERT_NE(std::string::npos, at) << err;
    EXPECT_NE(std::string::npos, err.find(" did not stop 1 s after SIGTERM", at)) << err;
    EXPECT_NE(std::string::npos, err.find("; killed", at)) << err;
    // It is gone, not left behind.
    const std::string pid = err.substr(at + said.size(), err.find(' ', at + said.size()) - at - said.size());
    struct stat st;
    EXPECT_NE(0, stat(("/proc/" + pid).c_str(), &st)) << "Xvfb " << pid << " still runs";
}
