#ifndef DELVORA_OTHER_USER_H
#define DELVORA_OTHER_USER_H

#include "support/XServer.h"

#include <memory>
#include <string>

/// The game as another user runs it, for the tests of files a player may not
/// read or write: root reads and writes anything, so there the game runs as
/// "nobody". That user may reach nothing of the build's (the clone may lie in
/// a private folder), so it gets its own: a folder under /tmp with a copy of
/// the game, its data and the sanitizers' files, and an X server that asks
/// for no authorization. For any other user the game runs as is, from the
/// build, in a scratch folder of the build's.
class OtherUser
{
public:
    explicit OtherUser(const std::string& name);
    ~OtherUser();
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    /// True when the game runs as another user.
    bool active() const { return mActive; }
    /// The test's folder, for GameRun::run in place of a name.
    const std::string& folder() const { return mFolder; }
    /// Makes everything in the folder that user's to use, and returns the
    /// wrapper command for GameRun::run (empty when not active).
    std::string handOver() const;

private:
    void copyTheGame();

    bool mActive = false;
    std::string mFolder;
    std::unique_ptr<XServer> mServer;
};

#endif
