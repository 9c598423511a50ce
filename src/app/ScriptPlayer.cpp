/*
 * Plays a text script of frame-numbered commands into the running game and logs or saves what the
 * script asks to see. load and loadFromText both feed read, which checks the lines and appends
 * them to mCommands in frame order. In each frame playInput must come before the picture is drawn
 * and afterRender after it. Both walk the same list with a cursor of their own, mNextInput and
 * mNextOutput, and pass over the verbs that belong to the other. Once the last frame is played and
 * no key waits for its release, the game is asked to shut down.
 */
#include "app/ScriptPlayer.h"

#include "app/GameManager.h"
#include "app/OverlayTexts.h"
#include "base/ScreenDumps.h"
#include "app/Screenshots.h"
#include "base/FileUtilities.h"
#include "input/InputManager.h"
#include "input/VirtualPads.h"

#include <OgreLogManager.h>
#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreViewport.h>

#include <algorithm>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace
{
/// Every picture in the window with the shape its camera draws: the two
/// differ when a camera missed a change of the window's shape.
void logCameras(Ogre::RenderWindow* window)
{
    // The window is tested in the loop condition, so without one nothing is logged.
    for (unsigned short i = 0; window && i < window->getNumViewports(); ++i)
    {
        Ogre::Viewport* vp = window->getViewport(i);
        Ogre::Camera* camera = vp->getCamera();
        std::ostringstream line;
        line.precision(4);
        // The picture's height is raised to at least 1 to avoid a division by zero; 800 x 600 logs
        // 1.3333.
        line << std::fixed << "Script: camera " << (camera ? camera->getName() : "none") << " aspect "
             << (camera ? camera->getAspectRatio() : 0.0f) << " picture "
             << static_cast<float>(vp->getActualWidth()) / std::max(1, vp->getActualHeight()) << " ("
             << vp->getActualWidth() << " x " << vp->getActualHeight() << ")";
        Ogre::LogManager::getSingleton().logMessage(line.str());
    }
}

// The names are in upper case because parseKey raises its input before the lookup. Two names may
// share a code, as RETURN and ENTER do.
const std::map<std::string, OIS::KeyCode>& keyNames()
{
    static const std::map<std::string, OIS::KeyCode> names = {
        {"ESCAPE", OIS::KC_ESCAPE}, {"RETURN", OIS::KC_RETURN}, {"ENTER", OIS::KC_RETURN},
        {"SPACE", OIS::KC_SPACE}, {"BACK", OIS::KC_BACK}, {"TAB", OIS::KC_TAB},
        {"LEFT", OIS::KC_LEFT}, {"RIGHT", OIS::KC_RIGHT}, {"UP", OIS::KC_UP}, {"DOWN", OIS::KC_DOWN},
        {"LSHIFT", OIS::KC_LSHIFT}, {"RSHIFT", OIS::KC_RSHIFT}, {"DELETE", OIS::KC_DELETE},
        {"HOME", OIS::KC_HOME}, {"END", OIS::KC_END}, {"MINUS", OIS::KC_MINUS}, {"PERIOD", OIS::KC_PERIOD},
        {"F1", OIS::KC_F1}, {"F11", OIS::KC_F11}, {"F12", OIS::KC_F12}, {"LALT", OIS::KC_LMENU},
        {"RALT", OIS::KC_RMENU},
        {"A", OIS::KC_A}, {"B", OIS::KC_B}, {"C", OIS::KC_C}, {"D", OIS::KC_D}, {"E", OIS::KC_E},
        {"F", OIS::KC_F}, {"G", OIS::KC_G}, {"H", OIS::KC_H}, {"I", OIS::KC_I}, {"J", OIS::KC_J},
        {"K", OIS::KC_K}, {"L", OIS::KC_L}, {"M", OIS::KC_M}, {"N", OIS::KC_N}, {"O", OIS::KC_O},
        {"P", OIS::KC_P}, {"Q", OIS::KC_Q}, {"R", OIS::KC_R}, {"S", OIS::KC_S}, {"T", OIS::KC_T},
        {"U", OIS::KC_U}, {"V", OIS::KC_V}, {"W", OIS::KC_W}, {"X", OIS::KC_X}, {"Y", OIS::KC_Y},
        {"Z", OIS::KC_Z}, {"0", OIS::KC_0}, {"1", OIS::KC_1}, {"2", OIS::KC_2}, {"3", OIS::KC_3},
        {"4", OIS::KC_4}, {"5", OIS::KC_5}, {"6", OIS::KC_6}, {"7", OIS::KC_7}, {"8", OIS::KC_8},
        {"9", OIS::KC_9},
    };
    return names;
}

/// The character a key types, as the keyboard would report it.
unsigned int textOf(OIS::KeyCode key)
{
    // Only names of one character stand for what they type: "A" gives 'a', and a held shift key
    // makes no difference.
    for (const auto& entry : keyNames())
        if (entry.second == key && entry.first.size() == 1)
            return static_cast<unsigned int>(std::tolower(static_cast<unsigned char>(entry.first[0])));
    if (key == OIS::KC_SPACE)
        return ' ';
    if (key == OIS::KC_RETURN)
        return '\r';
    if (key == OIS::KC_BACK)
        return 8;
    // Other keys, MINUS and PERIOD among them, give no text by themselves; a script can add the
    // character code as a second word, as in "10 key MINUS 45".
    return 0;
}

/// "pad ID attach MAKE", "pad ID button N down", ...: whether the words can be played.
bool padLineOk(const std::vector<std::string>& args)
{
    auto number = [](const std::string& text) {
        // Six characters are enough for -32768 and keep the later atoi within the range of an int.
        return !text.empty() && text.size() < 7 && text.find_first_not_of("-0123456789") == std::string::npos;
    };
    if (args.size() < 2 || !number(args[0]))
        return false;
    const std::string& what = args[1];
    if (what == "attach")
        return args.size() == 3 && VirtualPads::isMake(args[2]);
    // This shortest form, "ID detach", is why the arity table in read asks for just two words
    // after "pad"; the exact count for each action is checked here.
    if (what == "detach")
        return args.size() == 2;
    if (what == "button")
        return args.size() == 4 && number(args[2]) && (args[3] == "down" || args[3] == "up");
    return (what == "axis" || what == "hat") && args.size() == 4 && number(args[2]) && number(args[3]);
}

void playPadLine(const std::vector<std::string>& args)
{
    VirtualPads& pads = InputManager::getSingletonPtr()->getVirtualPads();
    int id = std::atoi(args[0].c_str());
    // For "attach" the third word is a make, and n is then not used.
    int n = args.size() > 2 ? std::atoi(args[2].c_str()) : 0;
    std::string error;
    // The last branch can take whatever is left as a hat, because padLineOk let only the five
    // known actions through when the script was read.
    bool done = args[1] == "attach" ? pads.attach(id, args[2], error)
              : args[1] == "detach" ? pads.detach(id, error)
              : args[1] == "button" ? pads.setButton(id, n, args[3] == "down", error)
              : args[1] == "axis"   ? pads.setAxis(id, n, std::atoi(args[3].c_str()), error)
                                    : pads.setHat(id, n, std::atoi(args[3].c_str()), error);
    // A refusal from the pads is only logged, and the script goes on.
    if (!done)
        Ogre::LogManager::getSingleton().logMessage("Script: " + error);
}
}

