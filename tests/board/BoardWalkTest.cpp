#include "BoardFixture.h"

#include <OgreMaterialManager.h>

#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <functional>

using BoardWalks = BoardTest;

namespace
{
/// The group walks as plain recursive fills, written from the rules, to
/// check that the board's unrolled walks give the same answers.
struct RecursiveWalks
{
    Board& board;
    int deepest = 0;

    Brick* cell(int c, int r) { return board.getBrickAt(c, r); }

    bool groupCanFall(int c, int r, int type)
    {
        deepest = std::max(deepest, r);
        if (r == board.getRows() - 1)
            return false;
        Brick* b = cell(c, r);
        if (b->getType() != type)
            return true;
        b->setVisited(true);
        Brick* below = cell(c, r + 1);
        if (below && below->getType() != type && !below->isMoving())
            return false;
        const int dc[] = {-1, 1, 0}, dr[] = {0, 0, -1};
        for (int d = 0; d < 3; ++d)
        {
            Brick* n = cell(c + dc[d], r + dr[d]);
            if (n && !n->isVisited() && n->getType() != BrickAir && !groupCanFall(c + dc[d], r + dr[d], type))
                return false;
        }
        return !below || below->isVisited() || groupCanFall(c, r + 1, type);
    }

    int count(int c, int r, int type)
    {
        deepest = std::max(deepest, r);
        if (r == board.getRows() - 1)
            return 0;
        Brick* b = cell(c, r);
        b->setVisited(true);
        if (b->getType() != type)
            return 0;
        int n = 1;
        const int dc[] = {-1, 1, 0, 0}, dr[] = {0, 0, -1, 1};
        for (int d = 0; d < 4; ++d)
        {
            Brick* next = cell(c + dc[d], r + dr[d]);
            if (next && !next->isVisited())
                n += count(c + dc[d], r + dr[d], type);
        }
        return n;
    }

    void unmarkAll()
    {
        for (int i = 0; i < board.getRows() * board.getColumns(); ++i)
            board.getBrick(i).setVisited(false);
    }
};

Layout randomLayout(int rows, unsigned seed, const char* cells)
{
    std::srand(seed);
    Layout layout(rows, std::string(9, '.'));
    const int kinds = static_cast<int>(std::strlen(cells));
    for (auto& row : layout)
        for (char& c : row)
            c = cells[std::rand() % kinds];
    return layout;
}

/// Runs `work` on a thread with a small call stack (256 KB, where a recursive
/// fill would overflow after a few thousand cells) and waits for it.
void onSmallStack(const std::function<void()>& work)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    auto run = [](void* arg) -> void* {
        (*static_cast<const std::function<void()>*>(arg))();
        return nullptr;
    };
    ASSERT_EQ(0, pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)));
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

bool anyMarked(Board& board)
{
    for (int i = 0; i < board.getRows() * board.getColumns(); ++i)
        if (board.getBrick(i).isVisited())
            return true;
    return false;
}
}

TEST_F(BoardWalks, UnrolledWalksAnswerAsTheRecursiveFills)
{
    // Few colours and many holes make large, ragged groups; some bricks move.
    int compared = 0, free = 0;
    for (unsigned seed = 1; seed <= 12; ++seed)
    {
        Board& board = build(randomLayout(14, seed, "gggrrr...aao#"));
        std::srand(seed * 31);
        for (int i = 0; i < board.getRows() * board.getColumns(); ++i)
            if (board.getBrick(i).isPresent() && std::rand() % 4 == 0)
                board.getBrick(i).setShaking(true);
        RecursiveWalks reference{board};
        for (int r = 0; r < board.getRows() - 1; ++r)
            for (int c = 0; c < 9; ++c)
            {
                Brick* b = at(c, r);
                if (!b)
                    continue;
                reference.deepest = board.getDeepestRow();
                bool expected = reference.groupCanFall(c, r, b->getType());
                reference.unmarkAll();
                bool actual = board.canFall(c, r);
                ASSERT_EQ(expected, actual) << "seed " << seed << " cell " << c << ":" << r;
                ASSERT_EQ(reference.deepest, board.getDeepestRow());
                ASSERT_FALSE(anyMarked(board)) << "marks left behind";

                int expectedSize = b->getType() == BrickAir ? 1 : reference.count(c, r, b->getType());
                reference.unmarkAll();
                ASSERT_EQ(expectedSize, board.groupSize(c, r)) << "seed " << seed << " cell " << c << ":" << r;
                ASSERT_FALSE(anyMarked(board));
                ++compared;
                free += actual;
            }
    }
    EXPECT_GT(compared, 500);
    EXPECT_GT(free, 20) << "the boards should hold groups that can fall";
}

