/*
 * Checks the brick table and the lists of modes and difficulties through their lookups alone, with
 * no board or game built. The first test starts from each type's row and must reach that same row
 * by letter and by colour. Others compare hit points, pick-ups and the odds of random cells with
 * values written out here, so a change to the table has to be repeated in them. The tests share no
 * state and can run in any order.
 */
#include "rules/BrickKinds.h"
#include "rules/GameModes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

TEST(BrickKinds, OneRowPerTypeWithItsOwnLetterAndColour)
{
    std::set<char> letters;
    std::set<int> pixels;
    for (int type = BrickEmpty; type < BrickKinds::kCount; ++type)
    {
        const BrickKind& kind = BrickKinds::of(type);
        EXPECT_EQ(type, kind.type);
        EXPECT_TRUE(letters.insert(kind.letter).second) << "letter of type " << type;
        // The three channels are packed into one int, so two rows clash only when red, green and
        // blue all match.
        EXPECT_TRUE(pixels.insert(kind.pixel[0] << 16 | kind.pixel[1] << 8 | kind.pixel[2]).second);
        // Addresses are compared: the lookup must return the table's own row, not an equal copy.
        EXPECT_EQ(&kind, BrickKinds::ofLetter(kind.letter));
        // The loader rounds each 8-bit channel to one decimal before it compares.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(kind.colour[i], std::floor(kind.pixel[i] / 255.0f * 10 + 0.5f) / 10) << "type " << type;
        EXPECT_EQ(&kind, BrickKinds::ofColour(kind.colour[0], kind.colour[1], kind.colour[2], 1.0f));
        EXPECT_EQ(type != BrickEmpty, kind.mesh != nullptr);
    }
    EXPECT_EQ(nullptr, BrickKinds::ofLetter('x'));
    EXPECT_EQ(nullptr, BrickKinds::ofColour(0.5f, 0.5f, 0.5f, 0.99f)) << "alpha must be whole";
    EXPECT_EQ(nullptr, BrickKinds::ofColour(0.5f, 1, 0, 1));
    // A type outside the table is a bare cube that breaks when it is made.
    EXPECT_EQ(nullptr, BrickKinds::of(9).material);
    EXPECT_STREQ("cube.mesh", BrickKinds::of(9).mesh);
    EXPECT_EQ('.', BrickKinds::letter(-3));
}

TEST(BrickKinds, BlowsAndPickUps)
{
    EXPECT_EQ(4, BrickKinds::of(BrickRock).hitPoints);
    // Slot and name run opposite ways here: slot 2 holds roca2 and slot 0 holds roca4.
    EXPECT_STREQ("roca2", BrickKinds::of(BrickRock).damaged[2]);
    EXPECT_STREQ("roca4", BrickKinds::of(BrickRock).damaged[0]);
    for (int type = BrickEmpty; type < BrickKinds::kCount; ++type)
    {
        EXPECT_EQ(type == BrickAir || type == BrickHeart, BrickKinds::isPickUp(type)) << type;
        if (type != BrickRock && type != BrickEmpty)
        {
            EXPECT_EQ(1, BrickKinds::of(type).hitPoints) << type;
        }
    }
}

TEST(BrickKinds, RandomBoardsDrawTheOddsOfEachDifficulty)
{
    // The bounds of a draw of 0..999, as Infinite mode has always used them.
    const int order[8] = {BrickRed, BrickGreen, BrickBlue, BrickYellow, BrickRock, BrickAir, BrickHeart, BrickFixed};
    // Running totals, each an exclusive upper bound for the type at the same place in `order`. On
    // Easy, draws 0..99 are red and 100..499 green. A bound equal to the one before leaves its
    // type no draws, as for hearts on Hard (979, 979).
    const int bounds[3][8] = {
        {100, 500, 800, 970, 990, 997, 1000, 1000},
        {200, 300, 600, 850, 979, 984, 985, 1000},
        {200, 400, 600, 800, 970, 979, 979, 1000},
    };
    for (int d = DifficultyEasy; d <= DifficultyHard; ++d)
    {
        int total = 0;
        for (int type = BrickEmpty; type < BrickKinds::kCount; ++type)
            total += BrickKinds::of(type).odds[d];
        EXPECT_EQ(1000, total) << GameModes::difficultyName(d);
        for (int draw = 0; draw < 1000; ++draw)
        {
            int expected = BrickFixed;
            for (int i = 0; i < 8; ++i)
                if (draw < bounds[d][i])
                {
                    expected = order[i];
                    break;
                }
            // The first bound above the draw decides: on Easy, 100 is not below 100 but is below
            // 500, so green is expected.
            ASSERT_EQ(expected, BrickKinds::randomCell(d, draw)) << "difficulty " << d << " draw " << draw;
        }
    }
    EXPECT_EQ(BrickKinds::randomCell(DifficultyMedium, 500), BrickKinds::randomCell(7, 500));
}

TEST(GameModes, IdsAndNames)
{
    struct Case
    {
        int id;
        const char* name;
    };
    for (const Case& c : {Case{ModeAdventure, "Adventure"}, Case{ModeInfinite, "Infinite"},
                          Case{ModeTimeAttack, "Time Attack"}})
    {
        EXPECT_STREQ(c.name, GameModes::modeName(c.id));
        EXPECT_EQ(c.id, GameModes::modeId(c.name));
    }
    for (const Case& c : {Case{DifficultyEasy, "Easy"}, Case{DifficultyMedium, "Medium"}, Case{DifficultyHard, "Hard"}})
    {
        EXPECT_STREQ(c.name, GameModes::difficultyName(c.id));
        EXPECT_EQ(c.id, GameModes::difficultyId(c.name));
    }
    EXPECT_TRUE(GameModes::isPlayable(ModeAdventure));
    EXPECT_TRUE(GameModes::isPlayable(ModeInfinite));
    // Having a name and an id does not make a mode playable.
    EXPECT_FALSE(GameModes::isPlayable(ModeTimeAttack));
    EXPECT_EQ(-1, GameModes::modeId("adventure"));
    EXPECT_EQ(-1, GameModes::difficultyId("Normal"));
    // An unknown id must give an empty string, not null: EXPECT_STREQ tells the two apart.
    EXPECT_STREQ("", GameModes::modeName(3));
    EXPECT_STREQ("", GameModes::difficultyName(-1));
}
