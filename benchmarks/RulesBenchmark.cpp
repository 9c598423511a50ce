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

// After a blow on the bottom row every pass walks the whole board.
static void BM_RulesStepAfterDeepBlow(benchmark::State& state)
{
    BoardRules board(randomLayout(static_cast<int>(state.range(0)), 11));
    board.step(0);
    board.breakAt(4, board.getRows() - 1);
    settle(board);
    BoardEvents drop;
    for (auto _ : state)
        stepAndDrop(board, drop);
    state.counters["deepest_row"] = board.getDeepestRow();
}
BENCHMARK(BM_RulesStepAfterDeepBlow)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same, while the bricks over the blow still shake, fall and join: the
// full scans run on every step. A new blow every 150 frames.
static void BM_RulesStepDeepChain(benchmark::State& state)
{
    BoardRules board(randomLayout(static_cast<int>(state.range(0)), 11));
    board.step(0);
    BoardEvents drop;
    int frames = 0;
    for (auto _ : state)
    {
        if (frames++ % 150 == 0)
            board.breakAt(frames / 150 % 9, board.getRows() - 1 - frames / 150 % 5);
        stepAndDrop(board, drop);
    }
}
BENCHMARK(BM_RulesStepDeepChain)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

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
