// The board's rules from a random layout through a random sequence of steps,
// blows and pick-ups, checked after every call: the bricks stay in their
// columns, no two resting bricks share a cell, every brick that leaves the
// board was broken by a blow, a join of four or more or a pick-up, and the
// quick step (only what can change) agrees with the rules run in full.
#include "rules/BoardRules.h"
#include "rules/BrickKinds.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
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

struct Checker
{
    std::vector<char> present;
    std::set<int> scheduled; // bricks a join of four or more has scheduled

    explicit Checker(const BoardRules& board)
    {
        for (int i = 0; i < board.brickCount(); ++i)
            present.push_back(board.brick(i).present);
    }

    void check(const BoardRules& board, const BoardEvents& events)
    {
        std::set<int> broken;
        for (const BoardEvent& e : events)
        {
            if (e.kind == EventJoined && e.count < 4)
                fail("a group of fewer than four joined", e.brick);
            if (e.kind == EventBroke)
            {
                if (e.cause == CauseJoin && !scheduled.count(e.brick))
                    fail("a join broke a brick no join scheduled", e.brick);
                broken.insert(e.brick);
            }
        }
        std::set<long> resting;
        for (int i = 0; i < board.brickCount(); ++i)
        {
            const BrickState& b = board.brick(i);
            if (b.breakDelay > 0)
                scheduled.insert(i);
            if (present[i] && !b.present && !broken.count(i))
                fail("a brick left the board without being broken", i);
            if (!present[i] && b.present)
                fail("a broken brick came back", i);
            present[i] = b.present;
            if (b.type == BrickEmpty)
                continue;
            if (b.x != static_cast<float>(i % board.getColumns() - 4))
                fail("a brick left its column", i);
            if (!b.present)
                continue;
            // Between two rows a brick occupies the upper one.
            const float row = std::trunc(-b.y);
            if (row < 0.0f || row > board.getRows() - 1)
                fail("a brick is outside the board's rows", i);
            if (b.motion == MotionStill && b.y == std::trunc(b.y))
            {
                long cell = static_cast<long>(-b.y) * board.getColumns() + i % board.getColumns();
                if (!resting.insert(cell).second)
                    fail("two resting bricks share a cell", i);
            }
        }
    }
};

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

/// One call into both boards with the same arguments.
void act(FuzzedDataProvider& data, BoardRules& full, BoardRules& quick)
{
    // (On a tall board `full` and `quick` are the same board: the rules run
    // in full walk a tall group from every one of its cells.)
    const bool both = &full != &quick;
    const int rows = full.getRows();
    float x = data.ConsumeFloatingPointInRange(-5.0f, 5.0f);
    float y = data.ConsumeFloatingPointInRange(-rows - 2.0f, 3.0f);
    switch (data.ConsumeIntegralInRange(0, 9))
    {
    case 0: full.digDown(x, y);
        if (both)
            quick.digDown(x, y);
        break;
    case 1: full.digLeft(x, y);
        if (both)
            quick.digLeft(x, y);
        break;
    case 2: full.digRight(x, y);
        if (both)
            quick.digRight(x, y);
        break;
    case 3: full.digUp(x, y);
        if (both)
            quick.digUp(x, y);
        break;
    case 4: full.clearColumnAbove(x, y);
        if (both)
            quick.clearColumnAbove(x, y);
        break;
    case 5:
    {
        // The player walks into whatever the probe finds and collects pick-ups.
        float half = data.ConsumeFloatingPointInRange(0.0f, 0.6f);
        Box box{x - half, y - half, -0.5f, x + half, y + half, 0.5f};
        int a = full.findCollision(box), b = quick.findCollision(box);
        if (a != b)
            fail("the probes disagree", a);
        if (a >= 0 && full.brick(a).present && BrickKinds::isPickUp(full.brick(a).type))
        {
            full.breakNow(a, CausePickUp);
            if (both)
                quick.breakNow(b, CausePickUp);
        }
        break;
    }
    default:
    {
        unsigned long ms = data.ConsumeIntegralInRange(0, 100);
        full.step(ms);
        if (both)
            quick.step(ms);
        break;
    }
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    BoardLayout layout = randomLayout(data);
    BoardRules quick(layout);
    std::unique_ptr<BoardRules> reference;
    if (layout.rows <= 16)
    {
        reference.reset(new BoardRules(layout));
        reference->setFullScans(true);
    }
    BoardRules& full = reference ? *reference : quick;
    Checker checker(full);
    BoardEvents events, ignored;
    auto checkAll = [&] {
        events.clear();
        full.takeEvents(events);
        if (reference)
        {
            quick.takeEvents(ignored);
            ignored.clear();
            same(full, quick);
        }
        checker.check(full, events);
    };
    full.step(0);
    if (reference)
        quick.step(0);
    checkAll();
    for (int call = 0; call < 2000 && data.remaining_bytes() > 0; ++call)
    {
        act(data, full, quick);
        checkAll();
    }
    // Then the board runs on by itself until it rests.
    for (int frame = 0; frame < 250; ++frame)
    {
        full.step(16);
        if (reference)
            quick.step(16);
        checkAll();
    }
    return 0;
}
