#ifndef DELVORA_RULES_BRICK_KINDS_H
#define DELVORA_RULES_BRICK_KINDS_H

#include "rules/BrickType.h"

/// Everything the game knows about one kind of brick, in one row: how level
/// sources and dumps write it, how level images colour it, how it looks, how
/// many blows it takes and how often random boards draw it.
struct BrickKind
{
    int type;
    char letter;              // in level sources, dumps and test layouts
    unsigned char pixel[3];   // 8-bit colour in a level image
    float colour[3];          // the same colour after the loader rounds it to one decimal
    const char* mesh;         // null for an empty cell
    const char* material;     // null: an unknown kind, broken as soon as it is made
    const char* damaged[3];   // material with 1, 2, 3 hit points left (rocks), else null
    int hitPoints;
    bool pickUp;              // the player collects it instead of standing on it
    int odds[3];              // per thousand random cells: Easy, Medium, Hard
    double swatch[3];         // colour of its cube in the level previews
};

namespace BrickKinds
{
/// The row of a type; a type outside the table gets the row of unknown kinds.
const BrickKind& of(int type);
/// The row of a letter, or null when no kind is written that way.
const BrickKind* ofLetter(char letter);
/// The kind a rounded level-image colour stands for, or null.
const BrickKind* ofColour(float r, float g, float b, float a);
/// The type a random cell takes for a draw of 0..999 at a difficulty (Medium
/// for a difficulty outside the three).
int randomCell(int difficulty, int draw);

char letter(int type);
bool isPickUp(int type);
/// The four colours whose groups break together, join and fall as one.
bool isColour(int type);

/// The table, one row per type from BrickEmpty to BrickFixed.
constexpr int kCount = BrickFixed + 1;
const BrickKind* table();
}

#endif
