// A board's step does only the work that can change: the bricks that move,
// the cells they leave and enter, no scan at all on a board at rest, and one
// walk a group once the walks reach the bottom row. Here it is played side by
// side with the rules run in full, on random boards with random blows.
#include "RulesLayout.h"

#include <gtest/gtest.h>

namespace
{
void expectSame(const BoardRules& full, const BoardRules& quick, const std::string& where)
{
    ASSERT_EQ(full.getDeepestRow(), quick.getDeepestRow()) << where;
    for (int i = 0; i < full.brickCount(); ++i)
    {
        const BrickState& a = full.brick(i);
        const BrickState& b = quick.brick(i);
        ASSERT_EQ(a.present, b.present) << where << " brick " << i;
        ASSERT_EQ(a.motion, b.motion) << where << " brick " << i;
        ASSERT_EQ(a.y, b.y) << where << " brick " << i;
        ASSERT_EQ(a.velocityY, b.velocityY) << where << " brick " << i;
        ASSERT_EQ(a.hitPoints, b.hitPoints) << where << " brick " << i;
        ASSERT_EQ(a.breakDelay, b.breakDelay) << where << " brick " << i;
        ASSERT_EQ(a.vanishTimer, b.vanishTimer) << where << " brick " << i;
        ASSERT_EQ(a.fadeFrom, b.fadeFrom) << where << " brick " << i;
        // A still brick's shake timer is set again before it is read.
        if (a.motion != MotionStill)
        {
            ASSERT_EQ(a.shakeTimer, b.shakeTimer) << where << " brick " << i;
        }
    }
    for (int r = 0; r < full.getRows(); ++r)
        for (int c = 0; c < full.getColumns(); ++c)
            ASSERT_EQ(full.brickAt(c, r), quick.brickAt(c, r)) << where << " cell " << c << ":" << r;
    ASSERT_EQ(full.events().size(), quick.events().size()) << where;
    for (size_t e = 0; e < full.events().size(); ++e)
    {
        const BoardEvent& a = full.events()[e];
        const BoardEvent& b = quick.events()[e];
        ASSERT_EQ(a.kind, b.kind) << where << " event " << e;
        ASSERT_EQ(a.brick, b.brick) << where << " event " << e;
        ASSERT_EQ(a.cause, b.cause) << where << " event " << e;
        ASSERT_EQ(a.count, b.count) << where << " event " << e;
        ASSERT_EQ(a.chain, b.chain) << where << " event " << e;
    }
}

/// One random thing the player does to a board: a blow in any direction from
/// anywhere near it, or the clearing over a revived player.
void randomBlow(BoardRules& board, std::mt19937& random)
{
    std::uniform_real_distribution<float> x(-4.6f, 4.6f), y(-board.getRows() - 1.5f, 2.5f);
    float px = x(random), py = y(random);
    switch (random() % 6)
    {
    case 0: board.digDown(px, py); break;
    case 1: board.digLeft(px, py); break;
    case 2: board.digRight(px, py); break;
    case 3: board.digUp(px, py); break;
    case 4: board.clearColumnAbove(px, py); break;
    default: board.breakAt(static_cast<int>(random() % 9), static_cast<int>(random() % board.getRows())); break;
    }
}
}

TEST(BoardSteps, DoingOnlyWhatCanChangeGivesTheFullRulesResult)
{
    std::mt19937 random(7);
    const std::string kinds[] = {"grbyoah#.", "gggrrrbb.a", "ggggggggo", "grby", "rrrr..ab"};
    int steps = 0, skipped = 0;
    for (int game = 0; game < 300; ++game)
    {
        int rows = game % 20 == 0 ? 60 + game % 140 : 3 + game % 14;
        BoardLayout layout = layoutOf(randomRows(rows, random, kinds[game % 5]));
        BoardRules full(layout), quick(layout);
        full.setFullScans(true);
        for (int frame = 0; frame < 400; ++frame)
        {
            if (random() % 25 == 0)
            {
                std::mt19937 same = random;
                randomBlow(full, random);
                randomBlow(quick, same);
            }
            unsigned long ms = frame == 0 ? 0 : random() % 41;
            full.step(ms);
            quick.step(ms);
            skipped += !quick.scannedLastStep();
            ++steps;
            expectSame(full, quick, "game " + std::to_string(game) + " frame " + std::to_string(frame));
            BoardEvents drop;
            full.takeEvents(drop);
            quick.takeEvents(drop);
        }
    }
    EXPECT_GT(skipped, steps / 10) << "a board at rest has nothing to do";
}
