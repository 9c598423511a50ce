// One frame of the board's rules, on boards of growing height: the bricks'
// own updates, the grid, the hole scan and the support pass all grow with the
// number of cells, and the support pass with the deepest row touched.
#include "board/Board.h"
#include "board/LevelLoader.h"
#include "support/LevelFiles.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace
{
const unsigned long kFrameMs = 16;

/// A full board of random colours, rocks and a few capsules, as Infinite mode
/// would draw it, but `rows` tall.
Layout randomLayout(int rows, unsigned seed)
{
    std::srand(seed);
    const char cells[] = "rgbyrgbyrgbyrgbyo";
    Layout layout(rows, std::string(9, 'g'));
    for (auto& row : layout)
        for (char& c : row)
            c = cells[std::rand() % (sizeof(cells) - 1)];
    return layout;
}

/// A catalogue of one level per board height, made once.
LevelFiles& tallLevels()
{
    static LevelFiles* files = [] {
        auto* f = new LevelFiles("bench_board");
        f->writeCatalogue("[tall]\nnum_boards = 1\n");
        return f;
    }();
    return *files;
}

std::unique_ptr<Board> tallBoard(int rows)
{
    LevelFiles& files = tallLevels();
    files.closeLoader();
    files.writeLayout("tall0.png", randomLayout(rows, 11));
    LevelLoader& levels = files.open();
    levels.setMode(ModeAdventure);
    levels.selectLevel(0);
    std::unique_ptr<Board> board(new Board());
    board->update(0);
    return board;
}

bool anyMoving(Board& board)
{
    for (int i = 0; i < board.getRows() * board.getColumns(); ++i)
        if (board.getBrick(i).isPresent() && (board.getBrick(i).isMoving() || board.getBrick(i).isBreakScheduled()))
            return true;
    return false;
}

void settle(Board& board)
{
    for (int frame = 0; frame < 2000 && anyMoving(board); ++frame)
        board.update(kFrameMs);
}
}

// A random 10-row board of Infinite mode, measured while the bricks over a
// blow shake, fall, land and join; a new board is drawn when all is still.
static void BM_BoardUpdateDuringChainReaction(benchmark::State& state)
{
    TestEngine::get();
    LevelFiles& files = tallLevels();
    files.closeLoader();
    LevelLoader& levels = files.open();
    levels.setMode(ModeInfinite);
    levels.setDifficulty(DifficultyMedium);
    std::srand(5);
    std::unique_ptr<Board> board;
    int frames = 0, moving = 0;
    for (auto _ : state)
    {
        if (!board || frames++ % 150 == 0)
        {
            state.PauseTiming();
            board.reset();
            board.reset(new Board());
            board->update(0);
            board->breakAt(4, 7); // a blow low in the middle brings down what stands on it
            board->breakAt(2, 5);
            board->breakAt(6, 5);
            state.ResumeTiming();
        }
        board->update(kFrameMs);
        moving += anyMoving(*board) ? 1 : 0;
    }
    state.counters["moving_frames"] = benchmark::Counter(moving, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BoardUpdateDuringChainReaction)->Unit(benchmark::kMicrosecond);

// A still board whose rules have only touched its top rows.
static void BM_BoardUpdateStill(benchmark::State& state)
{
    TestEngine::get();
    std::unique_ptr<Board> board = tallBoard(static_cast<int>(state.range(0)));
    settle(*board);
    for (auto _ : state)
        board->update(kFrameMs);
    state.counters["deepest_row"] = board->getDeepestRow();
}
BENCHMARK(BM_BoardUpdateStill)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same after a blow on the bottom row: the deepest row is the bottom,
// so every frame's support pass walks the whole board.
static void BM_BoardUpdateAfterDeepBlow(benchmark::State& state)
{
    TestEngine::get();
    std::unique_ptr<Board> board = tallBoard(static_cast<int>(state.range(0)));
    board->breakAt(4, board->getRows() - 1);
    settle(*board);
    for (auto _ : state)
        board->update(kFrameMs);
    state.counters["deepest_row"] = board->getDeepestRow();
}
BENCHMARK(BM_BoardUpdateAfterDeepBlow)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
