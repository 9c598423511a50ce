#ifndef DELVORA_RULES_BRICK_TYPE_H
#define DELVORA_RULES_BRICK_TYPE_H

/// What a cell of a board holds. The values are stored in level grids and
/// compared as plain ints, so they never change; a grid may hold a value no
/// kind has (it breaks as it is made), which the int underneath keeps.
enum BrickType : int
{
    BrickEmpty = 0,
    BrickGreen = 1,
    BrickRed = 2,
    BrickBlue = 3,
    BrickRock = 4,
    BrickYellow = 5,
    BrickAir = 6,    // air capsule
    BrickHeart = 7,  // extra life
    BrickFixed = 8   // unbreakable
};

#endif
