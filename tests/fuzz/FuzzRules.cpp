// The game session the play screen runs, on a random layout, through a
// random sequence of its frames and of steps, blows, pick-ups and player
// inputs straight into its rules, checked after every call: the bricks stay in their columns, no two resting bricks share a cell,
// every brick that leaves the board was broken by a blow, a join of four or
// more or a pick-up, a living player is never inside a resting brick, and the
// quick step (only what can change) agrees with the rules run in full.
#include "rules/BoardRules.h"
#include "rules/BrickKinds.h"
#include "rules/GameSession.h"
#include "rules/PlayerRules.h"
#include "rules/RulesChecker.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
void fail(const char* what, int brick)
{
    std::fprintf(stderr, "rules invariant broken: %s (brick %d)\n", what, brick);
    std::abort();
}

BoardLayout randomLayout(FuzzedDataProvider& data)
{
    BoardLayout layout;
    layout.columns = 9;
    layout.rows = data.ConsumeBool() ? data.ConsumeIntegralInRange(1, 16) : data.ConsumeIntegralInRange(1, 120);
    const int kinds = data.ConsumeIntegralInRange(2, 10); // 9 is a kind the game does not know
    for (int i = 0; i < layout.rows * layout.columns; ++i)
        layout.cells.push_back(data.ConsumeIntegralInRange(0, kinds - 1));
    return layout;
}

void samePlayer(const PlayerState& a, const PlayerState& b)
{
    if (a.x != b.x || a.y != b.y || a.velocityX != b.velocityX || a.velocityY != b.velocityY || a.lives != b.lives ||
        a.air != b.air || a.alive != b.alive || a.finished != b.finished)
        fail("the player moves differently on the quick board", -1);
}

void same(const BoardRules& full, const BoardRules& quick)
{
    for (int i = 0; i < full.brickCount(); ++i)
    {
        const BrickState& a = full.brick(i);
        const BrickState& b = quick.brick(i);
        if (a.present != b.present || a.motion != b.motion || a.y != b.y || a.breakDelay != b.breakDelay ||
            a.vanishTimer != b.vanishTimer || a.hitPoints != b.hitPoints)
            fail("the quick step differs from the full rules", i);
    }
    if (full.getDeepestRow() != quick.getDeepestRow())
        fail("the quick step reached another deepest row", -1);
}

/// A one-board game as the play screen runs it, between calls straight into its rules.
struct Game
{
    GameSession session;
    BoardRules& board;
    PlayerRules& player;
    bool framed = false; // the last call was a frame, whose events the session took

    explicit Game(const BoardLayout& layout)
        : session(GameSession::levelBoards({layout}), 1), board(session.board()), player(session.playerRules())
    {
        player.setPosition(0, 2, 0);
    }

    void frame(unsigned long ms, int input)
    {
        static const GameCommand::Move moves[] = {GameCommand::MoveNone, GameCommand::MoveLeft,
                                                  GameCommand::MoveRight, GameCommand::FaceUp,
                                                  GameCommand::FaceDown, GameCommand::MoveNone};
        GameCommand command;
        command.keys.move = moves[input];
        session.frame(ms, command);
        framed = true;
    }

    /// What the rules reported since the last call.
    void takeEvents(BoardEvents& into)
    {
        if (framed)
            into = session.events();
        framed = false;
        board.takeEvents(into);
    }

    void act(int what, float x, float y, float half, unsigned long ms, int input)
    {
        framed = false;
        switch (what)
        {
        case 0: board.digDown(x, y); break;
        case 1: board.digLeft(x, y); break;
        case 2: board.digRight(x, y); break;
        case 3: board.digUp(x, y); break;
        case 4: board.clearColumnAbove(x, y); break;
        case 5:
        {
            // Something walks into whatever the probe finds and collects pick-ups.
            int b = board.findCollision(Box{x - half, y - half, -0.5f, x + half, y + half, 0.5f});
            if (b >= 0 && board.brick(b).present && BrickKinds::isPickUp(board.brick(b).type))
                board.breakNow(b, CausePickUp);
            break;
        }
        case 6:
        case 7: player.dig(); break;
        case 8: board.step(ms); break;
        default: frame(ms, input); return;
        }
    }
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    BoardLayout layout = randomLayout(data);
    Game quick(layout);
    // On a tall board the rules run in full would walk a tall group from
    // every one of its cells: only the quick board is played there.
    std::unique_ptr<Game> reference;
    if (layout.rows <= 16)
    {
        reference.reset(new Game(layout));
        reference->session.setFullScans(true);
    }
    Game& full = reference ? *reference : quick;
    RulesChecker checker(full.board);
    BoardEvents events, ignored;
    auto checkAll = [&] {
        events.clear();
        full.takeEvents(events);
        if (reference)
        {
            quick.takeEvents(ignored);
            ignored.clear();
            same(full.board, quick.board);
            samePlayer(full.player.state(), quick.player.state());
        }
        RulesBreach breach = checker.check(full.board, events);
        if (!breach)
            breach = RulesChecker::checkPlayer(full.board, full.player.state());
        if (breach)
            fail(breach.what, breach.brick);
    };
    const int rows = layout.rows;
    for (int call = 0; call < 3000 && data.remaining_bytes() > 0; ++call)
    {
        int what = data.ConsumeIntegralInRange(0, 15);
        float x = data.ConsumeFloatingPointInRange(-5.0f, 5.0f);
        float y = data.ConsumeFloatingPointInRange(-rows - 2.0f, 3.0f);
        float half = data.ConsumeFloatingPointInRange(0.0f, 0.6f);
        unsigned long ms = data.ConsumeIntegralInRange(0, 100);
        int input = data.ConsumeIntegralInRange(0, 5);
        full.act(what, x, y, half, ms, input);
        if (reference)
            quick.act(what, x, y, half, ms, input);
        checkAll();
    }
    // Then the game runs on by itself until the board rests.
    for (int frame = 0; frame < 250; ++frame)
    {
        full.frame(16, 0);
        if (reference)
            quick.frame(16, 0);
        checkAll();
    }
    return 0;
}
