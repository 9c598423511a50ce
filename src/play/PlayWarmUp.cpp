#include "play/PlayWarmUp.h"

#include "base/GameLog.h"
#include "base/ScreenHost.h"
#include "base/ScreenBlur.h"
#include "base/TextureUnits.h"
#include "play/ChainLabel.h"
#include "play/FrozenPicture.h"
#include "play/ResultCard.h"
#include "rules/BrickKinds.h"

#include <Ogre.h>
#include <OgreCompositorManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreParticleSystemManager.h>
#include <OgreRectangle2D.h>

#include <chrono>
#include <set>

namespace
{
const int kColumns = 10;        // specimens a row of the grid
const float kSpacing = 1.1f;    // units between specimens: a brick and a gap
const float kDistance = 12.0f;  // units in front of the camera: the grid fits in the view
const float kShrunk = 0.6f;     // a fading brick's scale half-way through its fade
const float kHalfFaded = 0.5f;  // of the diffuse alpha

// Overlay materials that only show later in a game.
const char* const kLateOverlays[] = {"skull", "bottle_warning"};


std::set<int> gFogModesDrawn;
bool gDrawing = false;

}

void PlayWarmUp::reset() { gFogModesDrawn.clear(); }

bool PlayWarmUp::isDrawing() { return gDrawing; }

std::unique_ptr<PlayWarmUp> PlayWarmUp::begin(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera,
                                              Ogre::Viewport* viewport)
{
    if (gFogModesDrawn.count(sceneMgr->getFogMode()))
        return nullptr;
    return std::unique_ptr<PlayWarmUp>(new PlayWarmUp(sceneMgr, camera, viewport));
}

PlayWarmUp::PlayWarmUp(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera, Ogre::Viewport* viewport)
    : mSceneMgr(sceneMgr), mCamera(camera), mViewport(viewport), mFogMode(sceneMgr->getFogMode()), mStages(stages())
{
}

/// The first frame's looks and the particles'; the pause screen, which may come at once; then
/// each brick kind still (its pictures and damaged looks each make programs
/// of their own), the looks of a blow, the end pieces and the player, and
/// what shows only late in a game.
std::vector<PlayWarmUp::Stage> PlayWarmUp::stages()
{
    auto nothing = [](PlayWarmUp&) {};
    // The backdrop's particles start at once: their looks come with the first frame's.
    std::vector<Stage> list = {{"the first frame", [](PlayWarmUp& w) { w.addParticles(); }, false, false, false},
                               {"the pause screen", nothing, true, true, false}};
    // The first kinds make most of the still programs; the others add a few each.
    const int half = (BrickEmpty + 1 + BrickKinds::kCount) / 2;
    list.push_back({"still bricks", [half](PlayWarmUp& w) { w.addBricks(LookStill, BrickEmpty + 1, half); }, true, false, false});
    list.push_back({"more still bricks", [half](PlayWarmUp& w) { w.addBricks(LookStill, half, BrickKinds::kCount); }, true, false, false});
    list.push_back({"fading", [](PlayWarmUp& w) { w.addBricks(LookFading); }, true, false, false});
    list.push_back({"fading shrunk and shaking", [](PlayWarmUp& w) {
                        w.addBricks(LookShrunk);
                        w.addBricks(LookShaking);
                    },
                    true, false, false});
    list.push_back({"the end pieces", [](PlayWarmUp& w) { w.addEndPieces(false); }, true, false, false});
    list.push_back({"the end pieces fading", [](PlayWarmUp& w) { w.addEndPieces(true); }, true, false, false});
    list.push_back({"the player", [](PlayWarmUp& w) { w.addPlayer(); }, true, false, false});
    list.push_back({"the rest", [](PlayWarmUp& w) { w.addParticles(); }, true, false, true}); // particles in the picture
    return list;
}

PlayWarmUp::~PlayWarmUp()
{
    clearSpecimens();
    for (const std::string& name : mCopies)
        Ogre::MaterialManager::getSingleton().remove(name, Ogre::RGN_DEFAULT);
}

bool PlayWarmUp::done() const { return mNextStage >= mStages.size(); }

bool PlayWarmUp::step()
{
    if (done())
        return false;
    auto start = std::chrono::steady_clock::now();
    int before = mLooks;
    const Stage& stage = mStages[mNextStage++];
    gDrawing = true;
    draw(stage);
    gDrawing = false;
    // Scaled pictures load by drawing behind the render system's back.
    TextureUnits::resync();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::string what = mNextStage == 1 ? " looks for the first frame" : " more looks (" + stage.name + ")";
    logLine("Play: drew " + std::to_string(mLooks - before) + what + ", in " + std::to_string(static_cast<int>(ms)) + " ms");
    if (done())
    {
        // Once a process for each fog mode: a later game finds the programs made.
        gFogModesDrawn.insert(mFogMode);
        logLine("Play: every look of the game drawn (" + std::to_string(mLooks) + ")");
    }
    return !done();
}

