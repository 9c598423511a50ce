/*
 * Brings up the OIS keyboard and mouse for the game window, with the pad layer beside them, and
 * passes their events to the registered listeners. Scripted keys enter through injectKeyDown and
 * injectKeyUp, which call the same callbacks as the devices, so listeners hear both alike. What is
 * held is kept apart from the events: scripted keys, pad buttons and stick positions sit in
 * members that can be polled at any time. initialise must come before key and mouse listeners are
 * added, because without the device the add is dropped.
 */
#include "input/InputManager.h"

#include "input/PadListener.h"

#include <OgreRenderWindow.h>

#include <sstream>

namespace
{
/// Calls the operation on every listener in name order until one returns false.
template <typename Table, typename Call>
bool fanOut(const Table& table, Call call)
{
    for (const auto& entry : table)
        if (!call(entry.second))
            break;
    // True even when a listener ended the round: OIS takes false from a callback as a request to
    // stop delivering its buffered events, so a listener's false ends only the round of this one
    // event.
    return true;
}

// Erases only the first match in name order: a listener registered under two names stays under the
// second.
template <typename Table, typename Listener>
void removeFirst(Table& table, Listener* listener)
{
    for (auto it = table.begin(); it != table.end(); ++it)
        if (it->second == listener)
        {
            table.erase(it);
            return;
        }
}
}

InputManager::~InputManager()
{
    if (mInputSystem)
    {
        // The devices go back to the system that made them before it is destroyed; either is null
        // when none was found.
        if (mMouse)
            mInputSystem->destroyInputObject(mMouse);
        if (mKeyboard)
            mInputSystem->destroyInputObject(mKeyboard);
        OIS::InputManager::destroyInputSystem(mInputSystem);
        mInputSystem = nullptr;
    }
    removeAllListeners();
}

void InputManager::initialise(Ogre::RenderWindow* window, const std::string& padMappingFile)
{
    if (mInputSystem)
        return;
    size_t handle = 0;
    window->getCustomAttribute("WINDOW", &handle);
    std::ostringstream handleText;
    handleText << handle;

    // Shared with the desktop: the pointer and the keys are never grabbed.
    OIS::ParamList params;
    params.insert(std::make_pair(std::string("WINDOW"), handleText.str()));
    params.insert(std::make_pair(std::string("x11_mouse_grab"), std::string("false")));
    params.insert(std::make_pair(std::string("x11_mouse_hide"), std::string("false")));
    params.insert(std::make_pair(std::string("x11_keyboard_grab"), std::string("false")));
    mInputSystem = OIS::InputManager::createInputSystem(params);

    if (mInputSystem->getNumberOfDevices(OIS::OISKeyboard) > 0)
    {
        // true asks for buffered input: events queue up and reach this object's callbacks during
        // capture().
        mKeyboard = static_cast<OIS::Keyboard*>(mInputSystem->createInputObject(OIS::OISKeyboard, true));
        mKeyboard->setEventCallback(this);
    }
    if (mInputSystem->getNumberOfDevices(OIS::OISMouse) > 0)
    {
        mMouse = static_cast<OIS::Mouse*>(mInputSystem->createInputObject(OIS::OISMouse, true));
        mMouse->setEventCallback(this);
        unsigned int width, height, depth;
        int left, top;
        window->getMetrics(width, height, depth, left, top);
        // OIS keeps the pointer's position inside these extents, so they start at the window's
        // size and must be set again when it changes.
        setWindowExtents(static_cast<int>(width), static_cast<int>(height));
    }
    // The pads are the game-controller layer's alone: OIS opens none, so no
    // press arrives twice.
    mPads.initialise(padMappingFile);
}

void InputManager::capture()
{
    if (mMouse)
        mMouse->capture();
    if (mKeyboard)
        mKeyboard->capture();
    if (mPadListener)
        mPads.poll(*mPadListener);
}

