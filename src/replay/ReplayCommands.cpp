/*
 * Works out from a replay's recorded input which frames the game ran and with what command,
 * following the play screen and the pause screen as a small state machine. next() hands a pass's
 * events to deliver(), which turns keys, pad buttons and stick moves into bound actions; these
 * count blows, ask for a pause or work the pause menu. command() then builds the frame's command
 * from what is held, the stick and the blows. The state carries over from pass to pass, so the
 * passes are read once, in order.
 */
#include "replay/ReplayCommands.h"

#include <OISKeyboard.h>

#include <cstdlib>

namespace
{
const double kStickPress = InputBindings::kStickPress, kStickRelease = InputBindings::kStickRelease;
const int kPauseButtons = 2; // Continue, Quit
const GameAction kDirections[] = {GameAction::WalkLeft, GameAction::WalkRight, GameAction::FaceUp,
                                  GameAction::FaceDown};

/// Pad buttons 0, 1 and 2 act as the keys space, return and escape, as the main loop has them.
int buttonKey(int button)
{
    static const int keys[] = {OIS::KC_SPACE, OIS::KC_RETURN, OIS::KC_ESCAPE};
    // Any other button gives KC_UNASSIGNED, which pressed() and released() drop.
    return button >= 0 && button <= 2 ? keys[button] : OIS::KC_UNASSIGNED;
}
}

GameCommand::Move ReplayCommands::moveOf(GameAction direction)
{
    switch (direction)
    {
    case GameAction::WalkLeft: return GameCommand::MoveLeft;
    case GameAction::WalkRight: return GameCommand::MoveRight;
    case GameAction::FaceUp: return GameCommand::FaceUp;
    case GameAction::FaceDown: return GameCommand::FaceDown;
    default: return GameCommand::MoveNone;
    }
}

ReplayCommands::ReplayCommands(const Replay& replay, const InputBindings& bindings)
    : mReplay(replay), mBindings(bindings)
{
}

/// As the play screen takes it: the first direction held, then the stick.
GameCommand ReplayCommands::command() const
{
    GameCommand command;
    command.blows = mBlows;
    command.pause = mPauseRequest;
    // The order of kDirections decides between directions held together: with left and up both
    // down, the move is left.
    for (GameAction a : kDirections)
        if (mHeld.count(mBindings.key(a)) != 0 || mPadHeld.count(mBindings.pad(a)) != 0)
        {
            command.keys.move = moveOf(a);
            break;
        }
    GameAction stick;
    float speed = 1;
    // The stick goes into its own field beside the keys' move, so a command can carry both.
    if (InputBindings::stickDirection(mStick[0], mStick[1], stick, speed))
        command.stick = {moveOf(stick), speed};
    return command;
}

bool ReplayCommands::next(Frame& out)
{
    // Passes spent on the pause screen are used up here without a frame, yet their events are
    // still delivered, since one of them may end the pause. The pass that ends it is itself
    // returned as a frame.
    while (!mQuit && mPass < mReplay.frames.size())
    {
        const ReplayFrame& pass = mReplay.frames[mPass++];
        for (const ReplayEvent& e : pass.events)
            deliver(e);
        if (mQuit)
            return false;
        if (mPaused)
            continue;
        out.elapsedMs = pass.elapsedMs;
        out.command = command();
        // Blows belong to one frame, but the pause request stays set: after a pass of 0 ms it is
        // still there for the next one, and the first pass of other length opens the pause screen.
        mBlows = 0;
        // The pause screen comes over the game once a frame of some length has run.
        if (mPauseRequest && pass.elapsedMs != 0)
        {
            mPaused = true;
            mAsking = false;
            mPauseSelection = 0;
        }
        return true;
    }
    return false;
}

void ReplayCommands::deliver(const ReplayEvent& e)
{
    switch (e.kind)
    {
    case ReplayEvent::KeyDown:
        // Held keys are tracked during a pause too, so a direction still down when the game goes
        // on steers at once.
        mHeld.insert(e.code);
        pressed(e.code);
        break;
    case ReplayEvent::KeyUp:
        mHeld.erase(e.code);
        released(e.code);
        break;
    case ReplayEvent::PadDown: pressed(buttonKey(e.code)); break;
    case ReplayEvent::PadUp: released(buttonKey(e.code)); break;
    case ReplayEvent::PadAxis: stickMoved(e.code, e.value); break;
    case ReplayEvent::PadButtonDown:
        mPadHeld.insert(e.code);
        actionsPressed(mBindings.ofPad(e.code));
        break;
    case ReplayEvent::PadButtonUp:
        mPadHeld.erase(e.code);
        actionsReleased(mBindings.ofPad(e.code));
        break;
    case ReplayEvent::PadDisconnected: padUnplugged(); break;
    case ReplayEvent::PadConnected: break;
    case ReplayEvent::FocusLost:
        if (!mPaused)
            mPauseRequest = true;
        break;
    case ReplayEvent::MouseDown:
    case ReplayEvent::MouseUp: break; // nothing in a game the player plays
    }
}