bool ScriptPlayer::parseKey(const std::string& name, OIS::KeyCode& key)
{
    std::string upper;
    for (char c : name)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // "kc_return", "KC_RETURN" and "Return" all find the same key.
    if (upper.compare(0, 3, "KC_") == 0)
        upper = upper.substr(3);
    // Names are tried before numbers, so "1" is the digit key and not key code 1, while "28" is no
    // name and is taken as a code.
    auto found = keyNames().find(upper);
    if (found != keyNames().end())
    {
        key = found->second;
        return true;
    }
    char* end = nullptr;
    long code = std::strtol(name.c_str(), &end, 10);
    // The whole word must be a decimal number from 1 to 255; otherwise key is left as it was.
    if (!name.empty() && *end == '\0' && code > 0 && code < 256)
    {
        key = static_cast<OIS::KeyCode>(code);
        return true;
    }
    return false;
}

namespace
{
// A day of frames at 60 a second is more than any script plays.
const unsigned long kLastFrame = 24ul * 3600 * 60;

/// A frame number: digits only, from 1 to kLastFrame.
bool validFrame(const std::string& text, unsigned long& frame)
{
    // The length is checked before the conversion: nine digits fit an unsigned long, so std::stoul
    // cannot throw for a number too large.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    frame = std::stoul(text);
    return frame > 0 && frame <= kLastFrame;
}
}

bool ScriptPlayer::load(const std::string& path, std::string& error)
{
    std::string content, reason;
    if (!readPlayerFile(path, content, reason))
    {
        error = "cannot read script " + path + ": " + reason;
        return false;
    }
    std::istringstream in(content);
    return read(in, path, error);
}

