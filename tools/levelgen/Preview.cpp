/*
 * Turns boards into two kinds of PNG: a level image whose pixels are data, written straight into
 * memory, and a 256-pixel picture painted in layers with cairo. For the picture, writePreview lays
 * down the backdrop, the dark earth, the cells and last the digger, each covering what came
 * before. The draw helpers share one cairo context and therefore its current colour and path, so
 * each sets its own colours before it fills or strokes. Both writers need at least one row in the
 * board and hand the result to finish.
 */
#include "Preview.h"

#include "Canvas.h"
#include "rules/BrickKinds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace
{
const int kPreviewSize = 256;  // pixels, square: a power of two for the texture
const double kCell = 26.0;     // pixels per brick in the preview
const double kSkyRows = 1.6;   // bricks of background above the board

Rgba lighter(const Rgba& c, double t) { return mix(c, {1, 1, 1}, t); }
Rgba darker(const Rgba& c, double t) { return mix(c, {0, 0, 0}, t); }

// Turns the exception of a failed write into the bool and message that the writers return; error
// is left alone on success.
bool finish(const Canvas& canvas, const std::string& path, std::string& error)
{
    try
    {
        canvas.writePng(path);
        return true;
    }
    catch (const std::runtime_error& e)
    {
        error = e.what();
        return false;
    }
}

// ------------------------------------------------------------ backgrounds

struct Backdrop
{
    Rgba top, bottom, hills;
};

Backdrop backdropOf(const std::string& scene)
{
    if (scene == "cave")
        return {{0.16, 0.10, 0.24}, {0.36, 0.22, 0.30}, {0.24, 0.15, 0.22}};
    if (scene == "desert")
        return {{0.98, 0.62, 0.30}, {1.00, 0.88, 0.55}, {0.90, 0.66, 0.36}};
    if (scene == "lava")
        return {{0.30, 0.08, 0.05}, {1.00, 0.52, 0.15}, {0.26, 0.10, 0.08}};
    if (scene == "ice")
        return {{0.55, 0.78, 0.95}, {0.92, 0.98, 1.00}, {0.80, 0.90, 0.98}};
    return {{0.35, 0.65, 0.98}, {0.80, 0.93, 1.00}, {0.45, 0.78, 0.40}}; // "sky" and anything else
}

void drawBackdrop(Canvas& c, const Backdrop& backdrop)
{
    cairo_t* cr = c.cr();
    c.setVerticalGradient(0, backdrop.top, kPreviewSize, backdrop.bottom);
    cairo_paint(cr);

    // Rolling hills (or dunes, drifts, rock walls) behind the wall of bricks.
    c.setColour(backdrop.hills);
    cairo_move_to(cr, 0, kPreviewSize);
    // The two waves add up to 16 at most, so the crest stays between y = 44 and 76. That is below
    // the board's top at 41.6: the hills show in the strips beside the wall and faintly through
    // the earth. The step of 4 ends exactly at 256.
    for (int x = 0; x <= kPreviewSize; x += 4)
        cairo_line_to(cr, x, 60 + 10 * std::sin(x * 0.035) + 6 * std::sin(x * 0.11 + 1.0));
    cairo_line_to(cr, kPreviewSize, kPreviewSize);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// ------------------------------------------------------------ bricks

Rgba colourOfCell(char cell)
{
    // Uses the kind's swatch, the colour for pictures, while the level image stores its pixel
    // value. An unknown letter becomes grey.
    const BrickKind* kind = BrickKinds::ofLetter(cell);
    if (!kind)
        return {0.5, 0.5, 0.5};
    return {kind->swatch[0], kind->swatch[1], kind->swatch[2]};
}

void drawCube(Canvas& canvas, double x, double y, const Rgba& c)
{
    cairo_t* cr = canvas.cr();
    // Leaves 1.5 pixels free on each side, so neighbouring cubes of 23 pixels stand 3 apart before
    // their outlines.
    const double inset = 1.5, size = kCell - 2 * inset;
    canvas.roundedRect(x + inset, y + inset, size, size, 5);
    canvas.setLinearGradient(x, y, x + kCell * 0.4, y + kCell, {{0, lighter(c, 0.35)}, {1, darker(c, 0.3)}});
    cairo_fill_preserve(cr);
    canvas.setColour(darker(c, 0.55));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A glossy highlight in the upper left corner.
    cairo_save(cr);
    // A unit circle under an uneven scale gives an ellipse. The path keeps its shape after the
    // restore, which also brings back the old colour, so the white is set after it.
    cairo_translate(cr, x + kCell * 0.36, y + kCell * 0.30);
    cairo_scale(cr, kCell * 0.22, kCell * 0.12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
}

// Draws a nine-sided lump whose corners vary with seed. The caller passes the cell's index, so
// neighbouring rocks differ while the same board gives the same picture each time.
void drawRock(Canvas& c, double x, double y, int seed)
{
    cairo_t* cr = c.cr();
    double cx = x + kCell / 2, cy = y + kCell / 2;
    // Drops any point left by earlier drawing, such as the one cairo keeps after the text of an
    // air capsule. Without it the first line_to would draw an edge from there instead of starting
    // the outline.
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i)
    {
        double a = i * 2 * M_PI / 9;
        // The radius runs from 0.33 to 0.47 of a cell, 8.6 to 12.2 pixels, so even with its
        // outline the rock stays within the 13 pixels to the cell's edge.
        double r = kCell * (0.40 + 0.07 * std::sin(seed * 1.7 + i * 2.3));
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    c.setRadialGradient(cx - 4, cy - 4, 1, cx, cy, kCell * 0.5,
                        {{0, Rgba{0.70, 0.64, 0.58}}, {1, Rgba{0.36, 0.31, 0.28}}});
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.22, 0.19, 0.17);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 5, cy - 2);
    cairo_line_to(cr, cx, cy + 1);
    cairo_line_to(cr, cx + 3, cy + 6);
    cairo_stroke(cr);
}

void drawAir(Canvas& c, double x, double y)
{
    cairo_t* cr = c.cr();
    double cx = x + kCell / 2, cy = y + kCell / 2;
    c.roundedRect(cx - kCell * 0.22, cy - kCell * 0.38, kCell * 0.44, kCell * 0.76, kCell * 0.2);
    c.setLinearGradient(cx - 8, 0, cx + 8, 0, {{0, Rgba{0.75, 0.95, 1.0}}, {1, Rgba{0.25, 0.60, 0.90}}});
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.10, 0.30, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 8);
    // The text position is the left end of the baseline, not its centre, hence the shift left and
    // down.
    cairo_move_to(cr, cx - 6, cy + 3);
    cairo_show_text(cr, "O2");
}

