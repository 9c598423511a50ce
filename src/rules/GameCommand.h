#ifndef DELVORA_RULES_GAME_COMMAND_H
#define DELVORA_RULES_GAME_COMMAND_H

#include "rules/AutoPlayer.h"

/// What steers the player for one frame, whoever steers: the keyboard, a
/// pad, a replay, a script or the digger. A game takes one a frame.
struct GameCommand
{
    enum Move
    {
        MoveNone,
        MoveLeft,
        MoveRight,
        FaceUp,
        FaceDown
    };
    /// A held direction; a walk's speed is 1 from a key, the deflection from
    /// a stick (only its size counts).
    struct Steer
    {
        Move move = MoveNone;
        float speed = 1;
    };

    Steer keys;      // the keys held, one direction a frame
    Steer stick;     // then the stick, as the game heard it move
    int blows = 0;   // presses of the dig key since the last frame, struck as it begins
    bool pause = false; // the player asked for the pause screen

    /// The digger's keys: a held direction and a blow, struck once the board has moved.
    static GameCommand fromDigger(const AutoKeys& keys);
};

#endif
