#ifndef DELVORA_FACING_ARROW_H
#define DELVORA_FACING_ARROW_H

#include <OgreVector.h>

namespace Ogre
{
class ManualObject;
class SceneManager;
class SceneNode;
}

/// A small yellow arrowhead beside the digger that points the way it faces,
/// so a player sees where the next blow goes (down, up, left or right)
/// before striking. Drawn over the bricks.
class FacingArrow
{
public:
    explicit FacingArrow(Ogre::SceneManager* sceneMgr);
    ~FacingArrow();
    FacingArrow(const FacingArrow&) = delete;
    FacingArrow& operator=(const FacingArrow&) = delete;

    /// Beside the digger at `position`, toward `facing` (the rules' Facing values).
    void update(const Ogre::Vector3& position, int facing, bool shown);
    /// Until the next update: drawn over everything, it would stand sharp over a blurred pause.
    void hide();

    /// Where the arrow stands from the digger's position and the angle it
    /// is turned by (degrees, counter-clockwise from pointing down).
    static void placement(int facing, float& dx, float& dy, float& degrees);

private:
    Ogre::SceneManager* mSceneMgr;
    Ogre::SceneNode* mNode;
    Ogre::ManualObject* mShape;
};

#endif
