#include "play/PlayWarmUp.h"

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
#include <memory>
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

void log(const std::string& line) { Ogre::LogManager::getSingleton().logMessage(line); }
}

void PlayWarmUp::reset() { gFogModesDrawn.clear(); }

int PlayWarmUp::run(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera, Ogre::Viewport* viewport)
{
    if (!gFogModesDrawn.insert(sceneMgr->getFogMode()).second)
        return 0;
    auto start = std::chrono::steady_clock::now();
    int looks = 0;
    {
        PlayWarmUp warmUp(sceneMgr, camera);
        warmUp.addBricks();
        warmUp.addEndPieces();
        warmUp.addPlayer();
        warmUp.addParticles();
        ChainLabel label(sceneMgr, camera->getDerivedPosition() + camera->getDerivedDirection() * kDistance, 2);
        ++warmUp.mLooks;
        warmUp.drawOverlays(viewport);
        warmUp.drawPausePicture(viewport);
        looks = warmUp.mLooks;
    }
    // Scaled pictures load by drawing behind the render system's back.
    TextureUnits::resync();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    log("Play: drew " + std::to_string(looks) + " looks before the game, in " + std::to_string(static_cast<int>(ms)) +
        " ms");
    return looks;
}

PlayWarmUp::PlayWarmUp(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera) : mSceneMgr(sceneMgr), mCamera(camera)
{
    mRoot = mSceneMgr->getRootSceneNode()->createChildSceneNode();
}

PlayWarmUp::~PlayWarmUp()
{
    for (Ogre::Entity* e : mEntities)
    {
        if (e->getParentSceneNode())
            e->getParentSceneNode()->detachObject(e);
        mSceneMgr->destroyEntity(e);
    }
    while (mRoot->numChildren() > 0)
    {
        auto* child = static_cast<Ogre::SceneNode*>(mRoot->getChild(0));
        child->detachAllObjects();
        mRoot->removeAndDestroyChild(child);
    }
    mSceneMgr->destroySceneNode(mRoot);
    for (Ogre::BillboardSet* set : mBillboards)
        mSceneMgr->destroyBillboardSet(set);
    for (const std::string& name : mCopies)
        Ogre::MaterialManager::getSingleton().remove(name, Ogre::RGN_DEFAULT);
}

Ogre::SceneNode* PlayWarmUp::place(Ogre::Entity* entity, float scale)
{
    int column = mLooks % kColumns, row = mLooks / kColumns;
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

void PlayWarmUp::addBricks()
{
    for (int type = BrickEmpty + 1; type < BrickKinds::kCount; ++type)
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
            place(entity(kind.mesh, material));
            // Fading: at full size on its first frame, then shrinking.
            place(entity(kind.mesh, fadingCopy(material)));
            place(entity(kind.mesh, fadingCopy(material)), kShrunk);
            // Shaking, its skin moved by the "Shake" bones, whole and fading.
            for (bool fading : {false, true})
            {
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

void PlayWarmUp::addEndPieces()
{
    for (const char* mesh : {"endsupercube.mesh", "finalbase.mesh"})
    {
        if (!Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(mesh))
            continue;
        Ogre::Entity* whole = entity(mesh);
        place(whole);
        Ogre::Entity* fading = entity(mesh);
        for (size_t i = 0; i < fading->getNumSubEntities(); ++i)
            fading->getSubEntity(i)->setMaterialName(fadingCopy(fading->getSubEntity(i)->getMaterialName()));
        place(fading);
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

void PlayWarmUp::drawOverlays(Ogre::Viewport* viewport)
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
    viewport->getTarget()->update(false); // the back buffer only: the first frame clears it
    card.reset();
    overlay->hide();
    for (Ogre::OverlayElement* panel : panels)
        overlays.destroyOverlayElement(panel);
    overlays.destroy(overlay);
}

void PlayWarmUp::drawPausePicture(Ogre::Viewport* viewport)
{
    ScreenHost* game = ScreenHost::get();
    if (Ogre::RenderTarget* picture = game ? game->getScreenShotTarget() : nullptr)
    {
        FrozenPicture::take(mCamera, viewport, picture);
        ++mLooks;
    }
    // The pause screen: that picture behind the blurred game.
    Ogre::Rectangle2D quad(true);
    quad.setCorners(-1, 1, 1, -1);
    quad.setMaterial(Ogre::MaterialManager::getSingleton().getByName("ScreenShot"));
    quad.setRenderQueueGroup(Ogre::RENDER_QUEUE_BACKGROUND);
    Ogre::AxisAlignedBox everywhere;
    everywhere.setInfinite();
    quad.setBoundingBox(everywhere);
    Ogre::SceneNode* node = mRoot->createChildSceneNode();
    node->attachObject(&quad);
    ScreenBlur::enable(viewport);
    viewport->getTarget()->update(false);
    ++mLooks;
    ScreenBlur::disable(viewport);
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    if (compositors.hasCompositorChain(viewport))
        compositors.removeCompositorChain(viewport);
    node->detachObject(&quad);
}
