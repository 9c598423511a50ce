#ifndef DELVORA_RULES_BOARD_EVENT_H
#define DELVORA_RULES_BOARD_EVENT_H

#include <vector>

/// What one call into the rules made happen, in the order it happened, so
/// the views play the sounds and animations that go with it.
enum BoardEventKind
{
    EventBroke,        // a brick left the board; `cause` says why
    EventKicked,       // a blow on a rock or a fixed block that did not break it
    EventRockBroke,    // a rock's last blow (comes before its EventBroke)
    EventGroupBroken,  // a blow broke a coloured group (comes before its bricks' EventBroke)
    EventJoined,       // a landed group of four or more joined; it breaks 200 ms later
    EventShakeStarted, // a still brick lost its support
    EventShakeStopped, // a shaking brick is held again
    EventFallStarted,  // a brick's shaking is over and it falls
    EventLanded,       // a falling brick came to rest
    EventEndUnlocked   // the end brick lets the player through
};

enum BreakCause
{
    CauseBlow,     // the player's blow (a coloured group or a rock's last blow)
    CauseJoin,     // the delay after a join ran out
    CausePickUp,   // the player collected it, by a blow or by walking into it
    CauseCleared,  // the column over a player coming back to life was cleared
    CauseUnknown   // a kind the game does not know breaks as it is made
};

struct BoardEvent
{
    int kind;
    int brick = -1;  // index of the brick, -1 for events of a group or the board
    int column = -1; // cell where it happened
    int row = -1;
    int type = 0;    // BrickType concerned
    int count = 0;   // bricks in the group (EventGroupBroken, EventJoined)
    int chain = 0;   // EventJoined: 1 for the first join after a blow, 2 for the next while bricks still move...
    int cause = 0;   // EventBroke: a BreakCause
    int hitPoints = 0; // EventKicked: blows left
};

using BoardEvents = std::vector<BoardEvent>;

#endif
