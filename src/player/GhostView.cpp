/*
 * Shows a pale, see-through copy of a model that takes its pose from a PlayerState handed in from
 * outside. The constructor builds the entity hidden, under two nodes: the outer one carries
 * position and turn, the inner one the squash. After that follow() is to be called with the time
 * passed, and it sets both nodes, picks one animation through play() and moves it on. The tinted
 * materials stay in the material manager under their own names, so a later ghost finds them ready.
 */
#include "player/GhostView.h"

#include "base/SceneTeardown.h"
#include "player/PlayerModel.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <algorithm>
#include <cmath>

namespace
{
const int kFallingMs = 700; // in the air before the fall shows, as the player's own
// One unit a second; anything slower sideways counts as standing.
const float kStillSpeed = 0.001f; // units per ms
const Ogre::ColourValue kPale(0.5f, 0.72f, 0.95f);
const Ogre::ColourValue kGlow(0.24f, 0.42f, 0.62f);
}

GhostView::GhostView(Ogre::SceneManager* sceneMgr, const std::string& meshName) : mSceneMgr(sceneMgr)
{
    mEntity = mSceneMgr->createEntity("Ghost", meshName);
    mEntity->setCastShadows(false);
    for (size_t i = 0; i < mEntity->getNumSubEntities(); ++i)
    {
        Ogre::SubEntity* sub = mEntity->getSubEntity(i);
        sub->setMaterialName(ghostMaterial(sub->getMaterialName()));
    }
    mNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("Ghost");
    mScaleNode = mNode->createChildSceneNode("GhostScaleNode");
    mScaleNode->attachObject(mEntity);
    // Hiding reaches only what already hangs below the node, so it comes after the entity is
    // attached.
    mNode->setVisible(false);
    play("Idle");
}

GhostView::~GhostView()
{
    if (!SceneTeardown::holds(mSceneMgr, "Ghost", mNode))
        return; // the scene went first, and the ghost with it
    mScaleNode->detachAllObjects();
    mSceneMgr->destroySceneNode(mScaleNode);
    mSceneMgr->destroySceneNode(mNode);
    mSceneMgr->destroyEntity(mEntity);
}

// Works on a clone, so the model's own material keeps its look for whoever else uses it. The
// texture stage mixes 30% texture with 70% lit colour: a texel of 1.0 over a lit 0.5 gives 0.65.
std::string GhostView::ghostMaterial(const std::string& material)
{
    std::string name = "Ghost/" + material;
    auto& materials = Ogre::MaterialManager::getSingleton();
    if (materials.resourceExists(name))
        return name;
    Ogre::MaterialPtr original = materials.getByName(material);
    Ogre::MaterialPtr ghost = original ? original->clone(name) : materials.create(name, "General");
    ghost->load();
    for (unsigned short t = 0; t < ghost->getNumTechniques(); ++t)
        for (unsigned short p = 0; p < ghost->getTechnique(t)->getNumPasses(); ++p)
        {
            Ogre::Pass* pass = ghost->getTechnique(t)->getPass(p);
            pass->setLightingEnabled(true);
            pass->setAmbient(kPale * 0.85f);
            pass->setDiffuse(Ogre::ColourValue(kPale.r, kPale.g, kPale.b, kOpacity));
            pass->setSpecular(Ogre::ColourValue(0.3f, 0.3f, 0.35f));
            pass->setSelfIllumination(kGlow);
            pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
            // Without depth writes the ghost does not cut out things drawn later behind it.
            pass->setDepthWriteEnabled(false);
            // The palette's own colours show through faintly, as if washed out.
            for (unsigned short u = 0; u < pass->getNumTextureUnitStates(); ++u)
                pass->getTextureUnitState(u)->setColourOperationEx(Ogre::LBX_BLEND_MANUAL, Ogre::LBS_TEXTURE,
                                                                   Ogre::LBS_CURRENT, Ogre::ColourValue::White,
                                                                   Ogre::ColourValue::White, 0.3f);
            // Back faces are dropped, so the far side of the body does not show through the near
            // one.
            pass->setCullingMode(Ogre::CULL_CLOCKWISE);
        }
    return name;
}

void GhostView::setVisible(bool visible)
{
    mVisible = visible;
    mNode->setVisible(visible);
}

void GhostView::follow(const PlayerState& p, unsigned long elapsedMs, int blowFacing)
{
    mNode->setPosition(p.x, p.y, p.z);
    mNode->resetOrientation();
    mNode->yaw(Ogre::Degree(p.yaw));
    float shown = std::max(p.squash, PlayerModel::kFlattest);
    mScaleNode->setScale(1, shown, 1);
    // Lowers the model by half of what it lost in height, which keeps the level half a unit below
    // the origin in place. At 0.6 the shift is -0.2, and -0.5 * 0.6 - 0.2 is -0.5 again.
    mScaleNode->setPosition(0, -(1 - shown) / 2, 0);
    // The order of these cases is their priority: a new blow cuts into a running swing, and a
    // running swing outlasts even death. In the air for 500 ms, neither the fall nor the walk
    // applies, so the ghost idles.
    if (blowFacing >= 0 && p.alive)
        play(blowFacing == FacingDown ? "Break_down" : blowFacing == FacingUp ? "Break_up" : "Front_break", false);
    else if (isSwinging())
        ; // the blow's swing plays to its end
    else if (!p.alive)
        play("Idle");
    else if (p.inAir && p.airTime > kFallingMs)
        play("Falling");
    else if (!p.inAir && std::fabs(p.velocityX) >= kStillSpeed)
        play("Walk");
    else
        play("Idle");
    // Animation time is in seconds, so 16 ms adds 0.016.
    if (mAnimation)
        mAnimation->addTime(elapsedMs * 0.001f);
}

// Not looping is what marks a swing, since follow() starts the blows with loop off.
bool GhostView::isSwinging() const { return mAnimation && !mAnimation->getLoop() && !mAnimation->hasEnded(); }

/// Switches only when the animation changes, so a loop runs on smoothly; a
/// swing starts again at every blow.
void GhostView::play(const std::string& animation, bool loop)
{
    if (loop && mAnimation && mAnimation->getAnimationName() == animation)
        return;
    // A model lacking this animation keeps the one it has, and with no skeleton mAnimation is
    // never set here.
    if (!mEntity->hasSkeleton() || !mEntity->hasAnimationState(animation))
        return;
    // Enabled animations are blended together, so the old one has to go off first.
    if (mAnimation)
        mAnimation->setEnabled(false);
    mAnimation = mEntity->getAnimationState(animation);
    mAnimation->setEnabled(true);
    mAnimation->setLoop(loop);
    // The entity keeps its animation states, so a swing played before would otherwise still stand
    // at its end.
    mAnimation->setTimePosition(0);
}