bool ScriptPlayer::loadFromText(const std::string& text, const std::string& name, std::string& error)
{
    // The name serves only as the label in error messages, where load puts the path.
    std::istringstream in(text);
    return read(in, name, error);
}

bool ScriptPlayer::read(std::istream& in, const std::string& path, std::string& error)
{
    // The least number of words after each verb. More are accepted, except for "pad", whose exact
    // count padLineOk checks; the key verbs use a second word when there is one.
    static const std::map<std::string, size_t> arity = {
        {"keydown", 1}, {"keyup", 1}, {"key", 1}, {"type", 1}, {"joybutton", 2}, {"joyaxis", 2},
        {"pad", 2}, {"mouse", 2}, {"screenshot", 1}, {"dump", 0}, {"texts", 0}, {"cameras", 0}, {"log", 0}, {"stats", 0}, {"quit", 0}};
    std::string text;
    // Blank lines and comment lines are counted too, so that the number in an error message
    // matches the text.
    for (int line = 1; std::getline(in, text); ++line)
    {
        // A '#' starts a comment anywhere in the line, even inside a word: "12 type a#b" types
        // only "a".
        if (size_t hash = text.find('#'); hash != std::string::npos)
            text.erase(hash);
        std::istringstream words(text);
        Command c{0, "", {}, line};
        std::string frame;
        if (!(words >> frame))
            continue;
        bool frameOk = validFrame(frame, c.frame);
        words >> c.verb;
        for (std::string w; words >> w;)
            c.args.push_back(w);
        auto verb = arity.find(c.verb);
        OIS::KeyCode key;
        // The verb must be known before its arity is read, as the end iterator has none.
        bool ok = frameOk && verb != arity.end() && c.args.size() >= verb->second;
        // Key names are checked while reading, so that a misspelt one is reported with its line
        // and run need not test parseKey again.
        if (ok && (c.verb == "keydown" || c.verb == "keyup" || c.verb == "key"))
            ok = parseKey(c.args[0], key);
        if (ok && c.verb == "pad")
            ok = padLineOk(c.args);
        if (!ok)
        {
            // A line of megabytes is not echoed whole.
            std::string shown = text.size() > 80 ? text.substr(0, 80) + "..." : text;
            error = path + ":" + std::to_string(line) + ": cannot read \"" + shown + "\"";
            return false;
        }
        // Equal frames are allowed and play in the order written. Both cursors stop at the first
        // command of a later frame, so an earlier one behind it would be played late. The list is
        // not emptied by read, so a second script has to start at or after the first one's last
        // frame.
        if (!mCommands.empty() && c.frame < mCommands.back().frame)
        {
            error = path + ":" + std::to_string(line) + ": frames must not go backwards";
            return false;
        }
        mCommands.push_back(c);
        mLastFrame = c.frame;
    }
    return true;
}

void ScriptPlayer::playInput(unsigned long frame)
{
    InputManager* input = InputManager::getSingletonPtr();
    // Due releases go before this frame's commands, so that "10 key A" and "11 key A" give down,
    // up, down, and not two presses in a row.
    for (auto it = mPendingReleases.begin(); it != mPendingReleases.end();)
    {
        if (it->first <= frame)
        {
            input->injectKeyUp(it->second, textOf(it->second));
            it = mPendingReleases.erase(it);
        }
        else
            ++it;
    }
    // With "<=" instead of "==", commands of a frame number that was passed over are caught up in
    // order.
    for (; mNextInput < mCommands.size() && mCommands[mNextInput].frame <= frame; ++mNextInput)
    {
        const Command& c = mCommands[mNextInput];
        // These verbs wait for afterRender. A new output verb needs a place both here and there;
        // left out here, it would also be handed to run.
        if (c.verb != "screenshot" && c.verb != "dump" && c.verb != "texts" && c.verb != "cameras" &&
            c.verb != "stats" && c.verb != "quit")
            run(c);
    }
}

