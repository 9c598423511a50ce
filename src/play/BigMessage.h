#ifndef DELVORA_BIG_MESSAGE_H
#define DELVORA_BIG_MESSAGE_H

#include <string>

namespace Ogre
{
class SceneNode;
}
class MovableText;

/// A big yellow announcement in front of the camera that grows to twice its
/// size in one and a half seconds, then is finished.
class BigMessage
{
public:
    BigMessage(Ogre::SceneNode* parent, const std::string& text);
    ~BigMessage();

    void update(unsigned long elapsedMs);
    bool isFinished() const { return mFinished; }
    float getScale() const;

private:
    Ogre::SceneNode* mNode;
    float mAge = 0; // seconds
    bool mFinished = false;
    MovableText* mText;
};

#endif
