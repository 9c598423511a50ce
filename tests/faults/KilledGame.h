#ifndef DELVORA_TEST_KILLED_GAME_H
#define DELVORA_TEST_KILLED_GAME_H

// The game as the kill loops run it: started in a folder of its own, then
// waited for under a deadline, or killed.
#include "support/HangReport.h"
#include "support/TestEngine.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace KilledGame
{
using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

/// The game started in a folder of its own, with its output in files there.
inline pid_t startGame(const std::string& dir, const std::vector<std::string>& args)
{
    std::vector<std::string> argv = {TestEngine::buildDir() + "/delvora", "--config-dir", dir + "/config"};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_t pid = fork();
    if (pid == 0)
    {
        int out = open((dir + "/output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("DELVORA_NO_ERROR_BOX", "1", 1);
        std::vector<char*> raw;
        for (std::string& a : argv)
            raw.push_back(&a[0]);
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(127);
    }
    return pid;
}

/// The exit status (128 + signal when killed), or -1 when the game outlived
/// the deadline, in which case what it was doing goes to standard error and
/// it is killed.
inline int waitFor(pid_t pid, Ms deadline)
{
    auto end = Clock::now() + deadline;
    int raw = 0;
    while (waitpid(pid, &raw, WNOHANG) == 0)
    {
        if (Clock::now() > end)
        {
            std::cerr << "[game " << pid << " still ran at its deadline]\n" << HangReport::of(pid) << std::flush;
            kill(pid, SIGKILL);
            waitpid(pid, &raw, 0);
            return -1;
        }
        std::this_thread::sleep_for(Ms(5));
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}
}

#endif
