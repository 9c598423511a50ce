#ifndef DELVORA_TEST_RULES_LAYOUT_H
#define DELVORA_TEST_RULES_LAYOUT_H

#include "rules/BoardRules.h"
#include "rules/BrickKinds.h"

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

/// A board written one letter a cell, top row first, in the letters of the
/// brick kinds ('.' empty, 'g' green, 'o' rock, 'a' air, '#' fixed ...).
using Rows = std::vector<std::string>;

inline BoardLayout layoutOf(const Rows& rows)
{
    BoardLayout layout;
    layout.rows = static_cast<int>(rows.size());
    layout.columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    for (const std::string& row : rows)
        for (char letter : row)
        {
            const BrickKind* kind = BrickKinds::ofLetter(letter);
            if (!kind)
                throw std::invalid_argument(std::string("no brick kind is written '") + letter + "'");
            layout.cells.push_back(kind->type);
        }
    return layout;
}

/// Nine columns of cells drawn from `letters`, each as likely as its count there.
inline Rows randomRows(int rows, std::mt19937& random, const std::string& letters)
{
    Rows board(static_cast<size_t>(rows), std::string(9, '.'));
    std::uniform_int_distribution<size_t> pick(0, letters.size() - 1);
    for (std::string& row : board)
        for (char& c : row)
            c = letters[pick(random)];
    return board;
}

/// The board as letters, moving bricks in upper case, as the game's dumps write it.
inline std::string describe(const BoardRules& rules)
{
    std::string text;
    for (int r = 0; r < rules.getRows(); ++r)
    {
        for (int c = 0; c < rules.getColumns(); ++c)
        {
            int b = rules.brickAt(c, r);
            char letter = b < 0 ? '.' : BrickKinds::letter(rules.brick(b).type);
            if (b >= 0 && rules.brick(b).breakDelay > 0)
                letter = '*';
            else if (b >= 0 && rules.brick(b).isMoving())
                letter = static_cast<char>(letter - 'a' + 'A');
            text += letter;
        }
        text += '\n';
    }
    return text;
}

inline int countEvents(const BoardEvents& events, int kind)
{
    int n = 0;
    for (const BoardEvent& e : events)
        n += e.kind == kind;
    return n;
}

#endif