void ScriptPlayer::afterRender(unsigned long frame, Ogre::RenderWindow* window, const ScreenDumps& dumps)
{
    // Input verbs match no branch below and are simply stepped over, as playInput handles them.
    for (; mNextOutput < mCommands.size() && mCommands[mNextOutput].frame <= frame; ++mNextOutput)
    {
        const Command& c = mCommands[mNextOutput];
        // With nothing to picture the script logs it and goes on, whereas a picture that cannot be
        // written ends in an exception.
        if (c.verb == "screenshot" && (!window || window->getNumViewports() == 0))
            Ogre::LogManager::getSingleton().logMessage("Script: nothing on screen for " + c.args[0]);
        else if (c.verb == "screenshot")
        {
            try
            {
                Screenshots::writeWindow(window, c.args[0]);
            }
            catch (const Ogre::Exception& e)
            {
                // Thrown again so that the message names the script's screenshot path along with
                // the engine's reason.
                OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE,
                            "Script: cannot write the screenshot " + c.args[0] + ": " + e.getDescription(),
                            "ScriptPlayer");
            }
            Ogre::LogManager::getSingleton().logMessage("Script: screenshot " + c.args[0]);
        }
        else if (c.verb == "dump")
        {
            std::ostringstream out;
            // The dump is gathered in memory and split, so that each of its lines gets the "DUMP "
            // prefix in the log.
            dumps.write(out);
            std::istringstream lines(out.str());
            for (std::string line; std::getline(lines, line);)
                Ogre::LogManager::getSingleton().logMessage("DUMP " + line);
        }
        else if (c.verb == "texts" && window)
        {
            Ogre::LogManager::getSingleton().stream() << "TEXTS " << window->getWidth() << " x " << window->getHeight();
            for (const OverlayTexts::Text& text : OverlayTexts::shown(window->getWidth(), window->getHeight()))
                Ogre::LogManager::getSingleton().logMessage(OverlayTexts::line(text));
        }
        else if (c.verb == "cameras")
            logCameras(window);
        else if (c.verb == "stats")
            GameManager::getSingletonPtr()->reportFrameStats();
        else if (c.verb == "quit")
            GameManager::getSingletonPtr()->requestShutdown();
    }
    // A "key" on the last frame, say 100, is still held here; its release comes in playInput at
    // 101, and the shutdown is asked for after that frame.
    if (frame >= mLastFrame && mPendingReleases.empty())
        GameManager::getSingletonPtr()->requestShutdown();
}

void ScriptPlayer::run(const Command& c)
{
    InputManager* input = InputManager::getSingletonPtr();
    GameManager* game = GameManager::getSingletonPtr();
    OIS::KeyCode key = OIS::KC_UNASSIGNED;
    if (c.verb == "keydown" || c.verb == "keyup" || c.verb == "key")
    {
        parseKey(c.args[0], key);
        // A second word gives the text as a decimal character code in place of the one textOf
        // finds.
        unsigned int text = c.args.size() > 1 ? static_cast<unsigned int>(std::atoi(c.args[1].c_str())) : textOf(key);
        if (c.verb == "keyup")
            input->injectKeyUp(key, text);
        else
            input->injectKeyDown(key, text);
        // The key stays down over at least one drawn frame. Even when the command is played late,
        // its release waits for the next playInput, since this call has already gone through the
        // releases.
        if (c.verb == "key")
            mPendingReleases.emplace_back(c.frame + 1, key);
    }
    else if (c.verb == "type")
    {
        for (unsigned char ch : c.args[0])
        {
            // Words are split at white space, so '_' stands for a space: "two_words" types "two
            // words". Each character is pressed and released within the same frame, with no key
            // code, only its text.
            unsigned int text = ch == '_' ? ' ' : ch;
            input->keyPressed(OIS::KeyEvent(input->getKeyboard(), OIS::KC_UNASSIGNED, text));
            input->keyReleased(OIS::KeyEvent(input->getKeyboard(), OIS::KC_UNASSIGNED, text));
        }
    }
    else if (c.verb == "joybutton" || c.verb == "joyaxis")
    {
        int index = std::atoi(c.args[0].c_str());
        if (c.verb == "joyaxis")
            game->joystickAxis(index, std::atoi(c.args[1].c_str()));
        else
            game->joystickButton(index, c.args[1] == "down");
    }
    else if (c.verb == "pad")
        playPadLine(c.args);
    else if (c.verb == "mouse")
    {
        // Any word other than "right" and "middle" means the left button.
        OIS::MouseButtonID id = c.args[0] == "right" ? OIS::MB_Right
                              : c.args[0] == "middle" ? OIS::MB_Middle : OIS::MB_Left;
        // The event carries a default state, as the script names a button but no position.
        OIS::MouseState state;
        OIS::MouseEvent e(input->getMouse(), state);
        if (c.args[1] == "down")
            input->mousePressed(e, id);
        else
            input->mouseReleased(e, id);
    }
    else if (c.verb == "log")
    {
        std::string text;
        // The words are joined by single spaces, whatever spacing the script had. As this runs
        // from playInput, the line is logged before the outputs of the same frame.
        for (const std::string& w : c.args)
            text += (text.empty() ? "" : " ") + w;
        Ogre::LogManager::getSingleton().logMessage("Script: " + text);
    }
}
