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

    /// The direction keys held, as the play screen reads them.
    struct HeldKeys
    {
        bool left = false, right = false, up = false, down = false;
    };
    /// The full travel of a stick's axis either way.
    static constexpr float kStickTravel = 32767;
    /// What the held keys and the stick ask for: one direction of the keys,
    /// the first of left, right, up and down; the stick past a third of its
    /// travel, walking as fast as it leans.
    static GameCommand fromHeld(const HeldKeys& held, int stickX, int stickY, int blows);
};

#endif
