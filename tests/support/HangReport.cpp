/*
 * Describes as text what a group of running processes is doing, from Linux's /proc and from gdb.
 * The report takes one snapshot of the process table, picks the group and its leader's
 * descendants, and writes their threads' states before any backtrace. It has to run while the
 * processes still live. Since they may end at any moment, a /proc file that cannot be read counts
 * as empty text and does not stop the report. The log tail is independent of this and works on any
 * text file.
 */
#include "support/HangReport.h"

#include "support/ChildProcess.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace
{
struct Process
{
    pid_t pid = 0, parent = 0, group = 0;
    char state = '?';
    std::string name;
};

std::string firstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Reads until the end of the stream instead of asking for a size, because files in /proc report a
// size of zero.
std::string wholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// /proc/PID/stat, whose second field, the name, may hold spaces and brackets.
bool readStat(const std::string& path, Process& p)
{
    std::string stat = firstLine(path);
    // The name runs from the first opening bracket to the last closing one, as the fields after it
    // hold no brackets: "42 (a) b) S 1 42" gives the name "a) b", state S, parent 1 and group 42.
    size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    p.pid = std::atoi(stat.c_str());
    p.name = stat.substr(open + 1, close - open - 1);
    std::istringstream rest(stat.substr(close + 1));
    rest >> p.state >> p.parent >> p.group;
    return !rest.fail();
}

std::vector<pid_t> numberedEntries(const std::string& folder)
{
    std::vector<pid_t> found;
    if (DIR* dir = opendir(folder.c_str()))
    {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] >= '0' && entry->d_name[0] <= '9')
                found.push_back(std::atoi(entry->d_name));
        closedir(dir);
    }
    std::sort(found.begin(), found.end());
    return found;
}

/// The group's processes and all that descend from its leader, in pid order.
std::vector<Process> processesOf(pid_t group)
{
    std::map<pid_t, Process> all;
    for (pid_t pid : numberedEntries("/proc"))
    {
        Process p;
        // A process that ended since the folder was listed has no stat file and is left out.
        if (readStat("/proc/" + std::to_string(pid) + "/stat", p))
            all[pid] = p;
    }
    std::set<pid_t> chosen;
    for (const auto& entry : all)
    {
        bool under = entry.second.group == group;
        // Climbs from parent to parent until it meets the leader. With group 500, a process 520 in
        // a group of its own whose parent is 510, a child of 500, is found by 520, 510, 500. The
        // climb ends at pid 1 or at a parent not in the snapshot; the count() check also keeps
        // all[up] from adding blank entries.
        for (pid_t up = entry.first; !under && up > 1 && all.count(up); up = all[up].parent)
            under = up == group;
        if (under)
            chosen.insert(entry.first);
    }
    std::vector<Process> out;
    for (pid_t pid : chosen)
        out.push_back(all[pid]);
    return out;
}

std::string commandLine(pid_t pid)
{
    std::string raw = wholeFile("/proc/" + std::to_string(pid) + "/cmdline");
    // The kernel ends each argument with a NUL byte, which would otherwise land in the report.
    std::replace(raw.begin(), raw.end(), '\0', ' ');
    return raw;
}

/// Each thread's name, state, the kernel function it waits in and, where the
/// kernel lets this user read it, its kernel stack.
std::string threadsOf(pid_t pid)
{
    std::string out;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
    for (pid_t tid : numberedEntries(tasks))
    {
        const std::string task = tasks + std::to_string(tid);
        Process t;
        // The result is not checked: a thread that has just ended is still listed, with state '?'
        // and no name.
        readStat(task + "/stat", t);
        std::string wchan = firstLine(task + "/wchan");
        out += "  thread " + std::to_string(tid) + " (" + t.name + ") state " + t.state +
               (wchan.empty() || wchan == "0" ? "" : ", waiting in " + wchan) + "\n";
        std::istringstream stack(wholeFile(task + "/stack"));
        for (std::string line; std::getline(stack, line);)
            out += "    " + line + "\n";
    }
    return out;
}

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

