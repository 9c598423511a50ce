#ifndef DELVORA_HANG_REPORT_H
#define DELVORA_HANG_REPORT_H

#include <string>
#include <sys/types.h>

/// What a program that outlived its deadline was doing, written before it is
/// killed so that a hang names its cause: every process of its group and
/// below it, each thread's state and where the kernel holds it, and, where gdb
/// is installed, a backtrace of every thread.
class HangReport
{
public:
    /// Of the process group `group` (a ChildProcess's pid) and every process
    /// started under its leader, whatever group they moved to.
    static std::string of(pid_t group);

    /// The last `lines` lines of a text file (a game's log), or a line saying
    /// that there is no such file.
    static std::string tail(const std::string& path, size_t lines);

    /// No backtrace may take the report longer than this; a loaded machine
    /// with two cores reads the engine's symbols in well under a minute.
    static constexpr double kBacktraceSeconds = 180;
};

#endif
