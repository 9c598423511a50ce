#ifndef DELVORA_LETTER_PICKER_H
#define DELVORA_LETTER_PICKER_H

#include "scores/LetterGrid.h"

#include <string>
#include <vector>

namespace Ogre
{
class Overlay;
class OverlayContainer;
class OverlayElement;
class TextAreaOverlayElement;
}

/// The player page's letter picker, for a name entered without a keyboard: a
/// night-blue card over the lower half of the screen with the grid's letters
/// and keys, the cell under the cursor on a cream tile, and a line saying
/// which buttons do what. The rules are LetterGrid's; this draws them.
class LetterPicker
{
public:
    LetterPicker();
    ~LetterPicker();
    LetterPicker(const LetterPicker&) = delete;
    LetterPicker& operator=(const LetterPicker&) = delete;

    /// Shown from the first letter.
    void open();
    void close();
    bool isOpen() const { return mOpen; }

    /// The line under the letters that names the buttons ("D-pad: move ...").
    void setHint(const std::string& hint);
    /// One step of the cursor, drawn at once.
    void move(int across, int down);
    const LetterGrid& grid() const { return mGrid; }

private:
    void showCursor();

    LetterGrid mGrid;
    bool mOpen = false;
    Ogre::Overlay* mOverlay = nullptr;
    Ogre::OverlayContainer* mFrame = nullptr;
    Ogre::OverlayContainer* mCard = nullptr;
    Ogre::OverlayContainer* mCursor = nullptr;
    std::vector<std::vector<Ogre::TextAreaOverlayElement*>> mCells; // by row: the letters, then the keys
    Ogre::TextAreaOverlayElement* mHint = nullptr;
};

#endif
