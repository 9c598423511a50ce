#include "player/FacingArrow.h"

#include "rules/PlayerRules.h"

#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace
{
const float kFront = 0.75f;      // in front of the bricks' faces, toward the camera
const float kBeside = 0.62f;     // from the digger's middle to the arrow's, sideways
const float kAbove = 0.78f;      // above its middle, past the head
const float kBelow = 0.62f;      // below its middle, at the feet
const int kRenderQueue = 96;     // after the scene, before the menus' own objects

/// An arrowhead pointing down (-y), its point at the origin's foot.
void addArrowhead(Ogre::ManualObject* shape, float halfWidth, float height, float shiftY,
                  const Ogre::ColourValue& colour)
{
    shape->position(-halfWidth, height / 2 + shiftY, 0);
    shape->colour(colour);
    shape->position(0, -height / 2 + shiftY, 0);
    shape->colour(colour);
    shape->position(halfWidth, height / 2 + shiftY, 0);
    shape->colour(colour);
}
}

void FacingArrow::placement(int facing, float& dx, float& dy, float& degrees)
{
    dx = 0;
    dy = 0;
    switch (facing)
    {
    case FacingUp: dy = kAbove; degrees = 180; break;
    case FacingLeft: dx = -kBeside; degrees = -90; break;
    case FacingRight: dx = kBeside; degrees = 90; break;
    default: dy = -kBelow; degrees = 0; break;
    }
}

FacingArrow::FacingArrow(Ogre::SceneManager* sceneMgr) : mSceneMgr(sceneMgr)
{
    mShape = mSceneMgr->createManualObject("FacingArrow");
    mShape->begin("facing_arrow", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    addArrowhead(mShape, 0.2f, 0.26f, 0.0f, Ogre::ColourValue(0.18f, 0.1f, 0.02f)); // the outline
    addArrowhead(mShape, 0.13f, 0.17f, 0.02f, Ogre::ColourValue(1.0f, 0.86f, 0.15f));
    mShape->end();
    mShape->setRenderQueueGroup(kRenderQueue);
    mShape->setCastShadows(false);
    mNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("FacingArrowNode");
    mNode->attachObject(mShape);
}

FacingArrow::~FacingArrow()
{
    // Safe after the scene was cleared, which took both already.
    if (mSceneMgr->hasSceneNode("FacingArrowNode"))
    {
        mNode->detachAllObjects();
        mSceneMgr->destroySceneNode(mNode);
    }
    if (mSceneMgr->hasManualObject("FacingArrow"))
        mSceneMgr->destroyManualObject(mShape);
}

void FacingArrow::update(const Ogre::Vector3& position, int facing, bool shown)
{
    float dx, dy, degrees;
    placement(facing, dx, dy, degrees);
    mNode->setPosition(position.x + dx, position.y + dy, position.z + kFront);
    mNode->resetOrientation();
    mNode->roll(Ogre::Degree(degrees));
    mNode->setVisible(shown);
}

void FacingArrow::hide() { mNode->setVisible(false); }
