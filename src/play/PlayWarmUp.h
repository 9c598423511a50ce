#ifndef DELVORA_PLAY_WARM_UP_H
#define DELVORA_PLAY_WARM_UP_H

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
/// Before play starts, this draws once, into the window's back buffer that
/// the first frame clears again, every look the play screen can take later:
/// each brick kind still, shaking, fading at full size and shrunk, the end
/// brick and end floor, the squashed player, a chain label, every particle
/// template's material, the HUD's warning and skull, the result card, and the
/// pause picture with its blur.
class PlayWarmUp
{
public:
    /// Draws the looks with the play screen's camera, lights and fog; once a
    /// process for each fog mode, since the programs then exist. Returns the
    /// number of looks drawn (0 when they were drawn before) and logs it.
    static int run(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera, Ogre::Viewport* viewport);

    /// Forgets what was drawn, so the next run draws everything again.
    static void reset();

private:
    PlayWarmUp(Ogre::SceneManager* sceneMgr, Ogre::Camera* camera);
    ~PlayWarmUp();

    void addBricks();
    void addEndPieces();
    void addPlayer();
    void addParticles();
    /// One specimen in the next place of a grid in front of the camera.
    Ogre::SceneNode* place(Ogre::Entity* entity, float scale = 1.0f);
    Ogre::Entity* entity(const std::string& mesh, const std::string& material = "");
    /// A private copy of a material that draws as a fading brick does.
    std::string fadingCopy(const std::string& material);
    void drawOverlays(Ogre::Viewport* viewport);
    void drawPausePicture(Ogre::Viewport* viewport);

    Ogre::SceneManager* mSceneMgr;
    Ogre::Camera* mCamera;
    Ogre::SceneNode* mRoot = nullptr;
    std::vector<Ogre::Entity*> mEntities;
    std::vector<Ogre::BillboardSet*> mBillboards;
    std::vector<std::string> mCopies;
    int mLooks = 0;
};

#endif