void drawHeart(Canvas& c, double x, double y)
{
    cairo_t* cr = c.cr();
    double cx = x + kCell / 2, top = y + kCell * 0.30, s = kCell * 0.40;
    cairo_move_to(cr, cx, y + kCell * 0.85);
    // Two mirrored curves: from the tip up the left side to the notch, then down the right side.
    // The outer control points lie 14.6 pixels from the middle, past the cell's edge, but the
    // curve itself bulges only about 9.
    cairo_curve_to(cr, cx - s * 1.4, top + s * 0.6, cx - s * 0.9, top - s * 0.8, cx, top);
    cairo_curve_to(cr, cx + s * 0.9, top - s * 0.8, cx + s * 1.4, top + s * 0.6, cx, y + kCell * 0.85);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.95, 0.15, 0.35);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.02, 0.10);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, cx - s * 0.35, top + s * 0.1, s * 0.18, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

void drawFixed(Canvas& c, double x, double y)
{
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, x + 0.5, y + 0.5, kCell - 1, kCell - 1);
    c.setLinearGradient(x, y, x + kCell, y + kCell, {{0, Rgba{0.62, 0.64, 0.68}}, {1, Rgba{0.30, 0.31, 0.35}}});
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.18);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i)
    {
        // The low bit of i picks left or right and the next one top or bottom, so i = 2 is the
        // lower left corner.
        double rx = x + (i % 2 ? kCell - 5 : 5), ry = y + (i / 2 ? kCell - 5 : 5);
        cairo_arc(cr, rx, ry, 1.8, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.85, 0.86, 0.9);
        cairo_fill(cr);
    }
}

void drawCell(Canvas& c, char cell, double x, double y, int seed)
{
    const BrickKind* kind = BrickKinds::ofLetter(cell);
    // Every colour shares one drawing, so colours are sorted out before the switch. Empty and
    // unknown cells draw nothing and leave the earth visible.
    if (kind && BrickKinds::isColour(kind->type))
    {
        drawCube(c, x, y, colourOfCell(cell));
        return;
    }
    switch (kind ? kind->type : BrickEmpty)
    {
    case BrickRock: drawRock(c, x, y, seed); break;
    case BrickAir: drawAir(c, x, y); break;
    case BrickHeart: drawHeart(c, x, y); break;
    case BrickFixed: drawFixed(c, x, y); break;
    default: break;
    }
}

