/*
 * Runs Xvfb as a child process and learns its display number through a pipe: the constructor hands
 * over the write end, then reads digits until a newline. A number cut short counts as no start.
 */
#include "support/XServer.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace
{
/// The display number the server writes once it accepts clients, or empty
/// when it ended or said nothing by the deadline.
std::string readDisplayNumber(int fd, ChildProcess& server, double seconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string number;
    while (server.running() && std::chrono::steady_clock::now() < deadline)
    {
        pollfd ready{fd, POLLIN, 0};
        // Waits at most 100 ms at a time, so an ended server or a passed deadline is noticed even
        // in silence.
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char c;
        if (read(fd, &c, 1) != 1)
            break;
        if (c == '\n')
            return number;
        number += c;
    }
    return "";
}
}

XServer::XServer()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    fcntl(fds[1], F_SETFD, 0); // the server's end
    const std::string fd = std::to_string(fds[1]);
    mServer.reset(new ChildProcess(
        {"Xvfb", "-displayfd", fd, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"}));
    // With this copy closed, the read meets end of file once the server's own copy is gone.
    close(fds[1]);
    std::string number = readDisplayNumber(fds[0], *mServer, kStartSeconds);
    close(fds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    mDisplay = ":" + number;
}

XServer::~XServer()
{
    mServer->signal(SIGTERM);
    mServer->wait(kStopSeconds);
}
