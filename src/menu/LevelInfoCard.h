#ifndef DELVORA_LEVEL_INFO_CARD_H
#define DELVORA_LEVEL_INFO_CARD_H

#include <string>

/// The light card under the level page's facts, so their black letters read
/// well over every backdrop, the dark cave included. Its picture is drawn
/// here once: a cream card with rounded corners and a golden rim that matches
/// the frame of the level preview.
namespace LevelInfoCard
{
/// The material of the card, made on the first call.
const std::string& material();

/// Opacity of the card's picture at a pixel of a card `width` x `height`
/// pixels with corners of `radius`: 1 inside, 0 outside, smooth over one pixel.
float coverage(float x, float y, float width, float height, float radius);
}

#endif
