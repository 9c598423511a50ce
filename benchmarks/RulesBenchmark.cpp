// One step of the board's rules alone, with no engine: the same boards as the
// board benchmarks, and the tall boards of one colour that walk one group
// from every cell.
#include "rules/BoardRules.h"
#include "rules/BrickKinds.h"
#include "rules/GameModes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace
{
const unsigned long kFrameMs = 16;

/// A full board of random colours, rocks and a few capsules, `rows` tall.
BoardLayout randomLayout(int rows, unsigned seed)
{
    std::srand(seed);
    const int kinds[] = {BrickRed, BrickGreen, BrickBlue, BrickYellow, BrickRed, BrickGreen, BrickBlue, BrickYellow,
                         BrickRed, BrickGreen, BrickBlue, BrickYellow, BrickRed, BrickGreen, BrickBlue, BrickYellow,
                         BrickRock};
    BoardLayout layout{rows, 9, {}};
    for (int i = 0; i < rows * 9; ++i)
        layout.cells.push_back(kinds[std::rand() % 17]);
    return layout;
}

bool anyMoving(const BoardRules& board)
{
    for (int i = 0; i < board.brickCount(); ++i)
        if (board.brick(i).present && (board.brick(i).isMoving() || board.brick(i).breakDelay > 0))
            return true;
    return false;
}

void settle(BoardRules& board)
{
    BoardEvents drop;
    for (int frame = 0; frame < 2000 && anyMoving(board); ++frame)
    {
        board.step(kFrameMs);
        board.takeEvents(drop);
        drop.clear();
    }
}

void stepAndDrop(BoardRules& board, BoardEvents& drop)
{
    board.step(kFrameMs);
    board.takeEvents(drop);
    drop.clear();
}

/// Whether the last step found nothing to do: no brick moved, shook, faded or waited to break.
bool atRest(const BoardRules& board) { return board.stepped().empty() && !board.scannedLastStep(); }

/// Steps a board only while its bricks move: when a step finds it at rest,
/// `restart` sets it going again with the timer stopped, and the step is taken again.
template <class Restart>
void timeMovingSteps(benchmark::State& state, BoardRules*& board, Restart restart)
{
    BoardEvents drop;
    long restarts = 0;
    for (auto _ : state)
    {
        stepAndDrop(*board, drop);
        while (atRest(*board))
        {
            state.PauseTiming();
            restart();
            ++restarts;
            state.ResumeTiming();
            stepAndDrop(*board, drop);
        }
    }
    state.counters["restarts"] = static_cast<double>(restarts);
    state.counters["deepest_row"] = board->getDeepestRow();
}
}

// A random 10-row board of Infinite mode, measured while the bricks over a
// blow shake, fall, land and join; a new board is drawn when all is still.
static void BM_RulesStepDuringChainReaction(benchmark::State& state)
{
    std::srand(5);
    std::unique_ptr<BoardRules> board;
    BoardEvents drop;
    int frames = 0, moving = 0;
    for (auto _ : state)
    {
        if (!board || frames++ % 150 == 0)
        {
            state.PauseTiming();
            BoardLayout layout{10, 9, {}};
            for (int i = 0; i < 90; ++i)
                layout.cells.push_back(BrickKinds::randomCell(DifficultyMedium, std::rand() % 1000));
            board.reset(new BoardRules(layout));
            board->step(0);
            board->breakAt(4, 7); // a blow low in the middle brings down what stands on it
            board->breakAt(2, 5);
            board->breakAt(6, 5);
            state.ResumeTiming();
        }
        stepAndDrop(*board, drop);
        moving += board->stepped().empty() ? 0 : 1;
    }
    state.counters["moving_frames"] = benchmark::Counter(moving, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RulesStepDuringChainReaction)->Unit(benchmark::kMicrosecond);

static void BM_RulesStepStill(benchmark::State& state)
{
    BoardRules board(randomLayout(static_cast<int>(state.range(0)), 11));
    board.step(0);
    settle(board);
    BoardEvents drop;
    for (auto _ : state)
        stepAndDrop(board, drop);
    state.counters["deepest_row"] = board.getDeepestRow();
}
BENCHMARK(BM_RulesStepStill)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// After a blow on the bottom row, while the bricks over it shake, fall and
// join: every group walk reaches the bottom row. The same board and blow
// again whenever all is still.
static void BM_RulesStepAfterDeepBlow(benchmark::State& state)
{
    const BoardLayout layout = randomLayout(static_cast<int>(state.range(0)), 11);
    std::unique_ptr<BoardRules> owner;
    BoardRules* board = nullptr;
    auto restart = [&] {
        owner.reset(new BoardRules(layout));
        board = owner.get();
        board->step(0);
        board->breakAt(4, board->getRows() - 1);
    };
    restart();
    timeMovingSteps(state, board, restart);
}
BENCHMARK(BM_RulesStepAfterDeepBlow)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// One board dug from near the bottom again and again, timed while the
// bricks over each blow shake, fall and join; a fresh board when a blow finds
// nothing left to bring down.
static void BM_RulesStepDeepChain(benchmark::State& state)
{
    const BoardLayout layout = randomLayout(static_cast<int>(state.range(0)), 11);
    std::unique_ptr<BoardRules> owner(new BoardRules(layout));
    BoardRules* board = owner.get();
    board->step(0);
    int blows = 0;
    auto restart = [&] {
        BoardEvents drop;
        for (int tries = 0; tries < 45; ++tries, ++blows)
        {
            board->breakAt(blows % 9, board->getRows() - 1 - blows / 9 % 5);
            stepAndDrop(*board, drop);
            if (!atRest(*board))
                return;
        }
        owner.reset(new BoardRules(layout));
        board = owner.get();
        board->step(0);
        board->breakAt(4, board->getRows() - 1);
    };
    timeMovingSteps(state, board, restart);
}
BENCHMARK(BM_RulesStepDeepChain)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A level image of one colour: one group of every cell, standing on the bottom row.
static void BM_RulesStepOneColour(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    BoardLayout layout{rows, 9, std::vector<int>(static_cast<size_t>(rows) * 9, BrickGreen)};
    std::unique_ptr<BoardRules> board;
    BoardEvents drop;
    int frames = 0;
    for (auto _ : state)
    {
        // The first frames of a new board walk the most.
        if (frames++ % 20 == 0)
        {
            state.PauseTiming();
            board.reset(new BoardRules(layout));
            state.ResumeTiming();
        }
        stepAndDrop(*board, drop);
    }
}
BENCHMARK(BM_RulesStepOneColour)->Arg(12)->Arg(500)->Arg(6666)->Unit(benchmark::kMicrosecond);
