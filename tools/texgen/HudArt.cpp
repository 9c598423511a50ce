// The in-game HUD icons: depth arrow, clock, heart (tiles once per life),
// the air bottle with its contents, and the game-over skull.
#include "Art.h"

#include <cmath>

using namespace Palette;

// Uses up the caller's path: it becomes the clip, and cairo_restore brings back the old clip but
// not the path. A caller that still needs its outline must build the path again.
void gloss(Canvas& c, double x, double y, double w, double h, double alpha)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_clip(cr);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Scaling a unit circle makes the ellipse. The matrix is put back before the gradient is set,
    // so y and y + h mean picture coordinates there; the path keeps its shape because cairo stores
    // points already transformed.
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_matrix(cr, &m);
    c.setVerticalGradient(y, Rgba{1, 1, 1, alpha}, y + h, Rgba{1, 1, 1, 0});
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace
{
void arrowPath(cairo_t* cr)
{
    cairo_move_to(cr, 42, 10);
    cairo_line_to(cr, 86, 10);
    cairo_line_to(cr, 86, 58);
    cairo_line_to(cr, 114, 58);
    cairo_line_to(cr, 64, 116);
    cairo_line_to(cr, 14, 58);
    cairo_line_to(cr, 42, 58);
    cairo_close_path(cr);
}

void paintArrow(Media& media)
{
    Canvas c(128, 128, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    arrowPath(cr);
    c.setVerticalGradient(10, yellow, 116, orange);
    // Preserved because gloss clips to the current path.
    cairo_fill_preserve(cr);
    gloss(c, 20, 0, 70, 70, 0.6);
    // Built a second time since gloss has consumed it. Outlining after the gloss keeps the dark
    // rim free of the highlight.
    arrowPath(cr);
    c.outline(ink, 8);
    // The shadow is made from the alpha of what has been painted so far, so it has to come after
    // the last stroke.
    c.dropShadow(3, 4, 6, 0.5);
    c.writePng(media.texture("hud_arrow.png"));
}

void paintClock(Media& media)
{
    Canvas c(128, 128, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    const double cx = 64, cy = 68;
    // Bells and feet first, so the face covers their roots.
    for (int side = -1; side <= 1; side += 2)
    {
        // The squash by 0.7 applies to the bell's path only. It is undone before the outline is
        // drawn, which keeps the pen equally thick all round.
        cairo_save(cr);
        cairo_translate(cr, cx + side * 34, cy - 40);
        cairo_rotate(cr, side * 0.6);
        cairo_scale(cr, 1.0, 0.7);
        cairo_arc(cr, 0, 0, 18, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        cairo_restore(cr);
        c.setVerticalGradient(cy - 56, yellow, cy - 30, orange);
        cairo_fill_preserve(cr);
        c.outline(ink, 6);
        cairo_move_to(cr, cx + side * 28, cy + 40);
        cairo_line_to(cr, cx + side * 38, cy + 54);
        c.outline(ink, 9);
    }
    c.circle(cx, cy, 50);
    c.setVerticalGradient(cy - 50, rgb(0xff6b6b), cy + 50, rgb(0xd63031));
    cairo_fill_preserve(cr);
    c.outline(ink, 7);
    c.circle(cx, cy, 38);
    c.setRadialGradient(cx - 8, cy - 10, 46, white, rgb(0xe8f4ff));
    cairo_fill_preserve(cr);
    c.outline(ink, 4);
    // Marks are 30 degrees apart, clockwise from twelve: sin drives x and minus cos drives y, so i
    // = 3 points right. Each third mark starts at radius 27 instead of 31 and is thicker.
    for (int i = 0; i < 12; ++i)
    {
        double a = i * M_PI / 6;
        double r0 = (i % 3 == 0) ? 27 : 31;
        cairo_move_to(cr, cx + r0 * std::sin(a), cy - r0 * std::cos(a));
        cairo_line_to(cr, cx + 34 * std::sin(a), cy - 34 * std::cos(a));
        c.outline(ink, (i % 3 == 0) ? 5 : 3);
    }
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - 26);
    c.outline(ink, 6);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 18, cy + 6);
    c.outline(rgb(0x1e90ff), 5);
    c.circle(cx, cy, 5);
    c.fillAndOutline(red, ink, 2);
    // Traces the rim again as the clip for the gloss, which is painted after the hands so that it
    // lies over them like glass.
    c.circle(cx, cy, 50);
    gloss(c, cx - 40, cy - 48, 60, 40, 0.5);
    c.dropShadow(3, 4, 6, 0.5);
    c.writePng(media.texture("hud_clock.png"));
}

// Fill, gloss and outline follow the same order as in paintArrow, with the path rebuilt after
// gloss. The highlight covers the left lobe only: for the 100 wide heart centred on 64 it spans x
// 22 to 62.
void heart(Canvas& c, double cx, double y, double w, double h, double line)
{
    cairo_t* cr = c.cr();
    c.heartPath(cx, y, w, h);
    c.setVerticalGradient(y, rgb(0xff7b95), y + h, rgb(0xe8173c));
    cairo_fill_preserve(cr);
    gloss(c, cx - w * 0.42, y + h * 0.02, w * 0.4, h * 0.36, 0.85);
    c.heartPath(cx, y, w, h);
    c.outline(ink, line);
}

void paintHeart(Media& media)
{
    // One life per tile: the gap at the sides keeps a row of hearts apart.
    Canvas c(128, 128, Canvas::Lines::Round);
    // The heart reaches from x 14 to 114, and half the line width leaves about 10 pixels clear on
    // either side for the shadow and the gap.
    heart(c, 64, 16, 100, 96, 7);
    c.dropShadow(2, 4, 5, 0.45);
    c.writePng(media.texture("hud_heart.png"));
}

// The bottle's body; the top 20 % of the picture (y < 51.2) is neck and cap,
// so full air, which shows the bottom 80 % of the contents, fills the body,
// and the body's floor lies on the picture's bottom edge, where no air is.
void bottleBody(cairo_t* cr)
{
    // Shared by the bottle, its air and the warning, so the three pictures line up when laid over
    // each other. A change of shape here changes them together.
    cairo_move_to(cr, 46, 44);
    cairo_curve_to(cr, 46, 62, 14, 66, 14, 92);
    cairo_line_to(cr, 14, 230);
    cairo_curve_to(cr, 14, 248, 22, 252, 40, 252);
    cairo_line_to(cr, 88, 252);
    cairo_curve_to(cr, 106, 252, 114, 248, 114, 230);
    cairo_line_to(cr, 114, 92);
    cairo_curve_to(cr, 114, 66, 82, 62, 82, 44);
    cairo_close_path(cr);
}

void paintBottle(Media& media)
{
    Canvas c(128, 256, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    bottleBody(cr);
    c.setColour(Rgba{0.85, 0.95, 1.0, 0.22});
    cairo_fill_preserve(cr);
    c.outline(ink, 7);
    // Glass highlights.
    cairo_move_to(cr, 28, 100);
    cairo_line_to(cr, 28, 218);
    c.outline(Rgba{1, 1, 1, 0.75}, 7);
    cairo_move_to(cr, 28, 86);
    cairo_line_to(cr, 30, 82);
    c.outline(Rgba{1, 1, 1, 0.75}, 7);
    cairo_move_to(cr, 100, 120);
    cairo_line_to(cr, 100, 150);
    c.outline(Rgba{1, 1, 1, 0.4}, 5);
    // Level marks on the right.
    for (int i = 1; i < 4; ++i)
    {
        // Splits the body between 51.2 and the floor at 252 into quarters, with marks at 101.4,
        // 151.6 and 201.8. The 51.2 is the same line at which paintBottleAir starts its contents.
        double y = 51.2 + i * (252 - 51.2) / 4;
        cairo_move_to(cr, 96, y);
        cairo_line_to(cr, 108, y);
        c.outline(Rgba{0.18, 0.1, 0.3, 0.55}, 4);
    }
    // Cap.
    c.roundedRect(38, 6, 52, 40, 10);
    // Painted after the body, the cap hides the top of the neck at y 44, as it reaches down to 46.
    c.setVerticalGradient(6, rgb(0xff6b6b), 46, rgb(0xc0392b));
    cairo_fill_preserve(cr);
    c.outline(ink, 7);
    for (int i = 0; i < 3; ++i)
    {
        cairo_move_to(cr, 52 + i * 12, 14);
        cairo_line_to(cr, 52 + i * 12, 38);
        c.outline(Rgba{0.18, 0.1, 0.3, 0.45}, 3);
    }
    c.roundedRect(44, 10, 14, 10, 4);
    c.setColour(Rgba{1, 1, 1, 0.6});
    cairo_fill(cr);
    c.writePng(media.texture("hud_bottle.png"));
}

void paintBottleAir(Media& media)
{
    Canvas c(128, 256, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    // Clips intersect, so this one keeps the neck empty and the body clip below trims the rest.
    // The rectangle runs past the bottom edge, where the picture ends anyway.
    cairo_rectangle(cr, 0, 51.2, 128, 256);
    cairo_clip(cr);
    bottleBody(cr);
    // Preserving the path lets the same body be filled next; the clip stays on, so the bubbles
    // cannot spill over the glass either.
    cairo_clip_preserve(cr);
    c.setVerticalGradient(51, rgb(0x9ff7ff), 252, rgb(0x0fa3e0));
    cairo_fill(cr);
    // Bubbles rising through the air.
    const double bubbles[][3] = {{40, 224, 9}, {70, 190, 6}, {88, 234, 7}, {56, 150, 8},
                                 {84, 120, 5}, {38, 100, 6}, {66, 80, 4}, {96, 170, 4}};
    for (const auto& b : bubbles)
    {
        c.circle(b[0], b[1], b[2]);
        c.setColour(Rgba{1, 1, 1, 0.35});
        cairo_fill_preserve(cr);
        c.outline(Rgba{1, 1, 1, 0.8}, 2);
        // The glint sits up and to the left in proportion to the bubble: for radius 9 it is 3.15
        // off centre with a radius of 2.7.
        c.circle(b[0] - b[2] * 0.35, b[1] - b[2] * 0.35, b[2] * 0.3);
        c.setColour(Rgba{1, 1, 1, 0.9});
        cairo_fill(cr);
    }
    c.writePng(media.texture("hud_bottle_air.png"));
}

// Laid over the bottle when the air runs low, blinking: a red glow round the
// glass and a red wash inside it.
void paintBottleWarning(Media& media)
{
    Canvas c(128, 256, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    bottleBody(cr);
    // A wide faint stroke under a narrow strong one makes the glow fade outwards. Strokes are
    // centred on the path, so half of each lies inside the glass, beneath the red wash.
    c.outline(Rgba{1, 0.2, 0.15, 0.35}, 24);
    bottleBody(cr);
    c.outline(Rgba{1, 0.3, 0.2, 0.95}, 11);
    bottleBody(cr);
    c.setColour(Rgba{1, 0.15, 0.1, 0.4});
    cairo_fill(cr);
    c.writePng(media.texture("hud_bottle_warning.png"));
}

void bone(Canvas& c, double angle)
{
    cairo_t* cr = c.cr();
    // Draws the bone lying flat round the origin and turns it about (128, 168), the point where
    // the two bones cross. Restoring the matrix does not move the finished path.
    cairo_save(cr);
    cairo_translate(cr, 128, 168);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    c.roundedRect(-118, -12, 236, 24, 8);
    for (int end = -1; end <= 1; end += 2)
        for (int side = -1; side <= 1; side += 2)
            c.circle(end * 118, side * 14, 17);
    cairo_restore(cr);
    // With the winding rule, overlapping parts that run the same way stay filled instead of
    // cancelling out.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.setColour(rgb(0xfff3d6));
    cairo_fill_preserve(cr);
    c.outline(ink, 8);
}

void skullShape(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    // The arc goes over the top of the head from lower left to lower right, about (57, 153) to
    // (199, 153), and leaves the bottom open for the jaw that follows.
    cairo_arc(cr, 128, 108, 84, M_PI * 0.82, M_PI * 2.18);
    cairo_line_to(cr, 186, 178);
    cairo_curve_to(cr, 186, 214, 170, 220, 150, 220);
    cairo_line_to(cr, 106, 220);
    cairo_curve_to(cr, 86, 220, 70, 214, 70, 178);
    cairo_close_path(cr);
}

void paintSkull(Media& media)
{
    Canvas c(256, 256, Canvas::Lines::Round);
    cairo_t* cr = c.cr();
    // The bones come first so that the skull covers their crossing.
    bone(c, 0.55);
    bone(c, -0.55);
    skullShape(cr);
    c.setRadialGradient(110, 80, 170, white, rgb(0xe9dcc0));
    cairo_fill_preserve(cr);
    gloss(c, 70, 30, 90, 60, 0.7);
    skullShape(cr);
    c.outline(ink, 9);
    for (int side = -1; side <= 1; side += 2)
    {
        cairo_save(cr);
        cairo_translate(cr, 128 + side * 36, 120);
        cairo_rotate(cr, side * 0.2);
        cairo_scale(cr, 1.0, 1.15);
        cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
        cairo_restore(cr);
        c.setColour(ink);
        cairo_fill(cr);
        // The offset of -7 is not multiplied by side, so both eyes catch the light from the left;
        // only the sockets' tilt is mirrored.
        c.circle(128 + side * 36 - 7, 110, 6);
        c.setColour(Rgba{1, 1, 1, 0.85});
        cairo_fill(cr);
    }
    cairo_move_to(cr, 128, 150);
    cairo_line_to(cr, 118, 170);
    cairo_line_to(cr, 138, 170);
    cairo_close_path(cr);
    c.setColour(ink);
    cairo_fill_preserve(cr);
    // Stroking in the fill's own colour grows the nose by 2 pixels all round.
    c.outline(ink, 4);
    // Five tooth lines at x 98 to 158, 15 apart, hanging from the mouth line at y 190.
    for (int i = -2; i <= 2; ++i)
    {
        cairo_move_to(cr, 128 + i * 15, 190);
        cairo_line_to(cr, 128 + i * 15, 216);
        c.outline(ink, 5);
    }
    cairo_move_to(cr, 92, 190);
    cairo_line_to(cr, 164, 190);
    c.outline(ink, 5);
    c.dropShadow(4, 6, 10, 0.55);
    c.writePng(media.texture("hud_skull.png"));
}
}

// Each painter opens its own Canvas and writes its own file, so the order of these calls does not
// matter.
void paintHud(Media& media, const Fonts&)
{
    paintArrow(media);
    paintClock(media);
    paintHeart(media);
    paintBottle(media);
    paintBottleAir(media);
    paintBottleWarning(media);
    paintSkull(media);
}