/// The shells and launchers around a program hold nothing worth a backtrace:
/// their threads' waits say enough.
bool isLauncher(const std::string& name)
{
    for (const char* launcher : {"sh", "dash", "bash", "env", "timeout", "setsid", "taskset", "xvfb-run"})
        if (name == launcher)
            return true;
    return false;
}

/// A thread's innermost frames, where it waits, and its outermost, who started it.
std::string shortened(const std::vector<std::string>& frames)
{
    const size_t kInner = 40, kOuter = 10;
    std::string out;
    for (size_t i = 0; i < frames.size(); ++i)
    {
        // Of 60 frames, 0 to 39 are written, then a note of 10 left out, then 50 to 59. Up to 50
        // frames are written in full.
        if (i == kInner && frames.size() > kInner + kOuter)
        {
            out += "    ... " + std::to_string(frames.size() - kInner - kOuter) + " frames ...\n";
            i = frames.size() - kOuter;
        }
        out += "    " + frames[i] + "\n";
    }
    return out;
}

/// gdb's frames and what went wrong, without its notes on loading.
std::string backtraceOf(pid_t pid)
{
    char scratch[] = "/tmp/delvora-backtrace.XXXXXX";
    int fd = mkstemp(scratch);
    if (fd < 0)
        return "  (no backtrace: cannot make a scratch file)\n";
    close(fd);
    // -iex commands run before gdb attaches and loads symbols, so debuginfod is already off by
    // then. -nx keeps the user's own gdb settings out, and -batch makes gdb leave when the
    // commands are done.
    ChildProcess gdb({"gdb", "-p", std::to_string(pid), "-batch", "-nx", "-iex", "set debuginfod enabled off", "-ex",
                      "set pagination off", "-ex", "thread apply all bt"},
                     "", {}, scratch, scratch);
    gdb.quietOnDeadline();
    int status = gdb.wait(HangReport::kBacktraceSeconds);
    std::string out;
    std::vector<std::string> frames;
    // Frames are held back until the next heading or error line, so that each thread's stay under
    // its own heading. The added end line writes out the last thread's and is itself not printed.
    std::istringstream lines(wholeFile(scratch) + "Thread (end)\n");
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, 1, "#") == 0)
            frames.push_back(line);
        else if (line.compare(0, 7, "Thread ") == 0 || line.find("ptrace") != std::string::npos ||
                 line.find("ould not attach") != std::string::npos)
        {
            out += shortened(frames);
            frames.clear();
            if (line != "Thread (end)")
                out += "  " + line + "\n";
        }
    std::remove(scratch);
    // Whatever gdb wrote before the deadline is kept above this note.
    if (status == ChildProcess::kTimedOut)
        out += "  (gdb took more than " + std::to_string(static_cast<int>(HangReport::kBacktraceSeconds)) +
               " s and was stopped)\n";
    return out.empty() ? "  (gdb gave no backtrace, status " + std::to_string(status) + ")\n" : out;
}
}

std::string HangReport::of(pid_t group)
{
    std::vector<Process> processes = processesOf(group);
    std::string out = "What the processes of group " + std::to_string(group) + " were doing:\n";
    if (processes.empty())
        out += "  (none left)\n";
    // All states are read before the first gdb starts, since attaching stops a process and would
    // change what /proc says about it.
    for (const Process& p : processes)
        out += "process " + std::to_string(p.pid) + " (" + p.name + ") state " + p.state + ", parent " +
               std::to_string(p.parent) + ", group " + std::to_string(p.group) + ": " + commandLine(p.pid) + "\n" +
               threadsOf(p.pid);
    if (!onPath("gdb"))
        return out + "(gdb is not installed: no backtraces)\n";
    for (const Process& p : processes)
        if (!isLauncher(p.name))
            out += "backtrace of process " + std::to_string(p.pid) + " (" + p.name + "):\n" + backtraceOf(p.pid);
    return out;
}

std::string HangReport::tail(const std::string& path, size_t lines)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "(no file " + path + ")\n";
    std::deque<std::string> last;
    for (std::string line; std::getline(in, line);)
    {
        last.push_back(line);
        // Only the wanted lines are held at a time, however long the log is.
        if (last.size() > lines)
            last.pop_front();
    }
    std::string out;
    for (const std::string& line : last)
        out += line + "\n";
    return out;
}
