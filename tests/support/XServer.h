#ifndef DELVORA_X_SERVER_H
#define DELVORA_X_SERVER_H

#include "support/ChildProcess.h"

#include <memory>
#include <string>

/// An X server of a test's own (Xvfb, 1024 x 768), which picks a free display
/// number itself and asks for no authorization, so that a program may run
/// there as another user. It stops when this is destroyed.
class XServer
{
public:
    /// Throws std::runtime_error when the server has not started in kStartSeconds.
    XServer();
    /// SIGTERM, and the server is killed (and reported) when it has not ended in kStopSeconds.
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// ":N", for DISPLAY.
    const std::string& display() const { return mDisplay; }

    static constexpr double kStartSeconds = 60, kStopSeconds = 60;

private:
    std::unique_ptr<ChildProcess> mServer;
    std::string mDisplay;
};

#endif
