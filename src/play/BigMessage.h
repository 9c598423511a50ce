#ifndef DELVORA_BIG_MESSAGE_H
#define DELVORA_BIG_MESSAGE_H

#include <string>

namespace Ogre
{
class SceneManager;
class SceneNode;
}
class MovableText;

/// A big yellow announcement in front of the camera that grows to twice its
/// size in one and a half seconds, then is finished.
class BigMessage
{
public:
    /// `raise` lifts it above the middle of the view, in world units at its distance.
    BigMessage(Ogre::SceneNode* parent, const std::string& text, float raise = 0);
    ~BigMessage();

    void update(unsigned long elapsedMs);
    bool isFinished() const { return mFinished; }
    float getScale() const;

private:
    Ogre::SceneNode* mNode;
    std::string mNodeName;
    Ogre::SceneManager* mSceneMgr;
    float mAge = 0; // seconds
    bool mFinished = false;
    MovableText* mText;
};

#endif