void PlayWarmUp::finish()
{
    while (step())
    {
    }
}

void PlayWarmUp::draw(const Stage& stage)
{
    mRoot = mSceneMgr->getRootSceneNode()->createChildSceneNode();
    mPlaced = 0;
    int before = mLooks;
    stage.addSpecimens(*this);
    std::unique_ptr<ChainLabel> label;
    if (stage.overlays)
    {
        label.reset(new ChainLabel(mSceneMgr, mCamera->getDerivedPosition() + mCamera->getDerivedDirection() * kDistance, 2));
        ++mLooks;
        drawOverlays();
    }
    else if (!stage.pauseScreen)
    {
        mViewport->getTarget()->update(false); // the back buffer only: the next frame clears it
        if (mLooks == before)
            ++mLooks; // the scene as it is
    }
    ScreenHost* host = ScreenHost::get();
    Ogre::RenderTarget* picture = host ? host->getScreenShotTarget() : nullptr;
    if (picture && stage.picture)
    {
        FrozenPicture::take(mCamera, mViewport, picture);
        ++mLooks;
    }
    label.reset();
    clearSpecimens();
    if (stage.pauseScreen)
        drawPauseScreen();
}

void PlayWarmUp::clearSpecimens()
{
    for (Ogre::Entity* e : mEntities)
    {
        if (e->getParentSceneNode())
            e->getParentSceneNode()->detachObject(e);
        mSceneMgr->destroyEntity(e);
    }
    mEntities.clear();
    if (mRoot)
    {
        while (mRoot->numChildren() > 0)
        {
            auto* child = static_cast<Ogre::SceneNode*>(mRoot->getChild(0));
            child->detachAllObjects();
            mRoot->removeAndDestroyChild(child);
        }
        mSceneMgr->destroySceneNode(mRoot);
        mRoot = nullptr;
    }
    for (Ogre::BillboardSet* set : mBillboards)
        mSceneMgr->destroyBillboardSet(set);
    mBillboards.clear();
}

Ogre::SceneNode* PlayWarmUp::place(Ogre::Entity* entity, float scale)
{
    int column = mPlaced % kColumns, row = mPlaced / kColumns;
    ++mPlaced;
    ++mLooks;
    Ogre::Vector3 offset((column - (kColumns - 1) / 2.0f) * kSpacing, ((row % 7) - 3.0f) * kSpacing,
                         -kDistance - (row / 7) * kSpacing);
    Ogre::SceneNode* node = mRoot->createChildSceneNode(mCamera->getDerivedPosition() +
                                                        mCamera->getDerivedOrientation() * offset);
    node->setScale(scale, scale, scale);
    if (entity)
        node->attachObject(entity);
    return node;
}

Ogre::Entity* PlayWarmUp::entity(const std::string& mesh, const std::string& material)
{
    Ogre::Entity* e = mSceneMgr->createEntity(mesh);
    e->setCastShadows(false);
    if (!material.empty())
        e->setMaterialName(material);
    mEntities.push_back(e);
    return e;
}

std::string PlayWarmUp::fadingCopy(const std::string& material)
{
    // A name of its own, never drawn from the engine's dice: they deal the particles.
    std::string name = "WarmUp/" + material + "/fading";
    if (Ogre::MaterialManager::getSingleton().resourceExists(name, Ogre::RGN_DEFAULT))
        return name;
    Ogre::MaterialPtr shared = Ogre::MaterialManager::getSingleton().getByName(material);
    if (!shared)
        return material;
    Ogre::MaterialPtr copy = shared->clone(name);
    // As a fading brick's private copy draws it (MaterialInstance).
    for (Ogre::Technique* technique : copy->getTechniques())
        for (Ogre::Pass* pass : technique->getPasses())
        {
            pass->setDepthWriteEnabled(false);
            pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
            Ogre::ColourValue d = pass->getDiffuse();
            pass->setDiffuse(d.r, d.g, d.b, d.a * kHalfFaded);
        }
    mCopies.push_back(name);
    return name;
}

void PlayWarmUp::addBricks(BrickLook look, int firstType, int endType)
{
    if (firstType < 0)
    {
        firstType = BrickEmpty + 1;
        endType = BrickKinds::kCount;
    }
    for (int type = firstType; type < endType; ++type)
    {
        const BrickKind& kind = BrickKinds::of(type);
        if (!kind.mesh || !kind.material)
            continue;
        std::vector<std::string> materials = {kind.material};
        for (const char* damaged : kind.damaged)
            if (damaged)
                materials.push_back(damaged);
        for (const std::string& material : materials)
        {
            if (look == LookStill)
                place(entity(kind.mesh, material));
            // Fading: at full size on its first frame, then shrinking.
            if (look == LookFading)
                place(entity(kind.mesh, fadingCopy(material)));
            if (look == LookShrunk)
                place(entity(kind.mesh, fadingCopy(material)), kShrunk);
            // Shaking, its skin moved by the "Shake" bones, whole and fading.
            for (bool fading : {false, true})
            {
                if (look != LookShaking)
                    break;
                Ogre::Entity* e = entity(kind.mesh, fading ? fadingCopy(material) : material);
                if (!e->hasSkeleton() || !e->hasAnimationState("Shake"))
                    break;
                Ogre::AnimationState* shake = e->getAnimationState("Shake");
                shake->setEnabled(true);
                shake->addTime(0.1f);
                place(e, fading ? kShrunk : 1.0f);
            }
        }
    }
}

