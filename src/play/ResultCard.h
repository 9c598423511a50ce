#ifndef DELVORA_RESULT_CARD_H
#define DELVORA_RESULT_CARD_H

#include <string>
#include <utility>
#include <vector>

namespace Ogre
{
class Overlay;
class OverlayContainer;
class OverlayManager;
}

/// The result of a finished game on a card of its own, for the two seconds
/// between the ending and the menu: the time (Adventure) or the depth
/// (Infinite), the lives, and the place in the table when it entered one.
class ResultCard
{
public:
    struct Result
    {
        bool byTime = true; // Adventure counts the time, Infinite the depth
        int seconds = 0;
        int depth = 0;
        int lives = 0;
        int place = -1; // 0 for the first place; -1 when the result entered no table
    };

    /// Builds the overlay "ResultCardOverlay" and shows it.
    explicit ResultCard(const Result& result);
    ~ResultCard();
    ResultCard(const ResultCard&) = delete;
    ResultCard& operator=(const ResultCard&) = delete;

    /// The card's rows as (label, value), for instance ("Time", "01:05") and ("Place", "1st").
    static std::vector<std::pair<std::string, std::string>> rows(const Result& result);
    /// "1st", "2nd", "3rd", "4th" ... for places 0, 1, 2, 3 ...
    static std::string ordinal(int place);

private:
    Ogre::OverlayManager* mOverlayMgr;
    Ogre::Overlay* mOverlay;
    Ogre::OverlayContainer* mCard;
    std::vector<std::string> mTexts;
};

#endif
