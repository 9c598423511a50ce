#ifndef DELVORA_SCREEN_DUMPS_H
#define DELVORA_SCREEN_DUMPS_H

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

/// What the input script's "dump" writes: the screen on top tells what it can.
/// The game keeps one of these; a screen holds a Hook while it is entered.
class ScreenDumps
{
public:
    using Writer = std::function<void(std::ostream&)>;

    /// A screen's say in the dump, from its making until it goes. The newest
    /// hook speaks; when it goes, the one made before it speaks again.
    class Hook
    {
    public:
        Hook(ScreenDumps& dumps, Writer writer);
        ~Hook();
        Hook(const Hook&) = delete;
        Hook& operator=(const Hook&) = delete;

    private:
        friend class ScreenDumps;
        ScreenDumps& mDumps;
        Writer mWriter;
    };

    ScreenDumps() = default;
    ScreenDumps(const ScreenDumps&) = delete;
    ScreenDumps& operator=(const ScreenDumps&) = delete;

    /// A hook for `writer`, taken back when the pointer goes (a screen's exit()).
    std::unique_ptr<Hook> hook(Writer writer);
    /// What the newest hook tells; nothing while no screen holds one.
    void write(std::ostream& out) const;

private:
    std::vector<const Hook*> mHooks; // oldest first
};

#endif