void PlayWarmUp::addEndPieces(bool fading)
{
    for (const char* mesh : {"endsupercube.mesh", "finalbase.mesh"})
    {
        if (!Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(mesh))
            continue;
        Ogre::Entity* piece = entity(mesh);
        for (size_t i = 0; fading && i < piece->getNumSubEntities(); ++i)
            piece->getSubEntity(i)->setMaterialName(fadingCopy(piece->getSubEntity(i)->getMaterialName()));
        place(piece);
    }
}

void PlayWarmUp::addPlayer()
{
    if (!mSceneMgr->hasEntity("Player"))
        return;
    Ogre::Entity* player = mSceneMgr->getEntity("Player");
    // Flattened by a falling brick: squashed out of shape, skinned as it plays.
    Ogre::Entity* pancake = entity(player->getMesh()->getName());
    if (pancake->hasSkeleton() && pancake->hasAnimationState("Idle"))
        pancake->getAnimationState("Idle")->setEnabled(true);
    place(pancake)->setScale(1.6f, 0.2f, 1.6f);
    // Flattened between two animations (none plays for a frame): the same mesh drawn unskinned.
    place(entity(player->getMesh()->getName()))->setScale(1.6f, 0.2f, 1.6f);
    // The arrowhead that shows the digger's facing: its material on a specimen.
    if (mSceneMgr->hasManualObject("FacingArrow"))
        place(entity("endsupercube.mesh", "facing_arrow")); // unscaled and unskinned, as the arrow is
}

void PlayWarmUp::addParticles()
{
    // Each particle template's material on a billboard, as its particles are drawn.
    std::set<std::string> materials;
    auto templates = Ogre::ParticleSystemManager::getSingleton().getTemplateIterator();
    while (templates.hasMoreElements())
        materials.insert(templates.getNext()->getMaterialName());
    for (const std::string& material : materials)
    {
        Ogre::BillboardSet* set = mSceneMgr->createBillboardSet(1);
        mBillboards.push_back(set);
        set->setMaterialName(material);
        set->createBillboard(Ogre::Vector3::ZERO);
        set->setDefaultDimensions(0.5f, 0.5f);
        place(nullptr)->attachObject(set);
    }
}

/// With the specimens of the stage: one drawing of the window for all.
void PlayWarmUp::drawOverlays()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* overlay = overlays.create("WarmUpOverlay");
    std::vector<Ogre::OverlayElement*> panels;
    for (const char* material : kLateOverlays)
    {
        if (!Ogre::MaterialManager::getSingleton().resourceExists(material, Ogre::RGN_DEFAULT))
            continue;
        auto* panel = static_cast<Ogre::OverlayContainer*>(
            overlays.createOverlayElement("Panel", std::string("WarmUp/") + material));
        panel->setMetricsMode(Ogre::GMM_RELATIVE);
        panel->setDimensions(0.1f, 0.1f);
        panel->setMaterialName(material);
        overlay->add2D(panel);
        panels.push_back(panel);
        ++mLooks;
    }
    overlay->show();
    std::unique_ptr<ResultCard> card(new ResultCard(ResultCard::Result()));
    ++mLooks;
    mViewport->getTarget()->update(false); // the back buffer only: the next frame clears it
    card.reset();
    overlay->hide();
    for (Ogre::OverlayElement* panel : panels)
        overlays.destroyOverlayElement(panel);
    overlays.destroy(overlay);
}

/// The pause screen: the pause picture behind the blurred game.
void PlayWarmUp::drawPauseScreen()
{
    mRoot = mSceneMgr->getRootSceneNode()->createChildSceneNode();
    Ogre::Rectangle2D quad(true);
    quad.setCorners(-1, 1, 1, -1);
    quad.setMaterial(Ogre::MaterialManager::getSingleton().getByName("ScreenShot"));
    quad.setRenderQueueGroup(Ogre::RENDER_QUEUE_BACKGROUND);
    Ogre::AxisAlignedBox everywhere;
    everywhere.setInfinite();
    quad.setBoundingBox(everywhere);
    Ogre::SceneNode* node = mRoot->createChildSceneNode();
    node->attachObject(&quad);
    ScreenBlur::enable(mViewport);
    mViewport->getTarget()->update(false);
    ++mLooks;
    ScreenBlur::disable(mViewport);
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    if (compositors.hasCompositorChain(mViewport))
        compositors.removeCompositorChain(mViewport);
    node->detachObject(&quad);
    clearSpecimens();
}
