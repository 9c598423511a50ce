#ifndef DELVORA_HIGH_SCORE_TABLE_H
#define DELVORA_HIGH_SCORE_TABLE_H

#include "scores/HighScoreEntry.h"

#include <string>

namespace Ogre
{
class Overlay;
class OverlayContainer;
class OverlayElement;
class OverlayManager;
}
class ColoredTextAreaOverlayElement;

/// One high-score table on screen: the green headers "Name", "Time" and
/// "Depth" over ten rows in a monospaced font, the first three rows in red,
/// yellow and green. The menu's high-score page owns it while it is open.
class HighScoreTable
{
public:
    /// The table's text area, which the high-score screen fills.
    static constexpr const char* kTableName = "HighScoreTable_table";

    HighScoreTable();
    ~HighScoreTable();

    /// Shows the ten entries of that mode and level.
    void fill(const std::string& mode, const std::string& level);

    /// The caption fill() gives, with its colour codes.
    static std::string caption(const std::string& mode, const std::string& level);
    /// One row of it: the colour code (first four rows), the entry, a line break.
    static std::string row(int position, const HighScoreEntry& entry);

private:
    Ogre::OverlayElement* createText(const std::string& name, const std::string& type, float left, float charHeight,
                                     const std::string& font, const std::string& caption);

    Ogre::OverlayManager* mOverlayMgr;
    Ogre::Overlay* mOverlay;
    Ogre::OverlayContainer* mPanel;
    ColoredTextAreaOverlayElement* mTable;
};

#endif
