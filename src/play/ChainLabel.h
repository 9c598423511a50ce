#ifndef DELVORA_CHAIN_LABEL_H
#define DELVORA_CHAIN_LABEL_H

#include <OgreVector.h>

#include <string>
#include <vector>

namespace Ogre
{
class SceneManager;
class SceneNode;
}
class MovableText;

/// "Chain ×N" over a group that joined in a chain: it pops up, rises and
/// fades out within a second.
class ChainLabel
{
public:
    static constexpr int kLifeMs = 900;

    /// At the world point `at` (the joined brick's centre), for the chain's level (2 and up).
    ChainLabel(Ogre::SceneManager* sceneMgr, const Ogre::Vector3& at, int level);
    ~ChainLabel();
    ChainLabel(const ChainLabel&) = delete;
    ChainLabel& operator=(const ChainLabel&) = delete;

    void update(unsigned long elapsedMs);
    bool isFinished() const { return mAgeMs >= kLifeMs; }

    /// "Chain ×2", "Chain ×3", ...
    static std::string caption(int level);
    /// Where a new label wanted at `at` starts so it overlaps none of the
    /// labels now at `others`: stacked over the highest one it would touch.
    static Ogre::Vector3 clearOf(const Ogre::Vector3& at, const std::vector<Ogre::Vector3>& others);
    const MovableText& getText() const { return *mText; }
    Ogre::SceneNode* getNode() const { return mNode; }

private:
    void place();

    Ogre::SceneManager* mSceneMgr;
    Ogre::SceneNode* mNode;
    std::string mNodeName;
    MovableText* mText;
    Ogre::Vector3 mStart;
    int mAgeMs = 0;
};

#endif
