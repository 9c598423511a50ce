// Draws the game's desktop icon: a wall of glossy coloured bricks under a
// bright sky, one brick dug out of the top row and a pickaxe swinging into the
// hole. Vector drawing, so every size is sharp.
//
// Usage: delvora_icongen OUTPUT_FOLDER SIZE...
// writes OUTPUT_FOLDER/SIZExSIZE/apps/delvora.png for every size.

#include "Canvas.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace
{
// A centre and a radius; the chips use r as half the side of a square instead.
struct Circle
{
    double x, y, r;
};

const Rgba kGreen{0.30, 0.80, 0.28}, kRed{0.93, 0.22, 0.20}, kBlue{0.18, 0.46, 0.95}, kYellow{1.0, 0.80, 0.10};

// Moves a colour towards black for a negative f and towards white for a positive one; f must lie
// in -1..1 to keep channels in range. For 0.30, f = 0.35 gives 0.30 + 0.70 * 0.35 = 0.545, and f =
// -0.55 gives 0.135.
Rgba shade(const Rgba& c, double f)
{
    auto mix = [f](double v) { return f < 0 ? v * (1 + f) : v + (1 - v) * f; };
    return {mix(c.r), mix(c.g), mix(c.b)};
}

void sky(Canvas& c)
{
    cairo_t* cr = c.cr();
    // All coordinates are in a 256-unit square. The panel spans 8 to 248 and its 6-unit outline
    // reaches 3 further, to 5 and 251, so it isn't cut at the edge.
    c.roundedRect(8, 8, 240, 240, 44);
    c.setLinearGradient(0, 8, 0, 248, {{0, Rgba{0.45, 0.85, 1.0}}, {1, Rgba{0.10, 0.45, 0.85}}});
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.05, 0.20, 0.45, 0.9);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);

    // A soft cloud behind everything.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    const Circle puffs[] = {{70, 62, 22}, {96, 52, 28}, {124, 64, 20}, {200, 44, 14}, {216, 40, 18}, {232, 48, 12}};
    // In this loop c is the circle, not the canvas. Each puff is filled by itself, so where two
    // overlap the white gets denser than 0.85.
    for (const Circle& c : puffs)
    {
        cairo_arc(cr, c.x, c.y, c.r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// Every measure is a share of size, so the brick keeps its look at any size. The fill preserves
// the path so that the outline can follow the same shape.
void brick(Canvas& canvas, double x, double y, double size, const Rgba& c)
{
    cairo_t* cr = canvas.cr();
    const double r = size * 0.18;
    canvas.roundedRect(x, y, size, size, r);
    canvas.setVerticalGradient(y, shade(c, 0.35), y + size, shade(c, -0.30));
    cairo_fill_preserve(cr);
    canvas.setColour(shade(c, -0.55));
    cairo_set_line_width(cr, size * 0.06);
    cairo_stroke(cr);

    // The glossy highlight that makes it a toy brick.
    canvas.roundedRect(x + size * 0.14, y + size * 0.10, size * 0.72, size * 0.30, size * 0.14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

void wall(Canvas& c)
{
    cairo_t* cr = c.cr();
    // The wall is 3 * 60 + 2 * 6 = 192 wide, so left = 32 centres it. With top = 40 it ends at
    // 232, 16 above the panel's lower edge.
    const double size = 60, gap = 6, left = 128 - 1.5 * size - gap, top = 248 - 16 - 3 * size - 2 * gap;
    // Pointers rather than colours, so that a null can stand for the missing brick; its hole spans
    // x 98 to 158 and y 40 to 100.
    const Rgba* rows[3][3] = {{&kRed, nullptr, &kGreen}, {&kBlue, &kYellow, &kYellow}, {&kGreen, &kRed, &kBlue}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            if (rows[row][col])
                brick(c, left + col * (size + gap), top + row * (size + gap), size, *rows[row][col]);

    // Chips flying out of the hole.
    cairo_set_source_rgb(cr, 1.0, 0.92, 0.45);
    const Circle chips[] = {{104, 44, 6}, {152, 34, 5}, {124, 26, 4}};
    for (const Circle& chip : chips)
    {
        // Save and restore keep each chip's shift and turn from adding to the next one's. The
        // square is drawn around the origin, so it turns about its own centre.
        cairo_save(cr);
        cairo_translate(cr, chip.x, chip.y);
        cairo_rotate(cr, 0.6);
        cairo_rectangle(cr, -chip.r, -chip.r, 2 * chip.r, 2 * chip.r);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void pickaxe(Canvas& c)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Puts the origin in the hole and turns counter-clockwise by about 37 degrees, which carries
    // the handle's lower end to roughly (206, 143), over the bricks on the right.
    cairo_translate(cr, 150, 70);
    cairo_scale(cr, 0.9, 0.9);
    cairo_rotate(cr, -0.65);
    // Handle.
    c.roundedRect(-8, -10, 16, 112, 7);
    cairo_set_source_rgb(cr, 0.62, 0.38, 0.18);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.32, 0.18, 0.08);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Head: a curved steel blade.
    cairo_move_to(cr, -62, 14);
    // The two curves share their end points, so the blade tapers to a tip on both sides; in the
    // middle they run from y = -8.5 to 0.5, 9 units thick.
    cairo_curve_to(cr, -30, -16, 30, -16, 62, 14);
    cairo_curve_to(cr, 30, -4, -30, -4, -62, 14);
    cairo_close_path(cr);
    c.setLinearGradient(0, -16, 0, 14, {{0, Rgba{0.92, 0.94, 0.98}}, {1, Rgba{0.50, 0.55, 0.62}}});
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.20, 0.22, 0.28);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw(const std::string& path, int size)
{
    Canvas c(size, size);
    // One scale maps the 256 units to any pixel size. Later shapes cover earlier ones, so the
    // order runs from back to front.
    cairo_scale(c.cr(), size / 256.0, size / 256.0);
    sky(c);
    wall(c);
    pickaxe(c);
    c.writePng(path);
}

// Creates every folder along the path, then asks whether the last one exists. The results of mkdir
// are ignored because it also fails for a folder that is already there; the final stat decides.
bool makeFolders(const std::string& path)
{
    // For "out/48x48/apps" this makes "out", "out/48x48" and the whole path. Starting at 1 skips
    // the empty name before a leading slash.
    for (size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/')
            mkdir(path.substr(0, i).c_str(), 0755);
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    for (int i = 2; i < argc; ++i)
    {
        int size = std::atoi(argv[i]);
        // atoi yields 0 for text without a number, so that is rejected here too. Icons of earlier
        // arguments are already written by then.
        if (size < 16 || size > 1024)
        {
            std::fprintf(stderr, "delvora_icongen: bad size %s\n", argv[i]);
            return 2;
        }
        std::string folder = std::string(argv[1]) + "/" + argv[i] + "x" + argv[i] + "/apps";
        try
        {
            if (!makeFolders(folder))
                throw std::runtime_error("cannot make " + folder);
            draw(folder + "/delvora.png", size);
        }
        catch (const std::exception& e)
        {
            std::fprintf(stderr, "delvora_icongen: %s\n", e.what());
            return 1;
        }
    }
    return 0;
}
