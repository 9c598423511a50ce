#ifndef DELVORA_GAME_ACTION_H
#define DELVORA_GAME_ACTION_H

#include <cstddef>

/// What the player asks of the game, whichever key or pad button asked it.
/// The walking and facing directions also move through the menus: walk left
/// and right change a value, face up and down move the selection.
enum class GameAction
{
    WalkLeft,
    WalkRight,
    FaceUp,
    FaceDown,
    Dig,
    Pause,
    Back,
    Choose,
    Count
};

constexpr std::size_t kGameActions = static_cast<std::size_t>(GameAction::Count);

/// A few actions at once: one key or button may stand for several (the pad's
/// A digs in play and chooses in the menus).
class GameActions
{
public:
    void add(GameAction a) { mBits |= bit(a); }
    bool has(GameAction a) const { return (mBits & bit(a)) != 0; }
    bool empty() const { return mBits == 0; }
    bool operator==(const GameActions& o) const { return mBits == o.mBits; }

private:
    static unsigned bit(GameAction a) { return 1u << static_cast<unsigned>(a); }
    unsigned mBits = 0;
};

#endif
