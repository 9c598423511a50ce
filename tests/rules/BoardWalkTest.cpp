// The board's group walks: compared with plain recursive fills written from
// the rules, on tall boards, and on a small call stack.
#include "RulesLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <pthread.h>

namespace
{
/// The group walks as plain recursive fills, written from the rules, to
/// check that the board's unrolled walks give the same answers.
struct RecursiveWalks
{
    const BoardRules& board;
    std::vector<char> marks = std::vector<char>(static_cast<size_t>(board.brickCount()), 0);
    int deepest = 0;

    const BrickState* cell(int c, int r) const
    {
        int b = board.brickAt(c, r);
        return b < 0 ? nullptr : &board.brick(b);
    }
    char& mark(int c, int r) { return marks[static_cast<size_t>(board.brickAt(c, r))]; }

    bool groupCanFall(int c, int r, int type)
    {
        deepest = std::max(deepest, r);
        if (r == board.getRows() - 1)
            return false;
        const BrickState* b = cell(c, r);
        if (b->type != type)
            return true;
        mark(c, r) = 1;
        const BrickState* below = cell(c, r + 1);
        if (below && below->type != type && !below->isMoving())
            return false;
        const int dc[] = {-1, 1, 0}, dr[] = {0, 0, -1};
        for (int d = 0; d < 3; ++d)
        {
            const BrickState* n = cell(c + dc[d], r + dr[d]);
            if (n && !mark(c + dc[d], r + dr[d]) && n->type != BrickAir && !groupCanFall(c + dc[d], r + dr[d], type))
                return false;
        }
        return !below || mark(c, r + 1) || groupCanFall(c, r + 1, type);
    }

    int count(int c, int r, int type)
    {
        deepest = std::max(deepest, r);
        if (r == board.getRows() - 1)
            return 0;
        mark(c, r) = 1;
        if (cell(c, r)->type != type)
            return 0;
        int n = 1;
        const int dc[] = {-1, 1, 0, 0}, dr[] = {0, 0, -1, 1};
        for (int d = 0; d < 4; ++d)
            if (cell(c + dc[d], r + dr[d]) && !mark(c + dc[d], r + dr[d]))
                n += count(c + dc[d], r + dr[d], type);
        return n;
    }

    void unmarkAll() { std::fill(marks.begin(), marks.end(), 0); }
};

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
}

TEST(BoardWalks, UnrolledWalksAnswerAsTheRecursiveFillsOnTenThousandBoards)
{
    // Few colours and many holes make large, ragged groups; some bricks move.
    // One board in fifty is tall; the reference recursion stays shallow enough
    // for the test's own stack at those heights.
    std::mt19937 random(18);
    const std::string kinds[] = {"gggrrr...aao#", "ggggggg.a", "grbyoah#.", "gg.", "rrrrrrrrb"};
    int compared = 0, free = 0, boards = 0;
    for (; boards < 10000; ++boards)
    {
        int rows = boards % 50 == 0 ? 200 + boards % 300 : 2 + boards % 23;
        BoardRules board(layoutOf(randomRows(rows, random, kinds[boards % 5])));
        board.step(0);
        for (int i = 0; i < board.brickCount(); ++i)
            if (board.brick(i).present && random() % 4 == 0)
                board.setShaking(i, true);
        if (random() % 3 == 0)
            board.step(16); // some fall, some land between rows
        RecursiveWalks reference{board};
        for (int r = 0; r < board.getRows() - 1; ++r)
            for (int c = 0; c < 9; ++c)
            {
                int b = board.brickAt(c, r);
                if (b < 0)
                    continue;
                const int type = board.brick(b).type;
                reference.deepest = board.getDeepestRow();
                bool expected = reference.groupCanFall(c, r, type);
                reference.unmarkAll();
                bool actual = board.canFall(c, r);
                ASSERT_EQ(expected, actual) << "board " << boards << " cell " << c << ":" << r;
                ASSERT_EQ(reference.deepest, board.getDeepestRow()) << "board " << boards;

                int expectedSize = BrickKinds::isPickUp(type) ? 1 : reference.count(c, r, type);
                reference.unmarkAll();
                ASSERT_EQ(expectedSize, board.groupSize(c, r)) << "board " << boards << " cell " << c << ":" << r;
                ASSERT_EQ(reference.deepest, board.getDeepestRow());
                ++compared;
                free += actual;
            }
    }
    EXPECT_EQ(10000, boards);
    EXPECT_GT(compared, 500000);
    EXPECT_GT(free, 20000) << "the boards should hold groups that can fall";
}

TEST(BoardWalks, TheSupportPassStartsAtTheDeepestRowTouched)
{
    // Rows of alternating colours: every group rests on the row below.
    Rows rows;
    for (int r = 0; r < 20; ++r)
        rows.push_back(std::string(9, "grby"[r % 4]));
    BoardRules board(layoutOf(rows));
    for (int t = 0; t <= 100; t += 10)
        board.step(t ? 10 : 0);
    EXPECT_EQ(0, board.getDeepestRow()) << "row 0 rests on row 1: nothing deeper was touched";
    board.breakAt(3, 12);
    EXPECT_EQ(13, board.getDeepestRow()) << "the walk looked into the row below";
    board.step(10);
    // The rows above the hole now hang: rows 0..11 shake and fall together.
    EXPECT_EQ(MotionShaking, board.brick(board.brickAt(0, 11)).motion);
    EXPECT_EQ(MotionShaking, board.brick(board.brickAt(5, 0)).motion);
    EXPECT_FALSE(board.brick(board.brickAt(0, 13)).isMoving());
    // Each row lands as a group of nine, and every landed group of four or
    // more joins: everything above the hole is gone.
    for (int t = 0; t < 3000; t += 10)
        board.step(10);
    EXPECT_GE(board.getDeepestRow(), 12);
    for (int r = 0; r <= 12; ++r)
        EXPECT_EQ(-1, board.brickAt(0, r)) << "row " << r;
    EXPECT_EQ(BrickRed, board.brick(board.brickAt(0, 13)).type);
    EXPECT_FALSE(board.brick(board.brickAt(0, 13)).isMoving());
}

