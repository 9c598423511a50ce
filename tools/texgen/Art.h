#ifndef DELVORA_TEXGEN_ART_H
#define DELVORA_TEXGEN_ART_H

#include "Canvas.h"
#include "Media.h"

#include <string>

/// The font files the pictures letter with (the same files the game ships).
struct Fonts
{
    std::string display; // the bold, friendly face of the logo and the captions
    std::string sans;    // small readable labels
};

/// Shared colours of the game's look.
namespace Palette
{
const Rgba ink = rgb(0x2d1b4e);      // every outline
const Rgba white = rgb(0xffffff);
const Rgba green = rgb(0x4cd137);
const Rgba red = rgb(0xff4757);
const Rgba blue = rgb(0x1e90ff);
const Rgba yellow = rgb(0xffd32a);
const Rgba orange = rgb(0xff9f1a);
const Rgba cyan = rgb(0x3ee6ff);
const Rgba pink = rgb(0xff6b9d);
}

/// A white glossy crescent over the upper part of a shape, clipped to the current path.
void gloss(Canvas& c, double x, double y, double w, double h, double alpha = 0.55);

// Each painter writes its pictures into the media's textures.
void paintHud(Media& media, const Fonts& fonts);
void paintMenu(Media& media, const Fonts& fonts);
void paintKeyboard(Media& media, const Fonts& fonts);
void paintLogos(Media& media, const Fonts& fonts);
void paintBackdrops(Media& media, const Fonts& fonts);
void paintParticles(Media& media, const Fonts& fonts);
void paintHints(Media& media, const Fonts& fonts);

#endif