TEST_F(BoardWalks, TheSupportPassStartsAtTheDeepestRowTouched)
{
    // Rows of alternating colours: every group rests on the row below.
    Layout layout;
    for (int r = 0; r < 20; ++r)
        layout.push_back(std::string(9, "grby"[r % 4]));
    Board& board = build(layout);
    run(100);
    EXPECT_EQ(0, board.getDeepestRow()) << "row 0 rests on row 1: nothing deeper was touched";
    board.breakAt(3, 12);
    EXPECT_EQ(13, board.getDeepestRow()) << "the walk looked into the row below";
    board.update(10);
    // The rows above the hole now hang: rows 0..11 shake and fall together.
    EXPECT_TRUE(at(0, 11)->isShaking());
    EXPECT_TRUE(at(5, 0)->isShaking());
    EXPECT_FALSE(at(0, 13)->isMoving());
    // Each row lands as a group of nine, and every landed group of four or
    // more joins: everything above the hole is gone.
    run(3000);
    EXPECT_GE(board.getDeepestRow(), 12);
    for (int r = 0; r <= 12; ++r)
        EXPECT_FALSE(at(0, r)) << "row " << r;
    EXPECT_EQ(BrickRed, at(0, 13)->getType());
    EXPECT_FALSE(at(0, 13)->isMoving());
}

TEST_F(BoardWalks, AWallOfOneColourFiveThousandRowsTallStandsAndBreaks)
{
    const int rows = 6000;
    Board& board = build(Layout(rows, std::string(9, 'g')));
    ASSERT_EQ(rows, board.getRows());
    // The first frame walked the whole wall down to the bottom row. (Later
    // frames walk it from every row, which takes long on a wall this tall.)
    EXPECT_EQ(rows - 1, board.getDeepestRow());
    EXPECT_FALSE(at(4, 0)->isMoving());

    // The walks keep their own stack: a small call stack is enough for them.
    int size = 0, hit = 0;
    bool free = true;
    onSmallStack([&] {
        size = board.groupSize(4, 0);
        free = board.canFall(4, 0);
        hit = board.digDown(0.0f, 1.0f); // one blow takes it all
    });
    EXPECT_EQ(rows * 9 - 9, size) << "the bottom row does not count";
    EXPECT_FALSE(free);
    EXPECT_EQ(BrickGreen, hit);
    EXPECT_EQ(1, playing(SoundBreak));
    int present = 0;
    for (int i = 0; i < rows * 9; ++i)
        present += board.getBrick(i).isPresent();
    EXPECT_EQ(0, present);
    EXPECT_FALSE(at(8, rows - 1));
}

TEST_F(BoardWalks, ATallHangingColumnFallsAsOne)
{
    Layout layout(5002, std::string("....r...."));
    layout[5000] = "....b....";
    layout[5001] = "ggggggggg";
    Board& board = build(layout);
    EXPECT_FALSE(at(4, 0)->isMoving()) << "held by the blue brick under it";
    board.breakAt(4, 5000);
    board.update(10);
    EXPECT_TRUE(at(4, 0)->isShaking());
    EXPECT_TRUE(at(4, 4999)->isShaking());
    EXPECT_TRUE(board.canFall(4, 2500));
    EXPECT_EQ(5000, board.groupSize(4, 0));
}

TEST_F(BoardWalks, CollisionProbesLookAtTheCellsAroundTheBox)
{
    Board& board = build({"g........", "....r....", "........b", "yyyyyyyyy"});
    auto box = [](float x, float y, float half) {
        return Ogre::AxisAlignedBox(x - half, y - half, -0.5f, x + half, y + half, 0.5f);
    };
    EXPECT_EQ(at(4, 1), board.findCollision(box(0.0f, -1.0f, 0.1f)));
    EXPECT_EQ(at(4, 1), board.findCollision(box(0.55f, -1.0f, 0.1f)));
    EXPECT_EQ(nullptr, board.findCollision(box(0.7f, -1.0f, 0.1f)));
    EXPECT_EQ(at(0, 0), board.findCollision(box(-4.2f, 0.2f, 0.3f))) << "beyond the left edge";
    EXPECT_EQ(at(8, 2), board.findCollision(box(4.3f, -2.0f, 0.3f))) << "beyond the right edge";
    EXPECT_EQ(nullptr, board.findCollision(box(0.0f, 3.0f, 0.3f))) << "above the board";
    // The first cell met, top to bottom and left to right, wins.
    EXPECT_EQ(at(4, 1), board.findCollision(box(0.0f, -1.5f, 0.6f)));
    board.breakAt(4, 1);
    EXPECT_EQ(nullptr, board.findCollision(box(0.0f, -1.0f, 0.1f)));
}

TEST_F(BoardWalks, ClearingTheColumnAboveARevivedPlayer)
{
    Board& board = build({"....g....", "....#....", "....a....", "....r....", ".........", "ggggggggg"});
    Brick* top = at(4, 0);
    Brick* fixed = at(4, 1);
    Brick* air = at(4, 2);
    Brick* red = at(4, 3);
    // The player stands in row 4 on the bottom row's brick.
    board.clearColumnAbove(0.2f, -5.0f + 1.0001f);
    EXPECT_FALSE(top->isPresent());
    EXPECT_TRUE(fixed->isPresent());
    EXPECT_FALSE(air->isPresent());
    EXPECT_FALSE(red->isPresent());
    EXPECT_EQ(1, playing(SoundAir));
    EXPECT_EQ(0, playing(SoundBreak));

    Board& other = build({"....g....", "ggggggggg"});
    other.clearColumnAbove(0.0f, 3.0f); // above the board
    other.clearColumnAbove(6.0f, 0.0f); // beside it
    EXPECT_TRUE(at(4, 0)->isPresent());
}
