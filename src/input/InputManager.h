#ifndef DELVORA_INPUT_MANAGER_H
#define DELVORA_INPUT_MANAGER_H

#include "base/Singleton.h"

#include <OISEvents.h>
#include <OISInputManager.h>
#include <OISJoyStick.h>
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

/// Owns the keyboard, the mouse and the joysticks, polls them once per pass
/// and fans every event out to the listeners registered under a name, in name
/// order. Scripted input enters through the same listener operations.
class InputManager : public OIS::KeyListener,
                     public OIS::MouseListener,
                     public OIS::JoyStickListener,
                     public Singleton<InputManager>
{
public:
    InputManager() = default;
    ~InputManager() override;

    void initialise(Ogre::RenderWindow* window);
    void capture();

    void addKeyListener(OIS::KeyListener* listener, const std::string& name);
    void addMouseListener(OIS::MouseListener* listener, const std::string& name);
    void addJoystickListener(OIS::JoyStickListener* listener, const std::string& name);
    void removeKeyListener(const std::string& name);
    void removeMouseListener(const std::string& name);
    void removeJoystickListener(const std::string& name);
    void removeKeyListener(OIS::KeyListener* listener);
    void removeMouseListener(OIS::MouseListener* listener);
    void removeJoystickListener(OIS::JoyStickListener* listener);
    void removeAllListeners();
    void removeAllKeyListeners();
    void removeAllMouseListeners();
    void removeAllJoystickListeners();

    void setWindowExtents(int width, int height);

    OIS::Mouse* getMouse() { return mMouse; }
    OIS::Keyboard* getKeyboard() { return mKeyboard; }
    OIS::JoyStick* getJoystick(unsigned int index);
    int getNumOfJoysticks() const { return static_cast<int>(mJoysticks.size()); }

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
    /// Every axis back to the middle (a watched game begins and ends so).
    void centreStick() { mStick.fill(0); }
    static constexpr int kStickAxes = 8;

    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool buttonPressed(const OIS::JoyStickEvent& e, int button) override;
    bool buttonReleased(const OIS::JoyStickEvent& e, int button) override;
    bool axisMoved(const OIS::JoyStickEvent& e, int axis) override;
    bool sliderMoved(const OIS::JoyStickEvent& e, int index) override;
    bool povMoved(const OIS::JoyStickEvent& e, int index) override;

private:
    OIS::InputManager* mInputSystem = nullptr;
    OIS::Mouse* mMouse = nullptr;
    OIS::Keyboard* mKeyboard = nullptr;
    std::vector<OIS::JoyStick*> mJoysticks;
    std::set<OIS::KeyCode> mScriptedKeys;
    std::set<int> mPadButtons;
    std::array<int, kStickAxes> mStick{};
    bool mDevicesIgnored = false;

    std::map<std::string, OIS::KeyListener*> mKeyListeners;
    std::map<std::string, OIS::MouseListener*> mMouseListeners;
    std::map<std::string, OIS::JoyStickListener*> mJoystickListeners;
};

#endif