void ReplayCommands::pressed(int key)
{
    if (key != OIS::KC_UNASSIGNED)
        actionsPressed(mBindings.ofKey(static_cast<OIS::KeyCode>(key)));
}

void ReplayCommands::released(int key)
{
    if (key != OIS::KC_UNASSIGNED)
        actionsReleased(mBindings.ofKey(static_cast<OIS::KeyCode>(key)));
}

/// Each action of the set, in the order of GameAction, as the screens take them.
void ReplayCommands::actionsPressed(const GameActions& actions)
{
    for (std::size_t i = 0; i < kGameActions; ++i)
        if (actions.has(static_cast<GameAction>(i)))
            actionPressed(static_cast<GameAction>(i));
}

void ReplayCommands::actionsReleased(const GameActions& actions)
{
    for (std::size_t i = 0; i < kGameActions; ++i)
        if (actions.has(static_cast<GameAction>(i)))
            actionReleased(static_cast<GameAction>(i));
}

/// What the pad held goes with it, and the game pauses.
void ReplayCommands::padUnplugged()
{
    mStick = {};
    mPadHeld.clear();
    // With the flags open again, the next push of a stick presses its arrow even if the old one
    // was never centred.
    mLeftClosed = mRightClosed = mUpClosed = mDownClosed = false;
    if (!mPaused)
        mPauseRequest = true;
}

void ReplayCommands::actionPressed(GameAction action)
{
    // While playing, only Dig counts here, one blow a press; directions are read from the held
    // sets in command().
    if (!mPaused)
        mBlows += action == GameAction::Dig;
    else if (action == GameAction::FaceDown || action == GameAction::FaceUp)
        mPauseSelection = (mPauseSelection + 1) % kPauseButtons;
    else if (action != GameAction::Choose)
        return;
    else if (!mAsking && mPauseSelection == 0)
        mPaused = mPauseRequest = false;
    else if (!mAsking && mReplay.format >= Replay::kFormatQuitAsks)
    {
        mAsking = true; // "No" first
        mPauseSelection = 0;
    }
    else if (mAsking && mPauseSelection == 0)
        backToPause();
    else
        mQuit = true;
}

/// From the question back to the pause menu, on Quit.
void ReplayCommands::backToPause()
{
    mAsking = false;
    mPauseSelection = 1;
}

// Pause and Back act when let go, one step at a time: from the question to the menu, from the menu
// to the game, and from the game to a pause request.
void ReplayCommands::actionReleased(GameAction action)
{
    if (action != GameAction::Pause && action != GameAction::Back)
        return;
    if (mPaused && mAsking)
        backToPause();
    else if (mPaused)
        mPaused = mPauseRequest = false;
    else
        mPauseRequest = true;
}

void ReplayCommands::stickMoved(int axis, long position)
{
    // The raw position is kept for command(); the rest of the method makes arrow presses of it for
    // the actions bound to those keys.
    if (axis == 0 || axis == 1)
        mStick[static_cast<size_t>(axis)] = static_cast<int>(position);
    double v = static_cast<double>(position);
    int key = OIS::KC_UNASSIGNED;
    if (axis == 0 && v <= -kStickPress && !mLeftClosed)
    {
        mLeftClosed = true;
        key = OIS::KC_LEFT;
    }
    if (axis == 0 && v >= kStickPress && !mRightClosed)
    {
        mRightClosed = true;
        key = OIS::KC_RIGHT;
    }
    if (axis == 1 && v <= -kStickPress && !mUpClosed)
    {
        mUpClosed = true;
        key = OIS::KC_UP;
    }
    if (axis == 1 && v >= kStickPress && !mDownClosed)
    {
        mDownClosed = true;
        key = OIS::KC_DOWN;
    }
    // Between the release and press thresholds the flags stay as they are, so a stick trembling
    // near the press point presses once. Swung from left to right and back without a recorded
    // position near the centre, it does not press left again.
    if (axis == 0 && std::abs(v) <= kStickRelease)
        mLeftClosed = mRightClosed = false;
    if (axis == 1 && std::abs(v) <= kStickRelease)
        mUpClosed = mDownClosed = false;
    if (key != OIS::KC_UNASSIGNED)
        pressed(key);
}