/// The little digger standing where the game drops it, on top of the middle column.
void drawDigger(Canvas& c, double cx, double feet)
{
    // feet is the y the digger stands on, and everything is measured upwards from it. The helmet's
    // top is 29.5 above, so on an untouched top row, with feet at 41.6, it still fits at y = 12.1.
    cairo_t* cr = c.cr();
    // Body and legs.
    c.roundedRect(cx - 6, feet - 16, 12, 13, 4);
    cairo_set_source_rgb(cr, 0.15, 0.45, 0.85);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 5, feet - 4, 4, 4);
    cairo_rectangle(cr, cx + 1, feet - 4, 4, 4);
    cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
    cairo_fill(cr);
    // Head and helmet with its lamp.
    cairo_arc(cr, cx, feet - 21, 6, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1.0, 0.82, 0.65);
    cairo_fill(cr);
    // With y pointing down, the angles from pi to 2 pi form the upper half of the circle; closing
    // the path draws the brim.
    cairo_arc(cr, cx, feet - 23, 6.5, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1.0, 0.75, 0.05);
    cairo_fill(cr);
    cairo_arc(cr, cx + 4, feet - 26, 2, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 0.8);
    cairo_fill(cr);
    cairo_arc(cr, cx + 2, feet - 20, 1, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_fill(cr);
}
}

bool writeLevelImage(const Board& board, const std::string& path, std::string& error)
{
    const int rows = static_cast<int>(board.size());
    // The first row sets the width, so all rows must be as long as it.
    const int columns = static_cast<int>(board[0].size());
    Canvas canvas(columns, rows, Canvas::Lines::Sharp, CAIRO_FORMAT_RGB24);
    // Rows start stride bytes apart, which may be more than the 4 bytes a pixel times the width. A
    // colour of 128, 0, 0 is stored as 0xff800000.
    canvas.editPixels([&](unsigned char* data, int stride) {
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
            {
                // cellColour leaves the array alone for an unknown letter, which then comes out
                // black.
                unsigned char rgb[3] = {0, 0, 0};
                cellColour(board[y][x], rgb);
                // RGB24 pixels are native-endian 32-bit words, blue in the low byte.
                uint32_t pixel = 0xff000000u | (uint32_t(rgb[0]) << 16) | (uint32_t(rgb[1]) << 8) | rgb[2];
                *reinterpret_cast<uint32_t*>(data + y * stride + x * 4) = pixel;
            }
    });
    return finish(canvas, path, error);
}

bool writePreview(const Level& level, const std::string& path, std::string& error)
{
    Canvas c(kPreviewSize, kPreviewSize, Canvas::Lines::Sharp, CAIRO_FORMAT_RGB24);
    cairo_t* cr = c.cr();
    // The level is const, so the key is looked up with find; a level without it gets the sky.
    auto scene = level.keys.find("background_scene");
    drawBackdrop(c, backdropOf(scene == level.keys.end() ? "sky" : scene->second));

    const Board& board = level.boards.front();
    const double left = (kPreviewSize - kCell * 9) / 2;
    const double top = kCell * kSkyRows;
    // 214.4 / 26 is 8.2, rounded up to 9: the ninth row begins at 249.6 and is cut off by the
    // picture's lower edge.
    const int visible = static_cast<int>(std::ceil((kPreviewSize - top) / kCell));
    // The earth the wall is dug into, so empty cells read as holes.
    cairo_rectangle(cr, left, top, kCell * 9, kPreviewSize - top);
    cairo_set_source_rgba(cr, 0.18, 0.11, 0.07, 0.85);
    cairo_fill(cr);
    // A board with fewer rows ends early and leaves bare earth below it.
    for (int r = 0; r < visible && r < static_cast<int>(board.size()); ++r)
        for (int col = 0; col < 9; ++col)
            drawCell(c, board[r][col], left + col * kCell, top + r * kCell, r * 9 + col);

    int landing = 0; // the digger lands on the first brick of the middle column
    // Anything but '.' stops the fall, capsules and hearts included. With two empty cells on top,
    // feet are at 41.6 + 2 * 26 = 93.6; a wholly empty column puts them at the board's lower edge.
    while (landing < static_cast<int>(board.size()) && board[landing][4] == '.')
        ++landing;
    drawDigger(c, left + 4.5 * kCell, top + landing * kCell);
    return finish(c, path, error);
}
