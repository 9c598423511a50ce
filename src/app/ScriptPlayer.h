#ifndef DELVORA_SCRIPT_PLAYER_H
#define DELVORA_SCRIPT_PLAYER_H

#include <OISKeyboard.h>

#include <istream>
#include <string>
#include <vector>

namespace Ogre
{
class RenderWindow;
}
class ScreenDumps;

/// Plays a timed script of input into the game, for tests and demos. Each line
/// is "FRAME COMMAND ARGS" (frames count main-loop passes from 1; '#' starts a
/// comment):
///   keydown KEY [TEXT] / keyup KEY [TEXT] / key KEY [TEXT] (down now, up next frame)
///   type WORD             presses and releases one key per character
///   joybutton N down|up   joyaxis AXIS VALUE  (a pad without a mapping, straight to the game)
///   pad ID attach MAKE    plugs in a software pad (VirtualPads: pad, other or plain)
///   pad ID button N down|up / pad ID axis N VALUE / pad ID hat N VALUE
///                         the pad's own numbers, read by the game as a real pad's
///   pad ID detach         unplugs it
///   mouse left|right|middle down|up
///   screenshot FILE.png   the window after this frame is drawn
///   dump                  writes what the screen on top can tell into the log
///   texts                 logs every text the overlays show: its place, size and
///                         letter height in pixels (OverlayTexts)
///   cameras               logs every picture in the window: its camera's shape
///                         and the picture's own
///   log TEXT              a marker line in the log
///   stats                 prints the frame statistics so far (with --stats) and
///                         starts them over, so loading frames stay out of them
///   quit                  asks the game to shut down
/// KEY is an OIS key name without "KC_" (SPACE, LEFT, P, ...) or its code.
/// The game shuts down after the last line has run.
class ScriptPlayer
{
public:
    /// Reads the file; false with a one-line reason (file and line) when it cannot.
    bool load(const std::string& path, std::string& error);
    /// The same from the text of a script; `name` stands for the file in errors.
    bool loadFromText(const std::string& text, const std::string& name, std::string& error);

    /// Events of this frame, delivered through the input manager as real ones.
    void playInput(unsigned long frame);
    /// Screenshots, dumps (what `dumps` tells) and the final shutdown, once
    /// the frame is drawn.
    void afterRender(unsigned long frame, Ogre::RenderWindow* window, const ScreenDumps& dumps);

    static bool parseKey(const std::string& name, OIS::KeyCode& key);

    struct Command
    {
        unsigned long frame;
        std::string verb;
        std::vector<std::string> args;
        int line;
    };
    const std::vector<Command>& getCommands() const { return mCommands; }

private:
    bool read(std::istream& in, const std::string& path, std::string& error);
    void run(const Command& c);

    std::vector<Command> mCommands;
    size_t mNextInput = 0;
    size_t mNextOutput = 0;
    unsigned long mLastFrame = 0;
    std::vector<std::pair<unsigned long, OIS::KeyCode>> mPendingReleases;
};

#endif
