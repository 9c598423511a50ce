#ifndef DELVORA_HIGH_SCORE_ENTRY_H
#define DELVORA_HIGH_SCORE_ENTRY_H

#include <cstdint>
#include <string>

/// One result in a high-score table. An empty name marks a free place.
struct HighScoreEntry
{
    std::string name;
    std::int32_t time = 0;  // whole seconds of play
    std::int32_t lives = 0;
    std::int32_t depth = 0; // rows dug

    bool isFree() const { return name.empty(); }

    /// The name a result is kept under: an empty player name would mark it
    /// free and lose it, so it plays as "Player".
    static std::string recordedName(const std::string& playerName)
    {
        return playerName.empty() ? kDefaultName : playerName;
    }
    static constexpr const char* kDefaultName = "Player";
};

inline bool operator==(const HighScoreEntry& a, const HighScoreEntry& b)
{
    return a.name == b.name && a.time == b.time && a.lives == b.lives && a.depth == b.depth;
}

inline bool operator!=(const HighScoreEntry& a, const HighScoreEntry& b) { return !(a == b); }

#endif
