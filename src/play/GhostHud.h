#ifndef DELVORA_GHOST_HUD_H
#define DELVORA_GHOST_HUD_H

#include <memory>
#include <string>

class OverlayCaption;

/// What the HUD says of the ghost: which board it is on while it is not on
/// the player's, and for a few seconds after each board the player reaches,
/// the player's time there against the ghost's ("−1.4 s" in green when
/// ahead, "+2.0 s" in red when behind).
class GhostHud
{
public:
    GhostHud();
    ~GhostHud();

    /// "" while the ghost is on the player's board.
    void setWhere(const std::string& text);
    /// The player reached a board `leadMs` before the ghost did (below 0: after it).
    void showLead(int leadMs);
    void update(unsigned long elapsedMs);
    void setVisible(bool visible);

    /// "Ghost: board 2 / 3", or "Ghost: finished" once its game is over.
    static std::string whereText(int board, int boards, bool finished);
    /// The player's time minus the ghost's, in tenths of a second: "−1.4 s", "+2.0 s", "±0.0 s".
    static std::string leadText(int leadMs);
    static constexpr unsigned long kLeadShownMs = 3000;

private:
    std::unique_ptr<OverlayCaption> mWhere;
    std::unique_ptr<OverlayCaption> mLead;
    std::string mWhereText;
    unsigned long mLeadMs = 0; // how long the lead has been shown
    bool mVisible = true;
};

#endif
