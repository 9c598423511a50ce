#ifndef DELVORA_BIG_MESSAGE_SLOT_H
#define DELVORA_BIG_MESSAGE_SLOT_H

#include <string>

namespace Ogre
{
class SceneNode;
}
class BigMessage;

/// Holds at most one announcement: a new one replaces the one still growing.
class BigMessageSlot
{
public:
    explicit BigMessageSlot(Ogre::SceneNode* parent) : mParent(parent) {}
    ~BigMessageSlot();
    BigMessageSlot(const BigMessageSlot&) = delete;
    BigMessageSlot& operator=(const BigMessageSlot&) = delete;

    void show(const std::string& text, float raise = 0);
    void update(unsigned long elapsedMs);
    const BigMessage* current() const { return mMessage; }

private:
    Ogre::SceneNode* mParent;
    BigMessage* mMessage = nullptr;
};

#endif
