/*
 * Forks and executes a program, then follows it by polling waitpid until it ends or its deadline
 * passes. The constructor returns right after the fork, so a failed start shows up only later, as
 * an exit status. Once the child is reaped, mDone blocks further signals and waits, because the
 * system may give its pid to another process.
 */
#include "support/ChildProcess.h"

#include "support/HangReport.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
void redirect(const std::string& path, int fd)
{
    if (path.empty())
        return;
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0)
    {
        // dup2 makes the copy that survives exec; the first descriptor is closed so the program
        // does not inherit it.
        dup2(file, fd);
        close(file);
    }
}

// An exit with 3 gives 3, and a death by SIGKILL (9) gives 137.
int decoded(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw); }
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& folder,
                           const std::vector<std::string>& environment, const std::string& outFile,
                           const std::string& errFile)
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    mPid = fork();
    if (mPid < 0)
        throw std::runtime_error("cannot start " + argv.at(0));
    if (mPid == 0)
    {
        setpgid(0, 0);
        // Where only a parent may trace its children, the hang report's gdb
        // (a child of the test, not of this program) may trace this one too.
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        // The test program's own handlers and mask are not the game's.
        sigset_t none;
        sigemptyset(&none);
        // exec resets caught signals to their defaults but keeps the blocked mask, so the mask is
        // cleared by hand.
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // _exit skips the exit handlers and buffered output copied from the test program. As in a
        // shell, 127 means the program could not be executed; 126 here means the folder could not
        // be entered.
        if (!folder.empty() && chdir(folder.c_str()) != 0)
            _exit(126);
        // putenv keeps the pointer instead of copying, which works because the strings outlive the
        // exec.
        for (const std::string& variable : environment)
            putenv(const_cast<char*>(variable.c_str()));
        // Opened after chdir, so a relative path lies in the program's folder.
        redirect(outFile, 1);
        redirect(errFile, 2);
        execvp(args[0], args.data());
        _exit(127);
    }
    setpgid(mPid, mPid); // also from here, so a signal sent at once reaches the group
}

ChildProcess::~ChildProcess()
{
    if (!mDone && mPid > 0)
    {
        // The negative pid addresses the whole group; waitpid then reaps the child so that no
        // zombie stays.
        kill(-mPid, SIGKILL);
        int raw = 0;
        waitpid(mPid, &raw, 0);
    }
}

void ChildProcess::signal(int sig) const
{
    // Reaches only the process itself, unlike the group kills elsewhere.
    if (!mDone && mPid > 0)
        kill(mPid, sig);
}

bool ChildProcess::running()
{
    if (mDone)
        return false;
    int raw = 0;
    if (waitpid(mPid, &raw, WNOHANG) != mPid)
        return true;
    mDone = true;
    mStatus = decoded(raw);
    return false;
}

int ChildProcess::wait(double seconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (running())
    {
        if (std::chrono::steady_clock::now() >= deadline)
        {
            if (mReportsHang)
            {
                // The report has to come before the kill, while there are still processes to look
                // at.
                mHangReport = HangReport::of(mPid);
                std::cerr << "[pid " << mPid << " still ran after " << seconds << " s]\n" << mHangReport << std::flush;
            }
            kill(-mPid, SIGKILL);
            int raw = 0;
            waitpid(mPid, &raw, 0);
            mDone = true;
            mStatus = kTimedOut;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return mStatus;
}

int runShell(const std::string& command, double seconds)
{
    ChildProcess shell({"/bin/sh", "-c", command});
    return shell.wait(seconds);
}
