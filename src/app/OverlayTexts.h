#ifndef DELVORA_OVERLAY_TEXTS_H
#define DELVORA_OVERLAY_TEXTS_H

#include <string>
#include <vector>

/// Every text the overlays show at this moment, where it stands on the
/// window and how tall its letters are, in pixels: for scripted runs that
/// check a screen's layout at a window size (nothing overlaps, nothing is
/// too small to read).
class OverlayTexts
{
public:
    struct Text
    {
        std::string name;
        std::string caption; // without colour codes, lines joined by "|"
        float left, top, width, height; // pixels
        float letterHeight;             // pixels
    };
    /// The visible text areas of the visible overlays of a window of that size.
    static std::vector<Text> shown(unsigned windowWidth, unsigned windowHeight);
    /// One line a text: "TEXT name left top width height letter caption".
    static std::string line(const Text& text);
};

#endif
