#include "rules/BrickKinds.h"

#include "rules/GameModes.h"

namespace
{
// The level images' colour code and Infinite mode's odds are part of the
// game's data: saved levels and seeded games depend on them.
const BrickKind kKinds[BrickKinds::kCount] = {
    {BrickEmpty, '.', {0, 0, 0}, {0, 0, 0}, nullptr, nullptr, {}, 0, false, {0, 0, 0}, {0, 0, 0}},
    {BrickGreen, 'g', {0, 255, 0}, {0, 1, 0}, "cube.mesh", "verde", {}, 1, false, {400, 100, 200},
     {0.20, 0.80, 0.25}},
    {BrickRed, 'r', {255, 0, 0}, {1, 0, 0}, "cube.mesh", "rojo", {}, 1, false, {100, 200, 200},
     {0.92, 0.18, 0.16}},
    {BrickBlue, 'b', {0, 0, 255}, {0, 0, 1}, "cube.mesh", "azul", {}, 1, false, {300, 300, 200},
     {0.18, 0.40, 0.95}},
    {BrickRock, 'o', {255, 0, 255}, {1, 0, 1}, "rock.mesh", "roca", {"roca4", "roca3", "roca2"}, 4, false,
     {20, 129, 170}, {0.5f, 0.5f, 0.5f}},
    {BrickYellow, 'y', {255, 255, 0}, {1, 1, 0}, "cube.mesh", "amarillo", {}, 1, false, {170, 250, 200},
     {1.00, 0.85, 0.12}},
    {BrickAir, 'a', {255, 255, 255}, {1, 1, 1}, "O2.mesh", "O2", {}, 1, true, {7, 5, 9}, {0.5f, 0.5f, 0.5f}},
    {BrickHeart, 'h', {128, 0, 0}, {0.5f, 0, 0}, "corazon.mesh", "corazon", {}, 1, true, {3, 1, 0},
     {0.5f, 0.5f, 0.5f}},
    {BrickFixed, '#', {128, 128, 128}, {0.5f, 0.5f, 0.5f}, "fijo.mesh", "fijo", {}, 1, false, {0, 15, 21},
     {0.5f, 0.5f, 0.5f}},
};

// Any other non-zero type: a plain cube without a material.
const BrickKind kUnknown = {-1, '.', {0, 0, 0}, {0, 0, 0}, "cube.mesh", nullptr, {}, 1, false, {0, 0, 0},
                            {0.5f, 0.5f, 0.5f}};

// The order a random draw tries the kinds in; the draw takes the first whose
// running total of odds exceeds it.
const int kDrawOrder[] = {BrickRed, BrickGreen, BrickBlue, BrickYellow, BrickRock, BrickAir, BrickHeart, BrickFixed};
}

namespace BrickKinds
{
const BrickKind* table() { return kKinds; }

const BrickKind& of(int type) { return type >= 0 && type < kCount ? kKinds[type] : kUnknown; }

const BrickKind* ofLetter(char letter)
{
    for (const BrickKind& kind : kKinds)
        if (kind.letter == letter)
            return &kind;
    return nullptr;
}

const BrickKind* ofColour(float r, float g, float b, float a)
{
    if (a != 1.0f)
        return nullptr;
    for (const BrickKind& kind : kKinds)
        if (kind.colour[0] == r && kind.colour[1] == g && kind.colour[2] == b)
            return &kind;
    return nullptr;
}

int randomCell(int difficulty, int draw)
{
    if (difficulty < DifficultyEasy || difficulty > DifficultyHard)
        difficulty = DifficultyMedium;
    int bound = 0;
    for (int type : kDrawOrder)
    {
        bound += kKinds[type].odds[difficulty];
        if (draw < bound)
            return type;
    }
    return BrickFixed;
}

char letter(int type) { return type >= 0 && type < kCount ? kKinds[type].letter : '.'; }

bool isPickUp(int type) { return of(type).pickUp; }

bool isColour(int type)
{
    return type == BrickGreen || type == BrickRed || type == BrickBlue || type == BrickYellow;
}
}
