#ifndef DELVORA_MANAGERS_H
#define DELVORA_MANAGERS_H

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

/// The game's long-lived managers, made in the one order the game starts
/// them in: each may use the ones made before it. Start-up makes them between
/// its engine steps; tests and benchmarks make the ones they need, in the same
/// order, from the same list. What a Managers made, it deletes, last first.
class Managers
{
public:
    /// In the order of making.
    enum Kind
    {
        Settings,   // "config.cfg" in the configuration folder, read at once
        Input,      // on the engine's window, with the game as its listener
        Sound,      // the audio device and the sound effects
        Scenery,    // the background scenes' catalogue
        Levels,     // the level catalogue
        HighScores, // "highscores.xml" in the configuration folder, read at once
        Fading,     // the fader over every screen
        Rumble,     // the joysticks' rumble
        KindCount
    };

    /// `configFolder` holds the player's files, `dataFolder` the game's own.
    Managers(const std::string& configFolder, const std::string& dataFolder);
    ~Managers();
    Managers(const Managers&) = delete;
    Managers& operator=(const Managers&) = delete;

    /// Makes every manager not made yet, from the first in the order up to `last`.
    void makeUpTo(Kind last);
    void makeAll() { makeUpTo(static_cast<Kind>(KindCount - 1)); }
    /// Makes those of `kinds` not made yet, in the order of making whatever
    /// the order they are named in.
    void make(std::initializer_list<Kind> kinds);
    const std::string& getConfigFolder() const { return mConfigFolder; }
    bool isMade(Kind kind) const { return static_cast<bool>(mUnmake[kind]); }
    /// Deletes one manager now (the game's input goes before its screens).
    void unmake(Kind kind);
    /// Leaves every manager made so far to live until the process ends, as the
    /// game's own do: the engine they use goes down after this object.
    void keepForever();

private:
    void makeOne(Kind kind);
    template <typename Make> auto* keep(Kind kind, const char* logLine, Make make);

    std::string mConfigFolder;
    std::string mDataFolder;
    std::function<void()> mUnmake[KindCount];
    std::vector<Kind> mMade; // in the order made
};

#endif
