// A recorded game keeps where the stick stood as it began, so a game begun
// with the stick held plays back the same.
#include "input/InputManager.h"
#include "replay/ReplaySession.h"
#include "replay/ReplayStore.h"
#include "support/LogLines.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
/// How a game of Infinite on Easy begins, as the play screen hands it over.
Replay infiniteEasy()
{
    Replay setup;
    setup.gameVersion = "0.7.2";
    setup.play = "infinite:easy";
    setup.tableMode = "Infinite";
    setup.tableLevel = "Easy";
    setup.model = "tom";
    return setup;
}
}

TEST(ReplaySession, AStickHeldAsTheGameBeginsIsInTheFirstPass)
{
    char folder[] = "/tmp/delvora-session-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    InputManager input; // no window: only the stick's position as the game heard it
    input.setStickAxis(0, -30000);
    input.setStickAxis(1, 12000);
    ReplaySession session(folder);
    Replay setup = infiniteEasy();
    session.beginGame(setup, 5, [] { return ReplayResult(); });
    input.centreStick(); // already recorded: later moves are events of their own
    session.passElapsed(20);
    session.passElapsed(20);
    ReplayResult end;
    end.ending = "quit";
    session.endGame(end);

    Replay back;
    std::string error;
    ASSERT_TRUE(ReplayStore::load(std::string(folder) + "/replays/last.replay", back, error)) << error;
    ASSERT_EQ(2u, back.frames.size());
    ASSERT_EQ(2u, back.frames[0].events.size());
    EXPECT_EQ(ReplayEvent::PadAxis, back.frames[0].events[0].kind);
    EXPECT_EQ(0, back.frames[0].events[0].code);
    EXPECT_EQ(-30000, back.frames[0].events[0].value);
    EXPECT_EQ(1, back.frames[0].events[1].code);
    EXPECT_EQ(12000, back.frames[0].events[1].value);
    EXPECT_TRUE(back.frames[1].events.empty()) << "only the first pass says where it stood";

    // A centred stick adds nothing to the file.
    session.beginGame(setup, 6, [] { return ReplayResult(); });
    session.passElapsed(20);
    session.endGame(end);
    ASSERT_TRUE(ReplayStore::load(std::string(folder) + "/replays/last.replay", back, error)) << error;
    ASSERT_EQ(1u, back.frames.size());
    EXPECT_TRUE(back.frames[0].events.empty());
    std::system(("rm -rf " + std::string(folder)).c_str());
}

TEST(ReplaySession, AGameLongerThanAReplayMayHoldIsNotRecorded)
{
    char folder[] = "/tmp/delvora-session-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    TestEngine::get(); // the log
    InputManager input;
    const size_t kLimit = 50;
    ReplaySession session(folder, kLimit);
    Replay setup = infiniteEasy();
    ReplayResult end;
    end.ending = "quit";
    const struct
    {
        size_t passes;
        bool kept;
    } cases[] = {{kLimit, true}, {kLimit + 1, false}, {kLimit * 3, false}};
    for (const auto& c : cases)
    {
        std::remove((std::string(folder) + "/replays/last.replay").c_str());
        LogLines log;
        session.beginGame(setup, 5, [] { return ReplayResult(); });
        for (size_t pass = 0; pass < c.passes; ++pass)
        {
            session.passElapsed(7); // a paused game still passes
            session.record(ReplayEvent::KeyDown, 25, 112);
        }
        session.endGame(end);
        Replay back;
        std::string error;
        EXPECT_EQ(c.kept ? 0 : 1, log.containing("This game is too long to record: its replay is not kept")) << c.passes;
        EXPECT_EQ(c.kept, ReplayStore::load(std::string(folder) + "/replays/last.replay", back, error))
            << c.passes << " passes: " << error;
        if (c.kept)
        {
            EXPECT_EQ(c.passes, back.frames.size());
        }
    }
    EXPECT_EQ(Replay::kMaxFrames, ReplaySession("").frameLimit()) << "the game records no more than it reads";
    std::system(("rm -rf " + std::string(folder)).c_str());
}
