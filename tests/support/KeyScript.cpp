/*
 * Builds a script as lines of "frame command", stamped from the running counter mFrame. Calls
 * return the script itself so that they chain; the counter only grows, which keeps the lines in
 * frame order.
 */
#include "support/KeyScript.h"

KeyScript& KeyScript::wait(unsigned long frames)
{
    mFrame += frames;
    return *this;
}

KeyScript& KeyScript::key(const std::string& name, int times)
{
    // From frame 1, three strikes land on frames 1, 3 and 5 and leave the counter at 7.
    for (int i = 0; i < times; ++i)
    {
        add("key " + name);
        mFrame += 2;
    }
    return *this;
}

KeyScript& KeyScript::down(const std::string& name)
{
    add("keydown " + name);
    mFrame += 1;
    return *this;
}

KeyScript& KeyScript::up(const std::string& name)
{
    add("keyup " + name);
    mFrame += 1;
    return *this;
}

KeyScript& KeyScript::hold(const std::string& name, unsigned long frames)
{
    add("keydown " + name);
    mFrame += frames;
    add("keyup " + name);
    mFrame += 1;
    return *this;
}

KeyScript& KeyScript::type(const std::string& word)
{
    add("type " + word);
    mFrame += 2;
    return *this;
}

KeyScript& KeyScript::dump()
{
    add("dump");
    mFrame += 1;
    return *this;
}

KeyScript& KeyScript::screenshot(const std::string& file)
{
    add("screenshot " + file);
    mFrame += 1;
    return *this;
}

KeyScript& KeyScript::look(const std::string& where)
{
    mFrame += 6;
    // Both commands share one frame, so the marker stands right before the texts of the same
    // screen.
    add("log " + where);
    add("texts");
    mFrame += 1;
    return *this;
}

KeyScript& KeyScript::toMenu() { return wait(3).key("ESCAPE").wait(60); }

void KeyScript::add(const std::string& command) { mLines.push_back(std::to_string(mFrame) + " " + command); }
