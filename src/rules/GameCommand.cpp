/*
 * Translates the digger's direction and dig key into one frame's command.
 */
#include "rules/GameCommand.h"

GameCommand GameCommand::fromDigger(const AutoKeys& keys)
{
    // Indexed directly by keys.direction, so the order must follow its values.
    static const Move moves[] = {MoveNone, MoveLeft, MoveRight, FaceUp, FaceDown};
    GameCommand command;
    command.keys.move = moves[keys.direction];
    command.blows = keys.dig ? 1 : 0;
    return command;
}