TEST(BoardWalks, AWallOfOneColourSixThousandRowsTallStandsPlaysAndBreaks)
{
    const int rows = 6000;
    BoardRules board(layoutOf(Rows(rows, std::string(9, 'g'))));
    board.step(0);
    // The first frame walked the whole wall down to the bottom row; the next
    // ones walk it from every row, once a group.
    EXPECT_EQ(rows - 1, board.getDeepestRow());
    for (int frame = 0; frame < 60; ++frame)
        board.step(16);
    EXPECT_FALSE(board.brick(board.brickAt(4, 0)).isMoving());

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
    EXPECT_EQ(1, countEvents(board.events(), EventGroupBroken));
    EXPECT_EQ(rows * 9, countEvents(board.events(), EventBroke));
    EXPECT_EQ(rows * 9, board.events().front().kind == EventGroupBroken ? board.events().front().count : 0);
    int present = 0;
    for (int i = 0; i < rows * 9; ++i)
        present += board.brick(i).present;
    EXPECT_EQ(0, present);
    EXPECT_EQ(-1, board.brickAt(8, rows - 1));
}

TEST(BoardWalks, ATallHangingColumnFallsAsOne)
{
    Rows rows(5002, std::string("....r...."));
    rows[5000] = "....b....";
    rows[5001] = "ggggggggg";
    BoardRules board(layoutOf(rows));
    board.step(0);
    EXPECT_FALSE(board.brick(board.brickAt(4, 0)).isMoving()) << "held by the blue brick under it";
    board.breakAt(4, 5000);
    board.step(10);
    EXPECT_EQ(MotionShaking, board.brick(board.brickAt(4, 0)).motion);
    EXPECT_EQ(MotionShaking, board.brick(board.brickAt(4, 4999)).motion);
    EXPECT_TRUE(board.canFall(4, 2500));
    EXPECT_EQ(5000, board.groupSize(4, 0));
}

TEST(BoardWalks, CollisionProbesLookAtTheCellsAroundTheBox)
{
    BoardRules board(layoutOf({"g........", "....r....", "........b", "yyyyyyyyy"}));
    board.step(0);
    auto box = [](float x, float y, float half) { return Box{x - half, y - half, -0.5f, x + half, y + half, 0.5f}; };
    auto at = [&](int c, int r) { return board.brickAt(c, r); };
    EXPECT_EQ(at(4, 1), board.findCollision(box(0.0f, -1.0f, 0.1f)));
    EXPECT_EQ(at(4, 1), board.findCollision(box(0.55f, -1.0f, 0.1f)));
    EXPECT_EQ(-1, board.findCollision(box(0.7f, -1.0f, 0.1f)));
    EXPECT_EQ(at(0, 0), board.findCollision(box(-4.2f, 0.2f, 0.3f))) << "beyond the left edge";
    EXPECT_EQ(at(8, 2), board.findCollision(box(4.3f, -2.0f, 0.3f))) << "beyond the right edge";
    EXPECT_EQ(-1, board.findCollision(box(0.0f, 3.0f, 0.3f))) << "above the board";
    // The first cell met, top to bottom and left to right, wins.
    EXPECT_EQ(at(4, 1), board.findCollision(box(0.0f, -1.5f, 0.6f)));
    board.breakAt(4, 1);
    EXPECT_EQ(-1, board.findCollision(box(0.0f, -1.0f, 0.1f)));
}

TEST(BoardWalks, ClearingTheColumnAboveARevivedPlayer)
{
    BoardRules board(layoutOf({"....g....", "....#....", "....a....", "....r....", ".........", "ggggggggg"}));
    board.step(0);
    const int top = board.brickAt(4, 0), fixed = board.brickAt(4, 1), air = board.brickAt(4, 2),
              red = board.brickAt(4, 3);
    // The player stands in row 4 on the bottom row's brick.
    board.clearColumnAbove(0.2f, -5.0f + 1.0001f);
    EXPECT_FALSE(board.brick(top).present);
    EXPECT_TRUE(board.brick(fixed).present);
    EXPECT_FALSE(board.brick(air).present);
    EXPECT_FALSE(board.brick(red).present);
    EXPECT_EQ(3, countEvents(board.events(), EventBroke));
    for (const BoardEvent& e : board.events())
        if (e.kind == EventBroke)
        {
            EXPECT_EQ(CauseCleared, e.cause);
        }

    BoardRules other(layoutOf({"....g....", "ggggggggg"}));
    other.step(0);
    other.clearColumnAbove(0.0f, 3.0f); // above the board
    other.clearColumnAbove(6.0f, 0.0f); // beside it
    EXPECT_TRUE(other.brick(other.brickAt(4, 0)).present);
}
