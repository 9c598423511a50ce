#ifndef DELVORA_CHILD_PROCESS_H
#define DELVORA_CHILD_PROCESS_H

#include <string>
#include <sys/types.h>
#include <vector>

/// A program a test starts. It runs in a process group of its own, and
/// waiting for it has a deadline: when the deadline passes, what the group was
/// doing goes to standard error (HangReport) and the whole group is killed,
/// so a hung game never hangs the suite and says where it hung.
class ChildProcess
{
public:
    /// Starts argv[0] (searched in PATH) in `folder` (the test's own when
    /// empty) with these extra "NAME=value" variables; standard output and
    /// error go to the files when given.
    ChildProcess(const std::vector<std::string>& argv, const std::string& folder = "",
                 const std::vector<std::string>& environment = {}, const std::string& outFile = "",
                 const std::string& errFile = "");
    ~ChildProcess(); // kills a process that still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return mPid; }
    void signal(int sig) const;
    /// True while it runs; reaps it when it has ended.
    bool running();
    /// The exit status, or 128 + the signal that ended it. When it still runs
    /// after `seconds`, its group is killed and the result is kTimedOut.
    int wait(double seconds);
    /// What the group was doing when the deadline passed; empty until then.
    const std::string& hangReport() const { return mHangReport; }
    /// Kills it at the deadline without a report (the report's own helpers).
    void quietOnDeadline() { mReportsHang = false; }

    static constexpr int kTimedOut = -1;

private:
    pid_t mPid = -1;
    bool mDone = false;
    int mStatus = kTimedOut;
    bool mReportsHang = true;
    std::string mHangReport;
};

/// Runs a shell command with a deadline: its status as for ChildProcess::wait.
int runShell(const std::string& command, double seconds = 300);

#endif
