#ifndef DELVORA_REPLAY_H
#define DELVORA_REPLAY_H

#include <string>
#include <vector>

/// How a game ended, and where it stood then; a replay is checked against it.
struct ReplayResult
{
    std::string ending; // "floor", "over", "quit" (from the pause screen) or "shutdown"
    int time = 0;       // whole seconds on the clock
    int depth = 0;
    int lives = 0;
    int board = 0;      // boards finished

    bool operator==(const ReplayResult& o) const;
    /// "" when equal, else the first field that differs: "depth: recorded 41, replayed 40".
    std::string firstDifference(const ReplayResult& replayed) const;
};

/// One input event as the screens received it.
struct ReplayEvent
{
    enum Kind : char
    {
        KeyDown = 'K',
        KeyUp = 'U',
        MouseDown = 'M',
        MouseUp = 'N',
        PadDown = 'B',
        PadUp = 'C',
        PadAxis = 'A',
        FocusLost = 'L', // the window lost the keyboard focus (the game pauses)
        PadButtonDown = 'D', // a mapped pad's button, by the game-controller layer's number
        PadButtonUp = 'E',
        PadConnected = 'P',    // code 1 for a pad with a mapping
        PadDisconnected = 'R', // the game pauses
    };
    Kind kind = KeyDown;
    int code = 0;   // key code, mouse button, pad button or axis
    long value = 0; // key text, or the axis position
};

/// One pass of the main loop: its frame time and the input delivered in it.
struct ReplayFrame
{
    unsigned long elapsedMs = 0;
    std::vector<ReplayEvent> events;
};

/// A whole game: what it was started with, every pass's frame time and input,
/// and how it ended. The game is deterministic, so these play it again exactly.
///
/// The file is plain text, one item a line:
///
///     delvora-replay 2            format version: 1 and 2 play, others are refused
///     game 0.7.2                  the game's version that recorded it
///     play infinite:easy          what was played, as for --play
///     table Infinite Easy         the high-score table: its mode, then its level
///                                 (all the rest of the line, spaces and all)
///     model tom                   the player model
///     bindings key_dig=D          the keys and buttons the player had bound
///                                 otherwise than the defaults (the line is
///                                 left out when there are none)
///     seed 123456                 the random seed the game was dealt with
///     result over 83 41 0 3       ending, seconds, depth, lives, boards
///     frames 2
///     F 20                        a pass of 20 ms ...
///     K 57 32                     ... in which key 57 (text 32) went down
///     F 17
///     U 57 32
///     end
///
/// Event lines are K/U (key down/up: code, text), M/N (mouse button down/up),
/// B/C (a button of a pad without a mapping down/up), A (pad axis, position),
/// D/E (a button of a pad with a mapping down/up, by the game-controller
/// layer's number: 0 is A), P (a pad plugged in: 1 when it has a mapping),
/// R (a pad unplugged: "R 0 0") and L (the window lost the focus at the end
/// of the pass before: "L 0 0"). A stick already held as
/// the game began is in A lines of the first pass; every axis starts centred.
///
/// Format 2 came with the pause screen's question before Quit: a game of
/// format 1 left at once on Quit, and is played back so.
struct Replay
{
    static constexpr int kFormat = 2;            // the format the game writes
    static constexpr int kOldestFormat = 1;      // and the oldest it plays
    static constexpr int kFormatQuitAsks = 2;    // the first whose pause Quit asks first
    static constexpr size_t kMaxFrames = 20000000; // over three days at 60 frames a second
    static constexpr size_t kMaxEventsPerFrame = 256;
    static constexpr size_t kMaxHeaderValue = 1 << 17; // bytes: past any name a level's files could have

    int format = kFormat;
    std::string gameVersion;
    std::string play;       // "infinite:easy", "adventure:burrow"
    std::string tableMode;  // "Infinite", "Adventure"
    std::string tableLevel; // "Easy", "burrow"
    std::string model;
    std::string bindings; // InputBindings::changes(): "" for the defaults
    unsigned int seed = 0;
    ReplayResult result;
    std::vector<ReplayFrame> frames;

    std::string toText() const;
    /// False with a one-line reason (and the line number) for anything that
    /// is not a whole replay of this format.
    static bool fromText(const std::string& text, Replay& out, std::string& error);
    /// The lines before the frames only (the text may stop anywhere after them).
    static bool headerFromText(const std::string& text, Replay& out, std::string& error);
};

#endif
