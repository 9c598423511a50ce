#include "play/BigMessageSlot.h"

#include "play/BigMessage.h"

BigMessageSlot::~BigMessageSlot() { delete mMessage; }

void BigMessageSlot::show(const std::string& text, float raise)
{
    // The old message goes first: the same text again reuses the same node name.
    delete mMessage;
    mMessage = nullptr;
    mMessage = new BigMessage(mParent, text, raise);
}

void BigMessageSlot::update(unsigned long elapsedMs)
{
    if (!mMessage)
        return;
    mMessage->update(elapsedMs);
    if (mMessage->isFinished())
    {
        delete mMessage;
        mMessage = nullptr;
    }
}
