/*
 * Keeps the living hooks in order of making: each enters itself and takes itself out, and write()
 * asks only the last.
 */
#include "base/ScreenDumps.h"

#include <algorithm>

ScreenDumps::Hook::Hook(ScreenDumps& dumps, Writer writer) : mDumps(dumps), mWriter(std::move(writer))
{
    mDumps.mHooks.push_back(this);
}

ScreenDumps::Hook::~Hook()
{
    auto& hooks = mDumps.mHooks;
    // Searched by address, since hooks may go in another order than they came.
    hooks.erase(std::remove(hooks.begin(), hooks.end(), this), hooks.end());
}

std::unique_ptr<ScreenDumps::Hook> ScreenDumps::hook(Writer writer)
{
    return std::unique_ptr<Hook>(new Hook(*this, std::move(writer)));
}

void ScreenDumps::write(std::ostream& out) const
{
    if (!mHooks.empty() && mHooks.back()->mWriter)
        mHooks.back()->mWriter(out);
}
