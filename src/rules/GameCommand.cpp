#include "rules/GameCommand.h"

GameCommand GameCommand::fromDigger(const AutoKeys& keys)
{
    static const Move moves[] = {MoveNone, MoveLeft, MoveRight, FaceUp, FaceDown};
    GameCommand command;
    command.keys.move = moves[keys.direction];
    command.blows = keys.dig ? 1 : 0;
    return command;
}

GameCommand GameCommand::fromHeld(const HeldKeys& held, int stickX, int stickY, int blows)
{
    const float third = kStickTravel / 3.0f;
    GameCommand command;
    command.blows = blows;
    if (held.left)
        command.keys.move = MoveLeft;
    else if (held.right)
        command.keys.move = MoveRight;
    else if (held.up)
        command.keys.move = FaceUp;
    else if (held.down)
        command.keys.move = FaceDown;
    float x = static_cast<float>(stickX), y = static_cast<float>(stickY);
    if (x <= -third)
        command.stick = {MoveLeft, x / kStickTravel};
    else if (x >= third)
        command.stick = {MoveRight, x / kStickTravel};
    else if (y <= -third)
        command.stick.move = FaceUp;
    else if (y >= third)
        command.stick.move = FaceDown;
    return command;
}
