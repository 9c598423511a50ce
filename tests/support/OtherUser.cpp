#include "support/OtherUser.h"

#include "support/ChildProcess.h"
#include "support/TestEngine.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
const char* kUser = "--reuid=65534 --regid=65534 --clear-groups"; // nobody

std::string quoted(const std::string& text) { return "'" + text + "'"; }

void shell(const std::string& command)
{
    if (runShell(command, 300) != 0)
        throw std::runtime_error("failed: " + command);
}

/// The sanitizers' variables of a sanitizer build name its files in the
/// build; they are read from the copy instead.
std::string sanitizerVariables(const std::string& from, const std::string& to)
{
    std::string result;
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "LD_PRELOAD"})
    {
        const char* value = std::getenv(name);
        if (!value)
            continue;
        std::string text = value;
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        result += quoted(std::string(name) + "=" + text) + " ";
    }
    return result;
}
}

OtherUser::OtherUser(const std::string& name) : mActive(geteuid() == 0)
{
    if (!mActive)
    {
        mFolder = TestEngine::scratchDir(name);
        return;
    }
    std::string pattern = "/tmp/delvora-" + name + ".XXXXXX";
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make a folder like " + pattern);
    mFolder = path.data();
    chmod(mFolder.c_str(), 0755);
    copyTheGame();
    mServer.reset(new XServer());
}

OtherUser::~OtherUser()
{
    mServer.reset();
    if (mActive)
        runShell("rm -rf " + quoted(mFolder), 120);
}

/// Linked where the build and the folder share a file system, copied elsewhere.
void OtherUser::copyTheGame()
{
    std::string build = TestEngine::buildDir();
    std::string pieces = quoted(build + "/delvora") + " " + quoted(build + "/default_config") + " " +
                         quoted(build + "/media");
    struct stat st;
    if (stat((build + "/sanitizers").c_str(), &st) == 0)
        pieces += " " + quoted(build + "/sanitizers");
    std::string game = quoted(mFolder + "/game");
    shell("mkdir -p " + game + " && (cp -al " + pieces + " " + game + " 2>/dev/null || cp -r " + pieces + " " +
          game + ")");
    // The game is started as the build's; the user runs the copy with its data.
    std::ofstream(mFolder + "/game/run.sh") << "#!/bin/sh\nshift\nexec " << quoted(mFolder + "/game/delvora")
                                             << " --data-dir " << quoted(mFolder + "/game") << " \"$@\"\n";
    shell("chmod -R a+rX " + game + " && chmod a+x " + quoted(mFolder + "/game/run.sh"));
}

std::string OtherUser::handOver() const
{
    if (!mActive)
        return "";
    // Not the game's copy: its files may be the build's own, linked.
    shell("find " + quoted(mFolder) + " -mindepth 1 -maxdepth 1 ! -name game -exec chmod -R a+rwX {} +");
    return "env -u XAUTHORITY DISPLAY=" + mServer->display() + " " +
           sanitizerVariables(TestEngine::buildDir() + "/sanitizers", mFolder + "/game/sanitizers") + "setpriv " +
           kUser + " " + quoted(mFolder + "/game/run.sh");
}
