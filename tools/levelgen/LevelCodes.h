#ifndef DELVORA_LEVEL_CODES_H
#define DELVORA_LEVEL_CODES_H

/// The colour a layout character is stored as in a level image (8-bit RGB),
/// the one table shared by the level generator and the tests' level files.
/// The level loader rounds each channel to one decimal: 128 reads as 0.5.
inline bool cellColour(char cell, unsigned char rgb[3])
{
    struct Code
    {
        char cell;
        unsigned char r, g, b;
    };
    static const Code codes[] = {
        {'.', 0, 0, 0},       {'g', 0, 255, 0},   {'r', 255, 0, 0},
        {'b', 0, 0, 255},     {'y', 255, 255, 0}, {'o', 255, 0, 255},
        {'a', 255, 255, 255}, {'h', 128, 0, 0},   {'#', 128, 128, 128},
    };
    for (const Code& code : codes)
        if (code.cell == cell)
        {
            rgb[0] = code.r;
            rgb[1] = code.g;
            rgb[2] = code.b;
            return true;
        }
    return false;
}

#endif
