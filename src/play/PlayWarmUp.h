#ifndef DELVORA_PLAY_WARM_UP_H
#define DELVORA_PLAY_WARM_UP_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class BillboardSet;
class Camera;
class Entity;
class SceneManager;
class SceneNode;
class Viewport;
}

/// A software renderer builds the program for a way of drawing (a material,
/// its blending and depth writes, lit or scaled, skinned or not) the first
/// time a frame draws that way, and the frame stalls for a tenth of a second.
/// So before a look first shows in play, this draws it once, off screen, into
/// the window's back buffer that the next frame clears again: each brick kind
/// still, shaking, fading at full size and shrunk, the end brick and end
/// floor, the squashed player, a chain label, every particle template's
/// material, the HUD's warning and skull, the result card, and the pause
/// picture with its blur.
///
/// Only what the first frame shows is drawn before it; the rest follows a
/// small stage a frame while the digger drops onto the first board, where
/// nothing but the first frame's looks can show (the pause screen first: the
/// game may pause at once). Whatever is left when the board first moves is
/// drawn at once, before that frame.
class PlayWarmUp
{
public:
    /// The stages to draw with the play screen's camera, lights and fog, the
    /// first right before the first frame (once the game's first update has
    /// made it what it will show). Null when every look of this fog mode was
    /// drawn before in this process, since the programs then exist.
    static std::unique_ptr<PlayWarmUp> begin(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera,
                                             Ogre::Viewport* viewport);
    /// Forgets what was drawn, so the next game draws everything again.
    static void reset();
    /// A stage is being drawn (what is drawn now is a specimen, not the game).
    static bool isDrawing();

    ~PlayWarmUp();
    PlayWarmUp(const PlayWarmUp&) = delete;
    PlayWarmUp& operator=(const PlayWarmUp&) = delete;

    /// The next stage; false once every look has been drawn.
    bool step();
    /// Every stage left, at once.
    void finish();
    bool done() const;
    int looksDrawn() const { return mLooks; }

private:
    enum BrickLook
    {
        LookStill,
        LookFading,
        LookShrunk,
        LookShaking
    };
    /// What one stage draws: its specimens, then the window's back buffer, the
    /// pause picture (a texture of another format, which makes programs of its
    /// own), the pause screen's blur or the HUD's late overlays.
    struct Stage
    {
        std::string name;
        std::function<void(PlayWarmUp&)> addSpecimens;
        bool picture;
        bool pauseScreen;
        bool overlays;
    };
    static std::vector<Stage> stages();

    PlayWarmUp(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera, Ogre::Viewport* viewport);
    void draw(const Stage& stage);
    void clearSpecimens();

    /// The kinds of brick from `firstType` up to (not with) `endType`; every kind without them.
    void addBricks(BrickLook look, int firstType = -1, int endType = -1);
    void addEndPieces(bool fading);
    void addPlayer();
    void addParticles();
    /// One specimen in the next place of a grid in front of the camera.
    Ogre::SceneNode* place(Ogre::Entity* entity, float scale = 1.0f);
    Ogre::Entity* entity(const std::string& mesh, const std::string& material = "");
    /// A private copy of a material that draws as a fading brick does.
    std::string fadingCopy(const std::string& material);
    void drawOverlays();
    void drawPauseScreen();

    Ogre::SceneManager* mSceneMgr;
    Ogre::Camera* mCamera;
    Ogre::Viewport* mViewport;
    int mFogMode;
    Ogre::SceneNode* mRoot = nullptr;
    std::vector<Ogre::Entity*> mEntities;
    std::vector<Ogre::BillboardSet*> mBillboards;
    std::vector<std::string> mCopies;
    std::vector<Stage> mStages;
    size_t mNextStage = 0;
    int mPlaced = 0; // specimens of this stage's grid
    int mLooks = 0;
};

#endif
