#ifndef DELVORA_KEY_SCRIPT_H
#define DELVORA_KEY_SCRIPT_H

#include <string>
#include <vector>

/// A script for the game's --script, written as a player plays: one key
/// every few frames, each command at the frame after the last one's.
class KeyScript
{
public:
    /// Waits `frames` main-loop passes.
    KeyScript& wait(unsigned long frames);
    /// Strikes the key `times` times, two frames apart.
    KeyScript& key(const std::string& name, int times = 1);
    /// A key held from this frame on, or let go.
    KeyScript& down(const std::string& name);
    KeyScript& up(const std::string& name);
    /// A key held for `frames` frames.
    KeyScript& hold(const std::string& name, unsigned long frames);
    KeyScript& type(const std::string& word);
    KeyScript& dump();
    KeyScript& screenshot(const std::string& file);
    /// After six frames for the screen to settle, a marker and the texts on it.
    KeyScript& look(const std::string& where);
    /// From a fresh start to the menu's front page: the intro skipped, both fades run.
    KeyScript& toMenu();

    const std::vector<std::string>& lines() const { return mLines; }

private:
    void add(const std::string& command);

    unsigned long mFrame = 1;
    std::vector<std::string> mLines;
};

#endif