void InputManager::addKeyListener(OIS::KeyListener* listener, const std::string& name)
{
    // insert keeps an existing entry: a listener added under a taken name is not registered, and
    // the first one stays.
    if (mKeyboard)
        mKeyListeners.insert(std::make_pair(name, listener));
}

void InputManager::addMouseListener(OIS::MouseListener* listener, const std::string& name)
{
    if (mMouse)
        mMouseListeners.insert(std::make_pair(name, listener));
}

void InputManager::removeKeyListener(const std::string& name) { mKeyListeners.erase(name); }
void InputManager::removeMouseListener(const std::string& name) { mMouseListeners.erase(name); }
void InputManager::removeKeyListener(OIS::KeyListener* listener) { removeFirst(mKeyListeners, listener); }
void InputManager::removeMouseListener(OIS::MouseListener* listener) { removeFirst(mMouseListeners, listener); }

void InputManager::removeAllListeners()
{
    removeAllKeyListeners();
    removeAllMouseListeners();
    mPadListener = nullptr;
}

void InputManager::removeAllKeyListeners() { mKeyListeners.clear(); }
void InputManager::removeAllMouseListeners() { mMouseListeners.clear(); }

void InputManager::setWindowExtents(int width, int height)
{
    if (!mMouse)
        return;
    // The state is const, but OIS declares width and height mutable so that the application can
    // set them here.
    const OIS::MouseState& state = mMouse->getMouseState();
    state.width = width;
    state.height = height;
}

bool InputManager::isKeyDown(OIS::KeyCode key) const
{
    // A scripted key counts even while the devices are ignored; the flag masks only the real
    // keyboard.
    return mScriptedKeys.count(key) != 0 || (!mDevicesIgnored && mKeyboard && mKeyboard->isKeyDown(key));
}

int InputManager::getStickAxis(int axis) const
{
    return axis >= 0 && axis < kStickAxes ? mStick[static_cast<size_t>(axis)] : 0;
}

void InputManager::setStickAxis(int axis, int position)
{
    if (axis >= 0 && axis < kStickAxes)
        mStick[static_cast<size_t>(axis)] = position;
}

void InputManager::setPadButton(int button, bool down)
{
    if (down)
        mPadButtons.insert(button);
    else
        mPadButtons.erase(button);
}

void InputManager::centreStick()
{
    mStick.fill(0);
    mPadButtons.clear();
}

void InputManager::injectKeyDown(OIS::KeyCode key, unsigned int text, bool recorded)
{
    // While devices are ignored, an unrecorded key leaves the held set alone but still reaches the
    // listeners. injectKeyUp makes the same test, so a script letting go of a key cannot lift one
    // that the recording holds.
    if (recorded || !mDevicesIgnored)
        mScriptedKeys.insert(key);
    // The event carries mKeyboard, which is null when there is no keyboard, so a listener cannot
    // count on the event's device.
    keyPressed(OIS::KeyEvent(mKeyboard, key, text));
}

void InputManager::injectKeyUp(OIS::KeyCode key, unsigned int text, bool recorded)
{
    if (recorded || !mDevicesIgnored)
        mScriptedKeys.erase(key);
    keyReleased(OIS::KeyEvent(mKeyboard, key, text));
}

bool InputManager::keyPressed(const OIS::KeyEvent& e)
{
    return fanOut(mKeyListeners, [&](OIS::KeyListener* l) { return l->keyPressed(e); });
}

bool InputManager::keyReleased(const OIS::KeyEvent& e)
{
    return fanOut(mKeyListeners, [&](OIS::KeyListener* l) { return l->keyReleased(e); });
}

bool InputManager::mouseMoved(const OIS::MouseEvent& e)
{
    return fanOut(mMouseListeners, [&](OIS::MouseListener* l) { return l->mouseMoved(e); });
}

bool InputManager::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id)
{
    return fanOut(mMouseListeners, [&](OIS::MouseListener* l) { return l->mousePressed(e, id); });
}

bool InputManager::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id)
{
    return fanOut(mMouseListeners, [&](OIS::MouseListener* l) { return l->mouseReleased(e, id); });
}
