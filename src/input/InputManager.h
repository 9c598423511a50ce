#ifndef DELVORA_INPUT_MANAGER_H
#define DELVORA_INPUT_MANAGER_H

#include "base/Singleton.h"
#include "input/GamePads.h"
#include "input/VirtualPads.h"

#include <OISEvents.h>
#include <OISInputManager.h>
#include <OISKeyboard.h>
#include <OISMouse.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Ogre
{
class RenderWindow;
}

class PadListener;

/// Owns the keyboard and the mouse (through OIS) and the pads (through SDL's
/// game-controller layer, GamePads), polls them once per pass and fans every
/// key and mouse event out to the listeners registered under a name, in name
/// order; the pads' events go to the one pad listener. Scripted input enters
/// through the same listener operations.
class InputManager : public OIS::KeyListener,
                     public OIS::MouseListener,
                     public Singleton<InputManager>
{
public:
    InputManager() = default;
    ~InputManager() override;

    /// The keyboard and the mouse of the window, and the pads, with the
    /// mappings of `padMappingFile` when it exists.
    void initialise(Ogre::RenderWindow* window, const std::string& padMappingFile = "");
    void capture();

    void addKeyListener(OIS::KeyListener* listener, const std::string& name);
    void addMouseListener(OIS::MouseListener* listener, const std::string& name);
    /// Who hears the pads (nobody until set).
    void setPadListener(PadListener* listener) { mPadListener = listener; }
    void removeKeyListener(const std::string& name);
    void removeMouseListener(const std::string& name);
    void removeKeyListener(OIS::KeyListener* listener);
    void removeMouseListener(OIS::MouseListener* listener);
    void removeAllListeners();
    void removeAllKeyListeners();
    void removeAllMouseListeners();

    void setWindowExtents(int width, int height);

    OIS::Mouse* getMouse() { return mMouse; }
    OIS::Keyboard* getKeyboard() { return mKeyboard; }
    /// The pads the game-controller layer sees.
    int getNumOfJoysticks() const { return mPads.count(); }
    GamePads& getPads() { return mPads; }
    /// The input script's pads; they go before the layer does.
    VirtualPads& getVirtualPads() { return mVirtualPads; }

    /// Whether a key is held, on the keyboard or by a scripted key-down. Code
    /// that polls held keys asks here so that scripted games play like real ones.
    bool isKeyDown(OIS::KeyCode key) const;
    /// Scripted input: a held key as seen by isKeyDown, then the same event fan-out.
    /// While a recorded game is played back only its own (`recorded`) keys
    /// are held: a script's keys then go to the replay's controls alone.
    void injectKeyDown(OIS::KeyCode key, unsigned int text, bool recorded = false);
    void injectKeyUp(OIS::KeyCode key, unsigned int text, bool recorded = false);
    /// Pad buttons by the game-controller layer's numbers, held as the game
    /// last heard them (from the pad, a script or a replay alike).
    bool isPadDown(int button) const { return mPadButtons.count(button) != 0; }
    void setPadButton(int button, bool down);
    /// Whether the last thing the player pressed was on a pad (a key or a
    /// mouse button since says no): the screens then offer what a pad needs.
    bool isPadInUse() const { return mPadInUse; }
    void setPadInUse(bool inUse) { mPadInUse = inUse; }
    /// While a recorded game is played back, held keys are the recorded ones only.
    void setDevicesIgnored(bool ignored) { mDevicesIgnored = ignored; }
    /// Every held scripted or recorded key and pad button lets go (a watched
    /// game left half-way).
    void releaseInjectedKeys()
    {
        mScriptedKeys.clear();
        mPadButtons.clear();
    }

    /// Where the stick stands on an axis (-32768 to 32767), as the game last
    /// heard it move: from the pad, a script or a replay alike, so a game
    /// steered by the stick plays again the same. 0 for an axis never moved.
    int getStickAxis(int axis) const;
    void setStickAxis(int axis, int position);
    /// Every axis back to the middle and every pad button up (a watched game
    /// begins and ends so, and so does the game when a pad is unplugged).
    void centreStick();
    static constexpr int kStickAxes = 8;

    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

private:
    OIS::InputManager* mInputSystem = nullptr;
    OIS::Mouse* mMouse = nullptr;
    OIS::Keyboard* mKeyboard = nullptr;
    GamePads mPads;
    VirtualPads mVirtualPads;
    PadListener* mPadListener = nullptr;
    std::set<OIS::KeyCode> mScriptedKeys;
    std::set<int> mPadButtons;
    bool mPadInUse = false;
    std::array<int, kStickAxes> mStick{};
    bool mDevicesIgnored = false;

    std::map<std::string, OIS::KeyListener*> mKeyListeners;
    std::map<std::string, OIS::MouseListener*> mMouseListeners;
};

#endif
